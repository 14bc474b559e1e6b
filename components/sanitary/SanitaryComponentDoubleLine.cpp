// The double-line picture of a sanitary fitting: the U-bend's outline, its
// branch, the end types that show and the centre lines, in the view asked
// for; the centre lines instead for a valve assembly and for a U-bend its
// selector hides.
#include "components/sanitary/SanitaryComponent.h"

#include "data/EndTypeShapes.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/DrawList.h"
#include "toolkit/GraphicsMarkers.h"
#include "toolkit/ToolkitConstants.h"
#include "toolkit/ViewFrame.h"

#include <cmath>
#include <vector>

using velmora::EntityOutput;
using velmora::Piece;

namespace {

constexpr double kEps = velmora::kCalcEpsilon;
constexpr Adesk::Int64 kFirstCentreLine = velmora::kMarkerCentreLine;

// Where the line from `from` to `to` first meets the circle about the centre
// in the plane of the normal, counted from `from`; `to` itself when it
// does not (a branch root the bend's wall never reaches stays at the bend).
AcGePoint3d meetCircle(const AcGePoint3d &from, const AcGePoint3d &to, const AcGePoint3d &centre,
                       double radius) {
  // Puts the line into the circle's equation and solves the quadratic for t. From (5,0) to (0,0)
  // with radius 3 about the origin: a = 25, b = -50, c = 16, disc = 900, so t is 0.4 or 1.6 and
  // the result is (3,0).
  const AcGeVector3d v = to - from, f = from - centre;
  const double a = v.dotProduct(v), b = 2 * f.dotProduct(v), c = f.dotProduct(f) - radius * radius;
  const double disc = b * b - 4 * a * c;
  // A zero `a` means both ends coincide and would divide by zero below; a negative discriminant
  // means the line misses the circle.
  if (a <= 0.0 || disc < 0.0)
    return to;
  const double root = std::sqrt(disc);
  // With `a` positive the smaller root comes first, so the hit nearest `from` wins. A start inside
  // the circle makes that root negative, and the second one is taken.
  for (double t : {(-b - root) / (2 * a), (-b + root) / (2 * a)})
    if (t >= -kEps && t <= 1 + kEps)
      return from + v * t;
  return to;
}

AcGePoint3dArray pointsOf(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray points;
  for (const AcGePoint3d &p : list)
    points.append(p);
  return points;
}

// A centre line drawn as one polyline with the look, exploded as one 3D
// polyline (four points) or line with the look, picked plain.
Piece centrePolyline(const velmora::CentreLineLook &look, Adesk::Int64 marker,
                     const AcGePoint3dArray &points, bool explodedReversed = false) {
  // The lambda holds copies of the look and the points, so the piece does not depend on the
  // caller's temporaries.
  return [look, marker, points, explodedReversed](EntityOutput &out) {
    auto made = [&](bool forCollect) -> AcDbEntity * {
      if (points.length() == 2) {
        // Only the collected line swaps its ends; the drawn and the picked geometry keep the order
        // of the points.
        if (forCollect && explodedReversed)
          return new AcDbLine(points[1], points[0]);
        return new AcDbLine(points[0], points[1]);
      }
      return new AcDb3dPolyline(AcDb::k3dSimplePoly, points, false);
    };
    // One marker, three forms of the same line: the first lambda draws it, the second collects
    // entities, the third makes the entity for picking.
    out.pieceCollectAs(
        marker,
        [&](AcGiWorldDraw &wd) {
          return wd.geometry().polyline(points.length(), points.asArrayPtr(), nullptr, -1);
        },
        [&](EntityOutput &o) {
          AcDbEntity *entity = made(true);
          // The look is put on the entity itself here, because the traits that deliverCentreLines
          // sets exist only when there is a world draw.
          velmora::giveCentreLineLook(*entity, look, true);
          o.append(entity);
        },
        [&] { return made(false); });
  };
}

// The polyline through the points as one piece, exploded as its segments
// and, when closing, the segment back to the first point.
Piece outline(Adesk::Int64 marker, const AcGePoint3dArray &points, bool explodedClosed = false) {
  return [marker, points, explodedClosed](EntityOutput &out) {
    out.pieceCollectAs(
        marker,
        [&](AcGiWorldDraw &wd) {
          return wd.geometry().polyline(points.length(), points.asArrayPtr(), nullptr, -1);
        },
        [&](EntityOutput &o) {
          // Four points give three lines, and a single point gives none.
          for (int i = 0; i + 1 < points.length(); ++i)
            o.append(new AcDbLine(points[i], points[i + 1]));
          // The drawn and picked polylines stay open even when this is set; the closing line
          // exists in the exploded form alone.
          if (explodedClosed)
            o.append(new AcDbLine(points.first(), points.last()));
        },
        [&] { return new AcDb3dPolyline(AcDb::k3dSimplePoly, points, false); });
  };
}

} // namespace

