#include "platform/db/AcDbGroup.h"

#include "platform/db/AcDbDictionary.h"
#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/DatabaseInternals.h"
#include "platform/rx/AcutStrings.h"

#include <algorithm>
#include <set>

VELMORA_RX_DEFINE_MEMBERS(AcDbGroup, AcDbObject, 0);

namespace {
constexpr Adesk::Int32 kMaxMembers = 1 << 26;
}

AcDbGroup::AcDbGroup() = default;

AcDbGroup::AcDbGroup(const ACHAR *description, bool selectable)
    : mDescription(description != nullptr ? description : L""), mSelectable(selectable) {}

AcDbGroup::~AcDbGroup() = default;

const ACHAR *AcDbGroup::name() const {
  assertReadEnabled();
  mName.clear();
  AcDbObjectId owner = ownerId();
  if (owner.isResident()) {
    auto *dictionary = AcDbDictionary::cast(owner.stub()->object);
    ACHAR *key = nullptr;
    if (dictionary != nullptr) {
      velmora::detail::ObjectAccess::Filing reading(dictionary, false);
      if (dictionary->nameAt(objectId(), key) == Acad::eOk)
        mName = key;
    }
    acutDelString(key);
  }
  return mName.c_str();
}

Acad::ErrorStatus AcDbGroup::getName(ACHAR *&name) const { return acutNewString(this->name(), name); }

const ACHAR *AcDbGroup::description() const {
  assertReadEnabled();
  return mDescription.c_str();
}

Acad::ErrorStatus AcDbGroup::setDescription(const ACHAR *description) {
  assertWriteEnabled();
  mDescription = description != nullptr ? description : L"";
  return Acad::eOk;
}

bool AcDbGroup::isSelectable() const {
  assertReadEnabled();
  return mSelectable;
}

Acad::ErrorStatus AcDbGroup::setSelectable(bool selectable) {
  assertWriteEnabled();
  mSelectable = selectable;
  return Acad::eOk;
}

// The member learns of the group without being opened, so appending works
// while the caller still holds the entity open.
Acad::ErrorStatus AcDbGroup::append(AcDbObjectId id) {
  if (id.isNull())
    return Acad::eNullObjectId;
  if (!id.isValid())
    return Acad::eWasErased;
  if (AcDbEntity::cast(id.stub()->object) == nullptr)
    return Acad::eNotThatKindOfClass;
  if (database() != nullptr && id.database() != database())
    return Acad::eInvalidInput;
  if (std::find(mEntities.begin(), mEntities.end(), id) != mEntities.end())
    return Acad::eDuplicateKey;
  assertWriteEnabled();
  mEntities.push_back(id);
  if (isDatabaseResident())
    velmora::detail::ObjectAccess::addReactor(id.stub()->object, objectId());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::append(const AcDbObjectIdArray &ids) {
  for (const AcDbObjectId &id : ids) {
    Acad::ErrorStatus es = append(id);
    if (es != Acad::eOk)
      return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::remove(AcDbObjectId id) {
  auto it = std::find(mEntities.begin(), mEntities.end(), id);
  if (it == mEntities.end())
    return Acad::eKeyNotFound;
  assertWriteEnabled();
  mEntities.erase(it);
  if (id.isResident() && isDatabaseResident())
    velmora::detail::ObjectAccess::removeReactor(id.stub()->object, objectId());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::clear() {
  assertWriteEnabled();
  for (const AcDbObjectId &id : mEntities)
    if (id.isResident() && isDatabaseResident())
      velmora::detail::ObjectAccess::removeReactor(id.stub()->object, objectId());
  mEntities.clear();
  return Acad::eOk;
}

bool AcDbGroup::has(const AcDbObject *object) const {
  assertReadEnabled();
  return object != nullptr && object->isDatabaseResident() &&
         std::find(mEntities.begin(), mEntities.end(), object->objectId()) != mEntities.end();
}

Adesk::UInt32 AcDbGroup::allEntityIds(AcDbObjectIdArray &ids) const {
  assertReadEnabled();
  ids.removeAll();
  for (const AcDbObjectId &id : mEntities)
    if (id.isValid())
      ids.append(id);
  return static_cast<Adesk::UInt32>(ids.length());
}

Adesk::UInt32 AcDbGroup::numEntities() const {
  AcDbObjectIdArray ids;
  return allEntityIds(ids);
}

Acad::ErrorStatus AcDbGroup::dwgOutFields(AcDbDwgFiler *filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writeString(mDescription.c_str());
  filer->writeBool(mSelectable);
  velmora::detail::writeFiledIds(filer, mEntities, velmora::detail::FiledIdRole::kHardPointer);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbGroup::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  std::wstring description;
  bool selectable = true;
  Adesk::Int32 n = 0;
  filer->readString(description);
  filer->readBool(&selectable);
  filer->readInt32(&n);
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  if (n < 0 || n > kMaxMembers) {
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return Acad::eMakeMeProxy;
  }
  // Repeats dropped through a set, so that a large group reads in n log n.
  std::vector<AcDbObjectId> entities;
  std::set<AcDbObjectId> seen;
  for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbHardPointerId id;
    if (filer->readHardPointerId(&id) == Acad::eOk && !id.isNull() && seen.insert(id).second)
      entities.push_back(id);
  }
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  mDescription = description;
  mSelectable = selectable;
  mEntities = std::move(entities);
  return Acad::eOk;
}
