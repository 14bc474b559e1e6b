// Entity names of the host's C interface (ads_name) and their handles.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/db/resbuf.h"
#include "platform/rx/AcadErrorStatus.h"

// The name of the object with the handle (hexadecimal text) in the working
// database: RTNORM, or RTERROR when there is no working database, the text
// is no handle, or the object is unknown or erased.
int acdbHandEnt(const ACHAR *handle, ads_name entityName);
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId &id, const ads_name entityName);
Acad::ErrorStatus acdbGetAdsName(ads_name &entityName, AcDbObjectId id);
