// Platform-internal access to objects and databases, for the database's
// own machinery (appending, filing, undo, drawing files). Not for modules.
#pragma once

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbObject.h"
#include "platform/db/ObjectStub.h"

#include <vector>

class AcDbDwgFiler;

namespace velmora::detail {

// Handles a drawing may hold, and the seed it may give: far above any this
// system hands out, and far enough below the top that adding objects never
// wraps the seed round onto handles already in use.
constexpr Adesk::UInt64 kHandleCeiling = Adesk::UInt64(1) << 62;

struct ObjectAccess {
  static ObjectStub *stub(const AcDbObject *object) { return object->mStub; }
  static void attach(AcDbObject *object, ObjectStub *stub) {
    object->mStub = stub;
    if (stub != nullptr)
      stub->object = object;
  }
  static void setOwner(AcDbObject *object, AcDbObjectId owner) { object->mOwnerId = owner; }
  static void setErased(AcDbObject *object, bool erased) { object->mErased = erased; }
  // A newly added object is open for write until its first close.
  static void openNew(AcDbObject *object) {
    object->mWriter = true;
    object->mIsNew = true;
    object->mUndoRecorded = true;
  }
  static void addReactor(AcDbObject *object, AcDbObjectId id);
  static void removeReactor(AcDbObject *object, AcDbObjectId id);
  // The open checks of acdbOpenAcDbObject, on the object itself.
  static Acad::ErrorStatus open(AcDbObject *object, AcDb::OpenMode mode);

  // Lets the platform read or write an object whatever its open state,
  // without recording undo, for the length of a scope.
  class Filing {
  public:
    Filing(const AcDbObject *object, bool write);
    ~Filing();
    Filing(const Filing &) = delete;
    Filing &operator=(const Filing &) = delete;

  private:
    AcDbObject *mObject;
    bool mWrite;
    bool mWasWriter;
    bool mWasUndoRecorded;
  };
};

struct DatabaseAccess {
  // Gives the object a new handle and a place (owner) in the database.
  static AcDbObjectId add(AcDbDatabase *db, AcDbObject *object, AcDbObjectId owner);
  static ObjectStub *stubOf(AcDbDatabase *db, const AcDbHandle &handle, bool create);
  // Slots of the database (objects, and handles named before their object
  // came): as cheap as it is to ask.
  static size_t slotCount(const AcDbDatabase *db) { return db->mStubs.size(); }
  static void setHandseed(AcDbDatabase *db, const AcDbHandle &seed);
  static void recordUndo(AcDbDatabase *db, AcDbObjectId id, std::string bytes, bool wasErased, bool created);
  static bool replayingUndo(const AcDbDatabase *db) { return db->mReplayingUndo; }
  // The drawing variables and table ids, as drawing files hold them.
  static Acad::ErrorStatus writeHeader(const AcDbDatabase *db, AcDbDwgFiler *filer);
  static Acad::ErrorStatus readHeader(AcDbDatabase *db, AcDbDwgFiler *filer);
  // Deletes every object and slot (a failed read leaves the database empty).
  static void clear(AcDbDatabase *db);
};

// True when a reference should be written: under a drawing file's filer
// only ids the file will hold (present, not erased, of the filer's
// database) are written, so that a saved, opened and saved-again drawing
// keeps the same bytes.
bool isFiledReference(const AcDbDwgFiler *filer, const AcDbObjectId &id);
// The id when it is written, else null.
inline AcDbObjectId filedReference(const AcDbDwgFiler *filer, const AcDbObjectId &id) {
  return isFiledReference(filer, id) ? id : AcDbObjectId::kNull;
}

// Writes how many of ids are filed references, then those ids, as hard
// owners (the writer's children) or as hard pointers.
enum class FiledIdRole { kHardOwner, kHardPointer };
void writeFiledIds(AcDbDwgFiler *filer, const std::vector<AcDbObjectId> &ids, FiledIdRole role);

} // namespace velmora::detail
