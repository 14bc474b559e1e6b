/*
 * Applies one look to either of two targets: the draw traits, which govern the geometry drawn
 * after the call, or an entity's own properties. The caller supplies the look, and nothing is kept
 * between calls.
 */
#include "toolkit/CentreLineLook.h"

#include "platform/db/AcDbEntity.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldDraw.h"

namespace velmora {

void setCentreLineTraits(AcGiWorldDraw &draw, const CentreLineLook &look, CentreTraitsOrder order) {
  AcGiSubEntityTraits &traits = draw.subEntityTraits();
  if (order == CentreTraitsOrder::ColourLayerLinetype) {
    traits.setColor(look.colour);
    traits.setLayer(look.layer);
    traits.setLineType(look.linetype);
    return;
  }
  traits.setLayer(look.layer);
  traits.setLineType(look.linetype);
  traits.setColor(look.colour);
}

void giveCentreLineLook(AcDbEntity &entity, const CentreLineLook &look, bool withLinetype) {
  entity.setLayer(look.layer, true);
  entity.setColorIndex(look.colour, true);
  // Without this step the entity keeps the linetype it already has.
  if (withLinetype)
    entity.setLinetype(look.linetype, true);
}

} // namespace velmora
