#pragma once

#include "platform/ge/AcGePoint2d.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector2d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/mfc/AcArray.h"

using AcGePoint3dArray = AcArray<AcGePoint3d>;
using AcGePoint2dArray = AcArray<AcGePoint2d>;
using AcGeVector3dArray = AcArray<AcGeVector3d>;
using AcGeVector2dArray = AcArray<AcGeVector2d>;
using AcGeDoubleArray = AcArray<double>;
using AcGeIntArray = AcArray<int>;
using AcGeVoidPointerArray = AcArray<void *>;
