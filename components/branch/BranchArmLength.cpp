/*
 * Reads one stored dimension and returns it either as it stands or with one end-type length
 * exchanged for another.
 */
#include "components/branch/BranchArmLength.h"

#include "data/PipingCompData.h"

namespace velmora::branch {

double armLength(const PipingCompData &data, bool includeEndtype, int connection, int dimension,
                 NonStandardCodes isNonStandard) {
  const double stored = data.getGeoDataValueAt(dimension);
  if (!data.IsForceEndTypeLengthWithinComponentLength(connection) && !includeEndtype &&
      isNonStandard(data.getProgramCode()))
    return stored;
  // A stored 100 with an actual end length of 20 and an end-type length of 15 gives 95.
  return (stored - data.getActualLengthOfEndType(connection)) + data.getEndTypeLength(connection);
}

} // namespace velmora::branch
