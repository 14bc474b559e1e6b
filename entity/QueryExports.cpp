// The exported query functions through which the design application asks
// a component for its extents, its neighbours and attachments, its display
// block and a solid by handle. Each answers its neutral value for an
// argument that names no component.
#include "entity/QueryExports.h"
#include "entity/ModuleExport.h"
#include "entity/QueryExportSupport.h"

#include "platform/db/AcDbExtents.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/mfc/AcArray.h"
#include "platform/solid/AcDb3dSolid.h"

#include <algorithm>
#include <vector>

using velmora::exports::componentOf;
using velmora::exports::idOf;
using velmora::exports::OpenedComponent;
using velmora::exports::resolveHandle;

namespace {

// Put into the mode argument before any check, so it is what the caller reads when the function
// answers false.
constexpr int kNoAssemblyMode = -10;

// The component's extents with its insulation; false when they cannot be
// measured.
bool extentsWithInsulation(const Velmora_Plant_Component &component, AcDbExtents &extents) {
  return component.GetGeometricExtents(extents, false);
}

} // namespace

// Each of x, y and z must point to two doubles, the minimum first and the maximum second. A box
// from (0, 0, 0) to (5, 2, 1) gives x = {0, 5}, y = {0, 2}, z = {0, 1}. On false the arrays are
// not touched.
VELMORA_EXPORT bool GetGeometryExtend(const wchar_t *handle, double *x, double *y, double *z) {
  AcDbObjectId id;
  if (!resolveHandle(handle, id))
    return false;
  OpenedComponent component(id);
  AcDbExtents extents;
  // The component test has to come first, because the last operand dereferences it.
  if (!component || x == nullptr || y == nullptr || z == nullptr ||
      !extentsWithInsulation(*component, extents))
    return false;
  const AcGePoint3d low = extents.minPoint();
  const AcGePoint3d high = extents.maxPoint();
  x[0] = low.x;
  x[1] = high.x;
  y[0] = low.y;
  y[1] = high.y;
  z[0] = low.z;
  z[1] = high.z;
  return true;
}

// Failure has no separate signal here: a null id, another class or a failed measurement gives a
// box whose two corners are the origin.
VELMORA_EXPORT AcDbExtents Get_Geometry_Extend(AcDbObjectId *id) {
  AcDbExtents extents(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin);
  OpenedComponent component(idOf(id));
  // Measured into a separate box, so that a failed measurement cannot leave partial values in the
  // answer.
  AcDbExtents measured;
  if (component && extentsWithInsulation(*component, measured))
    extents = measured;
  return extents;
}

// Neighbours come first, then attached objects, each in the order the component lists them.
VELMORA_EXPORT AcArray<AcDbObjectId> Get_Neighbour_And_Attach(AcDbObjectId *id) {
  AcArray<AcDbObjectId> ids;
  OpenedComponent component(idOf(id));
  if (!component)
    return ids;
  // Drops null ids, which open connections may carry, and repeats: an object that is both
  // neighbour and attachment appears once, at its neighbour place.
  auto add = [&ids](const AcDbObjectId &found) {
    if (!found.isNull() && !ids.contains(found))
      ids.append(found);
  };
  std::vector<NeighborInfor> neighbors;
  component->getAllNeighbor(neighbors);
  for (const NeighborInfor &record : neighbors)
    add(record.m_idNeighbor);
  std::vector<ComponentAttachedData> attachments;
  component->getAllAttachData(attachments);
  for (const ComponentAttachedData &record : attachments)
    add(record.attachedId);
  return ids;
}

VELMORA_EXPORT bool get_showing_block_table_record(AcDbEntity *entity, AcDbObjectId *block,
                                                   AcGeMatrix3d *transform, int *mode) {
  // The outputs are reset before the entity is checked, so a false answer leaves a null id, the
  // identity and the neutral mode. Each output pointer may be null on its own.
  if (block != nullptr)
    *block = AcDbObjectId::kNull;
  if (transform != nullptr)
    *transform = AcGeMatrix3d::kIdentity;
  if (mode != nullptr)
    *mode = kNoAssemblyMode;
  Velmora_Plant_Component *component = componentOf(entity);
  if (component == nullptr || !component->IsShowingBlockMode())
    return false;
  if (block != nullptr)
    *block = component->getAcDbObjectIdSpareField1();
  if (transform != nullptr)
    *transform = component->getTotalBlockTransform();
  if (mode != nullptr)
    *mode = component->GetAssemblyMode();
  return true;
}

VELMORA_EXPORT bool get_soft_volumn_solid(const wchar_t *handle, AcDbObject **object) {
  AcDbObjectId id;
  if (!resolveHandle(handle, id))
    return false;
  AcDb3dSolid *solid = nullptr;
  if (acdbOpenObject(solid, id, AcDb::kForWrite) == Acad::eOk)
    solid->close();
  if (object != nullptr)
    *object = solid;
  return true;
}
