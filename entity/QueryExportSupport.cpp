#include "entity/QueryExportSupport.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AdsNames.h"

namespace velmora::exports {

Velmora_Plant_Component *componentOf(AcDbEntity *entity) {
  Velmora_Plant_Component *component = Velmora_Plant_Component::cast(entity);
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
  return database->getAcDbObjectId(id, false, value) == Acad::eOk && !id.isNull();
}

// The component does not measure, copy or draw these yet; until it does the
// exports give their neutral answers.
bool geometricExtents(const Velmora_Plant_Component &, AcDbExtents &, bool) { return false; }
AcGeMatrix3d totalBlockTransform(const Velmora_Plant_Component &) {
  return AcGeMatrix3d::kIdentity;
}
int assemblyMode(const Velmora_Plant_Component &) { return -10; }
AcDb3dSolid *insulationSolidCopy(const Velmora_Plant_Component &) { return nullptr; }
AcDb3dSolid *topWorksSolidCopy(const Velmora_Plant_Component &) { return nullptr; }
bool hasTopWorkData(const Velmora_Plant_Component &) { return false; }
bool worldDrawMainSolid(Velmora_Plant_Component &, AcGiWorldDraw *) { return false; }
bool worldDrawInsulationSolid(Velmora_Plant_Component &, AcGiWorldDraw *) { return false; }
bool worldDrawTopworksSolid(Velmora_Plant_Component &, AcGiWorldDraw *) { return false; }

} // namespace velmora::exports
