// The strainer's double-line outline: in the plan the run and the leg as
// one outline with the three end types; side on the run with the leg's
// junction and end as ellipses; along the run its circles and the leg's
// edges.
#include "components/branch/StrainersComponentDrawing.h"

#include "platform/db/AcDbHostApplicationServices.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/DrawList.h"
#include "toolkit/GraphicsMarkers.h"

#include <cmath>

using velmora::EntityOutput;
using velmora::Piece;
using velmora::strainer::Layout;

namespace {

constexpr int kOutline = 1;
constexpr int kLegCentreLine = velmora::kMarkerCentreLine + 1;

// An ellipse of the leg under the marker, upright for the host.
Piece legEllipse(Adesk::Int64 marker, const AcGePoint3d &centre, AcGeVector3d normal,
                 AcGeVector3d major, double ratio, double from, double to,
                 const AcDbObjectId &linetype) {
  if (!velmora::strainer::upright(normal, major, ratio, from, to))
    return Piece();
  return [=](EntityOutput &out) {
    Create3DSolidFunction::createSemiEllipse(out, marker, centre, normal, major, ratio, from, to,
                                             linetype);
  };
}

AcDbObjectId hiddenLinetype() {
  return Create3DSolidFunction::getSymbolRecID(L"HIDDEN", 1,
                                               acdbHostApplicationServices()->workingDatabase());
}

} // namespace

void StrainersComponent::doubleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame) {
  if (!frame.isPlan() && !frame.isHorizontal() && !frame.isVertical())
    return;
  if (!hasShape())
    return;
  const Layout k = velmora::strainer::layoutOf(*this);
  const double r = k.radius;
  const velmora::CentreLineLook look = getCentreLineLook();
  auto endType = [&](int connection, const AcGeVector3d &planeNormal) {
    AcArray<double> block;
    getEndTypeDataAt(connection, block);
    drawEndType2DMode(out, k.e[connection], k.out[connection], planeNormal, block,
                      velmora::firstEndTypeMarker(connection), -1);
  };

  if (frame.isPlan()) {
    const AcGePoint3d PA = k.e[0] + k.side * r;
    const AcGePoint3d PB = k.e[2] - k.across * r, PC = k.e[2] + k.across * r;
    AcGePoint3d XB, XC;
    if (!velmora::strainer::legMeetsRun(PA, k.run, PB, k.leg, XB) ||
        !velmora::strainer::legMeetsRun(PA, k.run, PC, k.leg, XC))
      return;
    const AcGePoint3d Q6 = k.e[1] + k.side * r, Q7 = k.e[1] - k.side * r;
    const AcGePoint3d Q8 = k.e[0] - k.side * r;
    out.note(kOutline);
    velmora::chain(kOutline, {PA, XB, PB, PC, XC, Q6, Q7, Q8, PA})(out);
    for (int i = 0; i < 3 && !out.done(); ++i)
      endType(i, k.up);
    if (out.done() || !turnCenterLine)
      return;
    velmora::noteAll(out, {velmora::kMarkerCentreLine, kLegCentreLine});
    velmora::deliver(out, {velmora::centreLine(look, velmora::kMarkerCentreLine, k.c[0], k.c[1]),
                           velmora::centreLine(look, kLegCentreLine, k.turn, k.c[2])});
    return;
  }

  if (frame.isHorizontal()) {
    const AcGePoint3d R1 = k.e[0] + k.up * r, R2 = k.e[1] + k.up * r;
    const AcGePoint3d R3 = k.e[1] - k.up * r, R4 = k.e[0] - k.up * r;
    // The junction's ratio: the stored angle's sine, else how far the turn
    // point stands from the inlet against the radius.
    const double junction =
        k.storedAngle ? std::sin(storedLegAngle()) : k.turn.distanceTo(k.e[0]) / r;
    const double legToEnd = k.legLength - getEndTypeLength(2);
    const AcGePoint3d legEnd = k.turn + k.run * (legToEnd * std::cos(k.angle));
    const AcGeVector3d lean = k.up * static_cast<double>(turnLeft);
    std::vector<Piece> pieces = {velmora::chain(kOutline, {R1, R2, R3, R4, R1})};
    if (viewSide) {
      // The far side's half ellipses, dashed, each a sub-entity of its own.
      const AcDbObjectId hidden = hiddenLinetype();
      velmora::noteAll(out, {kOutline, 2, 3});
      pieces.push_back(legEllipse(2, k.turn, k.side, lean * r, junction, 0.0, velmora::kPi, hidden));
      pieces.push_back(legEllipse(3, legEnd, k.side, -lean * r, velmora::strainer::legEndRatio(k),
                                  0.0, velmora::kPi, hidden));
    } else {
      out.note(kOutline);
      pieces.push_back(legEllipse(velmora::kSemiEllipseMarker, k.turn, k.side, lean * r, junction,
                                  0.0, velmora::kPi, AcDbObjectId::kNull));
      pieces.push_back(legEllipse(velmora::kSemiEllipseMarker, legEnd, k.side, k.up * r,
                                  velmora::strainer::legEndRatio(k), 0.0, 2.0 * velmora::kPi,
                                  AcDbObjectId::kNull));
    }
    velmora::deliver(out, pieces);
    for (int i = 0; i < 2 && !out.done(); ++i)
      endType(i, k.side);
    if (out.done() || !turnCenterLine)
      return;
    velmora::deliverCentreLine(out, look, k.c[0], k.c[1]);
    return;
  }

  // Along the run: the run and the inlet's end type as circles, the leg's
  // edges from the run's wall (or the end type's rim) to its end.
  const double face = getOutDia1OfEndType(0) * 0.5;
  const double chord = face > r ? std::sqrt(face * face - r * r) : 0.0;
  const AcGePoint3d legEnd = k.turn + k.side * (k.legLength * std::cos(k.angle));
  const AcGePoint3d G1 = k.turn + k.up * r + k.side * chord, G2 = G1 - k.up * (2.0 * r);
  const AcGePoint3d H1 = legEnd + k.up * r, H2 = H1 - k.up * (2.0 * r);
  const velmora::CircleQuirks unfilled{true, false, 0.0};
  if (face > velmora::kCalcEpsilon)
    velmora::noteAll(out, {1, 2, 3, 4});
  else
    velmora::noteAll(out, {1, 3, 4});
  std::vector<Piece> pieces = {
      velmora::circle(1, k.turn, r, k.run, unfilled), velmora::circle(2, k.turn, face, k.run),
      velmora::chain(3, {G1, H1}), velmora::chain(4, {G2, H2}),
      viewSide ? legEllipse(velmora::kSemiEllipseMarker, legEnd, k.run, k.up * (turnLeft * r),
                            std::cos(velmora::kPi * 0.25), 0.0, velmora::kPi, AcDbObjectId::kNull)
               : legEllipse(velmora::kSemiEllipseMarker, legEnd, k.run, k.up * r,
                            std::cos(k.angle), 0.0, 2.0 * velmora::kPi, AcDbObjectId::kNull)};
  velmora::deliver(out, pieces);
  if (out.done() || !turnCenterLine)
    return;
  velmora::deliverCentreLine(out, look, k.turn, legEnd);
}
