// The host's named arrays of plain values.
#pragma once

#include "platform/mfc/AcArray.h"

using AcDbIntArray = AcArray<int>;
using AcDbVoidPtrArray = AcArray<void *>;
