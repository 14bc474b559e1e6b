// The look of a component's centre line as its data object names it: the
// toolkit's centre-line look applied with the data's layer, colour index
// and linetype.
#pragma once

#include "toolkit/CentreLineLook.h"

class PipingCompData;

namespace velmora {

void setCentreLineTraits(AcGiWorldDraw &draw, const PipingCompData &data,
                         CentreTraitsOrder order = CentreTraitsOrder::LayerLinetypeColour);

// Layer and colour, and the linetype when asked, each with sub-entities.
void giveCentreLineLook(AcDbEntity &entity, const PipingCompData &data, bool withLinetype);

} // namespace velmora