void SanitaryComponent::doubleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame) {
  if (!hasFiniteData())
    return;
  // The order of the two tests matters: showsUBend reads U-bend data, so it is asked only once the
  // fitting is known to be a U-bend.
  if (!isUBend() || !showsUBend()) {
    centreLinesInstead(out);
    return;
  }
  // The frame selects one of three pictures; a frame that is none of them leaves the output empty.
  if (frame.isPlan())
    doubleLinePlan(out);
  else if (frame.isHorizontal())
    doubleLineHorizontal(out);
  else if (frame.isVertical())
    doubleLineVertical(out);
}

// The centre lines come last, listed together, in the centre-line look.
void SanitaryComponent::deliverCentreLines(EntityOutput &out,
                                           const std::vector<Piece> &pieces) const {
  if (!turnCenterLine || out.done())
    return;
  // The markers count up from the first centre line by position in the list, so four pieces note
  // four consecutive markers.
  for (size_t i = 0; i < pieces.size(); ++i)
    out.note(kFirstCentreLine + static_cast<Adesk::Int64>(i));
  // The traits are not put back here, so outlines and end types have to be delivered before the
  // centre lines or they would be drawn in this look.
  if (AcGiWorldDraw *wd = out.worldDraw())
    velmora::setCentreLineTraits(*wd, getCentreLineLook());
  velmora::deliver(out, pieces);
}

void SanitaryComponent::doubleLinePlan(EntityOutput &out) {
  const AcGeVector3d d = direction, N = normal.normal(), V = getVside();
  const double OD1 = getMainSizeOD(), OD2 = getReduceSizeOD(), R = getUbenRad();
  const double h1 = OD1 / 2, h2 = OD2 / 2;
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0), C = centerPoint();
  const AcGePoint3d SS = getStraightStartPoint(), SE = getStraightEndPoint();
  const AcGeVector3d ev = uBendEndVector();
  const AcGeVector3d E = (SE - C).normal();
  // Three sides of the straight start, open towards the bend. s1 lies on the V side, which is the
  // side of the bend's centre, so it begins the inner wall; s4 begins the outer one.
  const AcGePoint3d s1 = SS + V * h1, s2 = s1 - d * getUbenStlen(),
                    s3 = SS - V * h1 - d * getUbenStlen(), s4 = SS - V * h1;
  // E points from the bend's centre outwards, so f1 is on the inner wall and f4 on the outer. That
  // pairs f1 with s1 and f4 with s4 for the arcs.
  const AcGePoint3d f1 = SE - E * h1, f2 = f1 + ev * getUbenEtlen(),
                    f3 = SE + E * h1 + ev * getUbenEtlen(), f4 = SE + E * h1;
  // Both walls are arcs about the bend's centre, through its middle.
  const AcGeVector3d toMiddle = (midPoint() - C).normal();
  // With R = 150 and OD1 = 100 the outer wall lies 200 from the centre and the inner one 100.
  // Taking the points at half the sweep makes the three-point arcs run round the bend the right
  // way.
  const AcGePoint3d mo = C + toMiddle * (R + h1), mi = C + toMiddle * (R - h1);
  velmora::noteAll(out, {1, 2, 3, 4});
  velmora::deliver(out, {velmora::chain(1, {s1, s2, s3, s4}), velmora::chain(2, {f1, f2, f3, f4}),
                         velmora::arc(3, s1, mi, f1), velmora::arc(4, s4, mo, f4)});
  if (out.done())
    return;
  velmora::deliver(out, {velmora::endType(*this, 0, P0, -d, N, velmora::firstEndTypeMarker(0), -1),
                         velmora::endType(*this, 1, getEndTypeConnectionPoint(1), ev, N,
                                          velmora::firstEndTypeMarker(1), -1)});
  if (out.done())
    return;
  const AcGePoint3d cu = getCenUben();
  // With no tilt the branch runs along d and is seen from the side; otherwise the plan shows it as
  // a circle of the reduced diameter.
  const bool inPlane = std::fabs(getUbenAngleProject()) < kEps;
  AcGePoint3d branchFrom, branchTo;
  if (inPlane) {
    // getCenUben lies (OD1 - OD2) / 2 beyond the bend's centre line, so stepping back by that much
    // puts bp0 on the centre line itself. For 100 and 60 the step is 20.
    const AcGePoint3d bp0 = cu - d * ((OD1 - OD2) / 2),
                      bp1 = cu + d * getUbenBranchPrj_Connection();
    // The branch walls are followed inwards from the connection, so the first hit is the bend's
    // outer wall. With R = 150, OD1 = 100 and OD2 = 60 the circle has radius 200 and the walls, 30
    // off the axis, end about 197.7 from the centre along d.
    const AcGePoint3d x1 = meetCircle(bp1 + V * h2, bp0 + V * h2, C, R + h1);
    const AcGePoint3d x2 = meetCircle(bp1 - V * h2, bp0 - V * h2, C, R + h1);
    out.note(5);
    out.setFillType(kAcGiFillNever);
    velmora::deliver(out, {velmora::chain(5, {x1, bp1 + V * h2, bp1 - V * h2, x2})});
    if (out.done())
      return;
    velmora::deliver(out, {velmora::endType(*this, 2, getEndTypeConnectionPoint(2), d, N,
                                            velmora::firstEndTypeMarker(2), -1)});
    branchFrom = bp0;
    branchTo = uBendBranchPoint();
  } else {
    out.note(5);
    velmora::deliver(out, {velmora::circle(5, cu, h2, N, {true, false, 0.0})});
    // Seen end on, the branch keeps a short centre line from its circle's centre back to the
    // bend's centre line.
    branchFrom = cu;
    branchTo = cu - d * ((OD1 - OD2) / 2);
  }
  const velmora::CentreLineLook look = getCentreLineLook();
  // The bend's centre line takes square corners, R ahead of both ends, instead of following the
  // arc. The other three join the straight parts to their connections and mark the branch.
  deliverCentreLines(out, {centrePolyline(look, 50, pointsOf({SS, SS + d * R, SE + d * R, SE})),
                           centrePolyline(look, 51, pointsOf({SS, StartPointToDraw})),
                           centrePolyline(look, 52, pointsOf({SE, uBendEndPoint()}), true),
                           centrePolyline(look, 53, pointsOf({branchFrom, branchTo}))});
}

