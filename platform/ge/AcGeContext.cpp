/*
 * Defines the mutable tolerance that default arguments bind to at call time.
 */
#include "platform/ge/AcGeContext.h"

AcGeTol AcGeContext::gTol(1e-10, 1e-10);
