// The single-line picture of a sanitary fitting. A valve assembly, and a
// U-bend its selector keeps from the 2D drawings, show their centre lines;
// a U-bend shows its own symbol in the view of the data's view mode: a wide
// bulged bend (or leg ends), bands of the single-line width, the branch and
// the end-type symbols of its three connections.
#include "components/sanitary/SanitaryComponent.h"

#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GraphicsMarkers.h"
#include "toolkit/ViewFrame.h"

#include <algorithm>
#include <cmath>
#include <memory>

using velmora::EntityOutput;
using F = Create3DSolidFunction;

namespace {

// Below this, the branch's projected angle counts as zero and the branch as lying in the plane of
// the bend.
constexpr double kEps = velmora::kCalcEpsilon;
// Every band, and the bend symbol, carry the first marker.
constexpr Adesk::Int64 kBandMarker = 1;
// Used only in the view along the run, where the two legs appear as separate circles.
constexpr Adesk::Int64 kSecondLegMarker = 2;
constexpr Adesk::Int64 kBranchArcMarker = 4;
constexpr Adesk::Int64 kBranchLowerArcMarker = 5;

// rotateBy changes the vector it is called on, so a copy is turned and the argument stays as it
// was. The angle is in degrees.
AcGeVector3d turned(const AcGeVector3d &v, double degrees, const AcGeVector3d &axis) {
  AcGeVector3d w = v;
  return w.rotateBy(velmora::kPi * degrees / 180.0, axis);
}

// The square root of a square that a damaged size made negative is 0.
double rootOf(double square) { return std::sqrt(std::max(square, 0.0)); }

} // namespace

// While it lives, the U-bend's points answer in its local frame.
class SanitaryLocalFrame {
public:
  // The flag is cleared when the scope ends, early returns included. It is set to false and not to
  // its former value, so two of these must not be nested on one flag: the inner one would end the
  // local frame for the outer.
  explicit SanitaryLocalFrame(bool &flag) : mFlag(flag) { mFlag = true; }
  ~SanitaryLocalFrame() { mFlag = false; }
  // A copy would clear the flag when it died, while the first object still needed it set.
  SanitaryLocalFrame(const SanitaryLocalFrame &) = delete;
  SanitaryLocalFrame &operator=(const SanitaryLocalFrame &) = delete;

private:
  // Held by reference, so the flag's owner must outlive this object.
  bool &mFlag;
};

void SanitaryComponent::centreLinesInstead(EntityOutput &out) const {
  // The picture hands over without its pick: nothing is picked through it.
  if (out.picking())
    return;
  centreLine3DGeometry(out);
}

// Data that is not finite draws nothing. Fittings without a U-bend symbol fall back to centre
// lines, and the others go to the method for their view; a frame that is none of the three draws
// nothing.
void SanitaryComponent::singleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame,
                                           double width) {
  if (!hasFiniteData())
    return;
  if (!isUBend() || !showsUBend()) {
    centreLinesInstead(out);
    return;
  }
  if (frame.isPlan())
    singleLinePlan(out, width);
  else if (frame.isHorizontal())
    singleLineHorizontal(out, width);
  else if (frame.isVertical())
    singleLineVertical(out, width);
}

void SanitaryComponent::endTypeSymbol(EntityOutput &out, int connection, const AcGePoint3d &at,
                                      const AcGeVector3d &outward, const AcGeVector3d &plane,
                                      double width, int marker) const {
  // The test stands here so that callers can draw several symbols in a row without checking
  // between them.
  if (out.done())
    return;
  AcArray<double> block;
  getEndTypeDataAt(connection, block);
  drawEndTypeSingleMode(out, at, outward, plane, block, width, marker, false, false);
}

