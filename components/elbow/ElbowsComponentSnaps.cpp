// Snap points and intersections of an elbow, taken from the piece of its
// current drawing under the marker the host names.
#include "components/elbow/ElbowsComponent.h"

#include "data/ComponentHost.h"
#include "data/ComponentKinds.h"
#include "data/DrawModeDispatch.h"
#include "data/SnapRequest.h"
#include "platform/db/entities/AcDbArc.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/GeometryChecks.h"

#include <memory>

using velmora::snapPieceRoutineOf;

// Answers snap and intersection queries by having findPiece() produce the one piece behind a
// marker and passing the query on to that entity. In the two line modes an intersection is taken
// between this elbow's piece and the other component's piece; in the other modes an arc through
// the elbow's start, middle and end stands in for it. Both intersectWith() overloads go through
// intersectPieces() and differ only in the plane. The status is eOk even when nothing is found, so
// callers must look at the arrays for a result.
Acad::ErrorStatus
ElbowsComponent::getOsnapPoints(AcDb::OsnapMode mode, int gsMarker, const AcGePoint3d &pickPoint,
                                const AcGePoint3d &lastPoint, const AcGeMatrix3d &viewXform,
                                AcArray<AcGePoint3d> &snapPoints, AcArray<int> &geomIds,
                                const AcGeMatrix3d &insertionMat) {
  // The piece is owned here and freed on return. It may be null for a marker with nothing behind
  // it, and the corner can still be added below.
  std::unique_ptr<AcDbEntity> piece(
      velmora::findPiece(*this, snapPieceRoutineOf(drawMode), gsMarker, singleWidth));
  if (piece)
    piece->getOsnapPoints(mode, gsMarker, pickPoint, lastPoint, viewXform, snapPoints, geomIds,
                          insertionMat);
  // The corner is offered for end snaps only: in the line modes just in plan view, in the other
  // modes from every view.
  const bool flat =
      drawMode == velmora::kDrawModeSingleLine || drawMode == velmora::kDrawModeDoubleLine;
  // A bend with no real shape has no corner to snap to.
  const AcGePoint3d corner = cornerPoint();
  if (mode == AcDb::kOsModeEnd && (!flat || viewMode == velmora::kViewPlan) &&
      velmora::isFinite(corner))
    snapPoints.append(corner);
  return Acad::eOk;
}

// Appends crossings to points and leaves the array as it was when a piece, the other component's
// data or the arc cannot be had. A null plane asks for true crossings in space, not projected
// ones.
Acad::ErrorStatus ElbowsComponent::intersectPieces(const AcDbEntity *other, AcDb::Intersect type,
                                                   const AcGePlane *plane,
                                                   AcArray<AcGePoint3d> &points, int thisMarker,
                                                   int otherMarker) {
  if (other == nullptr)
    return Acad::eOk;
  // Here the plane plays no part. Both pieces come from the same routine, chosen by this elbow's
  // draw mode, and both take this elbow's singleWidth.
  if (drawMode == velmora::kDrawModeSingleLine || drawMode == velmora::kDrawModeDoubleLine) {
    const velmora::PieceRoutine routine = snapPieceRoutineOf(drawMode);
    std::unique_ptr<AcDbEntity> mine(velmora::findPiece(*this, routine, thisMarker, singleWidth));
    const velmora::ComponentHost *component = velmora::ComponentHost::of(other);
    // Stays null for an entity that is no component host; the test below covers that case together
    // with a missing piece of our own.
    auto *otherData = component == nullptr
                          ? nullptr
                          : const_cast<PipingCompData *>(component->getComDataForRead());
    if (!mine || otherData == nullptr)
      return Acad::eOk;
    std::unique_ptr<AcDbEntity> theirs(
        velmora::findPiece(*otherData, routine, otherMarker, singleWidth));
    if (theirs)
      theirs->intersectWith(mine.get(), type, points, 0, 0);
    return Acad::eOk;
  }
  // Three points that yield no arc give null, which ends the query without points.
  std::unique_ptr<AcDbEntity> arc(
      Create3DSolidFunction::createArcFrom3Points(StartPointToDraw, midPoint(), getEndPoint()));
  if (!arc)
    return Acad::eOk;
  // The overload with a plane takes a reference, so a null pointer has to be sorted out before the
  // call.
  if (plane != nullptr)
    other->intersectWith(arc.get(), type, *plane, points, 0, 0);
  else
    other->intersectWith(arc.get(), type, points, 0, 0);
  return Acad::eOk;
}

// Passes the plane's address on; it is used only during the call, so the caller's plane need not
// outlive it.
Acad::ErrorStatus ElbowsComponent::intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                                 const AcGePlane &projectionPlane,
                                                 AcArray<AcGePoint3d> &points, int thisMarker,
                                                 int otherMarker) {
  return intersectPieces(other, type, &projectionPlane, points, thisMarker, otherMarker);
}

// The null plane is what selects the crossing without projection.
Acad::ErrorStatus ElbowsComponent::intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                                 AcArray<AcGePoint3d> &points, int thisMarker,
                                                 int otherMarker) {
  return intersectPieces(other, type, nullptr, points, thisMarker, otherMarker);
}
