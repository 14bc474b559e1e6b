#include "data/CentreLineStyle.h"

#include "data/PipingCompData.h"
#include "platform/db/AcDbEntity.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldDraw.h"

namespace velmora {

void setCentreLineTraits(AcGiWorldDraw &draw, const PipingCompData &data, CentreTraitsOrder order) {
  AcGiSubEntityTraits &traits = draw.subEntityTraits();
  const Adesk::UInt16 colour = static_cast<Adesk::UInt16>(data.getCenterColor());
  if (order == CentreTraitsOrder::ColourLayerLinetype) {
    traits.setColor(colour);
    traits.setLayer(data.getCenterLayer());
    traits.setLineType(data.getCenterLineType());
    return;
  }
  traits.setLayer(data.getCenterLayer());
  traits.setLineType(data.getCenterLineType());
  traits.setColor(colour);
}

void giveCentreLineLook(AcDbEntity &entity, const PipingCompData &data, bool withLinetype) {
  entity.setLayer(data.getCenterLayer(), true);
  entity.setColorIndex(static_cast<Adesk::UInt16>(data.getCenterColor()), true);
  if (withLinetype)
    entity.setLinetype(data.getCenterLineType(), true);
}

} // namespace velmora
