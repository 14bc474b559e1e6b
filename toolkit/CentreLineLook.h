// The look of a component's centre line: the layer, colour index and
// linetype it is drawn with, given to the draw traits or to a centre line
// handed out as an entity. The data object says what its look is
// (PipingCompData::getCentreLineLook()); the toolkit only applies it.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/rx/AdeskTypes.h"

class AcDbEntity;
class AcGiWorldDraw;

namespace velmora {

struct CentreLineLook {
  AcDbObjectId layer;
  AcDbObjectId linetype;
  Adesk::UInt16 colour = 0;
};

// The order in which the traits are set (they stay so afterwards).
enum class CentreTraitsOrder { LayerLinetypeColour, ColourLayerLinetype };

void setCentreLineTraits(AcGiWorldDraw &draw, const CentreLineLook &look,
                         CentreTraitsOrder order = CentreTraitsOrder::LayerLinetypeColour);

// Layer and colour, and the linetype when asked, each with sub-entities.
void giveCentreLineLook(AcDbEntity &entity, const CentreLineLook &look, bool withLinetype);

} // namespace velmora
