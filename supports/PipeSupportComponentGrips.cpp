// A support's grips, grip moves and snaps. A move changes nothing here: it
// describes the move for the design application, which edits the support.
#include "supports/PipeSupportComponent.h"

#include "data/ComponentKinds.h"
#include "data/PipeGripData.h"
#include "platform/db/AcDbFullSubentPath.h"
#include "platform/db/AcDbObject.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/rx/AcRxRegistry.h"
#include "toolkit/Create3DSolidFunction.h"

#include <memory>

namespace {

// The grip types of a support: its start, its end and its replace grip.
enum SupportGrip : int { kStartGrip = 0, kEndGrip = 2, kReplaceGrip = 27 };
// The action reported for the replace grip; not to be confused with its grip type, 27.
constexpr int kReplaceAction = 12;

// The class is looked up by its registered name at run time. If it is not registered the lookup
// gives null and no object passes, so the support shows no grips.
bool isComponentObject(const AcDbObject *object) {
  const AcRxClass *component = acrxFindAcRxClass(L"Velmora_Plant_Component");
  return object != nullptr && component != nullptr && object->isA() != nullptr &&
         object->isA()->isDerivedFrom(component);
}

} // namespace

// Must be set before grips are asked for: the run places the replace grip of an assembly point,
// and the start point decides which end grips of a single part are left out.
void PipeSupportComponent::setAssemblyContext(const AcGeVector3d &run,
                                              const AcGePoint3d &pointStart) {
  assemblyRun = run;
  assemblyPointStart = pointStart;
}

// Three cases in order: a stacked support, an assembly point, and a single part with a length to
// drag. Anything else gets no grips and still answers eOk.
Acad::ErrorStatus PipeSupportComponent::getGripPoints(const AcDbObject *entity,
                                                      AcArray<AcDbGripData *> &grips, double,
                                                      int, const AcGeVector3d &viewDirection,
                                                      int) {
  if (!isComponentObject(entity))
    return Acad::eOk;
  const AcGePoint3d &start = StartPointToDraw;
  const double size = getActualSizeAtPost(0);
  // turnLeft flips the side. With direction X and normal Z the cross product is -Y, so turnLeft 1
  // gives +Y and -1 gives -Y.
  const AcGeVector3d side = -static_cast<double>(turnLeft) * direction.crossProduct(normal).normal();
  // Shared by the first two cases, which differ only in the middle point that they pass.
  const auto replaceGrip = [&](const AcGePoint3d &middle) {
    const AcGePoint3d at =
        Create3DSolidFunction::CalculateTriangleGripPoint(middle, side, normal, viewDirection, size);
    addGripPoint_Replace(entity, grips, at, viewDirection, kReplaceGrip, at, true);
  };
  if (stacked()) {
    const AcGePoint3d end = supportEndPoint();
    addGripPoint(entity, grips, start, viewDirection, kStartGrip, start, false);
    addGripPoint(entity, grips, end, viewDirection, kEndGrip, end, false);
    // The grip is lifted off the line along the normal: from (0,0,0) to (100,0,0) with size 10 and
    // normal Z the middle is (50,0,2).
    replaceGrip(start + 0.5 * (end - start) + 0.2 * size * normal);
    return Acad::eOk;
  }
  if (assemblyComponentPoint) {
    // The end follows the assembly's run, not the support's own direction; normal() makes the
    // length of the stored run irrelevant.
    const AcGePoint3d end = start + getActualPipeSupportLength() * assemblyRun.normal();
    addGripPoint(entity, grips, start, viewDirection, kStartGrip, start, false);
    // With removedXdata set, the start grip is the only one offered.
    if (removedXdata)
      return Acad::eOk;
    replaceGrip(start + 0.5 * (end - start));
    return Acad::eOk;
  }
  if (!IsPipeRodSpringHangerJigging())
    return Acad::eOk;
  const SupportItemData &part = *singlePart();
  const AcGePoint3d a = start;
  // A plate's grips span its thickness, value 1, because its jig length lies across the direction.
  const AcGePoint3d b = part.partType == kPlate
                            ? start + part.getValueInArray(1) * direction
                            : start + GetLengthForPipeRodSpringHanger() * direction;
  // A grip on the assembly point is the assembly point's own.
  if (!a.isEqualTo(assemblyPointStart, Create3DSolidFunction::m_tol))
    addGripPoint(entity, grips, a, viewDirection, kStartGrip, a, false);
  if (!b.isEqualTo(assemblyPointStart, Create3DSolidFunction::m_tol))
    addGripPoint(entity, grips, b, viewDirection, kEndGrip, b, false);
  return Acad::eOk;
}

