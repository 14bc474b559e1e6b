/*
 * Keeps a sorted list of names paired with object ids and files it through a DWG filer. Lookup,
 * insertion and reading share one rule: entries stay in order of their case-folded name, with no
 * two folding alike, because the lookup is a binary search. Entries whose id is no longer valid
 * may linger in the list; the lookups and the iterator pass over them. Adding an object also
 * settles its owner and, if needed, puts it in the dictionary's database, so the dictionary must
 * be in a database first.
 */
#include "platform/db/AcDbDictionary.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/AcDbGroup.h"
#include "platform/db/DatabaseInternals.h"
#include "platform/rx/AcutStrings.h"

#include <algorithm>

VELMORA_RX_DEFINE_MEMBERS(AcDbDictionary, AcDbObject, 0);

namespace {
// Upper bound on the entry count accepted from a filer, 16777216; dwgInFields refuses a larger or
// negative count before reading any entry.
constexpr Adesk::Int32 kMaxEntries = 1 << 24;

// Folds only a to z, so "Style1" and "STYLE1" are one key while accented letters keep their case.
// The order of mEntries depends on this result.
std::wstring keyOf(const std::wstring &name) {
  std::wstring key = name;
  for (wchar_t &c : key)
    if (c >= L'a' && c <= L'z')
      c = static_cast<wchar_t>(c - L'a' + L'A');
  return key;
}

bool lessByKey(const std::pair<std::wstring, AcDbObjectId> &entry, const std::wstring &key) {
  return keyOf(entry.first) < key;
}
} // namespace

AcDbDictionary::AcDbDictionary() = default;
AcDbDictionary::~AcDbDictionary() = default;

// Returns the end iterator for a null or missing name. A hit may still carry an invalid id, which
// callers check themselves.
std::vector<AcDbDictionary::Entry>::const_iterator AcDbDictionary::find(const ACHAR *name) const {
  if (name == nullptr)
    return mEntries.end();
  std::wstring key = keyOf(name);
  auto it = std::lower_bound(mEntries.begin(), mEntries.end(), key, lessByKey);
  if (it != mEntries.end() && keyOf(it->first) == key)
    return it;
  return mEntries.end();
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR *name, AcDbObjectId &id) const {
  assertReadEnabled();
  id = AcDbObjectId::kNull;
  auto it = find(name);
  if (it == mEntries.end() || !it->second.isValid())
    return Acad::eKeyNotFound;
  id = it->second;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR *name, AcDbObject *&object, AcDb::OpenMode mode) const {
  object = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getAt(name, id);
  return es != Acad::eOk ? es : acdbOpenAcDbObject(object, id, mode);
}

// Scans linearly because the list is ordered by name, not id. On success the caller receives a
// newly allocated string.
Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, ACHAR *&name) const {
  assertReadEnabled();
  name = nullptr;
  for (const Entry &entry : mEntries)
    if (entry.second == id)
      return acutNewString(entry.first.c_str(), name);
  return Acad::eKeyNotFound;
}

bool AcDbDictionary::has(const ACHAR *name) const {
  AcDbObjectId id;
  return getAt(name, id) == Acad::eOk;
}

bool AcDbDictionary::has(AcDbObjectId id) const {
  assertReadEnabled();
  for (const Entry &entry : mEntries)
    if (entry.second == id && id.isValid())
      return true;
  return false;
}

Adesk::UInt32 AcDbDictionary::numEntries() const {
  assertReadEnabled();
  Adesk::UInt32 n = 0;
  for (const Entry &entry : mEntries)
    if (entry.second.isValid())
      ++n;
  return n;
}

Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR *name, AcDbObject *object, AcDbObjectId &id) {
  id = AcDbObjectId::kNull;
  if (name == nullptr || name[0] == 0)
    return Acad::eInvalidInput;
  if (object == nullptr)
    return Acad::eNullEntityPointer;
  AcDbDatabase *db = database();
  if (db == nullptr)
    return Acad::eNotInDatabase;
  if (object->isDatabaseResident() && object->database() != db)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  auto existing = find(name);
  if (existing != mEntries.end()) {
    // Copied before the erase below invalidates the iterator. Setting the same object again
    // changes nothing, so the stored spelling of the name stays too.
    AcDbObjectId old = existing->second;
    if (old == object->objectId() && !old.isNull()) {
      id = old;
      return Acad::eOk;
    }
    mEntries.erase(mEntries.begin() + (existing - mEntries.begin()));
    // A replaced object is marked erased, unlike one taken out by remove, which only loses its
    // owner.
    if (old.isResident() && !old.isErased())
      velmora::detail::ObjectAccess::setErased(old.stub()->object, true);
  }
  if (object->isDatabaseResident()) {
    id = object->objectId();
    velmora::detail::ObjectAccess::setOwner(object, objectId());
  } else {
    id = velmora::detail::DatabaseAccess::add(db, object, objectId());
    // Members appended before the group had a database learn of it now.
    if (auto *group = AcDbGroup::cast(object)) {
      AcDbObjectIdArray members;
      group->allEntityIds(members);
      for (const AcDbObjectId &member : members)
        velmora::detail::ObjectAccess::addReactor(member.stub()->object, id);
    }
  }
  std::wstring key = keyOf(name);
  // Searched afresh, since a replacement has shifted the list. With "Alpha" and "GAMMA" present,
  // "beta" folds to "BETA" and goes in at index 1, keeping its own spelling.
  auto at = std::lower_bound(mEntries.begin(), mEntries.end(), key, lessByKey);
  mEntries.insert(at, Entry(name, id));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const ACHAR *name) {
  AcDbObjectId id;
  return remove(name, id);
}

