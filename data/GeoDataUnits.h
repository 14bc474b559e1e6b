// Unit conversion of a dimension array, for the classes whose conversion
// differs from the data model's own: the factors between the two measure
// systems and one walk over the array that hands every value its block and
// position.
#pragma once

#include "data/TruncatedInt.h"
#include "platform/mfc/AcArray.h"
#include "toolkit/UnitFactors.h"

namespace velmora::units {

enum class WeightKind { Mass, MassPerLength };

struct Factors {
  double length = 1.0;
  double weight = 1.0;
};

// The factors from the stored measure system into the target one; false
// unless the two are 1 (inch, pound) and 2 (millimetre, kilogram).
inline bool factorsInto(int target, int stored, WeightKind kind, Factors &factors) {
  const bool perLength = kind == WeightKind::MassPerLength;
  if (target == kMeasureImperial && stored == kMeasureMetric) {
    factors = {kMillimetreToInch, perLength ? kKilogramPerMetreToPoundPerFoot : kKilogramToPound};
    return true;
  }
  if (target == kMeasureMetric && stored == kMeasureImperial) {
    factors = {kInchToMillimetre, perLength ? kPoundPerFootToKilogramPerMetre : kPoundToKilogram};
    return true;
  }
  return false;
}

// The head of the array, before the first marker: the weight at
// weightIndex, lengths elsewhere.
inline double headFactor(const Factors &factors, int index, int weightIndex) {
  return index == weightIndex ? factors.weight : factors.length;
}

// An end-type or topworks block keeps its code or type at position 1 and
// holds lengths after it.
inline double keptFirstFactor(const Factors &factors, int position) {
  return position >= 2 ? factors.length : 1.0;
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

// Every marker opening a block, the flange taps (-12000) and the end type
// of connection 8 (-14000) too: walked as values, their markers would be
// scaled away and the blocks lost.
inline bool opensAnyBlock(int value) {
  return value == -12000 || value == -14000 ||
         (value <= -1000 && value >= -11000 && value % 1000 == 0);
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
