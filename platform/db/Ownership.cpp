#include "platform/db/Ownership.h"

#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbDictionary.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/AcDbProxyEntity.h"
#include "platform/db/AcDbProxyObject.h"
#include "platform/db/AcDbSymbolTable.h"
#include "platform/db/DatabaseInternals.h"
#include "platform/mfc/Utf8.h"
#include "platform/rx/AcRxClass.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace velmora::detail {

namespace {

// The scratch marks of an object's slot.
enum Mark : std::uint16_t {
  kListedByOwner = 1, // its owner keeps a list and lists it
  kSeen = 2,          // met once already in the list being repaired
  kStateShift = 2,    // then the state of the walk up its owners
  kStateMask = 7 << kStateShift,
  kKindKnown = 1 << 5, // then the kind of list it keeps, once asked
  kKindShift = 6,
  kKindMask = 3 << kKindShift,
  kRoot = 1 << 8, // a table or the named object dictionary
};

std::uint16_t &marksOf(const AcDbObject *object) {
  return ObjectAccess::stub(object)->ownershipMarks;
}

} // namespace

// The lists of the owners that keep one.
struct OwnedLists {
  enum class Kind { kNone, kTable, kBlock, kDictionary };

  // Asked of every object more than once in a check, so kept in its marks
  // (which every check clears first) after the first time.
  static Kind kindOf(const AcDbObject *object) { return kindAt(ObjectAccess::stub(object)); }
  // The same through the object's slot, which a pass over ids reaches
  // without the object.
  static Kind kindAt(ObjectStub *slot) {
    std::uint16_t &marks = slot->ownershipMarks;
    if ((marks & kKindKnown) != 0)
      return static_cast<Kind>((marks & kKindMask) >> kKindShift);
    const Kind kind = classify(slot->object);
    marks = static_cast<std::uint16_t>((marks & ~kKindMask) | kKindKnown |
                                       (static_cast<unsigned>(kind) << kKindShift));
    return kind;
  }

  static Kind classify(const AcDbObject *object) {
    if (AcDbSymbolTable::cast(object) != nullptr)
      return Kind::kTable;
    if (AcDbBlockTableRecord::cast(object) != nullptr)
      return Kind::kBlock;
    if (AcDbDictionary::cast(object) != nullptr)
      return Kind::kDictionary;
    return Kind::kNone;
  }

  // The owner's list as it holds it, or (a dictionary's) gathered into
  // scratch.
  static const std::vector<AcDbObjectId> &ids(const AcDbObject *owner,
                                              std::vector<AcDbObjectId> &scratch) {
    scratch.clear();
    switch (kindOf(owner)) {
    case Kind::kTable:
      return static_cast<const AcDbSymbolTable *>(owner)->mRecords;
    case Kind::kBlock:
      return static_cast<const AcDbBlockTableRecord *>(owner)->mEntities;
    case Kind::kDictionary:
      for (const auto &entry : static_cast<const AcDbDictionary *>(owner)->mEntries)
        scratch.push_back(entry.second);
      break;
    case Kind::kNone:
      break;
    }
    return scratch;
  }

  // Keeps the entries whose flag is set, in their order.
  static void keep(AcDbObject *owner, const std::vector<bool> &kept) {
    auto filter = [&kept](auto &entries) {
      size_t to = 0;
      for (size_t from = 0; from < entries.size(); ++from)
        if (kept[from])
          entries[to++] = entries[from];
      entries.resize(to);
    };
    switch (kindOf(owner)) {
    case Kind::kTable:
      filter(static_cast<AcDbSymbolTable *>(owner)->mRecords);
      break;
    case Kind::kBlock:
      filter(static_cast<AcDbBlockTableRecord *>(owner)->mEntities);
      break;
    case Kind::kDictionary:
      filter(static_cast<AcDbDictionary *>(owner)->mEntries);
      break;
    case Kind::kNone:
      break;
    }
  }

  // A table holds records of its kind (or records it could not read), a
  // block entities, a dictionary objects that are not entities.
  static bool accepts(const AcDbObject *owner, const AcDbObject *object) {
    switch (kindOf(owner)) {
    case Kind::kTable:
      return object->isKindOf(static_cast<const AcDbSymbolTable *>(owner)->recordClass()) ||
             AcDbProxyObject::cast(object) != nullptr;
    case Kind::kBlock:
      return AcDbEntity::cast(object) != nullptr;
    case Kind::kDictionary:
      return AcDbEntity::cast(object) == nullptr;
    case Kind::kNone:
      break;
    }
    return false;
  }

