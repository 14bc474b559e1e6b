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

#include <cmath>

using velmora::EntityOutput;

namespace {

constexpr Adesk::Int64 kStartCentreLine = 50;
constexpr Adesk::Int64 kEndCentreLine = 51;
constexpr Adesk::Int64 kCornerCentreLine = 52;

template <class T> std::unique_ptr<AcDbEntity> owned(T *entity) {
  return std::unique_ptr<AcDbEntity>(entity);
}

std::unique_ptr<AcDbEntity> placed(std::unique_ptr<AcDbEntity> entity, const AcGeMatrix3d &frame) {
  if (entity)
    entity->transformBy(frame);
  return entity;
}

} // namespace

void ElbowsComponent::emitPieces(EntityOutput &out, std::vector<Piece> &pieces,
                                 std::initializer_list<int> collectOrder) {
  for (const Piece &piece : pieces)
    out.note(piece.marker);
  if (out.collecting()) {
    for (int index : collectOrder) {
      Piece &piece = pieces[static_cast<size_t>(index)];
      out.append(piece.collected ? piece.collected.release() : piece.entity.release());
    }
    return;
  }
  for (Piece &piece : pieces) {
    out.entity(piece.marker, piece.entity.release());
    if (out.done())
      return;
  }
}

void ElbowsComponent::drawReducingElbowInPlanViewInSingleMode(EntityOutput &out, double width) {
  const double t = turnLeft;
  const double d0 = getStartDiameter(), d1 = getEndDiameter();
  localFrame = true;
  const AcGePoint3d A(0, t * d0 / 2, 0), B(0, -t * d0 / 2, 0);
  const AcGePoint3d E = getEndPoint();
  const AcGePoint3d F = E - AcGeVector3d(d1 / 2, 0, 0), G = E + AcGeVector3d(d1 / 2, 0, 0);
  const double phi = (G - B).angleTo(A - B);
  const double bulge = t * std::tan(velmora::kPi / 4 - phi / 2);
  const AcGePoint3d middle = midPoint();
  localFrame = false;

  const AcGeMatrix3d frame = getTransMatrix(0);
  auto outer = planPolyline(frame, {{B, bulge}, {G, 0.0}}, width);
  auto inner = planPolyline(frame, {{A, bulge}, {F, 0.0}}, width);
  auto centre = placed(
      owned(Create3DSolidFunction::createArcFrom3Points(AcGePoint3d::kOrigin, middle, E)), frame);
  AcGePoint3d a = A, b = B, f = F, g = G;
  for (AcGePoint3d *p : {&a, &b, &f, &g})
    p->transformBy(frame);
  // Exploded, each arc piece is the circular arc through its middle.
  auto arcThrough = [](const AcGePoint3d &from, const AcDbPolyline &piece, const AcGePoint3d &to) {
    AcGePoint3d through;
    Create3DSolidFunction::getPointAtEntity(&piece, through);
    return owned(Create3DSolidFunction::createArcFrom3Points(from, through, to));
  };
  std::vector<Piece> pieces;
  pieces.push_back({1, nullptr, arcThrough(g, *outer, b)});
  pieces.back().entity = std::move(outer);
  pieces.push_back({2, nullptr, arcThrough(f, *inner, a)});
  pieces.back().entity = std::move(inner);
  pieces.push_back(
      {3, planPolyline(frame, {{A, 0.0}, {B, 0.0}}, width), owned(new AcDbLine(a, b))});
  pieces.push_back(
      {4, planPolyline(frame, {{F, 0.0}, {G, 0.0}}, width), owned(new AcDbLine(f, g))});
  pieces.push_back({5, std::move(centre), nullptr});
  emitPieces(out, pieces, {4, 1, 0, 2, 3});
  if (out.done())
    return;
  weldDot(out, getEndTypeConnectionPoint(0), normal);
  weldDot(out, getEndTypeConnectionPoint(1), normal);
  if (!elbowCenterLine)
    return;
  const AcGePoint3d K = cornerPoint();
  drawCentreLines(out,
                  {{kStartCentreLine, getStraightStartPoint(), K, true, true},
                   {kEndCentreLine, getStraightEndPoint(), K, true, true},
                   {kCornerCentreLine, K, K, false, true}},
                  false);
}

