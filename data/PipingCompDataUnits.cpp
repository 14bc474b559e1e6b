/*
 * Brings a component's stored geometry numbers into the system's units, scaling lengths and
 * weights by their own factors and leaving type numbers, counts and flags alone. Data already
 * stored is scaled in place, block by block, with a callback choosing the factor for each value.
 * Topworks values handed in from outside are scaled in a copy before they are appended as a new
 * block. The two paths number the same values differently, so their tables of exceptions have to
 * be changed together.
 */
#include "data/PipingCompData.h"
#include "data/TruncatedInt.h"

namespace {
using velmora::units::Factors;
using velmora::units::WeightKind;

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
  // A type not listed has every entry after the first scaled as a length.
  default:
    return Scale::kLength;
  }
}
} // namespace

bool PipingCompData::convertGeoDataUnits(WeightKind kind, const BlockOpens &opensBlock,
                                         const BlockFactor &factorOf, Factors *used) {
  Factors factors;
  if (!velmora::units::factorsInto(systemMeasure, geometryDataUnits, kind, factors))
    return false;
  // The unit is recorded together with the scaling, so that the numbers and the unit they are said
  // to be in stay in step.
  geometryDataUnits = systemMeasure;
  // Scaling overwrites GeoData, and the restoring step below needs the values as they were.
  const AcArray<double> before = GeoData;
  velmora::units::scaleByBlock(GeoData, opensBlock, [&](int block, int position, int index) {
    return factorOf(factors, block, position, index);
  });
  RestoreCustomEndtypeData(before);
  // The factors are handed out only on success; after a false return the caller's Factors are
  // untouched.
  if (used != nullptr)
    *used = factors;
  return true;
}

void PipingCompData::convertDataIfNeed() {
  // The type and both weight positions are looked up before scaling starts, because the callback
  // runs while GeoData is being changed.
  const int topworksType = getTopWorksType();
  const int weightIndex = getWeightIndex();
  const int topworksWeightIndex = getTopworksWeightIndex();
  convertGeoDataUnits(WeightKind::Mass, velmora::units::opensAnyBlock,
                      [&](const Factors &factors, int block, int position, int index) {
                        switch (block) {
                        case 0:
                          return velmora::units::headFactor(factors, index, weightIndex);
                        case -12000:
                          return 1.0;
                        case -1000:
                        case -2000:
                          return factors.length;
                        case -11000:
                          // This test has to precede the length and weight choice: a type of 501
                          // multiplied by a length factor would no longer be recognised as 501.
                          if (position == 1 || isKeptTopworksPosition(topworksType, position))
                            return 1.0;
                          return velmora::units::headFactor(factors, index, topworksWeightIndex);
                        default:
                          return velmora::units::keptFirstFactor(factors, position);
                        }
                      });
}

void PipingCompData::addTopWorksData(const AcArray<double> &values, const int &units) {
  // An empty list returns before the removal, so it leaves existing topworks in place rather than
  // clearing them.
  if (values.isEmpty())
    return;
  removeTopWorkData();
  AcArray<double> copy = values;
  Factors factors;
  if (systemMeasure != units &&
      velmora::units::factorsInto(systemMeasure, units, WeightKind::Mass, factors)) {
    const int type = velmora::truncatedInt(copy[0], -1);
    // Entry 0 is the type number and is never scaled.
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
  // The same marker opens and closes the block, and it is the value that convertDataIfNeed tests
  // for topworks.
  GeoData.append(-11000.0);
  for (int k = 0; k < copy.length(); ++k)
    GeoData.append(copy[k]);
  GeoData.append(-11000.0);
}