  // At the end; in a dictionary under a name of its own.
  static void append(AcDbObject *owner, AcDbObject *object) {
    switch (kindOf(owner)) {
    case Kind::kTable:
      static_cast<AcDbSymbolTable *>(owner)->mRecords.push_back(object->objectId());
      break;
    case Kind::kBlock:
      static_cast<AcDbBlockTableRecord *>(owner)->mEntities.push_back(object->objectId());
      break;
    case Kind::kDictionary: {
      auto *dictionary = static_cast<AcDbDictionary *>(owner);
      char text[32];
      std::snprintf(text, sizeof text, "*R%llX",
                    static_cast<unsigned long long>(object->objectId().handle().value()));
      ObjectAccess::Filing writing(dictionary, true);
      std::wstring name = wideFromUtf8(text);
      for (int n = 2; dictionary->has(name.c_str()); ++n)
        name = wideFromUtf8(text) + L"_" + std::to_wstring(n);
      AcDbObjectId id;
      dictionary->setAt(name.c_str(), object, id);
      break;
    }
    case Kind::kNone:
      break;
    }
  }
};

namespace {

using Kind = OwnedLists::Kind;

std::string hexOf(const AcDbObjectId &id) {
  char text[24];
  std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(id.handle().value()));
  return text;
}

// The object of an id of this database, erased or not.
AcDbObject *objectOf(const AcDbObjectId &id, const AcDbDatabase *db) {
  const ObjectStub *stub = id.stub();
  return stub != nullptr && stub->object != nullptr && stub->database == db ? stub->object
                                                                             : nullptr;
}

bool isProxy(const AcDbObject *object) {
  return AcDbProxyObject::cast(object) != nullptr || AcDbProxyEntity::cast(object) != nullptr;
}

// The tables and the named object dictionary, marked as roots in their
// slots (once a check has cleared the marks), so that asking whether an
// object is one costs nothing.
class Roots {
public:
  explicit Roots(const AcDbDatabase *db) {
    std::vector<AcDbObjectId> ids = {db->regAppTableId(), db->namedObjectsDictionaryId()};
    for (int kind = 0; kind < 8; ++kind)
      ids.push_back(db->symbolTableId(kind));
    for (const AcDbObjectId &id : ids)
      if (AcDbObject *object = objectOf(id, db))
        if (std::find(mRoots.begin(), mRoots.end(), object) == mRoots.end()) {
          mRoots.push_back(object);
          marksOf(object) |= kRoot;
        }
  }
  size_t count(const AcDbObject *object) const { return (marksOf(object) & kRoot) != 0 ? 1 : 0; }
  std::vector<const AcDbObject *>::const_iterator begin() const { return mRoots.begin(); }
  std::vector<const AcDbObject *>::const_iterator end() const { return mRoots.end(); }

private:
  std::vector<const AcDbObject *> mRoots;
};

// The drawing's objects in handle order, for one check: their marks
// cleared and the kind of list each keeps noted in them. The kind follows
// from the class, and a drawing holds few classes, mostly one after the
// other: each class is classified once.
std::vector<AcDbObjectId> checkedObjects(const AcDbDatabase *db) {
  std::vector<AcDbObjectId> ids;
  db->getObjectIds(ids);
  std::vector<std::pair<const AcRxClass *, Kind>> kinds;
  const AcRxClass *lastClass = nullptr;
  Kind lastKind = Kind::kNone;
  for (const AcDbObjectId &id : ids) {
    const AcDbObject *object = id.stub()->object;
    const AcRxClass *cls = object->isA();
    if (cls != lastClass) {
      auto known = std::find_if(kinds.begin(), kinds.end(),
                                [cls](const auto &kind) { return kind.first == cls; });
      if (known == kinds.end())
        known = kinds.insert(kinds.end(), {cls, OwnedLists::classify(object)});
      lastClass = cls;
      lastKind = known->second;
    }
    id.stub()->ownershipMarks =
        static_cast<std::uint16_t>(kKindKnown | (static_cast<unsigned>(lastKind) << kKindShift));
  }
  return ids;
}

// Whether an object's owner keeps a list and lists it. The checks only ever
// ask that of an object and the owner it names, so one mark answers it.
bool isListedByOwner(const AcDbObject *object) { return (marksOf(object) & kListedByOwner) != 0; }