void ElbowsComponent::drawReducingElbowInHorViewInSingleMode(EntityOutput &out, double width) {
  const double d0 = getStartDiameter(), d1 = getEndDiameter();
  const double L = getRadius() + getStraightStartLen();
  const AcGeMatrix3d frame = getTransMatrix(1);
  std::vector<Piece> pieces;
  pieces.push_back({1,
                    planPolyline(frame,
                                 {{AcGePoint3d(L, d1 / 2, 0), 0.0},
                                  {AcGePoint3d(0, d0 / 2, 0), 0.0},
                                  {AcGePoint3d(0, -d0 / 2, 0), 0.0},
                                  {AcGePoint3d(L, -d1 / 2, 0), 0.0}},
                                 width),
                    nullptr});
  if (viewSide)
    pieces.push_back({2,
                      placed(owned(Create3DSolidFunction::createArcFrom3Points(
                                 AcGePoint3d(L, d1 / 2, 0), AcGePoint3d(L + d1 / 2, 0, 0),
                                 AcGePoint3d(L, -d1 / 2, 0))),
                             frame),
                      nullptr});
  else
    pieces.push_back(
        {2,
         placed(owned(new AcDbCircle(AcGePoint3d(L, 0, 0), AcGeVector3d::kZAxis, d1 / 2)), frame),
         nullptr});
  pieces.push_back(
      {3, placed(owned(new AcDbLine(AcGePoint3d::kOrigin, AcGePoint3d(L, 0, 0))), frame), nullptr});
  if (!viewSide)
    out.setFillType(kAcGiFillNever);
  if (viewSide)
    emitPieces(out, pieces, {2, 1, 0});
  else
    emitPieces(out, pieces, {1, 2, 0});
  if (out.done())
    return;
  weldDot(out, viewSide ? getEndTypeConnectionPoint(0) : StartPointToDraw, getVside());
}

void ElbowsComponent::drawReducingElbowInVerViewInSingleMode(EntityOutput &out, double width) {
  const double t = turnLeft;
  const double d0 = getStartDiameter(), d1 = getEndDiameter(), R = getRadius();
  const double L = R + getStraightEndLen();
  AcGeMatrix3d frame = getTransMatrix(2);
  if (elbowPlantInDoubleMode == 1) {
    const AcGePoint3d P0 = getEndTypeConnectionPoint(0), P1 = getEndTypeConnectionPoint(1);
    const AcGeVector3d across = direction.crossProduct(normal);
    const AcGeVector3d u = (across * t).normal();
    const AcGePoint3d origin = Create3DSolidFunction::projectPointToVector(P0, P1, u);
    frame.setCoordSystem(origin, -across.normal(), normal.normal(), direction.normal());
  }
  std::vector<Piece> pieces;
  pieces.push_back({1,
                    planPolyline(frame,
                                 {{AcGePoint3d(0, d0 / 2, 0), 0.0},
                                  {AcGePoint3d(-t * L, d1 / 2, 0), 0.0},
                                  {AcGePoint3d(-t * L, -d1 / 2, 0), 0.0},
                                  {AcGePoint3d(0, -d0 / 2, 0), 0.0}},
                                 width),
                    nullptr});
  if (viewSide)
    pieces.push_back(
        {2,
         placed(owned(new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, d0 / 2)), frame),
         nullptr});
  else
    pieces.push_back({2,
                      placed(owned(Create3DSolidFunction::createArcFrom3Points(
                                 AcGePoint3d(0, d0 / 2, 0), AcGePoint3d(t * d0 / 2, 0, 0),
                                 AcGePoint3d(0, -d0 / 2, 0))),
                             frame),
                      nullptr});
  // Seen from the side the centre piece shows the bend radius alone.
  const double reach = viewSide ? L : R;
  pieces.push_back(
      {3, placed(owned(new AcDbLine(AcGePoint3d::kOrigin, AcGePoint3d(-t * reach, 0, 0))), frame),
       nullptr});
  out.setFillType(kAcGiFillNever);
  if (viewSide)
    emitPieces(out, pieces, {1, 2, 0});
  else
    emitPieces(out, pieces, {2, 1, 0});
  if (out.done())
    return;
  // The dot marks the far end of the body.
  AcGePoint3d dot(-t * L, 0, 0);
  dot.transformBy(frame);
  weldDot(out, dot, direction);
}
