// The elbow's double-line plan views, in the plane of the bend: the smooth
// elbow with its two walls as arcs, and the mitred elbow with its walls
// through the mitre corners.
#include "components/elbow/ElbowsComponent.h"
#include "data/EndTypeShapes.h"

#include "data/CentreLineStyle.h"
#include "data/ProgramCodeSets.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GeometryChecks.h"

#include <cmath>

namespace {

using velmora::pointsOf;

using velmora::arc;
using velmora::centreArc;
using velmora::centreLine;
using velmora::chain;
using velmora::deliver;
using velmora::endType;
using velmora::EntityOutput;
using velmora::isOneOf;
using velmora::kMarkerCentreLine;
using velmora::noteAll;
using velmora::Piece;

constexpr double kPi = velmora::kPi;
constexpr double kEps = velmora::kCalcEpsilon;

// Codes whose tangents are drawn as four open wall lines, without the cross
// line at the pipe end.
bool hasOpenTangents(int code) { return isOneOf(code, {30, 44, 144, 145, 146, 169, 170}); }
// Codes whose centre line is never carried out to the corner.
bool keepsTrueCentreLine(int code) { return isOneOf(code, {29, 30, 31, 32, 43, 44, 45, 46, 145}); }
// Return bends: the carried-out centre lines are joined across.
bool closesCentreLine(int code) { return isOneOf(code, {6, 7, 172}); }

// A point list drawn as one polyline.
void drawThrough(AcGiWorldDraw &wd, const AcGePoint3dArray &points) {
  wd.geometry().polyline(static_cast<Adesk::UInt32>(points.length()), points.asArrayPtr());
}

} // namespace

