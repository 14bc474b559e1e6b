/*
 * Converts a dimension array by packing each value's block, position and index into a GeoDataPlace
 * and asking the caller's factorOf for the factor to apply.
 */
#include "components/sanitary/GeoDataConversion.h"

#include "data/GeoDataUnits.h"
#include "data/TruncatedInt.h"

namespace velmora::sanitary {

bool isBlockMarker(double value) { return units::opensAnyBlock(truncatedInt(value, 0)); }

void convertGeoData(AcArray<double> &values,
                    const std::function<double(const GeoDataPlace &)> &factorOf) {
  units::scaleByBlock(values, units::opensAnyBlock, [&](int block, int position, int index) {
    return factorOf(GeoDataPlace{block, position, index});
  });
}

} // namespace velmora::sanitary
