// The unit conversion walk the family's classes share: every value of the
// dimension array is multiplied by the factor its place asks for, markers
// never. The classes say only which factor each place takes.
#pragma once

#include "platform/mfc/AcArray.h"

#include <functional>

namespace velmora::sanitary {

// Where a value stands: the marker of the block it is in (0 before the
// first marker), its position in the block (1 the first value after the
// marker) and its index in the array.
struct GeoDataPlace {
  int marker;
  int position;
  int index;
};

// The opening and closing values of the blocks: the enhance, extension,
// end-type (connections 0 to 8), topworks and flange-tap blocks.
bool isBlockMarker(double value);

// Multiplies each value that is not a marker by factorOf(its place).
void convertGeoData(AcArray<double> &values,
                    const std::function<double(const GeoDataPlace &)> &factorOf);

} // namespace velmora::sanitary
