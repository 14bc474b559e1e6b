// The parts of a pipe-support assembly.
#include "entity/ComponentBlockTools.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "data/SupportQueries.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbGroup.h"
#include "toolkit/BlockTools.h"
#include "toolkit/OpenedObject.h"

#include <set>

namespace {

// An id that does not open as a group, a null one included, gives an empty list, which callers
// read as "no group".
AcArray<AcDbObjectId> groupMembers(const AcDbObjectId &groupId) {
  AcArray<AcDbObjectId> ids;
  velmora::OpenedObject<AcDbGroup> group(groupId);
  if (group)
    group->allEntityIds(ids);
  return ids;
}

// Runs check on the support data of the id when it opens as a pipe support.
template <class Check> bool supportAnswers(const AcDbObjectId &id, Check &&check) {
  // The component stays open while check runs, so check must copy out what it needs and not keep
  // the reference.
  velmora::OpenedObject<Velmora_Plant_Component> component(id);
  if (!component)
    return false;
  const PipingCompData *data = component->getComDataForRead();
  const velmora::SupportQueries *support = data != nullptr ? data->supportQueries() : nullptr;
  return support != nullptr && check(*support);
}

} // namespace

bool ComponentBlockTools::getPipeSupport2016FromGroup(const AcDbObjectId &group,
                                                      AcArray<AcDbObjectId> &members,
                                                      AcDbObjectId &assemblyPoint) {
  members.removeAll();
  assemblyPoint = AcDbObjectId::kNull;
  if (group.isNull())
    return false;
  const AcArray<AcDbObjectId> ids = groupMembers(group);
  // The search stops at the first assembly point, and only the group's direct members are looked
  // at, not those of nested groups.
  for (int i = 0; i < ids.length() && assemblyPoint.isNull(); ++i)
    if (supportAnswers(ids[i],
                       [](const velmora::SupportQueries &s) { return s.IsAssemblyComponentPoint(); }))
      assemblyPoint = ids[i];
  if (assemblyPoint.isNull())
    return false;

  // The group's ids are a queue; a member that belongs first to another
  // group brings that group's members in, and those leave the queue.
  bool found = false;
  // Two sets are needed: listed keeps members free of duplicates, while takenOut marks ids that
  // need no further visit. For a group P, A, B, C with point P, where A belongs first to a group
  // of A and B and C to none, visiting A lists A and B, B is then skipped, and C is listed by
  // itself.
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
    const AcArray<AcDbObjectId> own = groupMembers(BlockTools::getAcadGroupIdFromEntity(x));
    if (own.isEmpty()) {
      list(x);
      found = true;
      continue;
    }
    for (int j = 0; j < own.length(); ++j) {
      // The point is never listed as a member, even when a nested group holds it.
      if (own[j] != assemblyPoint) {
        found = true;
        list(own[j]);
      }
      takenOut.insert(own[j]);
    }
  }
  return found;
}

void ComponentBlockTools::GetFirstPartInPSA(const AcDbObjectId &support, AcDbObjectId &part) {
  part = AcDbObjectId::kNull;
  AcArray<AcDbObjectId> members;
  AcDbObjectId assemblyPoint;
  // The returned flag is not needed: a null assembly point or an empty member list leaves the part
  // null.
  getPipeSupport2016FromGroup(BlockTools::getGroupIdHasAssemblyPoint(support), members,
                              assemblyPoint);
  if (assemblyPoint.isNull())
    return;
  for (int i = 0; i < members.length(); ++i) {
    // Members brought in from other groups may answer to another assembly point, so each is asked
    // for its own.
    if (supportAnswers(members[i], [&](const velmora::SupportQueries &s) {
          return s.GetPointIdOfAssembly() == assemblyPoint;
        })) {
      part = members[i];
      return;
    }
  }
}
