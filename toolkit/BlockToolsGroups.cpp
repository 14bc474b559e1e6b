// Groups and the parts of a pipe-support assembly; where two lines meet; the
// zero-length pipe.
#include "toolkit/BlockTools.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbGroup.h"
#include "platform/db/entities/AcDbLine.h"
#include "supports/PipeSupportComponent.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/OpenedObject.h"

#include <cmath>
#include <set>
#include <vector>

namespace {

// A plain pipe is a pipe of this program code.
constexpr int kPlainPipeProgramCode = 1;

AcArray<AcDbObjectId> groupMembers(const AcDbObjectId &groupId) {
  AcArray<AcDbObjectId> ids;
  velmora::OpenedObject<AcDbGroup> group(groupId);
  if (group)
    group->allEntityIds(ids);
  return ids;
}

// Runs check on the support data of the id when it opens as a pipe support.
template <class Check> bool supportAnswers(const AcDbObjectId &id, Check &&check) {
  velmora::OpenedObject<Velmora_Plant_Component> component(id);
  if (!component || component->getCompGroup() != velmora::kGroupPipeSupports)
    return false;
  const auto *support = dynamic_cast<const PipeSupportComponent *>(component->getComDataForRead());
  return support != nullptr && check(*support);
}

} // namespace

bool BlockTools::IsAutoCADGroup(const AcDbObjectId &id) {
  return static_cast<bool>(velmora::OpenedObject<AcDbGroup>(id));
}

AcDbObjectId BlockTools::getAcadGroupIdFromEntity(const AcDbObjectId &id) {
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

bool BlockTools::getPipeSupport2016FromGroup(const AcDbObjectId &group,
                                             AcArray<AcDbObjectId> &members,
                                             AcDbObjectId &assemblyPoint) {
  members.removeAll();
  assemblyPoint = AcDbObjectId::kNull;
  if (group.isNull())
    return false;
  const AcArray<AcDbObjectId> ids = groupMembers(group);
  for (int i = 0; i < ids.length() && assemblyPoint.isNull(); ++i)
    if (supportAnswers(ids[i],
                       [](const PipeSupportComponent &s) { return s.IsAssemblyComponentPoint(); }))
      assemblyPoint = ids[i];
  if (assemblyPoint.isNull())
    return false;

  // The group's ids are a queue; a member that belongs first to another
  // group brings that group's members in, and those leave the queue.
  bool found = false;
  std::set<AcDbObjectId> listed;
  std::set<AcDbObjectId> takenOut;
  auto list = [&](const AcDbObjectId &id) {
    if (listed.insert(id).second)
      members.append(id);
  };
  for (int i = 0; i < ids.length(); ++i) {
    const AcDbObjectId x = ids[i];
    if (!takenOut.insert(x).second || x == assemblyPoint)
      continue;
    const AcArray<AcDbObjectId> own = groupMembers(getAcadGroupIdFromEntity(x));
    if (own.isEmpty()) {
      list(x);
      found = true;
      continue;
    }
    for (int j = 0; j < own.length(); ++j) {
      if (own[j] != assemblyPoint) {
        found = true;
        list(own[j]);
      }
      takenOut.insert(own[j]);
    }
  }
  return found;
}

void BlockTools::GetFirstPartInPSA(const AcDbObjectId &support, AcDbObjectId &part) {
  part = AcDbObjectId::kNull;
  AcArray<AcDbObjectId> members;
  AcDbObjectId assemblyPoint;
  getPipeSupport2016FromGroup(getGroupIdHasAssemblyPoint(support), members, assemblyPoint);
  if (assemblyPoint.isNull())
    return;
  for (int i = 0; i < members.length(); ++i) {
    if (supportAnswers(members[i], [&](const PipeSupportComponent &s) {
          return s.GetPointIdOfAssembly() == assemblyPoint;
        })) {
      part = members[i];
      return;
    }
  }
}

bool BlockTools::isZeroPipe(const AcDbObjectId &id) {
  velmora::OpenedObject<Velmora_Plant_Component> pipe(id);
  if (!pipe || pipe->getProgramCode() != kPlainPipeProgramCode)
    return false;
  const int farEnd = pipe->getNeighborPosAtConnection(0) == 0 ? 1 : 0;
  return std::fabs(pipe->getMainLen()) < 2.0 * velmora::kCalcEpsilon &&
         pipe->getNeighborIdAtConnection(farEnd).isNull();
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
  const double angle = (a1 - a0).angleTo(b1 - b0);
  auto isAngle = [angle](double degrees) {
    return std::fabs(angle - degrees * velmora::kPi / 180.0) <= velmora::kCalcEpsilon;
  };
  const bool atStartOfA = point.isEqualTo(a0, tol);
  const bool atEndOfA = atStartOfA || point.isEqualTo(a1, tol);
  const bool atStartOfB = point.isEqualTo(b0, tol);
  const bool atEndOfB = atStartOfB || point.isEqualTo(b1, tol);

  int joint = -1;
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

  if (atStartOfA)
    reference = -reference;
  branch = (atStartOfB ? b1 - b0 : b0 - b1).normal();
  side = branch.crossProduct(reference).normal();
  if (joint < 0)
    return false;
  kind = joint;
  return true;
}
