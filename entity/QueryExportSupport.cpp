/*
 * Turns the loose arguments of the exported queries, entity pointers and handle texts, into
 * checked components and ids, so that callers need only test for null or false.
 */
#include "entity/QueryExportSupport.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AdsNames.h"

namespace velmora::exports {

Velmora_Plant_Component *componentOf(AcDbEntity *entity) {
  Velmora_Plant_Component *component = Velmora_Plant_Component::cast(entity);
  // The entity must already be open, since nothing here opens or closes it.
  if (component == nullptr || !component->isReadEnabled())
    return nullptr;
  return component;
}

bool resolveHandle(const wchar_t *handle, AcDbObjectId &id) {
  if (handle == nullptr)
    return false;
  ads_name name;
  if (acdbHandEnt(handle, name) == RTERROR)
    return false;
  return acdbGetObjectId(id, name) == Acad::eOk && !id.isNull();
}

bool resolveHandleIn(AcDbDatabase *database, const wchar_t *handle, AcDbObjectId &id) {
  if (database == nullptr || handle == nullptr)
    return false;
  const AcDbHandle value(handle);
  if (value.isNull())
    return false;
  // The false argument keeps the database from creating an id for an unknown handle.
  return database->getAcDbObjectId(id, false, value) == Acad::eOk && !id.isNull();
}

} // namespace velmora::exports
