/*
 * Offers the nozzle's grips and turns a click or drag on one into a notification to the design
 * application, without moving the nozzle here. The data behind the grips sits in a record list
 * shared by all nozzles, and the callbacks find a record by the grip's position. subGetGripPoints
 * fills the records and raises nozzleGripsShown. A click marks its record active, reports it and
 * lowers the flag, which keeps subMoveGripPointsAt silent until grips are made again; otherwise
 * that method reports the active record itself. subGripStatus releases the records when the grips
 * are done.
 */
#include "entity/Velmora_Generic_Nozzle.h"

#include "entity/DesignApplicationReports.h"
#include "toolkit/Create3DSolidFunction.h"

namespace {

// Grip types of the nozzle.
constexpr int kButtweldGrip = 0;
constexpr int kFaceGrip = 1;
constexpr int kArrowGrip = 2;
// The design application's component group for a nozzle.
constexpr int kNozzleGroup = -1;
// One nozzle has at most three grips: its two ends and the arrow. When these records are all
// taken, as by a second nozzle shown at the same time, addGripPointForNozzle appends more from
// index 3 on.
constexpr int kStartRecords = 3;

} // namespace

std::vector<pipe_grip_data> Velmora_Generic_Nozzle::msAppData;
bool Velmora_Generic_Nozzle::nozzleGripsShown = false;
bool Velmora_Generic_Nozzle::s_bGetEcsOsnap = false;

void Velmora_Generic_Nozzle::resetSharedStateForTests() {
  msAppData.clear();
  nozzleGripsShown = false;
  s_bGetEcsOsnap = false;
}

// ---- the grip records --------------------------------------------------------

std::vector<pipe_grip_data>::iterator Velmora_Generic_Nozzle::putAppData() {
  // Only an empty list is sized, so records already filled for other nozzles stay as they are.
  if (msAppData.empty())
    msAppData.resize(kStartRecords);
  return msAppData.begin();
}

// Answers end() when no record is free; the caller then has to append one.
std::vector<pipe_grip_data>::iterator Velmora_Generic_Nozzle::currentAppData() {
  for (auto it = msAppData.begin(); it != msAppData.end(); ++it)
    if (it->isFree())
      return it;
  return msAppData.end();
}

void Velmora_Generic_Nozzle::deleteAppData() {
  if (msAppData.size() > kStartRecords)
    msAppData.erase(msAppData.begin() + kStartRecords);
  // Clearing the active mark matters as well as the release: getGripAppDataForMoving takes the
  // first active record and would otherwise pick up the one from a finished drag.
  for (pipe_grip_data &record : msAppData) {
    record.release();
    record.active = false;
  }
}

bool Velmora_Generic_Nozzle::getGripAppDataForGripWorldDraw(const AcGePoint3d &point,
                                                            pipe_grip_data &record) {
  for (const pipe_grip_data &used : msAppData) {
    // Records are filled from the front, so the first free one marks the end of those in use.
    if (used.isFree())
      break;
    if (used.gripPoint.isEqualTo(point, Create3DSolidFunction::m_tol)) {
      record = used;
      return true;
    }
  }
  return false;
}

bool Velmora_Generic_Nozzle::getGripAppDataForMoving(pipe_grip_data &record) {
  for (const pipe_grip_data &candidate : msAppData) {
    if (candidate.active) {
      record = candidate;
      return true;
    }
  }
  return false;
}

void Velmora_Generic_Nozzle::addGripPointForNozzle(AcDbGripDataPtrArray &grips,
                                                   const AcGePoint3d &gripPoint,
                                                   const AcGeVector3d &direction, const int &type,
                                                   const AcGePoint3d &basePoint,
                                                   const bool &withGlyph) const {
  auto record = currentAppData();
  if (record == msAppData.end()) {
    msAppData.emplace_back();
    // Appending may move the vector's storage and invalidates the old end(), so the iterator is
    // taken anew.
    record = msAppData.end() - 1;
  }
  auto *grip = new AcDbGripData();
  grip->setGripPoint(gripPoint);
  grip->setHotGripFunc(&Velmora_Generic_Nozzle::hotGripfunc);
  if (withGlyph)
    grip->setWorldDraw(&Velmora_Generic_Nozzle::gripWorldDraw);
  record->entity = objectId();
  record->type = type;
  record->direction = direction;
  // The base point is the nozzle end that the grip acts on, and the grip point is where it is
  // shown. They differ for the arrow, which stands off the face.
  record->basePoint = basePoint;
  record->gripPoint = gripPoint;
  grips.append(grip);
}

// ---- the host's grip calls -----------------------------------------------------