void SanitaryComponent::singleLinePlan(EntityOutput &out, double width) {
  const AcGeVector3d d = direction, n = normal, s = getVside();
  // Read before the local frame is switched on: these are the world points that the bend is
  // carried to and that the bands start from.
  const AcGePoint3d c0 = getEndTypeConnectionPoint(0), c1 = getEndTypeConnectionPoint(1);
  const double D1 = getMainSizeOD(), D2 = getReduceSizeOD(), R = getUbenRad();
  // The bend symbol: built in the bend's own frame and carried to the world.
  auto bend = std::make_unique<AcDbPolyline>();
  {
    // Lives only to the end of this block, so the three points are local here and have to be read
    // again in the world frame below.
    SanitaryLocalFrame local(inLocalFrame);
    const AcGePoint3d SS = getStraightStartPoint(), mid = midPoint(), SE = getStraightEndPoint();
    bend->setConstantWidth(width);
    // The bulge is the tangent of a quarter of the arc's angle, so a half turn gives a magnitude
    // of 1. It belongs to the segment that starts at this vertex; the second vertex starts none
    // and has 0.
    bend->addVertexAt(0, AcGePoint2d(SS.x, SS.y), F::GetBulge(SS, mid, SE), -1.0, -1.0);
    bend->addVertexAt(1, AcGePoint2d(SE.x, SE.y), 0.0, -1.0, -1.0);
  }
  // Local x goes to the run's direction and z to the normal; y is minus d x n, which keeps the
  // frame right-handed. The axes are normalised so that the symbol is moved and turned without
  // being scaled.
  bend->transformBy(AcGeMatrix3d::alignCoordSys(
      AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, c0,
      d.normal(), -d.crossProduct(n).normal(), n.normal()));
  const AcGePoint3d SS = getStraightStartPoint(), mid = midPoint(), SE = getStraightEndPoint();
  out.note(kBandMarker);
  // The last callable gives up ownership of the polyline and leaves bend empty, so bend must not
  // be used after this call.
  out.pieceCollectAs(
      kBandMarker, [&](AcGiWorldDraw &wd) { return wd.geometry().pline(*bend); },
      [&](EntityOutput &o) { o.append(F::createArcFrom3Points(SS, mid, SE)); },
      [&]() -> AcDbEntity * { return bend.release(); });
  if (out.done())
    return;
  F::createfillPoly(out, kBandMarker, c0, SS, n, width);
  F::createfillPoly(out, kBandMarker, c1, SE, n, width);
  const AcGePoint3d CU = getCenUben();
  const AcGeVector3d bv = uBendBranchVector();
  const double BL = getUbenBranchPrj_Connection();
  if (std::fabs(getUbenAngleProject()) < kEps) {
    const AcGePoint3d tip = CU + d * BL;
    // The band starts (D1 - D2) / 2 behind the centre point: 20 for diameters of 100 and 60.
    F::createfillPoly(out, kBandMarker, CU - d * ((D1 - D2) / 2), tip, n, width);
    endTypeSymbol(out, 2, tip, bv, n, width, velmora::firstEndTypeMarker(2));
  } else {
    const AcGePoint3d P = SS + d * R + s * R;
    const double r = D1 / 2;
    out.note(kBranchArcMarker);
    // The normalised sum of the two directions gives a point halfway between them on the circle,
    // which fixes the side on which the arc runs.
    out.arc(kBranchArcMarker, P + d * r, P + (d * r + bv * r).normal() * r, P + bv * r);
    const AcGePoint3d bp = uBendBranchPoint();
    // The band starts where the wall of the branch meets the surface of the run. For D1 = 100 and
    // D2 = 60 that is the root of 2500 - 900, which is 40 from the centre line.
    F::createfillPoly(out, kBandMarker, CU + bv * rootOf(D1 * D1 * 0.25 - D2 * D2 * 0.25), bp, d,
                      width);
    endTypeSymbol(out, 2, bp, bv, d, width, velmora::firstEndTypeMarker(2));
  }
  endTypeSymbol(out, 0, c0, getStartVector(), n, width, velmora::firstEndTypeMarker(0));
  endTypeSymbol(out, 1, c1, uBendEndVector(), n, width, velmora::firstEndTypeMarker(1));
}

