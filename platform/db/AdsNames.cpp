/*
 * Converts between handles, object ids and entity names. A name carries the id's old-style value
 * in element 0, with element 1 set to zero; the way back reads element 0 alone.
 */
#include "platform/db/AdsNames.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"

int acdbHandEnt(const ACHAR *handle, ads_name entityName) {
  // Cleared before any check, so each RTERROR return leaves a null name, not the caller's earlier
  // one.
  entityName[0] = entityName[1] = 0;
  AcDbDatabase *db = acdbHostApplicationServices()->workingDatabase();
  AcDbHandle value(handle);
  if (db == nullptr || value.isNull())
    return RTERROR;
  AcDbObjectId id;
  if (db->getAcDbObjectId(id, false, value) != Acad::eOk || !id.isValid())
    return RTERROR;
  entityName[0] = id.asOldId();
  return RTNORM;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId &id, const ads_name entityName) {
  id.setFromOldId(entityName[0]);
  return id.isNull() ? Acad::eNullObjectId : Acad::eOk;
}

Acad::ErrorStatus acdbGetAdsName(ads_name &entityName, AcDbObjectId id) {
  entityName[0] = id.asOldId();
  entityName[1] = 0;
  return id.isNull() ? Acad::eNullObjectId : Acad::eOk;
}