// Works in three stages: walls and tangents, end types, centre line. out.done() is asked between
// them, so that no later stage is built once the output needs nothing more.
void ElbowsComponent::createPlanViewOfElbowsInDoubleMode(EntityOutput &out) {
  const AcGePoint3d S = getStraightStartPoint(), E = getStraightEndPoint(), M = midPoint();
  const double D0 = getStartDiameter(), D1 = getEndDiameter();
  const double L0 = getStraightStartLen(), L1 = getStraightEndLen();
  const double R = getRadius(), a = getAngle();
  const AcGeVector3d t1 = getEndVector();
  const AcGeVector3d d = direction, N = normal;
  const int tl = turnLeft;
  // s lies in the bend plane across the direction, and tl acts as a sign that points side towards
  // the bend centre. With d along x, N along z and tl = 1, side is -y.
  const AcGeVector3d s = d.crossProduct(N).normal();
  const AcGeVector3d side = s * tl;
  // The radial direction at the end of the arc, away from the bend centre.
  AcGeVector3d u1 = s;
  // With the same axes and a 90 degree bend, s turns from -y to -x, and the factor -tl makes u1
  // +x, which points outward at E.
  u1.rotateBy(-tl * a, N);
  u1 *= -tl;

  const AcGePoint3d Ai = S + side * (D0 / 2), Ao = S - side * (D0 / 2);
  const AcGePoint3d Ci0 = Ai - d * L0, Co0 = Ao - d * L0;
  const AcGePoint3d Bi = E - u1 * (D1 / 2), Bo = E + u1 * (D1 / 2);
  const AcGePoint3d Ci1 = Bi + t1 * L1, Co1 = Bo + t1 * L1;

  // Each wall arc from its two ends: the outer one centred on the start
  // radius line, the inner one on the end radius line.
  const double alpha = (Bo - Ao).angleTo(Ai - Ao);
  // Half the chord over the cosine of the angle at its end is the radius. With both diameters 100,
  // R 150 and a 90 degree bend, the outer chord is 282.8 and alpha 45 degrees, so the radius is
  // 141.4 / 0.707 = 200, which is R + 50.
  const AcGePoint3d Oo = Ao + side * ((Ao.distanceTo(Bo) / 2) / std::cos(alpha));
  AcGeVector3d toOuter = Ao - Oo;
  // The arc spans kPi - 2 * alpha, so half of that turns the start radius to the middle of the
  // wall. rotateBy changes toOuter itself.
  const AcGePoint3d Mo = Oo + toOuter.rotateBy(-tl * (kPi - 2 * alpha) / 2, N);
  const double beta = (Bi - Ai).angleTo(u1);
  const AcGePoint3d Oi = Bi - u1 * ((Ai.distanceTo(Bi) / 2) / std::cos(beta));
  AcGeVector3d toInner = Bi - Oi;
  // This turn begins at the end of the bend and runs back towards its start, hence the sign
  // opposite to the outer wall's.
  const AcGePoint3d Mi = Oi + toInner.rotateBy(tl * (kPi - 2 * beta) / 2, N);

  if (hasOpenTangents(programCode)) {
    noteAll(out, {1, 2, 3, 4, 5, 6});
    deliver(out, {arc(1, Ai, Mi, Bi), arc(2, Ao, Mo, Bo), chain(3, {Ai, Ci0}), chain(4, {Co0, Ao}),
                  chain(5, {Bi, Ci1}), chain(6, {Co1, Bo})});
  } else {
    noteAll(out, {1, 2});
    // The end tangent explodes and picks closed across the arc end.
    const Piece endTangent = [&](EntityOutput &o) {
      if (!velmora::allFinite({Bi, Ci1, Co1, Bo}))
        return;
      const AcGePoint3dArray drawn = pointsOf({Bi, Ci1, Co1, Bo});
      const AcGePoint3dArray closed = pointsOf({Bi, Ci1, Co1, Bo, Bi});
      o.pieceCollectAs(
          4, [&](AcGiWorldDraw &wd) { drawThrough(wd, drawn); },
          [&](EntityOutput &c) {
            // Coinciding neighbours are skipped so that no zero-length line is made. With L1 = 0
            // the two side lines vanish, and the cross line and the closing line remain, both
            // between the same two points.
            for (int i = 0; i + 1 < closed.length(); ++i)
              if (!closed[i].isEqualTo(closed[i + 1]))
                c.append(new AcDbLine(closed[i], closed[i + 1]));
          },
          [&]() -> AcDbEntity * { return new AcDb3dPolyline(AcDb::k3dSimplePoly, closed); });
    };
    deliver(out,
            {arc(1, Ai, Mi, Bi), arc(2, Ao, Mo, Bo), chain(3, {Ai, Ci0, Co0, Ao}), endTangent});
  }
  if (out.done())
    return;

  deliver(out, {endType(*this, 0, getEndTypeConnectionPoint(0), getStartVector(), N, 100, 0),
                endType(*this, 1, getEndTypeConnectionPoint(1), getEndVector(), N, 200, 1)});
  if (out.done() || !turnCenterLine)
    return;

  AcGePoint3d startEnd = S, endEnd = E;
  const bool projected = elbowCenterLine && !keepsTrueCentreLine(programCode);
  if (projected) {
    const AcGeVector3d along = d.normal();
    // The legs of a return bend are parallel and have no corner, so both ends move R along the
    // direction, to the line that touches the top of the arc. Up to 0.01 past a right angle they
    // meet at the corner instead; a bend in between, say 120 degrees, keeps S and E.
    if (std::fabs(a - kPi) < 0.01) {
      startEnd = S + along * R;
      endEnd = E + along * R;
    } else if (a - kPi / 2 < 0.01) {
      startEnd = endEnd = cornerPoint();
    }
  }
  const bool closing = projected && closesCentreLine(programCode);
  noteAll(out,
          {kMarkerCentreLine, kMarkerCentreLine + 1, kMarkerCentreLine + 2, kMarkerCentreLine + 3});
  // An empty piece holds the fourth place when nothing is joined across, so the explode order {2,
  // 0, 1, 3} keeps valid indexes. That order puts the arc first.
  const Piece none = [](EntityOutput &) {};
  deliver(
      out,
      {centreLine(getCentreLineLook(), kMarkerCentreLine, getConnectionPoint(0), startEnd),
       centreLine(getCentreLineLook(), kMarkerCentreLine + 1, getConnectionPoint(1), endEnd),
       centreArc(getCentreLineLook(), kMarkerCentreLine + 2, S, M, E),
       closing ? centreLine(getCentreLineLook(), kMarkerCentreLine + 3, startEnd, endEnd) : none},
      {2, 0, 1, 3});
}

