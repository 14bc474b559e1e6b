/*
 * Keeps the component's list of attached objects, where a record joins an object id to a type, a
 * number and a direction. The setters update a matching record in place and append one when none
 * matches, while lookups by id stop at the first match, so list order decides which record
 * answers. Base balls share the list with the other attachments and differ only by their type,
 * which is why some methods test the type and others the id alone. The list getters either trust
 * the records as they stand or keep only those whose object opens as a component. The quorel start
 * point and the stop sign are id and value pairs held in fields of their own.
 */
#include "entity/Velmora_Plant_Component.h"

#include "data/AttachTypes.h"
#include "toolkit/Create3DSolidFunction.h"

#include <algorithm>

namespace {

bool opensAsComponent(const AcDbObjectId &id) {
  Velmora_Plant_Component *component = nullptr;
  // The typed open fails for a null or erased id and for an object of another class, so one call
  // checks both existence and kind.
  if (acdbOpenObject(component, id, AcDb::kForRead) != Acad::eOk)
    return false;
  // Closed at once because only the answer is needed; an object left open for read would block a
  // later open for write.
  component->close();
  return true;
}

} // namespace

void Velmora_Plant_Component::attchOletsToComp(int const &type, AcDbObjectId const &id,
                                               double const &value) {
  assertWriteEnabled();
  for (ComponentAttachedData &record : m_attachments) {
    // Matching is by id alone, so a record of a different type is retyped rather than joined by a
    // second one. The stored direction stays as it was, since this method receives none.
    if (record.attachedId == id) {
      record.attachType = type;
      record.attachValue = value;
      return;
    }
  }
  m_attachments.emplace_back(id, type, value, AcGeVector3d::kZAxis);
}

void Velmora_Plant_Component::setAttachOletId(AcDbObjectId const &id, int const &type,
                                              AcGeVector3d const &direction, double const &value) {
  assertWriteEnabled();
  // A zero vector has no direction to normalise, so the Z axis stands in for it. This holds for
  // updates too: a zero direction replaces the stored one with Z.
  AcGeVector3d stored =
      direction.isZeroLength(Create3DSolidFunction::m_tol) ? AcGeVector3d::kZAxis : direction;
  for (ComponentAttachedData &record : m_attachments) {
    if (record.attachedId == id) {
      record.attachType = type;
      record.attachDirection = stored;
      record.attachValue = value;
      return;
    }
  }
  m_attachments.emplace_back(id, type, value, stored);
}

void Velmora_Plant_Component::setAttachBaseBalls(AcDbObjectId const &id, int const &number) {
  assertWriteEnabled();
  bool found = false;
  for (ComponentAttachedData &record : m_attachments) {
    // Type and id must both match, so an object already attached as something else gets a separate
    // base ball record. The loop runs on after a hit, giving duplicates the same number.
    if (record.attachType == velmora::kAttachBaseBall && record.attachedId == id) {
      record.attachValue = static_cast<double>(number);
      found = true;
    }
  }
  if (!found)
    m_attachments.emplace_back(id, velmora::kAttachBaseBall, static_cast<double>(number),
                               AcGeVector3d::kZAxis);
}

// Appends to both arrays without emptying them, so entries with the same index belong together
// only if the arrays come in with equal lengths.
void Velmora_Plant_Component::getAttachBaseBalls(AcArray<AcDbObjectId> &ids,
                                                 AcArray<int> &numbers) const {
  assertReadEnabled();
  for (const ComponentAttachedData &record : m_attachments) {
    if (record.attachType != velmora::kAttachBaseBall)
      continue;
    ids.append(record.attachedId);
    double value = record.attachValue;
    // Casting a double beyond the int range is undefined, so the limits sit just inside those of a
    // 32-bit int. A value of 7.9 gives 7, while 3.0e9 gives 0, as does NaN, which fails both
    // comparisons.
    numbers.append(value > -2.0e9 && value < 2.0e9 ? static_cast<int>(value) : 0);
  }
}

void Velmora_Plant_Component::removeBaseBall(AcDbObjectId const &id) {
  assertWriteEnabled();
  auto found = std::find_if(
      m_attachments.begin(), m_attachments.end(), [&id](const ComponentAttachedData &record) {
        return record.attachedId == id && record.attachType == velmora::kAttachBaseBall;
      });
  // Erasing at end() is undefined, so an unknown id must leave the list alone.
  if (found != m_attachments.end())
    m_attachments.erase(found);
}

void Velmora_Plant_Component::removeOlet(AcDbObjectId const &id) {
  assertWriteEnabled();
  // Unlike removeBaseBall this ignores the type: the first record with the id goes, and a later
  // one for the same object stays.
  auto found =
      std::find_if(m_attachments.begin(), m_attachments.end(),
                   [&id](const ComponentAttachedData &record) { return record.attachedId == id; });
  if (found != m_attachments.end())
    m_attachments.erase(found);
}

void Velmora_Plant_Component::removeAllOlets() {
  assertWriteEnabled();
  // Base balls go as well, since they live in the same list.
  m_attachments.clear();
}

int Velmora_Plant_Component::getAttachTypeFromId(AcDbObjectId const &id) const {
  assertReadEnabled();
  for (const ComponentAttachedData &record : m_attachments) {
    if (record.attachedId == id)
      return record.attachType;
  }
  return -1;
}