void SanitaryComponent::doubleLineHorizontal(EntityOutput &out) {
  const AcGeVector3d u = direction, V = getVside(), lv = uBendBranchVector();
  const bool inPlane = std::fabs(getUbenAngleProject()) < kEps;
  // w is the direction across the pipe in this picture: the normal when the branch lies in the
  // plane of the bend, else the branch's own direction, so that a tilted branch is seen at full
  // length.
  const AcGeVector3d w = inPlane ? normal.normal() : lv;
  const double OD1 = getMainSizeOD(), OD2 = getReduceSizeOD(), h1 = OD1 / 2, h2 = OD2 / 2;
  const double Bc = getUbenBranchPrj_Connection(), e2 = getEndTypeLength(2);
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0);
  // The straight silhouette ends at Q and a half circle of radius h1 closes it. With R = 150, a
  // straight of 50 and OD1 = 100, Q is 200 from P0 and the tip hc is at 250.
  const AcGePoint3d Q = P0 + u * (getUbenRad() + getUbenStlen());
  const AcGePoint3d hp1 = Q + w * h1, hp2 = P0 + w * h1, hp3 = P0 - w * h1, hp4 = Q - w * h1;
  const AcGePoint3d hc = Q + u * h1;
  velmora::noteAll(out, {1, 2});
  // The long outline is open at the bend, where the arc joins hp1 and hp4. Its exploded form also
  // gets the line between those two points.
  velmora::deliver(
      out, {outline(1, pointsOf({hp1, hp2, hp3, hp4}), true), velmora::arc(2, hp1, hc, hp4)});
  if (out.done())
    return;
  AcGePoint3d BP;
  out.note(3);
  if (inPlane) {
    BP = Q + u * ((OD1 - OD2) / 2 + Bc);
    // The branch walls stop on the half circle about Q. With OD1 = 100 and OD2 = 60 they lie 30
    // off the axis and meet the radius of 50 at 40 beyond Q.
    const AcGePoint3d x1 = meetCircle(BP + w * h2, Q + w * h2, Q, h1);
    const AcGePoint3d x2 = meetCircle(BP - w * h2, Q - w * h2, Q, h1);
    velmora::deliver(out, {velmora::chain(3, {x1, BP + w * h2, BP - w * h2, x2})});
  } else {
    // Here the branch leaves sideways along w. Its axis is set so that its far wall is level with
    // the tip: for 100 and 60 the axis is 20 beyond Q and the far wall 20 + 30 = 50, which is h1.
    BP = Q + u * ((OD1 - OD2) / 2) + w * Bc;
    // The near wall lies OD2 back from the tip, at 50 - 60 = -10 from Q in the same numbers, and
    // starts on the pipe's edge.
    const AcGePoint3d k1 = Q + w * h1 + u * (h1 - OD2);
    velmora::deliver(out, {velmora::chain(3, {k1, BP - u * h2, BP + u * h2, hc})});
  }
  if (out.done())
    return;
  // Both legs fall on one another in this view, so the end type of connection 1 is placed at P0.
  // The end-type markers follow this view's own count and not the connection numbers.
  if (!viewSide)
    velmora::deliver(out,
                     {velmora::endType(*this, 1, P0, -u, V, velmora::firstEndTypeMarker(0), -1)});
  if (out.done())
    return;
  velmora::deliver(out,
                   {velmora::endType(*this, 2, BP, lv, V, velmora::firstEndTypeMarker(1), -1)});
  const velmora::CentreLineLook look = getCentreLineLook();
  if (inPlane)
    deliverCentreLines(out, {centrePolyline(look, 50, pointsOf({StartPointToDraw, BP + u * e2}))});
  else
    deliverCentreLines(
        out, {[&](EntityOutput &o) {
          const AcGePoint3dArray points =
              pointsOf({StartPointToDraw, Q + u * ((OD1 - OD2) / 2), BP + w * e2});
          // Drawn and picked as one polyline, but collected as separate lines that get the look
          // one by one. The lambdas refer to locals of this method, so the piece must run before
          // it returns.
          o.pieceCollectAs(
              50,
              [&](AcGiWorldDraw &wd) {
                return wd.geometry().polyline(points.length(), points.asArrayPtr(), nullptr, -1);
              },
              [&](EntityOutput &c) {
                for (int i = 0; i + 1 < points.length(); ++i) {
                  auto *line = new AcDbLine(points[i], points[i + 1]);
                  velmora::giveCentreLineLook(*line, look, true);
                  c.append(line);
                }
              },
              [&] { return new AcDb3dPolyline(AcDb::k3dSimplePoly, points, false); });
        }});
}