Acad::ErrorStatus Velmora_Generic_Nozzle::subGetGripPoints(AcDbGripDataPtrArray &grips,
                                                           const double, const int,
                                                           const AcGeVector3d &viewDirection,
                                                           const int) const {
  assertReadEnabled();
  putAppData();
  addGripPointForNozzle(grips, m.startPoint, viewDirection, kButtweldGrip, m.startPoint, false);
  addGripPointForNozzle(grips, m.endPoint, viewDirection, kFaceGrip, m.endPoint, false);
  if (m.neighborId.isNull() && !m.removeXdata) {
    const AcGeVector3d out = axis();
    // The arrow is offered only without a neighbour and with removeXdata off. It stands off the
    // face by a fifth of the scaled size: size 100 at scale 1 puts it 20 along the axis.
    addGripPointForNozzle(grips, m.endPoint + out * (0.2 * m.nozzleSize * sizeScale()), out,
                          kArrowGrip, m.endPoint, true);
  }
  nozzleGripsShown = true;
  return Acad::eOk;
}

bool Velmora_Generic_Nozzle::gripWorldDraw(AcDbGripData *grip, AcGiWorldDraw *draw,
                                           const AcDbObjectId &, AcDbGripOperations::DrawType,
                                           AcGePoint3d *, double gripSize) {
  // When no record matches the grip's point nothing is drawn, and the answer is still true.
  pipe_grip_data record;
  if (grip != nullptr && draw != nullptr &&
      getGripAppDataForGripWorldDraw(grip->gripPoint(), record))
    Create3DSolidFunction::createArrowAtPoint(grip->gripPoint(), record.direction.perpVector(),
                                              record.direction, gripSize, draw);
  return true;
}

AcDbGripOperations::ReturnValue Velmora_Generic_Nozzle::hotGripfunc(AcDbGripData *grip,
                                                                    const AcDbObjectId &, int) {
  ActiveGripfunc(grip, nozzleGripsShown);
  return AcDbGripOperations::eOk;
}

// Activates the first record at the grip's point and reports its connection and action: 0 and 0
// for the buttweld end, 1 and 0 for the face, 1 and stretch for the arrow. Where grips coincide
// within the tolerance, the one added earlier wins, so an end goes before its nozzle's arrow.
void Velmora_Generic_Nozzle::ActiveGripfunc(AcDbGripData *grip, bool &gripsShown) {
  if (grip == nullptr)
    return;
  const pipe_grip_data *hot = nullptr;
  int connection = 0;
  int action = 0;
  for (pipe_grip_data &record : msAppData) {
    if (!record.gripPoint.isEqualTo(grip->gripPoint(), Create3DSolidFunction::m_tol))
      continue;
    record.active = true;
    if (record.type == kArrowGrip) {
      connection = 1;
      action = PipeGrip::kStretch;
    } else if (record.type == kFaceGrip) {
      connection = 1;
    } else if (record.type != kButtweldGrip) {
      continue;
    }
    hot = &record;
    break;
  }
  if (hot == nullptr)
    return;
  // The hot record points into the shared list, so what is needed from it is copied into the
  // report before the notification goes out.
  PIPE_GRIP_INFOR &report = velmora::gripMoveRecord();
  report.flag = 1;
  report.entity = hot->entity;
  report.componentGroup = kNozzleGroup;
  report.point = hot->basePoint;
  // The caller passes nozzleGripsShown by reference, so this is what stops a following
  // subMoveGripPointsAt from reporting the same grip again.
  gripsShown = false;
  velmora::notifyMoveGripPointCommand(report.entity, kNozzleGroup, connection, action,
                                      report.point.asVector(), 1);
}

// The drag offset is unused: the report names the entity, connection and action, and the nozzle's
// points stay where they are.
Acad::ErrorStatus Velmora_Generic_Nozzle::subMoveGripPointsAt(const AcDbVoidPtrArray &appData,
                                                              const AcGeVector3d &, const int) {
  assertWriteEnabled();
  if (appData.isEmpty() || !nozzleGripsShown)
    return Acad::eOk;
  PIPE_GRIP_INFOR &report = velmora::gripMoveRecord();
  report.flag = 1;
  // Set to null before the lookup, so that a return without an active record leaves no entity from
  // an earlier drag in the shared report.
  report.entity = AcDbObjectId::kNull;
  pipe_grip_data record;
  if (!getGripAppDataForMoving(record) || record.entity.isNull())
    return Acad::eOk;
  report.entity = record.entity;
  report.componentGroup = kNozzleGroup;
  report.point = m.endPoint;
  if (record.type == kArrowGrip) {
    report.gripAction = PipeGrip::kStretch;
    report.connectionIndex = 1;
  } else if (record.type == kButtweldGrip || record.type == kFaceGrip) {
    report.gripAction = 0;
    report.connectionIndex = record.type == kButtweldGrip ? 0 : 1;
  }
  nozzleGripsShown = false;
  velmora::notifyMoveGripPointCommand(report.entity, kNozzleGroup, report.connectionIndex,
                                      report.gripAction, report.point.asVector(), report.flag);
  return Acad::eOk;
}

void Velmora_Generic_Nozzle::subGripStatus(const AcDb::GripStat status) {
  if (status == AcDb::kGripsDone || status == AcDb::kDimDataToBeDeleted)
    deleteAppData();
}
