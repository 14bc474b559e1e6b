// The single line in the plane of the bend: a wide arc with a band along
// each straight, or a band around a mitred elbow's broken centre line.
#include "components/elbow/ElbowsComponent.h"

#include "data/ProgramCodeSets.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePoint2d.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GraphicsMarkers.h"

#include <cmath>

using velmora::EntityOutput;

namespace {

constexpr double kEps = velmora::kCalcEpsilon;
constexpr Adesk::Int64 kArcMarker = 1;
constexpr Adesk::Int64 kStartBandMarker = 2;
constexpr Adesk::Int64 kEndBandMarker = 3;
constexpr Adesk::Int64 kMitreMarker = 1;
constexpr Adesk::Int64 kEndCentreLine = 51;
constexpr Adesk::Int64 kClosingCentreLine = 52;

// Socket-weld, threaded and reducing other-end elbows draw no closing
// centre line.
bool closesCentreLines(int code) {
  return !velmora::isOneOf(code, {29, 30, 31, 32, 43, 44, 45, 46, 145});
}

} // namespace

// Builds a flat polyline from points given in the frame, dropping their z, and then carries it to
// world space. A bulge belongs to the segment that starts at its vertex, so the last vertex of an
// open line takes 0.0. The caller owns the result and releases it where a raw pointer is handed
// on.
std::unique_ptr<AcDbPolyline>
ElbowsComponent::planPolyline(const AcGeMatrix3d &frameToWorld,
                              std::initializer_list<std::pair<AcGePoint3d, double>> vertices,
                              double width) {
  auto polyline = std::make_unique<AcDbPolyline>();
  unsigned int index = 0;
  for (const auto &vertex : vertices)
    polyline->addVertexAt(index++, AcGePoint2d(vertex.first.x, vertex.first.y), vertex.second);
  polyline->setConstantWidth(width);
  polyline->transformBy(frameToWorld);
  return polyline;
}

void ElbowsComponent::drawMiterElbowsInPlanViewInSingleMode(EntityOutput &out, double width) {
  AcGePoint3d P0 = getEndTypeConnectionPoint(0), P1 = getEndTypeConnectionPoint(1);
  const double a = getAngle(), R = getRadius();
  // Coinciding end points are pulled apart along the direction, first for a zero angle and then
  // for any distance within kEps.
  if (std::fabs(a) < kEps)
    P1 = P0 + direction * kEps;
  if (P1.distanceTo(P0) <= kEps)
    P1 = P0 + direction * (2 * kEps);
  if (subProgramCode != velmora::codes::kMitredSubCode)
    return;
  const AcGePoint3d S = getStraightStartPoint(), E = getStraightEndPoint(), O = centerPoint();
  // Where a straight has no length, the end type's point gives way to the start or end of the bend
  // itself.
  if (getStraightStartLenValue() < kEps)
    P0 = S;
  if (getStraightEndLenValue() < kEps)
    P1 = E;
  // No room is left on the inner side: with R 50 and a size of 100 the inner edge would reach the
  // bend centre, so nothing is drawn.
  if (R - getActualSizeAtPost(0) / 2 < kEps)
    return;
  // Unit vectors from the bend centre outward. Shifting the points along them and the radius by
  // the same offset gives parallel lines: for width 10 and R 100 the edges have radii 95 and 105.
  const AcGeVector3d us = (S - O).normal(), ue = (E - O).normal();
  const double h = width / 2;
  AcArray<AcGePoint3d> centre, inner, outer;
  auto mitres = [&](double offset, AcArray<AcGePoint3d> &points) {
    return Create3DSolidFunction::createCenterLineMiteredElbow(
        P0 + us * offset, S + us * offset, P1 + ue * offset, E + ue * offset, O, direction,
        R + offset, a, getSegment(), points);
  };
  if (!mitres(0, centre) || !mitres(-h, inner) || !mitres(h, outer))
    return;
  out.note(kMitreMarker);
  out.pieceCollectAs(
      kMitreMarker,
      [&](AcGiWorldDraw &wd) {
        // Inner points forward and outer points backward make one closed outline; with both in the
        // same order the polygon would cross itself.
        AcGePoint3dArray outline = inner;
        for (int i = outer.length() - 1; i >= 0; --i)
          outline.append(outer[i]);
        wd.subEntityTraits().setFillType(kAcGiFillAlways);
        wd.geometry().polygon(static_cast<Adesk::UInt32>(outline.length()), outline.asArrayPtr());
        wd.subEntityTraits().setFillType(kAcGiFillNever);
      },
      [&](EntityOutput &o) {
        // Exploding gives one line per segment, while a pick gets the whole centre line as one
        // polyline. The bound i + 1 also covers an empty list.
        for (int i = 0; i + 1 < centre.length(); ++i)
          o.append(new AcDbLine(centre[i], centre[i + 1]));
      },
      [&]() -> AcDbEntity * {
        return new AcDb3dPolyline(AcDb::k3dSimplePoly, centre, Adesk::kFalse);
      });
}

