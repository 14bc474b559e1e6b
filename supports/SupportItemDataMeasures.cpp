/*
 * Works out a part's length from its value array and answers lookups by type code. The lookup
 * table and the SupportPartType enum expand the same .def list, so a new type reaches both at
 * once, while its length needs its own case in getPartLength.
 */
#include "supports/SupportItemData.h"

#include <cmath>

double SupportItemData::getPartLength() const {
  // An entry outside the array reads as 0.0, so a short array gives a partial length, not a
  // failure.
  const auto v = [this](int index) { return getValueInArray(index); };
  const double halfSize = 0.5 * v(0);
  switch (partType) {
  case kBeamClamp:
    return v(2) + v(3) + v(6);
  case kClevisHanger:
  case kSwivelRingHanger:
    return v(1);
  case kClevisHangerFlatTop:
    return v(1) - halfSize;
  case kClevisHangerVBottom: {
    const double half = 0.5 * v(1);
    const double lowerThickness = v(5);
    // With v(0) = 4, v(1) = 6, v(2) = 10 and v(5) = 0 the angle is 45 degrees, the sine 0.7071 and
    // the length 10 - 2 / 0.7071, about 7.17. When v(1) is 0 but the thickness is not, the angle
    // is pi and its computed sine is tiny rather than exactly 0, hence the tolerance below.
    const double sine = std::sin(std::atan2(half, half - std::sqrt(2.0) * lowerThickness));
    // A hanger whose bottom has no opening and no thickness reaches its
    // load-flat length.
    if (std::fabs(sine) < 1e-12)
      return v(2);
    return v(2) - (halfSize + lowerThickness) / sine;
  }
  case kSupportPipe:
    return v(3);
  case kPipeClamp:
  case kPipeShoe:
  case kPlate:
  case kRod:
  case kSpringHanger:
    return v(2);
  case kSaddle:
    return halfSize + v(4);
  case kSplitRingHanger:
    return halfSize + v(2);
  case kStrap:
    return halfSize + v(3) + v(6);
  case kUbolt:
    return halfSize;
  case kCustomPart:
    return v(4);
  default:
    return 0.0;
  }
}

namespace {

struct PartTypeRow {
  int code;
  const wchar_t *reportText;
  int weightIndex;
  int jigLengthIndex;
};

constexpr PartTypeRow kPartTypes[] = {
#define SUPPORT_PART_TYPE(Code, Enumerator, ReportText, WeightIndex, JigLengthIndex)              \
  {Code, ReportText, WeightIndex, JigLengthIndex},
#include "supports/SupportPartTypes.def"
};

const PartTypeRow *rowOf(int type) {
  for (const PartTypeRow &row : kPartTypes)
    if (row.code == type)
      return &row;
  return nullptr;
}

} // namespace

bool velmora::isSupportPartType(int type) { return rowOf(type) != nullptr; }

const wchar_t *velmora::supportPartReportText(int type) {
  const PartTypeRow *row = rowOf(type);
  return row != nullptr ? row->reportText : L"";
}

// The -1 lies outside every value array, so getPartWeight then reads 0.0 and setPartWeight stores
// nothing.
int velmora::supportPartWeightIndex(int type) {
  const PartTypeRow *row = rowOf(type);
  return row != nullptr ? row->weightIndex : -1;
}

int velmora::supportPartJigLengthIndex(int type) {
  const PartTypeRow *row = rowOf(type);
  return row != nullptr ? row->jigLengthIndex : -1;
}