// Sets that mark by one pass over the lists of every owner that keeps one.
void markListedByOwner(const AcDbDatabase *db, const std::vector<AcDbObjectId> &ids) {
  std::vector<AcDbObjectId> scratch;
  for (const AcDbObjectId &id : ids) {
    if (OwnedLists::kindAt(id.stub()) == Kind::kNone)
      continue;
    const AcDbObject *owner = id.stub()->object;
    for (const AcDbObjectId &listed : OwnedLists::ids(owner, scratch))
      if (AcDbObject *entry = objectOf(listed, db))
        if (entry->ownerId() == id)
          marksOf(entry) |= kListedByOwner;
  }
}

// Marks are reached through the ids' slots rather than the objects, so that
// a pass over a long list touches each object once.
void repairList(AcDbObject *owner, const AcDbDatabase *db, const Roots &roots,
                std::vector<std::string> &notes) {
  std::vector<AcDbObjectId> scratch;
  const std::vector<AcDbObjectId> &listed = OwnedLists::ids(owner, scratch);
  const AcDbObjectId ownerId = owner->objectId();
  std::vector<bool> kept(listed.size(), true);
  std::vector<ObjectStub *> seen;
  bool dropped = false;
  auto drop = [&](size_t i, const std::string &why) {
    kept[i] = false;
    dropped = true;
    notes.push_back(describeObject(owner) + " listed " + why + ": dropped");
  };
  for (size_t i = 0; i < listed.size(); ++i) {
    AcDbObject *object = objectOf(listed[i], db);
    if (object == nullptr) {
      drop(i, hexOf(listed[i]) + ", which the drawing does not hold");
      continue;
    }
    std::uint16_t &marks = listed[i].stub()->ownershipMarks;
    if ((marks & kSeen) != 0) {
      kept[i] = false;
      dropped = true;
      notes.push_back(describeObject(owner) + " listed " + describeObject(object) +
                      " twice: listed once");
      continue;
    }
    marks |= kSeen;
    seen.push_back(listed[i].stub());
    if (roots.count(object) != 0) {
      drop(i, describeObject(object) + ", a root of the drawing");
      continue;
    }
    if (object->ownerId() == ownerId) {
      marks |= kListedByOwner;
      continue;
    }
    AcDbObject *named = objectOf(object->ownerId(), db);
    if (named != nullptr && (isProxy(named) || OwnedLists::accepts(named, object))) {
      drop(i, describeObject(object) + ", which " + describeObject(named) + " owns");
      continue;
    }
    notes.push_back(describeObject(object) + " named " +
                    (named != nullptr ? describeObject(named) : "no owner") +
                    " as its owner, which cannot hold it: now owned by " + describeObject(owner) +
                    ", which lists it");
    ObjectAccess::setOwner(object, ownerId);
    marks |= kListedByOwner;
  }
  for (ObjectStub *slot : seen)
    slot->ownershipMarks &= static_cast<std::uint16_t>(~kSeen);
  if (dropped)
    OwnedLists::keep(owner, kept);
}