void ElbowsComponent::createPlanViewOfMiterElbowInDoubleMode(EntityOutput &out) {
  const AcGeVector3d d = direction;
  const double R = getRadius(), a = getAngle();
  AcGePoint3d P0 = getEndTypeConnectionPoint(0), P1 = getEndTypeConnectionPoint(1);
  if (std::fabs(a) < kEps)
    P1 = P0 + d * 0.0001;
  if (P0.distanceTo(P1) <= 0.0001)
    P1 = P0 + d * 0.0002;
  if (subProgramCode != velmora::codes::kMitredSubCode)
    return;
  const AcGePoint3d S = getStraightStartPoint(), E = getStraightEndPoint(), O = centerPoint();
  // A leg without length ends exactly at its tangent point, which overrides any shift made above.
  if (getStraightStartLenValue() < kEps)
    P0 = S;
  if (getStraightEndLenValue() < kEps)
    P1 = E;
  // One half-width serves both walls along the whole elbow. With R 150 and h 50 the walls lie at
  // radii 200 and 100. Once h reaches R the inner wall has no radius left and nothing is drawn,
  // end types and centre line included.
  const double h = getActualSizeAtPost(0) / 2;
  if (R - h < kEps)
    return;
  const int n = getSegment();
  const AcGeVector3d w0 = (S - O).normal(), w1 = (E - O).normal();

  AcArray<AcGePoint3d> outer, inner;
  const bool outerMade = Create3DSolidFunction::createCenterLineMiteredElbow(
      P0 + w0 * h, S + w0 * h, P1 + w1 * h, E + w1 * h, O, d, R + h, a, n, outer);
  const bool innerMade = Create3DSolidFunction::createCenterLineMiteredElbow(
      P0 - w0 * h, S - w0 * h, P1 - w1 * h, E - w1 * h, O, d, R - h, a, n, inner);
  // Both walls are made with the same segment count, and the loop below pairs their corners by
  // index, so it needs equal lengths. If a wall fails, the end types and centre line still follow.
  if (outerMade && innerMade && outer.length() == inner.length()) {
    noteAll(out, {1, 2, 3});
    out.polyline(1, inner);
    if (out.done())
      return;
    out.polyline(2, outer);
    for (int j = 0; j < inner.length() && !out.done(); ++j)
      out.line(3 + j, inner[j], outer[j]);
    if (out.done())
      return;
  }

  // The end type points are asked for again because P0 and P1 may have been moved above.
  deliver(out, {endType(*this, 0, getEndTypeConnectionPoint(0), getStartVector(), normal, 100, 0),
                endType(*this, 1, getEndTypeConnectionPoint(1), getEndVector(), normal, 200, 1)});
  if (out.done() || !turnCenterLine)
    return;

  AcArray<AcGePoint3d> centre;
  if (!Create3DSolidFunction::createCenterLineMiteredElbow(P0, S, P1, E, O, d, R, a, n, centre))
    return;
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  const AcGePoint3d Q0 = getConnectionPoint(0), Q1 = getConnectionPoint(1);
  // A lead joins a connection point to the near end of the mitred line, and is left out where the
  // two coincide within the tolerance.
  const bool startLead = !Q0.isEqualTo(P0, tol), endLead = !P1.isEqualTo(Q1, tol);
  // The drawing lists none of the centre-line markers; a pick lists them all.
  if (out.picking())
    noteAll(out, {kMarkerCentreLine, kMarkerCentreLine + 1, kMarkerCentreLine + 2});
  // This piece holds centre by reference, so it has to run before the method returns.
  const Piece polyline = [&](EntityOutput &o) {
    o.pieceCollectAs(
        kMarkerCentreLine,
        [&](AcGiWorldDraw &wd) {
          velmora::setCentreLineTraits(wd, *this);
          drawThrough(wd, centre);
        },
        [&](EntityOutput &c) {
          for (int i = 0; i + 1 < centre.length(); ++i) {
            auto *line = new AcDbLine(centre[i], centre[i + 1]);
            velmora::giveCentreLineLook(*line, *this, true);
            c.append(line);
          }
        },
        [&]() -> AcDbEntity * { return new AcDb3dPolyline(AcDb::k3dSimplePoly, centre); });
  };
  const Piece none = [](EntityOutput &) {};
  deliver(out, {polyline,
                startLead ? centreLine(getCentreLineLook(), kMarkerCentreLine + 1, Q0, P0) : none,
                endLead ? centreLine(getCentreLineLook(), kMarkerCentreLine + 2, P1, Q1) : none});
}