void SanitaryComponent::doubleLineVertical(EntityOutput &out) {
  const AcGeVector3d d = direction, u = getVside(), lv = uBendBranchVector();
  const bool inPlane = std::fabs(getUbenAngleProject()) < kEps;
  const AcGeVector3d w = inPlane ? normal.normal() : lv;
  const double OD1 = getMainSizeOD(), h1 = OD1 / 2, h2 = getReduceSizeOD() / 2;
  const double R = getUbenRad();
  // The second leg is placed from the first, two bend radii across: R = 150 puts Q2 300 from P0.
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0), Q2 = P0 + u * (2 * R);
  const AcGePoint3d g1 = P0 + w * h1, g2 = Q2 + w * h1, g3 = P0 - w * h1, g4 = Q2 - w * h1;
  velmora::noteAll(out, {1, 2, 4, 5});
  std::vector<Piece> legs = {velmora::chain(1, {g1, g2}), velmora::chain(2, {g3, g4})};
  // Without viewSide, half circles close the silhouette at its outer ends; with it, both pipe ends
  // appear as full circles.
  if (!viewSide) {
    legs.push_back(velmora::arc(4, g1, P0 - u * h1, g3));
    legs.push_back(velmora::arc(5, g2, Q2 + u * h1, g4));
  } else {
    legs.push_back(velmora::circle(4, P0, h1, d, {true, false, 0.0}));
    legs.push_back(velmora::circle(5, Q2, h1, d, {true, false, 0.0}));
  }
  // The indices refer to positions in `legs`, so both branches above have to add exactly two
  // pieces.
  velmora::deliver(out, legs, {1, 0, 2, 3});
  if (out.done())
    return;
  const AcGePoint3d BC = P0 + u * R;
  const AcGePoint3d BE = BC + w * getUbenBranchPrj_Connection();
  out.note(3);
  // An untilted branch points along the line of sight and shows as a circle midway between the
  // legs, without an end type.
  if (inPlane) {
    velmora::deliver(out, {velmora::circle(3, BC, h2, d, {true, false, 0.0})});
  } else {
    // The pipe's edge is straight here, so the branch walls can start at h1 from the axis and need
    // no intersection with a circle.
    const AcGePoint3d r0 = BC + w * h1;
    velmora::deliver(out,
                     {velmora::chain(3, {r0 + u * h2, BE + u * h2, BE - u * h2, r0 - u * h2})});
    if (out.done())
      return;
    velmora::deliver(out,
                     {velmora::endType(*this, 2, BE, lv, d, velmora::firstEndTypeMarker(0), -1)});
  }
  const velmora::CentreLineLook look = getCentreLineLook();
  std::vector<Piece> lines = {centrePolyline(look, 50, pointsOf({P0, Q2}))};
  // A branch seen end on has no length to mark; a tilted one gets a centre line that runs on past
  // its connection by the length of its end type.
  if (!inPlane)
    lines.push_back(centrePolyline(look, 51, pointsOf({BC, BE + w * getEndTypeLength(2)})));
  deliverCentreLines(out, lines);
}
