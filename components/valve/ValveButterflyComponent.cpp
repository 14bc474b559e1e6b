#include "components/valve/ValveButterflyComponent.h"

#include "components/valve/ValveMarkers.h"
#include "data/EndTypeCodes.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>

namespace {

constexpr int kButterflyType = 41;
enum Code : int { kAlike = 66, kGeneric = 159 };
enum ButterflyMarker : int { kSingleLineDisc = 3, kOutline = 1, kOutlineDisc = 2 };

} // namespace

// Socket-weld and threaded ends have no code of their own.
int ValveButterflyComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  if (component_type != kButterflyType)
    return -1;
  const int e0 = getEndTypeAt(0), e1 = getEndTypeAt(1);
  if (e0 == e1 && (e0 == velmora::kEndButtweld || e0 == velmora::kEndFlanged))
    return kAlike;
  return kGeneric;
}

// The raw rule tests no program code.
double ValveButterflyComponent::getMainLen() const {
  return rawRule(-1, false) ? getLength() : correctedMainLen();
}

double ValveButterflyComponent::getTurnLen() const {
  if (!rawRule(-1, true))
    return correctedTurnLen();
  const double l0 = getEndTypeLength(0);
  return l0 + (getLength() - l0 - getEndTypeLength(1)) * 0.5;
}

double ValveButterflyComponent::getRadius() const {
  return programCode == kGeneric ? getHubOd() * 0.06 : 0.25;
}

// No system measure yet (0) is a case of its own.
double ValveButterflyComponent::getRatio() const {
  if (systemMeasure == 0)
    return 0.25;
  return programCode == kGeneric ? 0.1 : 0.05;
}

void ValveButterflyComponent::disc(EntityOutput &out, int id, const ViewFrame &axes) {
  const AcGePoint3d t = getTurnPoint();
  const double r = getRadius();
  out.note(id);
  out.setFillType(kAcGiFillAlways);
  out.circle(id, t, r, axes.normal);
  out.setFillType(kAcGiFillNever);
  if (r > 0.0)
    Create3DSolidFunction::createHatchSolidCircle(out, t, r, axes.along, axes.across, axes.normal);
}

void ValveButterflyComponent::singleLineGeometry(EntityOutput &out, const ViewFrame &frame,
                                       double width) {
  const Ends ends = endsOf();
  if (!isDrawable(ends, getHubOd(), getLength()))
    return;
  bool nonStandard = false;
  const int code = getProgramCodeByCompTypeAndEndType(nonStandard);
  const std::array<AcGePoint3d, 2> at = singleLineEnds(ends, code, kGeneric, false);
  if (frame.inPlane()) {
    const AcGeVector3d half = frame.across * (getHubOd() * 0.5);
    const AcGePoint3d e0Plus = at[0] + half, e0Minus = at[0] - half;
    const AcGePoint3d e1Plus = at[1] + half, e1Minus = at[1] - half;
    int counter = velmora::valve::kFirstBand;
    bands(out, counter, {{e1Minus, e0Plus, e0Minus}, {e0Plus, e1Minus, e1Plus}}, width);
    if (out.done())
      return;
    disc(out, kSingleLineDisc, frame);
    if (out.done())
      return;
    endTypeMarks(out, ends, at, frame.normal, width, code == kAlike, code == kGeneric);
    if (out.done())
      return;
  }
  connectionLine(out, ends);
}

void ValveButterflyComponent::doubleLineGeometry(EntityOutput &out, const ViewFrame &frame) {
  const Ends ends = endsOf();
  if (!isDrawable(ends, getHubOd(), getLength()))
    return;
  if (frame.inPlane()) {
    bool nonStandard = false;
    const int code = getProgramCodeByCompTypeAndEndType(nonStandard);
    const AcGeVector3d half = frame.across * (getHubOd() * 0.5);
    const AcGePoint3d e0Plus = ends.p[0] + half, e0Minus = ends.p[0] - half;
    const AcGePoint3d e1Plus = ends.p[1] + half, e1Minus = ends.p[1] - half;
    if (code == kAlike || code == kGeneric) {
      out.note(kOutline);
      out.note(kOutlineDisc);
      if (code == kAlike)
        part(out, kOutline, {e0Minus, e0Plus, e1Minus, e1Plus});
      else
        part(out, kOutline, {e0Plus, e0Minus, e1Plus, e1Minus});
      if (out.done())
        return;
      disc(out, kOutlineDisc, frame);
      if (out.done())
        return;
    }
    endTypeOutlines(out, ends, frame.normal);
    if (out.done())
      return;
  }
  doubleLineCentreLine(out, ends);
}

bool ValveButterflyComponent::create3DSolid(AcDb3dSolid *solid, bool &built) {
  const Ends ends = endsOf();
  const double d = getHubOd();
  if (std::optional<bool> answer = bodyPrecheck(solid, built, ends, d, getLength()))
    return *answer;
  bool nonStandard = false;
  const bool alike = getProgramCodeByCompTypeAndEndType(nonStandard) == kAlike;
  const double k = getRatio();
  const double height = alike ? getMainLen() : getMainLen() * 0.5;
  const double reach = alike ? d : d * 0.5;
  if (!Create3DSolidFunction::createCylinder(solid, ends.p[0], ends.p[1],
                                             alike ? 2.0 * k : d * 0.06))
    return false;
  built = true;
  const AcGePoint3d t = getTurnPoint();
  const AcGePoint3d centre = t - direction * (k * 0.5);
  const AcGeVector3d u = (ends.p[0] + getVside() * (d * 0.5) - centre).normal();
  const double tilt = u.angleTo(direction) - Create3DSolidFunction::_PI / 2.0;
  const bool whole = unite(*solid, [&](AcDb3dSolid &piece) {
    if (!Create3DSolidFunction::createCylinder(&piece, centre - direction * (k * 0.5),
                                               centre + direction * (k * 0.5),
                                               0.95 * std::sqrt(height * height + reach * reach)))
      return false;
    return piece.transformBy(AcGeMatrix3d::rotation(tilt, normal, centre)) == Acad::eOk;
  });
  if (!whole || !alike)
    return whole;
  AcArray<double> block0, block1;
  getEndTypeDataAt(0, block0);
  getEndTypeDataAt(1, block1);
  const double eps = Create3DSolidFunction::_CALC_EPSILON;
  const bool bare0 = ends.a[0] < eps || getFaceLength(block0) < eps;
  const bool bare1 = ends.a[1] < eps || getFaceLength(block1) < eps;
  if (bare0 && bare1) {
    // The caps only dress the body; one that fails leaves it whole.
    unite(*solid, [&](AcDb3dSolid &piece) {
      return Create3DSolidFunction::createCylinder(&piece, ends.p[0], ends.p[0] + direction * k,
                                                   d);
    });
    unite(*solid, [&](AcDb3dSolid &piece) {
      return Create3DSolidFunction::createCylinder(&piece, ends.p[1], ends.p[1] - direction * k,
                                                   d);
    });
  }
  return whole;
}
