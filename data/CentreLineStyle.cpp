/*
 * Reads the look from the data object and forwards it to the toolkit overload of the same name, so
 * no styling is decided here.
 */
#include "data/CentreLineStyle.h"

#include "data/PipingCompData.h"

namespace velmora {

void setCentreLineTraits(AcGiWorldDraw &draw, const PipingCompData &data, CentreTraitsOrder order) {
  setCentreLineTraits(draw, data.getCentreLineLook(), order);
}

void giveCentreLineLook(AcDbEntity &entity, const PipingCompData &data, bool withLinetype) {
  giveCentreLineLook(entity, data.getCentreLineLook(), withLinetype);
}

} // namespace velmora
