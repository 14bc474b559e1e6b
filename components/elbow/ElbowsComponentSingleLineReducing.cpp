// The single line of the reducing elbow with plain ends, in all three
// views: wide arcs and sections in the plan, a tapered body with its end
// circle seen from the side and from along the start.
#include "components/elbow/ElbowsComponent.h"

#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/DrawList.h"

#include <cmath>
#include <functional>

using velmora::EntityOutput;
using velmora::Piece;

namespace {

constexpr Adesk::Int64 kEndCentreLine = 51;
constexpr Adesk::Int64 kCornerCentreLine = 52;

using Make = std::function<AcDbEntity *()>;

// A piece drawn and picked as the entity `make` builds, exploded as what
// `explode` builds (the same entity when none is given).
Piece madePiece(Adesk::Int64 marker, Make make, Make explode = {}) {
  // The returned Piece outlives this call, so the marker and both makers are captured by value.
  return [marker, make, explode](EntityOutput &out) {
    out.pieceCollectAs(
        marker,
        [&](AcGiWorldDraw &wd) {
          // Built for this drawing only and freed on leaving; a maker that returns null draws
          // nothing. Collecting and picking build entities of their own.
          std::unique_ptr<AcDbEntity> shown(make());
          if (shown)
            shown->worldDraw(&wd);
        },
        [&](EntityOutput &o) { o.append(explode ? explode() : make()); }, [&] { return make(); });
  };
}

// Transforms the entity in place and returns the same pointer, so it can wrap a new expression;
// null passes through.
AcDbEntity *placed(AcDbEntity *entity, const AcGeMatrix3d &frame) {
  if (entity)
    entity->transformBy(frame);
  return entity;
}

// The three pieces of the side and end views, their markers listed first.
void deliverBody(EntityOutput &out, const std::vector<Piece> &pieces,
                 const std::vector<int> &collectOrder) {
  velmora::noteAll(out, {1, 2, 3});
  // collectOrder holds zero-based places in pieces while the markers count from one, so {2, 1, 0}
  // explodes the piece with marker 3 first.
  velmora::deliver(out, pieces, collectOrder);
}

} // namespace

void ElbowsComponent::drawReducingElbowInPlanViewInSingleMode(EntityOutput &out, double width) {
  const double t = turnLeft;
  const double d0 = getStartDiameter(), d1 = getEndDiameter();
  // While localFrame is set, the point getters answer in the elbow's own frame, with the start at
  // the origin. It is a member shared with other methods, so it must be cleared before anything
  // asks for world points; a return in between would leave it set.
  localFrame = true;
  const AcGePoint3d A(0, t * d0 / 2, 0), B(0, -t * d0 / 2, 0);
  const AcGePoint3d E = getEndPoint();
  const AcGePoint3d F = E - AcGeVector3d(d1 / 2, 0, 0), G = E + AcGeVector3d(d1 / 2, 0, 0);
  // phi is the angle at B between the start section and the outer chord. An arc leaving square to
  // that section spans twice (90 - phi) degrees, and a bulge is the tangent of a quarter of the
  // span. With both diameters 60, t 1 and E at (100, 100), phi is 45 degrees and the bulge 0.414,
  // a quarter circle. The inner arc uses the same bulge.
  const double phi = (G - B).angleTo(A - B);
  const double bulge = t * std::tan(velmora::kPi / 4 - phi / 2);
  const AcGePoint3d middle = midPoint();
  localFrame = false;

  const AcGeMatrix3d frame = getTransMatrix(0);
  // World copies for the exploded lines and arcs; planPolyline applies the frame itself, so A, B,
  // F and G must go to it untransformed.
  AcGePoint3d a = A, b = B, f = F, g = G;
  for (AcGePoint3d *p : {&a, &b, &f, &g})
    p->transformBy(frame);
  const Make outer = [=] { return planPolyline(frame, {{B, bulge}, {G, 0.0}}, width).release(); };
  const Make inner = [=] { return planPolyline(frame, {{A, bulge}, {F, 0.0}}, width).release(); };
  // Exploded, each arc piece is the circular arc through its middle.
  auto arcThrough = [](const AcGePoint3d &from, const Make &piece, const AcGePoint3d &to) {
    return [=]() -> AcDbEntity * {
      // The piece is built here only to find a point for the arc to pass through, and is freed
      // afterwards.
      std::unique_ptr<AcDbEntity> made(piece());
      AcGePoint3d through;
      Create3DSolidFunction::getPointAtEntity(made.get(), through);
      return Create3DSolidFunction::createArcFrom3Points(from, through, to);
    };
  };
  const Make centre = [=]() -> AcDbEntity * {
    return placed(Create3DSolidFunction::createArcFrom3Points(AcGePoint3d::kOrigin, middle, E),
                  frame);
  };
  const std::vector<Piece> pieces = {
      madePiece(1, outer, arcThrough(g, outer, b)),
      madePiece(2, inner, arcThrough(f, inner, a)),
      madePiece(
          3,
          [=] {
            return planPolyline(frame, {{A, 0.0}, {B, 0.0}}, width).release();
          },
          [=] { return new AcDbLine(a, b); }),
      madePiece(
          4,
          [=] {
            return planPolyline(frame, {{F, 0.0}, {G, 0.0}}, width).release();
          },
          [=] { return new AcDbLine(f, g); }),
      madePiece(5, centre),
  };
  velmora::noteAll(out, {1, 2, 3, 4, 5});
  // Exploded, the centre arc comes first.
  velmora::deliver(out, pieces, {4, 1, 0, 2, 3});
  if (out.done())
    return;
  weldDot(out, getEndTypeConnectionPoint(0), normal);
  weldDot(out, getEndTypeConnectionPoint(1), normal);
  if (!elbowCenterLine)
    return;
  const AcGePoint3d K = cornerPoint();
  drawCentreLines(out,
                  {{velmora::kMarkerCentreLine, getStraightStartPoint(), K, true, true},
                   {kEndCentreLine, getStraightEndPoint(), K, true, true},
                   {kCornerCentreLine, K, K, false, true}},
                  false);
}