// The object itself stays in the database, ownerless, as the host leaves it.
Acad::ErrorStatus AcDbDictionary::remove(const ACHAR *name, AcDbObjectId &removedId) {
  removedId = AcDbObjectId::kNull;
  auto it = find(name);
  if (it == mEntries.end())
    return Acad::eKeyNotFound;
  // Comes after the lookup, so a missing name returns eKeyNotFound without needing write access.
  assertWriteEnabled();
  removedId = it->second;
  if (removedId.isResident())
    velmora::detail::ObjectAccess::setOwner(removedId.stub()->object, AcDbObjectId::kNull);
  mEntries.erase(mEntries.begin() + (it - mEntries.begin()));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId id) {
  for (const Entry &entry : mEntries)
    if (entry.second == id) {
      // Copied because the call erases the entry that holds it. Returning at once also keeps the
      // loop off invalidated iterators; an object under two names loses only the first in key
      // order.
      std::wstring name = entry.first;
      return remove(name.c_str());
    }
  return Acad::eKeyNotFound;
}

// The iterator gets its own copy of the valid entries, so later changes to the dictionary don't
// show in it. The caller owns it.
AcDbDictionaryIterator *AcDbDictionary::newIterator() const {
  assertReadEnabled();
  std::vector<Entry> live;
  for (const Entry &entry : mEntries)
    if (entry.second.isValid())
      live.push_back(entry);
  return new AcDbDictionaryIterator(std::move(live));
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler *filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  // The count must use the same test as the writing loop, as the reader takes exactly that many
  // name and id pairs.
  Adesk::Int32 n = 0;
  for (const Entry &entry : mEntries)
    if (velmora::detail::isFiledReference(filer, entry.second))
      ++n;
  filer->writeInt32(n);
  for (const Entry &entry : mEntries) {
    if (!velmora::detail::isFiledReference(filer, entry.second))
      continue;
    filer->writeString(entry.first.c_str());
    filer->writeHardOwnershipId(entry.second);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  Adesk::Int32 n = 0;
  if (filer->readInt32(&n) != Acad::eOk)
    return filer->filerStatus();
  if (n < 0 || n > kMaxEntries) {
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return Acad::eMakeMeProxy;
  }
  // Filled apart from mEntries, so a failed read leaves the present entries as they were.
  std::vector<Entry> entries;
  for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    std::wstring name;
    AcDbHardOwnershipId id;
    // Both values are read even for an entry that is then dropped, to keep the filer in step with
    // the next one.
    filer->readString(name);
    filer->readHardOwnershipId(&id);
    if (filer->filerStatus() == Acad::eOk && !name.empty() && !id.isNull())
      entries.emplace_back(name, id);
  }
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  // Restores the order find needs, whatever order was filed, and brings equal keys together: "Abc"
  // and "ABC" become neighbours, and the loop below refuses the data.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry &a, const Entry &b) { return keyOf(a.first) < keyOf(b.first); });
  for (size_t i = 1; i < entries.size(); ++i) {
    if (keyOf(entries[i].first) == keyOf(entries[i - 1].first)) {
      filer->setFilerStatus(Acad::eMakeMeProxy);
      return Acad::eMakeMeProxy;
    }
  }
  mEntries = std::move(entries);
  return Acad::eOk;
}

// ---- iterator

AcDbDictionaryIterator::AcDbDictionaryIterator(std::vector<std::pair<std::wstring, AcDbObjectId>> entries)
    : mEntries(std::move(entries)) {}

// The pointer refers to the iterator's own entry, so it must not be used after the iterator is
// deleted.
const ACHAR *AcDbDictionaryIterator::name() const { return done() ? nullptr : mEntries[mIndex].first.c_str(); }

AcDbObjectId AcDbDictionaryIterator::objectId() const {
  return done() ? AcDbObjectId::kNull : mEntries[mIndex].second;
}

Acad::ErrorStatus AcDbDictionaryIterator::getObject(AcDbObject *&object, AcDb::OpenMode mode) const {
  object = nullptr;
  if (done())
    return Acad::eEndOfFile;
  return acdbOpenAcDbObject(object, mEntries[mIndex].second, mode);
}

bool AcDbDictionaryIterator::done() const { return mIndex >= mEntries.size(); }

// With two entries and mIndex at 0, the first call returns true, the second returns false, and
// further calls leave the index at 2.
bool AcDbDictionaryIterator::next() {
  if (!done())
    ++mIndex;
  return !done();
}
