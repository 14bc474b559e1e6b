#include "data/PipingCompData.h"
#include "data/TruncatedInt.h"

namespace {
constexpr double kInchToMillimetre = 25.4;
constexpr double kMillimetreToInch = 0.03937007874015748;
constexpr double kPoundToKilogram = 0.45359290943563974;
constexpr double kKilogramToPound = 2.20462;

struct UnitFactors {
  double length;
  double weight;
};

// Factors into the target measure system; false unless the pair converts.
bool factorsFor(int target, int stored, UnitFactors &factors) {
  if (target == 1 && stored == 2) {
    factors = {kMillimetreToInch, kKilogramToPound};
    return true;
  }
  if (target == 2 && stored == 1) {
    factors = {kInchToMillimetre, kPoundToKilogram};
    return true;
  }
  return false;
}

// -12000 (the flange taps) counts too: its values are flags, and scaling its
// closing marker would lose the block.
bool isRecognisedMarker(int value) {
  if (value == -1000 || value == -2000 || value == -11000 || value == -12000 || value == -14000)
    return true;
  return value <= -3000 && value >= -10000 && value % 1000 == 0;
}

// Topworks block positions that hold counts, flags or placements.
bool isKeptTopworksPosition(int type, int position) {
  switch (type) {
  case 501:
    return position == 12 || position == 14 || position == 15;
  case 503:
    return position == 13 || position == 14;
  case 507:
    return position == 7;
  case 508:
  case 509:
    return position == 4;
  default:
    return false;
  }
}

enum class Scale { kNone, kLength, kWeight };

// addTopWorksData: the handed-in entry that is the weight, and the entries kept.
Scale topworksEntryScale(int type, int entry) {
  switch (type) {
  case 501:
    if (entry == 12)
      return Scale::kWeight;
    return (entry == 11 || entry == 13 || entry == 14) ? Scale::kNone : Scale::kLength;
  case 502:
    return entry == 11 ? Scale::kWeight : Scale::kLength;
  case 503:
    if (entry == 11)
      return Scale::kWeight;
    return (entry == 12 || entry == 13) ? Scale::kNone : Scale::kLength;
  case 504:
    return entry == 6 ? Scale::kWeight : Scale::kLength;
  case 505:
  case 506:
    return entry == 8 ? Scale::kWeight : Scale::kLength;
  case 507:
    if (entry == 7)
      return Scale::kWeight;
    return entry == 6 ? Scale::kNone : Scale::kLength;
  case 508:
  case 509:
    if (entry == 4)
      return Scale::kWeight;
    return entry == 3 ? Scale::kNone : Scale::kLength;
  default:
    return Scale::kLength;
  }
}
} // namespace

void PipingCompData::convertDataIfNeed() {
  UnitFactors factors{1.0, 1.0};
  if (!factorsFor(systemMeasure, geometryDataUnits, factors))
    return;
  geometryDataUnits = systemMeasure;
  const int topworksType = getTopWorksType();
  const int weightIndex = getWeightIndex();
  const int topworksWeightIndex = getTopworksWeightIndex();
  const AcArray<double> before = GeoData;

  int marker = 0; // 0: the head, before any marker
  int position = 0;
  for (int i = 0; i < GeoData.length(); ++i) {
    const int truncated = velmora::truncatedInt(GeoData[i], 0);
    if (isRecognisedMarker(truncated)) {
      marker = truncated;
      position = 0;
      continue;
    }
    ++position;
    double &value = GeoData[i];
    if (marker == 0) {
      value *= (i == weightIndex) ? factors.weight : factors.length;
    } else if (marker == -12000) {
      continue;
    } else if (marker == -1000 || marker == -2000) {
      value *= factors.length;
    } else if (marker == -11000) {
      if (position == 1 || isKeptTopworksPosition(topworksType, position))
        continue;
      value *= (i == topworksWeightIndex) ? factors.weight : factors.length;
    } else if (position >= 2) {
      value *= factors.length;
    }
  }
  RestoreCustomEndtypeData(before);
}

void PipingCompData::addTopWorksData(const AcArray<double> &values, const int &units) {
  if (values.isEmpty())
    return;
  removeTopWorkData();
  AcArray<double> copy = values;
  UnitFactors factors{1.0, 1.0};
  if (systemMeasure != units && factorsFor(systemMeasure, units, factors)) {
    const int type = velmora::truncatedInt(copy[0], -1);
    for (int entry = 1; entry < copy.length(); ++entry) {
      switch (topworksEntryScale(type, entry)) {
      case Scale::kWeight:
        copy[entry] *= factors.weight;
        break;
      case Scale::kLength:
        copy[entry] *= factors.length;
        break;
      case Scale::kNone:
        break;
      }
    }
  }
  GeoData.append(-11000.0);
  for (int k = 0; k < copy.length(); ++k)
    GeoData.append(copy[k]);
  GeoData.append(-11000.0);
}
