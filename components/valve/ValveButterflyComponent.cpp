/*
 * Chooses the butterfly valve's code, derives its lengths, and draws it as a Z with a filled disc
 * or builds it as a rod with a tilted disc. The turn point ties these together: the 2D disc is
 * centred on it and the 3D disc is placed from it. Disc sizes depend on the stored programCode,
 * while the solid's shape follows codeNow() and the outline the code carried by the symbol.
 */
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
double ValveButterflyComponent::getMainLen() const { return rawOrCorrectedMainLen(-1, endLengths()); }

bool ValveButterflyComponent::mainLenFrom(const EndLengths &lengths, double &length) const {
  length = rawOrCorrectedMainLen(-1, lengths);
  return true;
}

// The raw rule takes the middle of what lies between the end types: with length 100 and end types
// of 10 and 20 long, 10 + 70 * 0.5 = 45.
double ValveButterflyComponent::getTurnLen() const {
  if (!rawRule(-1, true))
    return correctedTurnLen();
  const double l0 = getEndTypeLength(0);
  return l0 + (getLength() - l0 - getEndTypeLength(1)) * 0.5;
}

// The generic disc scales with the hub (a hub of 100 gives 6), the other is fixed.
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
  out.setFillType(kAcGiFillAlways);
  out.circle(id, t, r, axes.normal);
  // The fill is switched off again so that later geometry is not filled. A zero hub under the
  // generic code gives a zero radius, which is kept from the hatch below.
  out.setFillType(kAcGiFillNever);
  if (r > 0.0)
    Create3DSolidFunction::createHatchSolidCircle(out, t, r, axes.along, axes.across, axes.normal);
}

// Socket-weld ends sit on their connection points; threaded ends stay.
InlineValve::SingleLineRule ValveButterflyComponent::singleLineRule() const {
  return {kGeneric, kAlike, kNoGenericCode, false};
}

void ValveButterflyComponent::singleLineBody(EntityOutput &out, const Symbol &symbol,
                                             double width) {
  const Corners k = cornersOn(symbol.at, symbol.frame.across);
  int counter = velmora::valve::kFirstBand;
  // Both bands run along the diagonal between plus0 and minus1; each adds one end face.
  bands(out, counter, {{k.minus1, k.plus0, k.minus0}, {k.plus0, k.minus1, k.plus1}}, width);
  if (out.done())
    return;
  out.note(kSingleLineDisc);
  disc(out, kSingleLineDisc, symbol.frame);
}

// The Z runs the other way for the generic code; a code of another
// component type draws no body. Both markers are listed once, before the
// outline.
void ValveButterflyComponent::doubleLineBody(EntityOutput &out, const Symbol &symbol) {
  if (symbol.code != kAlike && symbol.code != kGeneric)
    return;
  const Corners k = cornersOn(symbol.at, symbol.frame.across);
  out.note(kOutline);
  out.note(kOutlineDisc);
  if (symbol.code == kAlike)
    part(out, kOutline, {k.minus0, k.plus0, k.minus1, k.plus1});
  else
    part(out, kOutline, {k.plus0, k.minus0, k.plus1, k.minus1});
  if (!out.done())
    disc(out, kOutlineDisc, symbol.frame);
}

bool ValveButterflyComponent::buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) {
  const double d = getHubOd();
  const bool alike = codeNow() == kAlike;
  const double k = getRatio();
  // With ends alike the disc is sized by the whole body diagonal, otherwise by half of it: for a
  // main length of 3 and a hub of 4, 0.95 * 5 = 4.75 against 2.375.
  const double height = alike ? getMainLen() : getMainLen() * 0.5;
  const double reach = alike ? d : d * 0.5;
  if (!Create3DSolidFunction::createCylinder(&target, ends.p[0], ends.p[1],
                                             alike ? 2.0 * k : d * 0.06))
    return false;
  // Set as soon as the rod exists, so the caller learns that target holds a solid even if a later
  // step fails.
  built = true;
  const AcGePoint3d t = getTurnPoint();
  const AcGePoint3d centre = t - direction * (k * 0.5);
  // u points from the disc's centre to the end 0 corner on the +side. The disc is first built
  // square to the axis, so it must turn by the angle beyond 90 degrees: a corner as far back as it
  // is high lies at 135 degrees and gives a tilt of 45.
  const AcGeVector3d u = (ends.p[0] + getVside() * (d * 0.5) - centre).normal();
  const double tilt = u.angleTo(direction) - Create3DSolidFunction::_PI / 2.0;
  const bool whole = unite(target, [&](AcDb3dSolid &piece) {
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
  // One bare end is not enough: both must lack dimensions. The caps then grow inwards from the end
  // points by k, so the body gets no longer.
  if (bare0 && bare1) {
    // The caps only dress the body; one that fails leaves it whole.
    unite(target, [&](AcDb3dSolid &piece) {
      return Create3DSolidFunction::createCylinder(&piece, ends.p[0], ends.p[0] + direction * k, d);
    });
    unite(target, [&](AcDb3dSolid &piece) {
      return Create3DSolidFunction::createCylinder(&piece, ends.p[1], ends.p[1] - direction * k, d);
    });
  }
  return whole;
}
