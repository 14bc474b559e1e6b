// The user shape's listing lines and its unit conversion.
#include "components/sanitary/UserShapeComponent.h"

#include "components/sanitary/GeoDataConversion.h"
#include "data/GeoDataUnits.h"
#include "toolkit/ListingLines.h"

using namespace velmora::usershape;

namespace {
using velmora::units::kKilogramPerMetreToPoundPerFoot;
using velmora::units::kMillimetreToInch;
// Index in the marker 0 group of the one value that takes the weight factor.
constexpr int kWeightIndex = 2;
} // namespace

void UserShapeComponent::getPrintInfo(CStringArray &lines) const {
  lines.RemoveAll();
  CStringArray base;
  PipingCompData::getPrintInfo(base);
  lines.Append(base);
  velmora::ListingLines out(lines);
  out.add(L"User Shape type        : %d", userShapeType);
  out.add(L"User Shape name        : '%s'", name.GetString());
  out.add(L"profile points number  : %d", listProfilePoint.length());
  out.add(L"is reducing?   : %s", velmora::ListingLines::yesNo(reducing));
  // The end type list sets the number of lines. Where the point or vector list is shorter, a
  // default value is printed instead of reading past its end. Numbers shown start at 1.
  for (int i = 0; i < listConnectionEndType.length(); ++i) {
    const int code = listConnectionEndType[i];
    out.add(L"conn#%d: NS=%0.3f, end type='%s' (%d)", i + 1, getSizeAtPost(i),
            getEndTypeShortName(code).GetString(), code);
    out.point(L"         point=(%0.3f,%0.3f,%0.3f)",
              i < listConnectionPoint.length() ? listConnectionPoint[i] : AcGePoint3d());
    out.vector(L"         vector=(%0.3f,%0.3f,%0.3f)",
               i < listConnectionVector.length() ? listConnectionVector[i] : AcGeVector3d());
  }
  out.add(L"3d template  :'%s'", fileName3dSolid.GetString());
  out.add(L"2DD template :'%s'", fileName2dDoubleLine.GetString());
  out.add(L"2DS template :'%s'", fileName2dSingleLine.GetString());
}

// Points scale about StartPointToDraw, which therefore stays put: with a factor of 0.5, a point 10
// away ends up 5 away. Connection vectors are left alone, as they give directions, not lengths.
void UserShapeComponent::scaleBy(double length, double weight, bool referencePoints) {
  const AcGeMatrix3d scale = AcGeMatrix3d::scaling(length, StartPointToDraw);
  for (int i = 0; i < listConnectionPoint.length(); ++i)
    listConnectionPoint[i].transformBy(scale);
  for (int i = 0; i < listProfilePoint.length(); ++i)
    listProfilePoint[i].transformBy(scale);
  if (referencePoints)
    for (int i = 0; i < listReferencePoint.length(); ++i)
      listReferencePoint[i].transformBy(scale);
  // Copied before the conversion, because RestoreCustomEndtypeData is given the values as they
  // were.
  const AcArray<double> before = GeoData;
  velmora::sanitary::convertGeoData(GeoData, [&](const velmora::sanitary::GeoDataPlace &at) {
    switch (at.marker) {
    case 0:
      return at.index == kWeightIndex ? weight : length;
    case -1000:
      return length;
    case kSizeMarker:
      // The nominal sizes stay nominal.
      return at.position <= kMaxSlots ? 1.0 : length;
    case -12000:
      return 1.0;
    default:
      // Positions 0 and 1 of any other group keep their values; lengths start at position 2.
      return at.position >= 2 ? length : 1.0;
    }
  });
  RestoreCustomEndtypeData(before);
}

void UserShapeComponent::convertDataIfNeed() {
  velmora::units::Factors factors;
  if (!velmora::units::factorsInto(systemMeasure, geometryDataUnits,
                                   velmora::units::WeightKind::MassPerLength, factors))
    return;
  // Must change along with the values: left at the old unit, the next call would get the same
  // factors and scale a second time.
  geometryDataUnits = systemMeasure;
  scaleBy(factors.length, factors.weight, true);
}

// Scales the profile points and GeoData as well as the connection points, but not the reference
// points. It neither checks nor updates geometryDataUnits, so each call scales again.
void UserShapeComponent::scaleDownConnectionPoint() {
  scaleBy(kMillimetreToInch, kKilogramPerMetreToPoundPerFoot, false);
}