// Walks up from each object to a root or an object already settled,
// without recursion (a chain of owners may be as long as the drawing).
// The marks hold each object's kind and whether its owner lists it.
std::vector<AcDbObjectId> unreachableFrom(const AcDbDatabase *db,
                                          const std::vector<AcDbObjectId> &ids, const Roots &roots,
                                          std::vector<AcDbObjectId> *leftOutWithErasedOwner) {
  enum class State { kUnknown, kVisiting, kReached, kUnreachable, kErasedOwner };
  // The state of each object, kept in its marks.
  struct States {
    State operator[](const AcDbObject *object) const { return of(ObjectAccess::stub(object)); }
    State of(const ObjectStub *slot) const {
      return static_cast<State>((slot->ownershipMarks & kStateMask) >> kStateShift);
    }
    void set(const AcDbObject *object, State state) const {
      std::uint16_t &marks = marksOf(object);
      marks = static_cast<std::uint16_t>((marks & ~kStateMask) |
                                         (static_cast<unsigned>(state) << kStateShift));
    }
  } states;
  std::vector<const AcDbObject *> path;
  for (const AcDbObjectId &id : ids) {
    if (states.of(id.stub()) != State::kUnknown)
      continue;
    const AcDbObject *start = id.stub()->object;
    if (start->isErased())
      continue;
    path.clear();
    const AcDbObject *at = start;
    State settled = State::kUnknown;
    while (settled == State::kUnknown) {
      const State state = states[at];
      if (state == State::kVisiting) {
        settled = State::kUnreachable; // owners that own each other
        break;
      }
      if (state != State::kUnknown) {
        settled = state;
        break;
      }
      if (at->isErased()) {
        settled = State::kErasedOwner;
        break;
      }
      // An owner of another database is not filed: the object is a root
      // of this one.
      if (at->ownerId().isNull() || at->ownerId().stub()->database != db || roots.count(at) != 0) {
        states.set(at, State::kReached);
        settled = State::kReached;
        break;
      }
      const AcDbObject *owner = objectOf(at->ownerId(), db);
      if (owner == nullptr ||
          (OwnedLists::kindOf(owner) != Kind::kNone && !isListedByOwner(at))) {
        states.set(at, State::kUnreachable);
        settled = State::kUnreachable;
        break;
      }
      states.set(at, State::kVisiting);
      path.push_back(at);
      at = owner;
    }
    for (const AcDbObject *object : path)
      states.set(object, settled);
  }
  std::vector<AcDbObjectId> unreachable;
  for (const AcDbObjectId &id : ids) {
    const State state = states.of(id.stub());
    if (state != State::kUnreachable && state != State::kErasedOwner)
      continue;
    if (id.stub()->object->isErased())
      continue;
    if (state == State::kUnreachable)
      unreachable.push_back(id);
    else if (leftOutWithErasedOwner != nullptr)
      leftOutWithErasedOwner->push_back(id);
  }
  return unreachable;
}

} // namespace

std::string describeObject(const AcDbObject *object) {
  std::string text = hexOf(object->objectId()) + " (";
  if (const auto *proxy = AcDbProxyObject::cast(object))
    text += utf8FromWide(proxy->originalClassName()) + ", kept as it was saved";
  else if (const auto *proxyEntity = AcDbProxyEntity::cast(object))
    text += utf8FromWide(proxyEntity->originalClassName()) + ", kept as it was saved";
  else
    text += utf8FromWide(object->isA()->name());
  if (const auto *record = AcDbSymbolTableRecord::cast(object))
    text += " \"" + utf8FromWide(record->name()) + "\"";
  return text + ")";
}

OwnershipRepair repairOwnership(AcDbDatabase *db) {
  OwnershipRepair repair;
  std::vector<std::string> &notes = repair.notes;
  const std::vector<AcDbObjectId> ids = checkedObjects(db);
  const Roots roots(db);
  for (const AcDbObject *root : roots) {
    if (root->ownerId().isNull())
      continue;
    notes.push_back(describeObject(root) + " is a root of the drawing but named " +
                    hexOf(root->ownerId()) + " as its owner: it has none now");
    ObjectAccess::setOwner(const_cast<AcDbObject *>(root), AcDbObjectId::kNull);
  }
  // Repairing the lists marks every object its owner still lists, as a
  // pass over the lists would.
  for (const AcDbObjectId &id : ids)
    if (OwnedLists::kindAt(id.stub()) != Kind::kNone)
      repairList(id.stub()->object, db, roots, notes);

  for (const AcDbObjectId &id : ids) {
    if ((id.stub()->ownershipMarks & kListedByOwner) != 0)
      continue;
    AcDbObject *object = id.stub()->object;
    AcDbObject *owner = objectOf(object->ownerId(), db);
    if (owner == nullptr || roots.count(object) != 0 || OwnedLists::kindOf(owner) == Kind::kNone ||
        !OwnedLists::accepts(owner, object))
      continue;
    OwnedLists::append(owner, object);
    marksOf(object) |= kListedByOwner;
    notes.push_back(describeObject(owner) + " did not list " + describeObject(object) +
                    ", which it owns: listed again");
  }
  repair.unreachable = unreachableFrom(db, ids, roots, nullptr);
  return repair;
}

std::vector<AcDbObjectId> unreachableObjects(AcDbDatabase *db,
                                             std::vector<AcDbObjectId> *leftOutWithErasedOwner) {
  const std::vector<AcDbObjectId> ids = checkedObjects(db);
  markListedByOwner(db, ids);
  return unreachableFrom(db, ids, Roots(db), leftOutWithErasedOwner);
}

} // namespace velmora::detail
