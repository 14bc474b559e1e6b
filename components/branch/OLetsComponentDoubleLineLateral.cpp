// The lateral olet's double-line drawing: in the plan the leaning body with
// its heel line; side on the hub end and the base as ellipses tilted by the
// olet angle, joined by the side lines; along the header its centre line.
#include "components/branch/OLetsComponentDrawing.h"

#include "platform/db/entities/AcDbEllipse.h"

#include <cmath>

using namespace velmora::olet;
using velmora::EntityOutput;
using velmora::kPi;
using velmora::Piece;

namespace {

// The base's half ellipse along the olet reaches this many base radii.
constexpr double kBaseReach = 1.59497;
constexpr double kBaseReachRatio = 0.6269710402076528;

Piece lineEntity(Adesk::Int64 marker, const AcGePoint3d &from, const AcGePoint3d &to) {
  return [=](EntityOutput &out) { out.entity(marker, new AcDbLine(from, to)); };
}

} // namespace

void OLetsComponent::lateralDoubleLine(EntityOutput &out, const Sketch &k) {
  const AcGeVector3d &U = k.frame.along, &V = k.frame.across, &W = k.frame.normal;
  const double a = k.angle;
  const double r = k.h * 1.33;
  const double sinA = std::sin(a), tanA = std::tan(a);
  if (k.frame.isVertical()) {
    if (turnCenterLine)
      velmora::deliver(out, {oletCentreLine(velmora::kMarkerCentreLine, k.c0, k.c1)});
    else
      velmora::deliver(
          out, {velmora::pickedOnly(oletCentreLine(velmora::kMarkerCentreLine, k.c0, k.c1))});
    return;
  }
  if (k.frame.isPlan()) {
    const double d = k.psa * 0.5 / sinA;
    const AcGePoint3d T = k.code == 122 ? k.q1 : k.q1 + U * k.socket;
    const AcGePoint3d A = k.q0 + U * d + U * (r / tanA);
    const AcGePoint3d G = k.q0 + U * (d - k.h / tanA) + V * k.h;
    const AcGePoint3d Ap = A + V * r, Am = A - V * r;
    const AcGePoint3d Tp = T + V * k.h, Tm = T - V * k.h;
    // The centre line here is picked as a 3D polyline of its two points.
    const velmora::CentreLineLook look = getCentreLineLook();
    const Piece centre = keepingTraits([&](EntityOutput &o) {
      const AcGePoint3dArray ends = velmora::pointsOf({k.c0, k.c1});
      o.pieceCollectAs(
          velmora::kMarkerCentreLine,
          [&](AcGiWorldDraw &wd) {
            velmora::setCentreLineTraits(wd, look);
            return wd.geometry().polyline(2, ends.asArrayPtr());
          },
          [&](EntityOutput &collected) {
            auto *line = new AcDbLine(k.c0, k.c1);
            velmora::giveCentreLineLook(*line, look, true);
            collected.append(line);
          },
          [&]() -> AcDbEntity * {
            return new AcDb3dPolyline(AcDb::k3dSimplePoly, ends, Adesk::kFalse);
          });
    });
    velmora::noteAll(out, {1, 2, velmora::kMarkerCentreLine});
    velmora::deliver(out, {outline(1, {Ap, Tp, Tm, Am, Ap}, {{Ap, Tp}, {Tp, Tm}, {Tm, Am}, {Am, Ap}}),
                           outline(2, {Ap, G}, {{Ap, G}}), turnCenterLine ? centre : Piece()});
    return;
  }
  // Side on, the axis tilted by the olet angle in the plane of the olet
  // and its header.
  const AcGeVector3d tilted = AcGeVector3d(U).rotateBy(-a, U.crossProduct(W));
  const AcGeVector3d tiltedNormal = V.crossProduct(tilted);
  double reach = k.length * std::cos(a);
  if (k.code != 122)
    reach += std::cos(a) * k.socket;
  const AcGePoint3d Y = k.q0 + tilted * reach;
  const AcGePoint3d Z =
      k.q0 + tilted * (k.psa * 0.5 / tanA) + tilted * (std::cos(a) * (r / tanA));
  const AcGePoint3d Yp = Y + V * k.h, Ym = Y - V * k.h;
  const AcGePoint3d Zp = Z + V * r, Zm = Z - V * r;
  const Piece hub = velmora::ellipse(1, Y, tiltedNormal, V * k.h, sinA, 0.0, 2.0 * kPi);
  std::vector<Piece> pieces;
  if (viewSide) {
    out.note(1);
    pieces = {hub};
  } else {
    velmora::noteAll(out, {1, 3, 4, 5, 6});
    pieces = {hub, velmora::ellipse(3, Z, -tiltedNormal, V * r, sinA, 0.0, kPi),
              velmora::ellipse(4, Z, tiltedNormal, tilted * (r * kBaseReach), kBaseReachRatio,
                               kPi * 0.5, kPi * -0.5),
              lineEntity(5, Zp, Yp), lineEntity(6, Zm, Ym)};
  }
  if (turnCenterLine) {
    pieces.push_back([&](EntityOutput &o) { o.note(velmora::kMarkerCentreLine); });
    pieces.push_back(
        oletCentreLine(velmora::kMarkerCentreLine, k.c0, k.c0 + direction * k.length));
  }
  velmora::deliver(out, pieces);
}
