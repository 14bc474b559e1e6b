// The elbow's centre line in 3D: the arc and its two straights, or the
// broken line through a mitred elbow's corners.
#include "components/elbow/ElbowsComponent.h"

#include "data/ProgramCodeSets.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/DrawList.h"

using velmora::EntityOutput;

namespace {

constexpr Adesk::Int64 kArcMarker = velmora::kMarkerCentreLine3D;
constexpr Adesk::Int64 kStartStraightMarker = 21;
constexpr Adesk::Int64 kEndStraightMarker = 22;

} // namespace

bool ElbowsComponent::centreLine3DGeometry(EntityOutput &out) const {
  // The points come through the virtual point queries, which leave the
  // elbow as it is.
  return const_cast<ElbowsComponent &>(*this).drawCentreLine3D(out);
}

bool ElbowsComponent::drawCentreLine3D(EntityOutput &out) {
  if (!hasValidBend())
    return false;
  const AcGePoint3d c0 = getConnectionPoint(0), c1 = getConnectionPoint(1);
  const AcGePoint3d S = getStraightStartPoint(), E = getStraightEndPoint(), M = midPoint();
  const AcGeTol &tol = Create3DSolidFunction::m_tol;

  if (subProgramCode == velmora::codes::kMitredSubCode) {
    AcArray<AcGePoint3d> points;
    if (!Create3DSolidFunction::createCenterLineMiteredElbow(
            c0, S, c1, E, centerPoint(), direction, getRadius(), getAngle(), getSegment(), points))
      return true;
    velmora::centreLine3D(out, points, getCentreLineLook(), velmora::CentreLine3DLinetype::With);
    return true;
  }

  // Collected and picked straights are made even when they have no length;
  // drawn, only those that have one show.
  auto straight = [&](Adesk::Int64 marker, const AcGePoint3d &from, const AcGePoint3d &to) {
    out.pieceCollectAs(
        marker,
        [&](AcGiWorldDraw &wd) {
          if (from.isEqualTo(to, tol))
            return false;
          const AcGePoint3d ends[2] = {from, to};
          return static_cast<bool>(wd.geometry().polyline(2, ends));
        },
        [&](EntityOutput &o) {
          auto *line = new AcDbLine(from, to);
          velmora::giveCentreLineLook(*line, getCentreLineLook(), false);
          o.append(line);
        },
        [&]() -> AcDbEntity * { return new AcDbLine(from, to); });
  };
  out.note(kArcMarker);
  out.note(kStartStraightMarker);
  out.note(kEndStraightMarker);
  out.pieceCollectAs(
      kArcMarker, [&](AcGiWorldDraw &wd) { return wd.geometry().circularArc(S, M, E); },
      [&](EntityOutput &o) {
        AcDbEntity *arc = Create3DSolidFunction::createArcFrom3Points(S, M, E);
        if (arc != nullptr)
          velmora::giveCentreLineLook(*arc, getCentreLineLook(), false);
        o.append(arc);
      },
      [&]() -> AcDbEntity * { return Create3DSolidFunction::createArcFrom3Points(S, M, E); });
  if (out.done())
    return true;
  straight(kStartStraightMarker, c0, S);
  if (out.done())
    return true;
  straight(kEndStraightMarker, E, c1);
  return true;
}
