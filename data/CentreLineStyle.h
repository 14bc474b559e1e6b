// The look of a component's centre line: the layer, colour index and
// linetype its data object names, given to the draw traits or to a centre
// line handed out as an entity.
#pragma once

class AcDbEntity;
class AcGiWorldDraw;
class PipingCompData;

namespace velmora {

// The order in which the traits are set (they stay so afterwards).
enum class CentreTraitsOrder { LayerLinetypeColour, ColourLayerLinetype };

void setCentreLineTraits(AcGiWorldDraw &draw, const PipingCompData &data,
                         CentreTraitsOrder order = CentreTraitsOrder::LayerLinetypeColour);

// Layer and colour, and the linetype when asked, each with sub-entities.
void giveCentreLineLook(AcDbEntity &entity, const PipingCompData &data, bool withLinetype);

} // namespace velmora
