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

using velmora::EntityOutput;

namespace {

constexpr Adesk::Int64 kArcMarker = 20;
constexpr Adesk::Int64 kStartStraightMarker = 21;
constexpr Adesk::Int64 kEndStraightMarker = 22;

} // namespace

void ElbowsComponent::centreLineLook(AcDbEntity &entity, bool withLinetype) const {
  entity.setLayer(centerLayer);
  entity.setColorIndex(static_cast<Adesk::UInt16>(centerColor));
  if (withLinetype)
    entity.setLinetype(centerLineType);
}

void ElbowsComponent::centreLineTraits(EntityOutput &out) const {
  AcGiWorldDraw *wd = out.worldDraw();
  if (wd == nullptr)
    return;
  wd->subEntityTraits().setLayer(centerLayer);
  wd->subEntityTraits().setLineType(centerLineType);
  wd->subEntityTraits().setColor(static_cast<Adesk::UInt16>(centerColor));
}

bool ElbowsComponent::centerLine3D(AcGiWorldDraw *draw, AcDbEntity *&entity,
                                   AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList,
                                   bool find, int selectionMarker) const {
  EntityOutput out(draw, markers, explodeList, find, selectionMarker);
  const bool drawn = const_cast<ElbowsComponent *>(this)->drawCentreLine3D(out);
  if (AcDbEntity *picked = out.release())
    entity = picked;
  return drawn;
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
    out.note(kArcMarker);
    out.pieceCollectAs(
        kArcMarker,
        [&](AcGiWorldDraw &wd) {
          return wd.geometry().polyline(static_cast<Adesk::UInt32>(points.length()),
                                        points.asArrayPtr());
        },
        [&](EntityOutput &o) {
          for (int i = 0; i + 1 < points.length(); ++i) {
            auto *line = new AcDbLine(points[i], points[i + 1]);
            centreLineLook(*line, true);
            o.append(line);
          }
        },
        [&]() -> AcDbEntity * {
          return new AcDb3dPolyline(AcDb::k3dSimplePoly, points, Adesk::kFalse);
        });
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
          centreLineLook(*line, false);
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
          centreLineLook(*arc, false);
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
