#include "platform/db/AcDbSubentId.h"

const AcDbSubentId kNullSubentId;
