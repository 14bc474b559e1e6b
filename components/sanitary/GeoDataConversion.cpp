#include "components/sanitary/GeoDataConversion.h"

#include "data/TruncatedInt.h"

namespace velmora::sanitary {

// The end-type block of connection 8 (-14000) and the flange taps (-12000)
// count too: walked as values, their markers would be scaled away and the
// blocks lost.
bool isBlockMarker(double value) {
  const int marker = truncatedInt(value, 0);
  if (marker == -12000 || marker == -14000)
    return true;
  return marker <= -1000 && marker >= -11000 && marker % 1000 == 0;
}

void convertGeoData(AcArray<double> &values,
                    const std::function<double(const GeoDataPlace &)> &factorOf) {
  GeoDataPlace place{0, 0, 0};
  for (int i = 0; i < values.length(); ++i) {
    if (isBlockMarker(values[i])) {
      place.marker = truncatedInt(values[i], 0);
      place.position = 0;
      continue;
    }
    ++place.position;
    place.index = i;
    values[i] *= factorOf(place);
  }
}

} // namespace velmora::sanitary