void ElbowsComponent::drawNonEndtypeElbowsInPlanViewInSingleMode(EntityOutput &out, double width) {
  const AcGePoint3d P = StartPointToDraw;
  const double R = getRadius(), a = getAngle();
  const AcGeVector3d V0 = getStartVector(), V1 = getEndVector();
  const AcGePoint3d S = getStraightStartPoint(), E = getStraightEndPoint(), K = cornerPoint();
  const double Lt0 = getActualLengthOfEndType(0), Lt1 = getActualLengthOfEndType(1);
  const AcGeVector3d X = direction.normal();
  const AcGeVector3d Y = (direction.crossProduct(normal).normal() * turnLeft).normal();
  // Taking Z from X and Y keeps the frame right-handed when turnLeft flips Y, so left and right
  // bends go through the same bulge step.
  const AcGeVector3d Z = X.crossProduct(Y).normal();
  const bool special = velmora::codes::isOtherEndTypeElbow(programCode);

  AcGePoint3d F0 = S, Fm = midPoint(), F1 = E;
  AcGePoint3d E0 = getEndTypeConnectionPoint(0), E1 = getEndTypeConnectionPoint(1);
  if (special) {
    // A fillet fitted inside the end types.
    const AcGePoint3d end = getEndPoint();
    double r = K.distanceTo(S);
    const AcGePoint3d A0 = P - V0 * std::fabs(getStraightStartLen() - Lt0);
    const AcGePoint3d B0 = end - V1 * std::fabs(getStraightEndLen() - Lt1);
    if (K.distanceTo(A0) < r)
      r = K.distanceTo(A0);
    else if (K.distanceTo(B0) < r)
      r = K.distanceTo(B0);
    // The radius of a fillet that touches both legs at distance r from the corner: r 100 gives 100
    // for a 90 degree turn and about 173 for 60 degrees. Its centre q lies that far from F0,
    // square to the start leg.
    const double rho = r / std::tan(a / 2);
    F0 = K + V0 * r;
    F1 = K + V1 * r;
    const AcGePoint3d q = F0 + Y * rho;
    const AcGePoint3d chordMiddle = F0 + (F1 - F0) * 0.5;
    Fm = q + (chordMiddle - q).normal() * rho;
    E0 = P - V0 * Lt0;
    E1 = end - V1 * Lt1;
  }

  // The wide arc, laid out in the bend's frame at the start point.
  AcGeMatrix3d frameToWorld;
  frameToWorld.setCoordSystem(P, X, Y, Z);
  const AcGeMatrix3d worldToFrame = frameToWorld.inverse();
  // Copies to be moved into the frame for the bulge and the polyline; F0, Fm and F1 stay in world
  // space because the exploded arc and the bands use them.
  AcGePoint3d f0 = F0, fm = Fm, f1 = F1;
  f0.transformBy(worldToFrame);
  fm.transformBy(worldToFrame);
  f1.transformBy(worldToFrame);
  const double bulge = Create3DSolidFunction::GetBulge(f0, fm, f1);
  out.note(kArcMarker);
  out.pieceCollectAs(
      kArcMarker,
      [&](AcGiWorldDraw &wd) {
        return wd.geometry().pline(*planPolyline(frameToWorld, {{f0, bulge}, {f1, 0.0}}, width));
      },
      [&](EntityOutput &o) { o.append(Create3DSolidFunction::createArcFrom3Points(F0, Fm, F1)); },
      [&]() -> AcDbEntity * {
        return planPolyline(frameToWorld, {{f0, bulge}, {f1, 0.0}}, width).release();
      });
  if (out.done())
    return;
  out.note(kStartBandMarker);
  Create3DSolidFunction::createfillPoly(out, kStartBandMarker, E0, F0, Z, width);
  if (out.done())
    return;
  out.note(kEndBandMarker);
  Create3DSolidFunction::createfillPoly(out, kEndBandMarker, E1, F1, Z, width);
  if (out.done() || !elbowCenterLine)
    return;

  const bool closing = closesCentreLines(programCode);
  const bool halfTurn = programCode == 6 || programCode == 7;
  // In a half turn the legs are parallel and meet in no one corner: the end leg gets a point of
  // its own, R from E against V0, and the closing line joins the two. Otherwise both lines end in
  // the same corner and the closing line is not shown.
  AcGePoint3d secondCorner = cornerPoint();
  if (halfTurn && closing)
    secondCorner = E - V0.normal() * R;
  drawCentreLines(out,
                  {{velmora::kMarkerCentreLine, S, K, true, true},
                   {kEndCentreLine, E, secondCorner, true, true},
                   {kClosingCentreLine, K, secondCorner, halfTurn, closing}},
                  true);
}