void ElbowsComponent::drawReducingElbowInHorViewInSingleMode(EntityOutput &out, double width) {
  const double d0 = getStartDiameter(), d1 = getEndDiameter();
  // L is where the axis of the outgoing leg is seen: a radius of 100 and a straight of 20 put the
  // end circle at 120.
  const double L = getRadius() + getStraightStartLen();
  const AcGeMatrix3d frame = getTransMatrix(1);
  const std::vector<Piece> pieces = {
      madePiece(1,
                [=] {
                  // Four corners and no closing side: the outline starts and ends on the end
                  // section, where the circle or half circle of the second piece sits.
                  return planPolyline(frame,
                                      {{AcGePoint3d(L, d1 / 2, 0), 0.0},
                                       {AcGePoint3d(0, d0 / 2, 0), 0.0},
                                       {AcGePoint3d(0, -d0 / 2, 0), 0.0},
                                       {AcGePoint3d(L, -d1 / 2, 0), 0.0}},
                                      width)
                      .release();
                }),
      // The end circle, or the half of it on the far side.
      madePiece(2,
                [=]() -> AcDbEntity * {
                  if (viewSide)
                    return placed(Create3DSolidFunction::createArcFrom3Points(
                                      AcGePoint3d(L, d1 / 2, 0), AcGePoint3d(L + d1 / 2, 0, 0),
                                      AcGePoint3d(L, -d1 / 2, 0)),
                                  frame);
                  return placed(new AcDbCircle(AcGePoint3d(L, 0, 0), AcGeVector3d::kZAxis, d1 / 2),
                                frame);
                }),
      madePiece(
          3,
          [=] { return placed(new AcDbLine(AcGePoint3d::kOrigin, AcGePoint3d(L, 0, 0)), frame); }),
  };
  if (!viewSide)
    out.setFillType(kAcGiFillNever);
  deliverBody(out, pieces, viewSide ? std::vector<int>{2, 1, 0} : std::vector<int>{1, 2, 0});
  if (out.done())
    return;
  weldDot(out, viewSide ? getEndTypeConnectionPoint(0) : StartPointToDraw, getVside());
}

void ElbowsComponent::drawReducingElbowInVerViewInSingleMode(EntityOutput &out, double width) {
  const double t = turnLeft;
  const double d0 = getStartDiameter(), d1 = getEndDiameter(), R = getRadius();
  // This view looks along the start, so the length takes the straight at the end; the body runs
  // from the origin toward -t on X.
  const double L = R + getStraightEndLen();
  AcGeMatrix3d frame = getTransMatrix(2);
  // In this mode the frame is built by hand: its origin is P0 brought onto the end leg's axis
  // through P1, and its X is opposite to across. A body point at x = -t * L then lies L along u,
  // on the side the bend turns to.
  if (elbowPlantInDoubleMode == 1) {
    const AcGePoint3d P0 = getEndTypeConnectionPoint(0), P1 = getEndTypeConnectionPoint(1);
    const AcGeVector3d across = direction.crossProduct(normal);
    const AcGeVector3d u = (across * t).normal();
    const AcGePoint3d origin = Create3DSolidFunction::projectPointToVector(P0, P1, u);
    frame.setCoordSystem(origin, -across.normal(), normal.normal(), direction.normal());
  }
  // Seen from the side the centre piece shows the bend radius alone.
  const double reach = viewSide ? L : R;
  const std::vector<Piece> pieces = {
      madePiece(1,
                [=] {
                  // Left open at the start section, which the circle or arc of the second piece
                  // covers.
                  return planPolyline(frame,
                                      {{AcGePoint3d(0, d0 / 2, 0), 0.0},
                                       {AcGePoint3d(-t * L, d1 / 2, 0), 0.0},
                                       {AcGePoint3d(-t * L, -d1 / 2, 0), 0.0},
                                       {AcGePoint3d(0, -d0 / 2, 0), 0.0}},
                                      width)
                      .release();
                }),
      madePiece(2,
                [=]() -> AcDbEntity * {
                  if (viewSide)
                    return placed(
                        new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, d0 / 2), frame);
                  // The middle point on the t side puts the half circle away from the body, which
                  // runs toward -t.
                  return placed(Create3DSolidFunction::createArcFrom3Points(
                                    AcGePoint3d(0, d0 / 2, 0), AcGePoint3d(t * d0 / 2, 0, 0),
                                    AcGePoint3d(0, -d0 / 2, 0)),
                                frame);
                }),
      madePiece(3,
                [=] {
                  return placed(new AcDbLine(AcGePoint3d::kOrigin, AcGePoint3d(-t * reach, 0, 0)),
                                frame);
                }),
  };
  out.setFillType(kAcGiFillNever);
  deliverBody(out, pieces, viewSide ? std::vector<int>{1, 2, 0} : std::vector<int>{2, 1, 0});
  if (out.done())
    return;
  // The dot marks the far end of the body.
  AcGePoint3d dot(-t * L, 0, 0);
  // The point was laid out in the frame, so it has to be carried to world space like the pieces.
  dot.transformBy(frame);
  weldDot(out, dot, direction);
}
