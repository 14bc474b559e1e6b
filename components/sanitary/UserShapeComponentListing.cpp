// The user shape's listing lines and its unit conversion.
#include "components/sanitary/UserShapeComponent.h"

#include "components/sanitary/GeoDataConversion.h"
#include "data/GeoDataUnits.h"

using namespace velmora::usershape;

namespace {
using velmora::units::kKilogramPerMetreToPoundPerFoot;
using velmora::units::kMillimetreToInch;
constexpr int kWeightIndex = 2;
} // namespace

void UserShapeComponent::getPrintInfo(CStringArray &lines) const {
  lines.RemoveAll();
  CStringArray base;
  PipingCompData::getPrintInfo(base);
  lines.Append(base);
  CString line;
  line.Format(L"User Shape type        : %d", userShapeType);
  lines.Add(line);
  line.Format(L"User Shape name        : '%s'", name.GetString());
  lines.Add(line);
  line.Format(L"profile points number  : %d", listProfilePoint.length());
  lines.Add(line);
  line.Format(L"is reducing?   : %s", reducing ? L"yes" : L"no");
  lines.Add(line);
  for (int i = 0; i < listConnectionEndType.length(); ++i) {
    const int code = listConnectionEndType[i];
    line.Format(L"conn#%d: NS=%0.3f, end type='%s' (%d)", i + 1, getSizeAtPost(i),
                getEndTypeShortName(code).GetString(), code);
    lines.Add(line);
    const AcGePoint3d p = i < listConnectionPoint.length() ? listConnectionPoint[i] : AcGePoint3d();
    line.Format(L"         point=(%0.3f,%0.3f,%0.3f)", p.x, p.y, p.z);
    lines.Add(line);
    const AcGeVector3d v =
        i < listConnectionVector.length() ? listConnectionVector[i] : AcGeVector3d();
    line.Format(L"         vector=(%0.3f,%0.3f,%0.3f)", v.x, v.y, v.z);
    lines.Add(line);
  }
  line.Format(L"3d template  :'%s'", fileName3dSolid.GetString());
  lines.Add(line);
  line.Format(L"2DD template :'%s'", fileName2dDoubleLine.GetString());
  lines.Add(line);
  line.Format(L"2DS template :'%s'", fileName2dSingleLine.GetString());
  lines.Add(line);
}

void UserShapeComponent::scaleBy(double length, double weight, bool referencePoints) {
  const AcGeMatrix3d scale = AcGeMatrix3d::scaling(length, StartPointToDraw);
  for (int i = 0; i < listConnectionPoint.length(); ++i)
    listConnectionPoint[i].transformBy(scale);
  for (int i = 0; i < listProfilePoint.length(); ++i)
    listProfilePoint[i].transformBy(scale);
  if (referencePoints)
    for (int i = 0; i < listReferencePoint.length(); ++i)
      listReferencePoint[i].transformBy(scale);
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
  geometryDataUnits = systemMeasure;
  scaleBy(factors.length, factors.weight, true);
}

void UserShapeComponent::scaleDownConnectionPoint() {
  scaleBy(kMillimetreToInch, kKilogramPerMetreToPoundPerFoot, false);
}