// Fills info for a grip that it knows and answers kDescribed. The drag offset is not used, so the
// receiver has to apply it.
Acad::ErrorStatus PipeSupportComponent::moveGripPointsAt(AcDbObject *entity,
                                                         const AcArray<void *> &appData,
                                                         const AcGeVector3d &, int,
                                                         PIPE_GRIP_INFOR &info) {
  pipe_grip_data *record = nullptr;
  getGripAppDataForMoving(appData, record);
  if (record == nullptr)
    return answer(PipeGrip::kNotHandled);
  if (!isComponentObject(entity))
    return answer(PipeGrip::kNothing);
  // -1 stands for no action and ends as kNotHandled below, with info untouched.
  int action = -1;
  switch (record->type) {
  case kStartGrip:
    // The condition covers both flags: a stacked support or an assembly point is held at its
    // start, while a single part's start is a free end.
    action = stacked() || assemblyComponentPoint ? PipeGrip::kMoveHeld : PipeGrip::kMoveFreeEnd;
    break;
  case kEndGrip:
    // An end grip on an assembly point that is not stacked keeps -1; getGripPoints offers none
    // there.
    if (stacked() || !assemblyComponentPoint)
      action = PipeGrip::kMoveFreeEnd;
    break;
  case kReplaceGrip:
    action = kReplaceAction;
    break;
  default:
    break;
  }
  if (action < 0)
    return answer(PipeGrip::kNotHandled);
  info.entity = record->entity;
  info.componentGroup = velmora::kGroupPipeSupports;
  info.point = record->basePoint;
  // This carries the grip type, 0, 2 or 27, and not a place in the part's connections.
  info.connectionIndex = record->type;
  info.gripAction = action;
  return answer(PipeGrip::kDescribed);
}

Acad::ErrorStatus PipeSupportComponent::getOsnapPoints(
    AcDb::OsnapMode mode, int gsMarker, const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
    const AcGeMatrix3d &viewXform, AcArray<AcGePoint3d> &snapPoints, AcArray<int> &geomIds,
    const AcGeMatrix3d &insertion) {
  // A stacked support has its snaps worked out by its centre line, built for this call alone.
  if (stacked()) {
    AcDbEntity *picked = nullptr;
    AcArray<Adesk::Int64> markers;
    centerLine3D(nullptr, picked, markers, nullptr, true, gsMarker);
    // The line handed back is owned here and deleted on return, so it must not be kept elsewhere.
    std::unique_ptr<AcDbEntity> line(picked);
    if (line != nullptr)
      line->getOsnapPoints(mode, gsMarker, pickPoint, lastPoint, viewXform, snapPoints, geomIds,
                           insertion);
    return Acad::eOk;
  }
  // From here on only end point snaps are served; other modes add nothing and are no error.
  if (mode != AcDb::kOsModeEnd)
    return Acad::eOk;
  if (assemblyComponentPoint) {
    snapPoints.append(StartPointToDraw);
    return Acad::eOk;
  }
  AcGePoint3d a;
  AcGePoint3d b;
  // The points come from centreLinePoints, so the snaps sit on the ends of the drawn line, also
  // when it reaches back over an offset.
  if (IsPipeRodSpringHangerJigging() && centreLinePoints(a, b)) {
    snapPoints.append(a);
    snapPoints.append(b);
  }
  return Acad::eOk;
}

void PipeSupportComponent::getOptionToMeasure(AcArray<AcGePoint3d> &points) {
  points.append(getConnectionPoint(0));
}

// Answers with one edge: index 0 for the run from start to end, 1 for the branch from left point
// to turn point.
Acad::ErrorStatus PipeSupportComponent::subGetSubentPathsAtGsMarker(
    AcDb::SubentType type, Adesk::GsMarker marker, const AcGePoint3d &pickPoint,
    const AcGeMatrix3d &viewXform, int &numPaths, AcDbFullSubentPath *&paths, int, AcDbObjectId *) {
  // Cleared first, so a refused request leaves no stale count or pointer with the caller.
  numPaths = 0;
  paths = nullptr;
  if (type != AcDb::kEdgeSubentType || marker < 0)
    return Acad::eInvalidInput;
  const AcGePoint3d start = StartPointToDraw;
  const AcGePoint3d onRun =
      Create3DSolidFunction::projectPointToLine(pickPoint, start, getEndPoint());
  const AcGePoint3d onBranch =
      Create3DSolidFunction::projectPointToLine(pickPoint, getLeftPoint(), getTurnPoint());
  // Both seen along the view: moved along its direction onto the plane
  // through the start point.
  const AcGeVector3d view(viewXform(2, 0), viewXform(2, 1), viewXform(2, 2));
  // A zero view vector stays zero, and the projection below then returns its points unchanged.
  const AcGeVector3d unitView = view.isZeroLength() ? view : view.normal();
  const auto seen = [&](const AcGePoint3d &p) {
    // Takes out the part of the offset along the view: with the start at the origin and the view
    // along Z, (3,4,7) becomes (3,4,0).
    return p - unitView * unitView.dotProduct(p - start);
  };
  // The nearer line wins, and a tie goes to the run.
  const int index =
      pickPoint.distanceTo(seen(onBranch)) >= pickPoint.distanceTo(seen(onRun)) ? 0 : 1;
  // The array passes to the caller, who releases it with delete[].
  paths = new AcDbFullSubentPath[1];
  paths[0] = AcDbFullSubentPath(AcDbObjectIdArray(), AcDbSubentId(AcDb::kEdgeSubentType, index));
  numPaths = 1;
  return Acad::eOk;
}