void SanitaryComponent::singleLineHorizontal(EntityOutput &out, double width) {
  const AcGeVector3d d = direction, s = getVside(), bv = uBendBranchVector();
  const AcGePoint3d c0 = getEndTypeConnectionPoint(0);
  const double D1 = getMainSizeOD(), D2 = getReduceSizeOD(), r = D1 / 2;
  const double BL = getUbenBranchPrj_Connection();
  const bool inPlane = std::fabs(getUbenAngleProject()) < kEps;
  // The far point of the bend's centre line: a straight of 50 and a radius of 100 put it 150 from
  // the connection.
  const AcGePoint3d P = c0 + d * (getUbenRad() + getUbenStlen());
  // The bend seen edge on: a circle open towards the start.
  out.note(kBandMarker);
  // The arc runs from 170 degrees through 0 to 190, which leaves a gap of 20 degrees where the
  // band from the start comes in.
  out.arc(kBandMarker, P + turned(d, 170, s) * r, P + d * r, P + turned(d, 190, s) * r);
  if (out.done())
    return;
  F::createfillPoly(out, kBandMarker, c0, P, s, width);
  const AcGePoint3d root = P + d * ((D1 - D2) / 2);
  // In both cases the length is measured from the root, (D1 - D2) / 2 past P.
  const AcGePoint3d B = inPlane ? P + d * (BL + (D1 - D2) / 2) : root + bv * BL;
  // The band begins on the circle and not at its centre. Out of the plane the root is off centre,
  // so the distance is half a chord: 45.8 for diameters of 100 and 60.
  const AcGePoint3d from =
      inPlane ? P + d * r : root + bv * rootOf(D1 * D1 * 0.25 - (D1 - D2) * (D1 - D2) * 0.25);
  F::createfillPoly(out, kBandMarker, from, B, s, width);
  if (!viewSide)
    endTypeSymbol(out, 1, c0, inPlane ? uBendEndVector() : getStartVector(), s, width,
                  velmora::firstEndTypeMarker(0));
  else
    F::createBlockCircle(out, c0, weldSize, s);
  endTypeSymbol(out, 2, B, bv, s, width, velmora::firstEndTypeMarker(1));
}

void SanitaryComponent::singleLineVertical(EntityOutput &out, double width) {
  const AcGeVector3d d = direction, n = normal.normal(), s = getVside();
  const AcGePoint3d c0 = getEndTypeConnectionPoint(0);
  const double R = getUbenRad(), r = getMainSizeOD() / 2;
  // Seen along the run, the second leg stands one bend diameter to the side: 200 for a radius of
  // 100.
  const AcGePoint3d E = c0 + s * (2 * R);
  out.note(kBandMarker);
  out.note(kSecondLegMarker);
  if (!viewSide) {
    // Each leg end leaves a gap towards the other.
    out.arc(kBandMarker, c0 + turned(s, 20, d) * r, c0 - s * r, c0 + turned(s, 340, d) * r);
    if (out.done())
      return;
    out.arc(kSecondLegMarker, E + turned(s, 160, d) * r, E + s * r, E + turned(s, 200, d) * r);
    if (out.done())
      return;
    // The band runs from centre to centre through the 40 degree gaps that the arcs leave.
    F::createfillPoly(out, kBandMarker, c0, E, d, width);
  } else {
    // Without fill the circles stay outlines.
    out.setFillType(kAcGiFillNever);
    out.circle(kBandMarker, c0, r, d);
    if (out.done())
      return;
    out.circle(kSecondLegMarker, E, r, d);
    if (out.done())
      return;
    // These circles are closed, so the band stops at their rims instead of crossing them.
    F::createfillPoly(out, kBandMarker, c0 + s * r, E - s * r, d, width);
  }
  if (out.done())
    return;
  // Halfway between the legs, where the branch leaves the bend.
  const AcGePoint3d M = c0 + s * R;
  if (std::fabs(getUbenAngleProject()) < kEps) {
    // The branch seen end on, at its nominal size.
    const double r2 = reduceSize / 2;
    out.note(kBranchArcMarker);
    out.note(kBranchLowerArcMarker);
    // The two arcs cover 20 to 160 and 200 to 340 degrees, open on both sides where the band
    // between the legs passes.
    out.arc(kBranchArcMarker, M + turned(s, 20, d) * r2, M + n * r2, M + turned(s, 160, d) * r2);
    if (out.done())
      return;
    out.arc(kBranchLowerArcMarker, M + turned(s, 200, d) * r2, M - n * r2,
            M + turned(s, 340, d) * r2);
    // A branch pointing along the view has no length to show, so the band and end type symbol
    // below are left out.
    return;
  }
  const AcGeVector3d bv = uBendBranchVector();
  const AcGePoint3d T = M + bv * getUbenBranchPrj_Connection();
  F::createfillPoly(out, kBandMarker, M, T, d, width);
  endTypeSymbol(out, 2, T, bv, d, width, velmora::firstEndTypeMarker(0));
}
