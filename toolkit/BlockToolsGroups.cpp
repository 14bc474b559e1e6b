// Groups; where two lines meet.
#include "toolkit/BlockTools.h"

#include "platform/db/AcDbGroup.h"
#include "platform/db/entities/AcDbLine.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/OpenedObject.h"

#include <cmath>
#include <set>
#include <vector>

bool BlockTools::IsAutoCADGroup(const AcDbObjectId &id) {
  // Opening the object as a group is the test itself, so an id that cannot be opened as one
  // answers false.
  return static_cast<bool>(velmora::OpenedObject<AcDbGroup>(id));
}

AcDbObjectId BlockTools::getAcadGroupIdFromEntity(const AcDbObjectId &id) {
  // The ids are copied out because the reactor list belongs to the open entity. The inner block
  // closes the entity before IsAutoCADGroup opens the candidates in turn.
  std::vector<AcDbObjectId> reactors;
  {
    velmora::OpenedObject<AcDbEntity> object(id);
    if (!object)
      return AcDbObjectId::kNull;
    const AcDbVoidPtrArray *all = object->reactors();
    for (int i = 0; all != nullptr && i < all->length(); ++i)
      if (acdbIsPersistentReactor((*all)[i]))
        reactors.push_back(acdbPersistentReactorObjectId((*all)[i]));
  }
  for (const AcDbObjectId &reactor : reactors)
    if (!reactor.isNull() && IsAutoCADGroup(reactor))
      return reactor;
  return AcDbObjectId::kNull;
}

AcDbObjectId BlockTools::getGroupIdHasAssemblyPoint(const AcDbObjectId &id) {
  return getAcadGroupIdFromEntity(id);
}

bool BlockTools::isIntersect(const AcDbObjectId &first, const AcDbObjectId &second,
                             AcGePoint3d &point, AcGeVector3d &side, AcGeVector3d &reference,
                             AcGeVector3d &branch, int &kind) {
  AcGePoint3d a0, a1, b0, b1;
  AcGePoint3dArray points;
  {
    velmora::OpenedObject<AcDbLine> a(first);
    velmora::OpenedObject<AcDbLine> b(second);
    if (!a || !b)
      return false;
    if (a->intersectWith(b.get(), AcDb::kOnBothOperands, points) != Acad::eOk ||
        points.length() != 1)
      return false;
    a0 = a->startPoint();
    a1 = a->endPoint();
    b0 = b->startPoint();
    b1 = b->endPoint();
  }
  point = points[0];
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  // Measured between the lines' own start-to-end directions. For lines drawn head to tail this is
  // the turn, not the inside angle: a run along X followed by one turned 45 degrees gives 45,
  // though the corner between them measures 135.
  const double angle = (a1 - a0).angleTo(b1 - b0);
  auto isAngle = [angle](double degrees) {
    return std::fabs(angle - degrees * velmora::kPi / 180.0) <= velmora::kCalcEpsilon;
  };
  const bool atStartOfA = point.isEqualTo(a0, tol);
  const bool atEndOfA = atStartOfA || point.isEqualTo(a1, tol);
  const bool atStartOfB = point.isEqualTo(b0, tol);
  const bool atEndOfB = atStartOfB || point.isEqualTo(b1, tol);

  int joint = -1;
  // At a right angle every placement of the point is a joint; the slanted angles count only where
  // both lines end. A 45-degree branch off the middle of the first line leaves joint at -1.
  if (!atEndOfB) {
    if (isAngle(90))
      joint = atEndOfA ? kTeeOnSecond : kCrossing;
  } else if (isAngle(90)) {
    joint = atEndOfA ? kCornerRightAngle : kTeeOnFirst;
  } else if (atEndOfA) {
    if (isAngle(45))
      joint = kCorner45;
    else if (isAngle(11))
      joint = kCorner11;
    else if (isAngle(22))
      joint = kCorner22;
  }

  // reference is read as well as written, so the caller sets it beforehand. It is turned before
  // side is formed from it, and this happens even when the answer is false.
  if (atStartOfA)
    reference = -reference;
  branch = (atStartOfB ? b1 - b0 : b0 - b1).normal();
  side = branch.crossProduct(reference).normal();
  if (joint < 0)
    return false;
  kind = joint;
  return true;
}