bool Velmora_Plant_Component::isHaveAttachOlet(AcDbObjectId const &id) const {
  assertReadEnabled();
  return std::any_of(
      m_attachments.begin(), m_attachments.end(),
      [&id](const ComponentAttachedData &record) { return record.attachedId == id; });
}

// The outputs are left untouched when the id has no record, so set them beforehand or ask
// isHaveAttachOlet first.
void Velmora_Plant_Component::getOletAttachInfor(AcDbObjectId const &id, int &type, double &value,
                                                 AcGeVector3d &direction) const {
  assertReadEnabled();
  for (const ComponentAttachedData &record : m_attachments) {
    if (record.attachedId == id) {
      type = record.attachType;
      value = record.attachValue;
      direction = record.attachDirection;
      return;
    }
  }
}

int Velmora_Plant_Component::getAttachCount() const {
  assertReadEnabled();
  // Counts records without opening their objects, so the result can be larger than the number of
  // ids getListOletsId returns.
  return static_cast<int>(std::count_if(m_attachments.begin(), m_attachments.end(),
                                        [](const ComponentAttachedData &record) {
                                          return record.attachType != velmora::kAttachBaseBall;
                                        }));
}

void Velmora_Plant_Component::getAllAttachData(std::vector<ComponentAttachedData> &records) const {
  assertReadEnabled();
  // Adds to what the caller already holds, whereas get_vector_attach_data replaces it.
  records.insert(records.end(), m_attachments.begin(), m_attachments.end());
}

void Velmora_Plant_Component::get_vector_attach_data(
    std::vector<ComponentAttachedData> &records) const {
  records = m_attachments;
}

void Velmora_Plant_Component::setAttachData(const std::vector<ComponentAttachedData> &records) {
  assertWriteEnabled();
  m_attachments = records;
  for (ComponentAttachedData &record : m_attachments) {
    // The record stays in the list with a null id, so its position, type and value survive. It
    // still counts in getAttachCount but drops out of the lists that open the object.
    if (record.attachedId.isNull() || record.attachedId.isErased())
      record.attachedId = AcDbObjectId::kNull;
  }
}

void Velmora_Plant_Component::set_vector_attach_data(
    const std::vector<ComponentAttachedData> &records) {
  // Ids are taken over unchanged here; setAttachData is the variant that nulls the erased ones.
  m_attachments = records;
}

void Velmora_Plant_Component::getListAttach(AcArray<AcDbObjectId> &ids, AcArray<int> &types,
                                            AcArray<double> &values,
                                            std::vector<AcGeVector3d> &directions) const {
  assertReadEnabled();
  ids.removeAll();
  types.removeAll();
  values.removeAll();
  for (const ComponentAttachedData &record : m_attachments) {
    // Tested before anything is appended, so a skipped record adds to none of the outputs and
    // leaves no gap.
    if (!opensAsComponent(record.attachedId))
      continue;
    ids.append(record.attachedId);
    types.append(record.attachType);
    values.append(record.attachValue);
    directions.push_back(record.attachDirection);
  }
}

void Velmora_Plant_Component::getListAttachComp(AcArray<AcDbObjectId> &ids,
                                                AcArray<int> &types) const {
  assertReadEnabled();
  ids.removeAll();
  types.removeAll();
  for (const ComponentAttachedData &record : m_attachments) {
    if (!opensAsComponent(record.attachedId))
      continue;
    ids.append(record.attachedId);
    types.append(record.attachType);
  }
}

void Velmora_Plant_Component::getListAttachCompIncludedPipeSupportAssembly(
    AcArray<AcDbObjectId> &ids, AcArray<int> &types) const {
  assertReadEnabled();
  ids.removeAll();
  types.removeAll();
  for (const ComponentAttachedData &record : m_attachments) {
    // Only the type decides here and no object is opened, so ids that getListAttachComp drops,
    // such as null ones or objects of other classes, are returned too.
    if (record.attachType == velmora::kAttachBaseBall)
      continue;
    ids.append(record.attachedId);
    types.append(record.attachType);
  }
}

void Velmora_Plant_Component::getListOletsId(AcArray<AcDbObjectId> &ids) const {
  assertReadEnabled();
  ids.removeAll();
  for (const ComponentAttachedData &record : m_attachments) {
    // The type is compared first, which saves opening the base balls' objects.
    if (record.attachType != velmora::kAttachBaseBall && opensAsComponent(record.attachedId))
      ids.append(record.attachedId);
  }
}

void Velmora_Plant_Component::getAttachQuorelStartPoint(AcDbObjectId &id, int &value) const {
  assertReadEnabled();
  id = m_quorelStartPointId;
  value = m_quorelStartPointValue;
}

void Velmora_Plant_Component::setAttachQuorelStartPoint(AcDbObjectId const &id, int const &value) {
  assertWriteEnabled();
  // Held outside m_attachments, so removeAllOlets does not reset it; passing a null id here does.
  m_quorelStartPointId = id;
  m_quorelStartPointValue = value;
}

void Velmora_Plant_Component::getAttachStopSign(AcDbObjectId &id, int &value) const {
  assertReadEnabled();
  id = m_stopSignId;
  value = m_stopSignValue;
}

void Velmora_Plant_Component::setAttachStopSign(AcDbObjectId const &id, int const &value) {
  assertWriteEnabled();
  m_stopSignId = id;
  m_stopSignValue = value;
}
