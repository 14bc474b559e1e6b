// The root of everything a database holds. An object in a database is
// reached through its id and opened (acdbOpenObject) for read by many or
// for write by one, and closed again; an object outside any database (a new
// one, a clone) is the caller's and passes every open check.
//
// Filing: dwgOutFields/dwgInFields write and read the object's own fields
// through a filer; a derived class files its base's fields first by calling
// the base's dwgOutFields/dwgInFields. The object level files the extended
// data and the persistent reactors.
#pragma once

#include "platform/db/AcDb.h"
#include "platform/db/AcDbArrayTypes.h"
#include "platform/db/AcDbHandle.h"
#include "platform/db/AcDbObjectId.h"
#include "platform/db/resbuf.h"
#include "platform/gi/AcGiDrawable.h"
#include "platform/rx/AcRxObject.h"
#include "platform/rx/AcadErrorStatus.h"

#include <string>
#include <utility>
#include <vector>

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbEntity;
class AcGeMatrix3d;

namespace velmora::detail {
struct ObjectAccess;
struct ObjectStub;
struct OwnedLists;
} // namespace velmora::detail

class AcDbObject : public AcRxObject, public AcGiDrawable {
  VELMORA_RX_DECLARE_MEMBERS(AcDbObject);

public:
  AcDbObject();
  ~AcDbObject() override;
  AcDbObject(const AcDbObject &) = delete;
  AcDbObject &operator=(const AcDbObject &) = delete;

  // Identity and place.
  AcDbObjectId objectId() const;
  AcDbObjectId ownerId() const { return mOwnerId; }
  virtual Acad::ErrorStatus setOwnerId(AcDbObjectId ownerId);
  void getAcDbHandle(AcDbHandle &handle) const { handle = objectId().handle(); }
  AcDbDatabase *database() const;
  bool isDatabaseResident() const { return mStub != nullptr; }

  // The open model.
  Acad::ErrorStatus close();
  Acad::ErrorStatus cancel() { return close(); }
  // From read (as the only reader) to write; 412 when others read it too.
  Acad::ErrorStatus upgradeOpen();
  Acad::ErrorStatus downgradeOpen();
  bool isReadEnabled() const;
  bool isWriteEnabled() const;
  bool isNotifyEnabled() const;
  // Appended and not yet closed.
  bool isNewObject() const { return mIsNew; }
  bool isErased() const { return mErased; }
  // A database object that is not open for read (or write) stops the host.
  void assertReadEnabled() const;
  // A database object not open for write stops the host. The first call in
  // each write open records the object for undo when its database records
  // undo (and autoUndo is true).
  void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  void assertNotifyEnabled() const;

  // Erases (or brings back) the object; 80 when it is erased already.
  Acad::ErrorStatus erase(bool erasing = true);

  // Filing.
  Acad::ErrorStatus dwgOut(AcDbDwgFiler *filer) const { return dwgOutFields(filer); }
  Acad::ErrorStatus dwgIn(AcDbDwgFiler *filer) { return dwgInFields(filer); }
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer);

  // Extended data. xData answers a new chain the caller frees with
  // acutRelRb: all applications' data for a null name, else that
  // application's (starting with its 1001 item), null when there is none.
  virtual resbuf *xData(const ACHAR *regappName = nullptr) const;
  // Each application named by a 1001 item in the chain gets the items up to
  // the next 1001 item; an application item alone removes that
  // application's data. Other applications keep theirs.
  virtual Acad::ErrorStatus setXData(const resbuf *xdata);
  // Moves world positions (1011), turns displacements and directions (1012,
  // 1013, the latter normalised) and scales distances and factors (1041,
  // 1042).
  Acad::ErrorStatus xDataTransformBy(const AcGeMatrix3d &xform);

  // Persistent reactors: ids of objects told about this one's changes,
  // kept in the order added. reactors() holds them encoded (see
  // acdbIsPersistentReactor).
  void addPersistentReactor(AcDbObjectId reactorId);
  Acad::ErrorStatus removePersistentReactor(AcDbObjectId reactorId);
  bool hasPersistentReactor(AcDbObjectId reactorId) const;
  const AcDbVoidPtrArray *reactors() const { return &mReactors; }

  // A new object of the same class, filled through a copy filer; not in any
  // database. Null when the class cannot be created.
  AcRxObject *clone() const override;
  // Copies the other object's fields through a copy filer; 400 when it is
  // not of this object's class.
  Acad::ErrorStatus copyFrom(const AcRxObject *other) override;

  // Drawables: database objects answer their id.
  Adesk::LongPtr id() const override;
  bool isPersistent() const override { return mStub != nullptr; }

protected:
  // Erasing hook: a non-zero status stops the erase.
  virtual Acad::ErrorStatus subErase(bool erasing);
  Adesk::UInt32 subSetAttributes(AcGiDrawableTraits *traits) override;

private:
  friend struct velmora::detail::ObjectAccess;

  struct AppData {
    std::wstring app;
    resbuf *chain; // the application item first; owned
  };

  void recordUndoSnapshot();
  void clearXData();

  velmora::detail::ObjectStub *mStub = nullptr;
  AcDbObjectId mOwnerId;
  bool mErased = false;
  bool mIsNew = false;
  bool mWriter = false;
  bool mUndoRecorded = false;
  int mReaders = 0;
  int mNotifiers = 0;
  std::vector<AppData> mXData;
  AcDbVoidPtrArray mReactors;
};

// True when the reactor pointer of reactors() stands for an object id.
bool acdbIsPersistentReactor(void *reactor);
AcDbObjectId acdbPersistentReactorObjectId(void *reactor);

// Opens the object of an id. On failure the pointer is null: 401 for a null
// id or an id with no object, 80 for an erased object (unless openErased),
// 402 when it is open for write, 412 when it is open for read and write is
// asked.
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject *&object, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
// As acdbOpenAcDbObject, and 400 when the object is not an entity.
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity *&entity, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);

// Opens and checks the class: 400 (and nothing left open) when the object
// is not a T.
template <typename T>
Acad::ErrorStatus acdbOpenObject(T *&object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
  object = nullptr;
  AcDbObject *opened = nullptr;
  Acad::ErrorStatus es = acdbOpenAcDbObject(opened, id, mode, openErased);
  if (es != Acad::eOk)
    return es;
  T *typed = T::cast(opened);
  if (typed == nullptr) {
    opened->close();
    return Acad::eNotThatKindOfClass;
  }
  object = typed;
  return Acad::eOk;
}
