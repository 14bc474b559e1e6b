// Nozzles for the nozzle tests.
#pragma once

#include "entity/Velmora_Generic_Nozzle.h"

#include <memory>

namespace velmora::testing {

// A nozzle from (0,0,0) to (10,0,0) with every field set away from its
// default (no neighbour).
std::unique_ptr<Velmora_Generic_Nozzle> makeFilledNozzle();

// A bare nozzle between the two points, of the size and system measure.
std::unique_ptr<Velmora_Generic_Nozzle> makeNozzle(const AcGePoint3d &start, const AcGePoint3d &end,
                                                   double size, int systemMeasure);

} // namespace velmora::testing
