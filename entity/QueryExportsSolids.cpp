// The exported query functions that hand out or draw a component's
// separate solids: its display-block overlay, insulation and topworks.
// Solids handed out are new copies the caller deletes.
#include "entity/ModuleExport.h"
#include "entity/QueryExportSupport.h"
#include "entity/QueryExports.h"

#include "data/PipingCompData.h"
#include "platform/solid/AcDb3dSolid.h"

using velmora::exports::componentOf;
using velmora::exports::idOf;
using velmora::exports::OpenedComponent;

namespace {

// The switch value that the topworks queries below, other than the drawing one, require; with
// another value they give their neutral answer.
constexpr int kTopWorksOn = 1;

// Insulation can be kept as data only; such a component reports insulation but has no solid to
// hand out or to take a layer from.
bool hasInsulationSolid(const Velmora_Plant_Component &component) {
  return component.HasInsulation() && !component.GetInsulationDataOnly();
}

} // namespace

// Works only in block display mode. The block is the one named by the first object id spare field,
// the same id that get_showing_block_table_record reports.
VELMORA_EXPORT AcDb3dSolid *get_graphic_overlay(AcDbEntity *entity) {
  Velmora_Plant_Component *component = componentOf(entity);
  if (component == nullptr || !component->IsShowingBlockMode())
    return nullptr;
  AcDb3dSolid *overlay = nullptr;
  if (!component->get3dSolidFromBlock(component->getAcDbObjectIdSpareField1(), overlay) ||
      overlay == nullptr)
    return nullptr;
  // The solid comes in the block's own coordinates; the total block transform moves it to where
  // the component shows the block.
  overlay->transformBy(component->getTotalBlockTransform());
  return overlay;
}

// The layer is given only when there is a body to put on it: insulation that is present, not data
// only, and whose solid is neither missing nor empty.
VELMORA_EXPORT AcDbObjectId get_insulation_layer(AcDbEntity *entity) {
  Velmora_Plant_Component *component = componentOf(entity);
  if (component == nullptr || !hasInsulationSolid(*component))
    return AcDbObjectId::kNull;
  const AcDb3dSolid *solid = component->GetPointerToInsulationSolid();
  if (solid == nullptr || solid->isNull())
    return AcDbObjectId::kNull;
  return component->GetInsulationLayerId();
}

// Makes no test for an empty solid, unlike get_insulation_layer, so the pointer can be null even
// when the component has insulation.
VELMORA_EXPORT AcDb3dSolid *get_insulation_solid(AcDbEntity *entity) {
  Velmora_Plant_Component *component = componentOf(entity);
  if (component == nullptr || !hasInsulationSolid(*component))
    return nullptr;
  return component->getInsulationSolid();
}

// The origin stands for every failure, so a caller cannot tell it from a centroid that really lies
// there.
VELMORA_EXPORT AcGePoint3d get_topworks_centroid(AcDbObjectId *id) {
  OpenedComponent component(idOf(id));
  if (!component || component->getTurnOnTopWork() != kTopWorksOn)
    return AcGePoint3d::kOrigin;
  const AcDb3dSolid *solid = component->GetPointerToTopWorkSolid();
  if (solid == nullptr)
    return AcGePoint3d::kOrigin;
  // getMassProp fills its whole set of results in one call; only the centroid is used, the others
  // are there to satisfy the signature.
  double volume = 0.0;
  AcGePoint3d centroid;
  double moments[3], products[3], principal[3], radii[3];
  AcGeVector3d axes[3];
  AcDbExtents extents;
  if (solid->getMassProp(volume, centroid, moments, products, principal, axes, radii, extents) !=
      Acad::eOk)
    return AcGePoint3d::kOrigin;
  return centroid;
}

VELMORA_EXPORT AcDbObjectId get_topworks_layer(AcDbEntity *entity) {
  Velmora_Plant_Component *component = componentOf(entity);
  if (component == nullptr || component->getTurnOnTopWork() != kTopWorksOn)
    return AcDbObjectId::kNull;
  // Settings 1 and 2 yield no layer even when the topworks are switched on and have a solid.
  const int setting = component->getTopWorksSetting();
  if (setting == 1 || setting == 2 || !component->hasTopWorkData())
    return AcDbObjectId::kNull;
  const AcDb3dSolid *solid = component->GetPointerToTopWorkSolid();
  // A solid object can exist without a body, so both the pointer and its content are tested.
  if (solid == nullptr || solid->isNull())
    return AcDbObjectId::kNull;
  return component->getTopWorksLayer();
}

// Checks the switch only; the setting and the topworks data that get_topworks_layer also checks
// play no part here.
VELMORA_EXPORT AcDb3dSolid *get_topworks_solid(AcDbEntity *entity) {
  Velmora_Plant_Component *component = componentOf(entity);
  if (component == nullptr || component->getTurnOnTopWork() != kTopWorksOn)
    return nullptr;
  return component->getTopWorkSolid();
}

VELMORA_EXPORT double get_topworks_weight(AcDbObjectId *id) {
  OpenedComponent component(idOf(id));
  if (!component || component->getTurnOnTopWork() != kTopWorksOn)
    return 0.0;
  // The weight is read from the component's data, not computed from the solid, so it does not
  // depend on a topworks body being present.
  const PipingCompData *data = component->getComDataForRead();
  return data != nullptr ? data->getTopworksWeight() : 0.0;
}

// The two null tests run before the draw call, so false means either a bad argument or that the
// component itself answered false.
VELMORA_EXPORT bool world_draw_insulation_solid(AcDbEntity *entity, AcGiWorldDraw *draw) {
  Velmora_Plant_Component *component = componentOf(entity);
  return component != nullptr && draw != nullptr && component->worldDrawInsulationSolid(draw);
}

VELMORA_EXPORT bool world_draw_main_solid(AcDbEntity *entity, AcGiWorldDraw *draw) {
  Velmora_Plant_Component *component = componentOf(entity);
  return component != nullptr && draw != nullptr && component->worldDrawMainSolid(draw);
}

// Does not look at the topworks switch here; that decision is left to the component's own draw
// method.
VELMORA_EXPORT bool world_draw_topworks_solid(AcDbEntity *entity, AcGiWorldDraw *draw) {
  Velmora_Plant_Component *component = componentOf(entity);
  return component != nullptr && draw != nullptr && component->worldDrawTopworksSolid(draw);
}
