// Unit conversion of a dimension array, for the classes whose conversion
// differs from the data model's own: the factors between the two measure
// systems and one walk over the array that hands every value its block and
// position.
#pragma once

#include "data/TruncatedInt.h"
#include "platform/mfc/AcArray.h"

namespace velmora::units {

inline constexpr double kInchToMillimetre = 25.4;
inline constexpr double kMillimetreToInch = 0.03937007874015748;
inline constexpr double kPoundToKilogram = 0.45359290943563974;
inline constexpr double kKilogramToPound = 2.20462;
// Weights per length: pound per foot and kilogram per metre.
inline constexpr double kPoundPerFootToKilogramPerMetre = 1.4881657609928243;
inline constexpr double kKilogramPerMetreToPoundPerFoot = 0.671968154497019;

enum class WeightKind { Mass, MassPerLength };

struct Factors {
  double length = 1.0;
  double weight = 1.0;
};

// The factors from the stored measure system into the target one; false
// unless the two are 1 (inch, pound) and 2 (millimetre, kilogram).
inline bool factorsInto(int target, int stored, WeightKind kind, Factors &factors) {
  const bool perLength = kind == WeightKind::MassPerLength;
  if (target == 1 && stored == 2) {
    factors = {kMillimetreToInch, perLength ? kKilogramPerMetreToPoundPerFoot : kKilogramToPound};
    return true;
  }
  if (target == 2 && stored == 1) {
    factors = {kInchToMillimetre, perLength ? kPoundPerFootToKilogramPerMetre : kPoundToKilogram};
    return true;
  }
  return false;
}

// A value that the dimension array treats as a block marker wherever it
// stands; a walk never scales one, even where it does not open a block.
inline bool isMarkerValue(double value) {
  switch (truncatedInt(value, 0)) {
  case -1000:
  case -2000:
  case -3000:
  case -4000:
  case -5000:
  case -6000:
  case -7000:
  case -8000:
  case -9000:
  case -10000:
  case -11000:
  case -12000:
  case -14000:
    return true;
  default:
    return false;
  }
}

// The markers that open a block in the walks of the in-line classes: the
// enhance, extension, end-type (connections 0 to 7) and topworks blocks;
// values after -12000 and -14000 run on in the block before them.
inline bool opensInlineBlock(int value) {
  return value == -1000 || value == -2000 || value == -11000 ||
         (value <= -3000 && value >= -10000 && value % 1000 == 0);
}

// Walks the array once. A value for which opensBlock(truncated value) holds
// starts that block at position 0 (a closing marker starts it again) and is
// kept; every other value moves one position on and is multiplied by
// factorOf(block, position, index), the block being 0 before the first
// marker.
template <class OpensBlock, class FactorOf>
void scaleByBlock(AcArray<double> &values, OpensBlock &&opensBlock, FactorOf &&factorOf) {
  int block = 0;
  int position = 0;
  for (int i = 0; i < values.length(); ++i) {
    const int truncated = truncatedInt(values[i], 0);
    if (opensBlock(truncated)) {
      block = truncated;
      position = 0;
      continue;
    }
    ++position;
    if (isMarkerValue(values[i]))
      continue;
    values[i] *= factorOf(block, position, i);
  }
}

} // namespace velmora::units
