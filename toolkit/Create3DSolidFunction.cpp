/*
 * Defines the single tolerance object that the toolkit's routines share.
 */
#include "toolkit/Create3DSolidFunction.h"

AcGeTol Create3DSolidFunction::m_tol;
