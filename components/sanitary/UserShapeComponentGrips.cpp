// The user shape's grips: one on each connection and reference point, an
// arrow beyond each open connection, one between two facing connections.
#include "components/sanitary/UserShapeComponent.h"

#include "components/sanitary/FamilyEdits.h"
#include "data/ComponentHost.h"
#include "toolkit/Create3DSolidFunction.h"

using namespace velmora::usershape;

namespace {

// Moves nothing; tested before the arrow range.
constexpr int kNoMoveGrip = 28;

} // namespace

// Grip numbers run in three blocks: connections from 0, reference points from n, arrows from n +
// r. With 3 connections and 2 reference points, the arrow of connection 1 is number 6. moveGrip
// undoes this sum, so both must change together.
Acad::ErrorStatus UserShapeComponent::getGripPoints(const AcDbObject *entity,
                                                    AcArray<AcDbGripData *> &grips, double, int,
                                                    const AcGeVector3d &viewDirection, int) {
  const velmora::ComponentHost *component = velmora::ComponentHost::of(entity);
  const AcArray<AcGePoint3d> &points = listConnectionPoint;
  const AcArray<AcGeVector3d> &vectors = listConnectionVector;
  const int n = points.length(), r = listReferencePoint.length();
  // Vectors are read by connection index below, so lists of unequal length give no grips at all,
  // with eOk.
  if (component == nullptr || n < 1 || vectors.length() != n)
    return Acad::eOk;
  for (int i = 0; i < n; ++i)
    addGripPoint(entity, grips, points[i], viewDirection, i, points[i], false);
  for (int j = 0; j < r; ++j)
    addGripPoint(entity, grips, listReferencePoint[j], viewDirection, n + j, listReferencePoint[j],
                 false);
  const double offset = 0.2 * getActualSizeAtPost(0);
  // The number uses i, not a running count, so an arrow left out does not shift those after it.
  for (int i = 0; i < n; ++i)
    if (component->getNeighborIdAtConnection(i).isNull() && component->getPosToNozzle() != i)
      addGripPoint(entity, grips, points[i] + vectors[i].normal() * offset, viewDirection,
                   n + r + i, points[i], true);
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      // Facing means parallel but not codirectional vectors, with the line between the points
      // along them: (1,0,0) at x=10 and (-1,0,0) at x=0 pass.
      if (j == i || !vectors[j].isParallelTo(vectors[i], tol) ||
          vectors[j].isCodirectionalTo(vectors[i], tol) ||
          !(points[j] - points[i]).normal().isParallelTo(vectors[i], tol))
        continue;
      const AcGePoint3d middle = points[i] + (points[j] - points[i]) * 0.5;
      addGripPoint(entity, grips, middle, viewDirection, PipeGrip::kInlineMid, middle, false);
      // The first facing pair ends the search, so there is at most one middle grip.
      return Acad::eOk;
    }
  return Acad::eOk;
}

Acad::ErrorStatus UserShapeComponent::moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) {
  describeFromRecord(move, info);
  const int type = move.record.type;
  if (type == kNoMoveGrip)
    return answer(PipeGrip::kNotHandled);
  // Tested before the arrows, whose range has no upper bound here.
  if (type == PipeGrip::kInlineMid) {
    info.connectionIndex = PipeGrip::kInlineMid;
    info.gripAction = PipeGrip::kMoveHeld;
    return answer(PipeGrip::kDescribed);
  }
  const int arrows = listConnectionPoint.length() + listReferencePoint.length();
  if (type >= arrows) {
    info.connectionIndex = type - arrows;
    info.gripAction = PipeGrip::kStretch;
    return answer(PipeGrip::kDescribed);
  }
  // What is left lies below the arrows: connection and reference point grips.
  return answer(PipeGrip::kNotHandled);
}
