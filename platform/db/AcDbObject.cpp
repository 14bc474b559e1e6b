#include "platform/db/AcDbObject.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/DatabaseInternals.h"
#include "platform/db/MemoryFiler.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/rx/AcRxAbort.h"
#include "platform/rx/AcRxClass.h"

#include <cwctype>
#include <set>

VELMORA_RX_DEFINE_ABSTRACT_MEMBERS(AcDbObject, AcRxObject);

using velmora::detail::ObjectAccess;

namespace {
constexpr int kMaxReaders = 256;
// Extended data holds at most this many items per object, as a guard
// against counts read from damaged files.
constexpr Adesk::Int32 kMaxXDataItems = 1 << 20;

bool sameAppName(const std::wstring &a, const ACHAR *b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != 0; ++i) {
    if (std::towupper(static_cast<wint_t>(a[i])) != std::towupper(static_cast<wint_t>(b[i])))
      return false;
  }
  return i == a.size() && b[i] == 0;
}

bool isXDataCode(int restype) { return restype >= 1000 && restype <= 1071; }

Adesk::UIntPtr encodeReactor(const AcDbObjectId &id) {
  return reinterpret_cast<Adesk::UIntPtr>(id.stub()) | 1u;
}
} // namespace

// ---- internals

void ObjectAccess::addReactor(AcDbObject *object, AcDbObjectId id) {
  if (id.isNull() || object->hasPersistentReactor(id))
    return;
  object->mReactors.append(reinterpret_cast<void *>(encodeReactor(id)));
}

void ObjectAccess::removeReactor(AcDbObject *object, AcDbObjectId id) {
  object->mReactors.remove(reinterpret_cast<void *>(encodeReactor(id)));
}

ObjectAccess::Filing::Filing(const AcDbObject *object, bool write)
    : mObject(const_cast<AcDbObject *>(object)), mWrite(write), mWasWriter(mObject->mWriter),
      mWasUndoRecorded(mObject->mUndoRecorded) {
  if (mWrite) {
    mObject->mWriter = true;
    mObject->mUndoRecorded = true;
  } else {
    ++mObject->mReaders;
  }
}

ObjectAccess::Filing::~Filing() {
  if (mWrite) {
    mObject->mWriter = mWasWriter;
    mObject->mUndoRecorded = mWasUndoRecorded;
  } else {
    --mObject->mReaders;
  }
}

// ---- identity

AcDbObject::AcDbObject() = default;

AcDbObject::~AcDbObject() {
  clearXData();
  if (mStub != nullptr && mStub->object == this)
    mStub->object = nullptr;
}

AcDbObjectId AcDbObject::objectId() const { return AcDbObjectId(mStub); }

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId ownerId) {
  assertWriteEnabled();
  mOwnerId = ownerId;
  return Acad::eOk;
}

AcDbDatabase *AcDbObject::database() const { return mStub != nullptr ? mStub->database : nullptr; }

Adesk::LongPtr AcDbObject::id() const { return objectId().asOldId(); }

// ---- open model

Acad::ErrorStatus ObjectAccess::open(AcDbObject *object, AcDb::OpenMode mode) {
  switch (mode) {
  case AcDb::kForRead:
    if (object->mWriter)
      return Acad::eWasOpenForWrite;
    if (object->mReaders >= kMaxReaders)
      return Acad::eAtMaxReaders;
    ++object->mReaders;
    return Acad::eOk;
  case AcDb::kForWrite:
    if (object->mWriter)
      return Acad::eWasOpenForWrite;
    // Open for read elsewhere: one writer excludes every reader.
    if (object->mReaders > 0)
      return Acad::eAtMaxReaders;
    object->mWriter = true;
    object->mUndoRecorded = false;
    return Acad::eOk;
  case AcDb::kForNotify:
    ++object->mNotifiers;
    return Acad::eOk;
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject *&object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  object = nullptr;
  if (id.isNull() || id.stub()->object == nullptr)
    return Acad::eNullObjectId;
  AcDbObject *target = id.stub()->object;
  if (target->isErased() && !openErased)
    return Acad::eWasErased;
  Acad::ErrorStatus es = ObjectAccess::open(target, mode);
  if (es == Acad::eOk)
    object = target;
  return es;
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity *&entity, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  return acdbOpenObject(entity, id, mode, openErased);
}

Acad::ErrorStatus AcDbObject::close() {
  if (mStub == nullptr)
    return Acad::eOk;
  if (mWriter) {
    mWriter = false;
    mIsNew = false;
    mUndoRecorded = false;
  } else if (mReaders > 0) {
    --mReaders;
  } else if (mNotifiers > 0) {
    --mNotifiers;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
  if (mStub == nullptr || mWriter)
    return mWriter ? Acad::eWasOpenForWrite : Acad::eOk;
  if (mReaders == 0)
    return Acad::eNotApplicable;
  if (mReaders > 1)
    return Acad::eAtMaxReaders;
  mReaders = 0;
  mWriter = true;
  mUndoRecorded = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
  if (mStub == nullptr)
    return Acad::eOk;
  if (!mWriter)
    return Acad::eWasNotOpenForWrite;
  mWriter = false;
  mIsNew = false;
  mUndoRecorded = false;
  mReaders = 1;
  return Acad::eOk;
}

bool AcDbObject::isReadEnabled() const { return mStub == nullptr || mWriter || mReaders > 0; }
bool AcDbObject::isWriteEnabled() const { return mStub == nullptr || mWriter; }
bool AcDbObject::isNotifyEnabled() const { return mStub == nullptr || mNotifiers > 0; }

void AcDbObject::assertReadEnabled() const {
  if (!isReadEnabled())
    acrx_abort(L"%s is not open for read", isA()->name());
}

void AcDbObject::assertWriteEnabled(bool autoUndo, bool recordModified) {
  if (!isWriteEnabled())
    acrx_abort(L"%s is not open for write", isA()->name());
  if (mStub != nullptr && autoUndo && !mUndoRecorded)
    recordUndoSnapshot();
}

void AcDbObject::assertNotifyEnabled() const {
  if (!isNotifyEnabled() && !isReadEnabled())
    acrx_abort(L"%s is not open for notify", isA()->name());
}

void AcDbObject::recordUndoSnapshot() {
  mUndoRecorded = true;
  AcDbDatabase *db = database();
  if (db == nullptr || !db->undoRecording() || velmora::detail::DatabaseAccess::replayingUndo(db))
    return;
  velmora::MemoryFiler filer(AcDb::kUndoFiler, db);
  dwgOutFields(&filer);
  velmora::detail::DatabaseAccess::recordUndo(db, objectId(), filer.takeBytes(), mErased, false);
}

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
  if (mStub == nullptr)
    return Acad::eNotInDatabase;
  assertWriteEnabled();
  if (mErased == erasing)
    return erasing ? Acad::eWasErased : Acad::eOk;
  Acad::ErrorStatus es = subErase(erasing);
  if (es != Acad::eOk)
    return es;
  mErased = erasing;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::subErase(bool erasing) { return Acad::eOk; }

Adesk::UInt32 AcDbObject::subSetAttributes(AcGiDrawableTraits *traits) { return kDrawableNone; }

// ---- filing

bool velmora::detail::isFiledReference(const AcDbDwgFiler *filer, const AcDbObjectId &id) {
  if (id.isNull())
    return false;
  if (filer->filerType() != AcDb::kFileFiler)
    return true;
  return id.isValid() && (filer->database() == nullptr || id.database() == filer->database());
}

void velmora::detail::writeFiledIds(AcDbDwgFiler *filer, const std::vector<AcDbObjectId> &ids,
                                    FiledIdRole role) {
  Adesk::Int32 n = 0;
  for (const AcDbObjectId &id : ids)
    if (isFiledReference(filer, id))
      ++n;
  filer->writeInt32(n);
  for (const AcDbObjectId &id : ids) {
    if (!isFiledReference(filer, id))
      continue;
    if (role == FiledIdRole::kHardOwner)
      filer->writeHardOwnershipId(id);
    else
      filer->writeHardPointerId(id);
  }
}

Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  filer->writeInt32(static_cast<Adesk::Int32>(mXData.size()));
  for (const AppData &app : mXData) {
    Adesk::Int32 n = 0;
    for (const resbuf *rb = app.chain; rb != nullptr; rb = rb->rbnext)
      ++n;
    filer->writeInt32(n);
    for (const resbuf *rb = app.chain; rb != nullptr; rb = rb->rbnext) {
      filer->writeInt16(rb->restype);
      switch (velmora::resbufValueKind(rb->restype)) {
      case velmora::ResbufValueKind::Text:
        filer->writeString(rb->resval.rstring != nullptr ? rb->resval.rstring : L"");
        break;
      case velmora::ResbufValueKind::Real:
        filer->writeDouble(rb->resval.rreal);
        break;
      case velmora::ResbufValueKind::Point:
        filer->writePoint3d(AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]));
        break;
      case velmora::ResbufValueKind::Short:
        filer->writeInt16(rb->resval.rint);
        break;
      case velmora::ResbufValueKind::Long:
        filer->writeInt32(rb->resval.rlong);
        break;
      case velmora::ResbufValueKind::Int64:
        filer->writeInt64(rb->resval.mnInt64);
        break;
      case velmora::ResbufValueKind::Binary:
        filer->writeBChunk(rb->resval.rbinary);
        break;
      default:
        break;
      }
    }
  }
  Adesk::Int32 reactorCount = 0;
  for (void *r : mReactors)
    if (velmora::detail::isFiledReference(filer, acdbPersistentReactorObjectId(r)))
      ++reactorCount;
  filer->writeInt32(reactorCount);
  for (void *r : mReactors) {
    AcDbObjectId id = acdbPersistentReactorObjectId(r);
    if (velmora::detail::isFiledReference(filer, id))
      filer->writeSoftPointerId(id);
  }
  return filer->filerStatus();
}

namespace {
// Reads one application's chain; null (and the filer failed) when damaged.
resbuf *readXDataChain(AcDbDwgFiler *filer) {
  Adesk::Int32 n = 0;
  if (filer->readInt32(&n) != Acad::eOk)
    return nullptr;
  if (n < 1 || n > kMaxXDataItems) {
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return nullptr;
  }
  resbuf *head = nullptr;
  resbuf *tail = nullptr;
  for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    Adesk::Int16 restype = 0;
    if (filer->readInt16(&restype) != Acad::eOk)
      break;
    if (!isXDataCode(restype) || (i == 0) != (restype == 1001)) {
      filer->setFilerStatus(Acad::eMakeMeProxy);
      break;
    }
    resbuf *rb = acutNewRb(restype);
    switch (velmora::resbufValueKind(restype)) {
    case velmora::ResbufValueKind::Text: {
      ACHAR *text = nullptr;
      if (filer->readString(&text) == Acad::eOk)
        rb->resval.rstring = text;
      break;
    }
    case velmora::ResbufValueKind::Real:
      filer->readDouble(&rb->resval.rreal);
      break;
    case velmora::ResbufValueKind::Point: {
      AcGePoint3d p;
      filer->readPoint3d(&p);
      rb->resval.rpoint[0] = p.x;
      rb->resval.rpoint[1] = p.y;
      rb->resval.rpoint[2] = p.z;
      break;
    }
    case velmora::ResbufValueKind::Short:
      filer->readInt16(&rb->resval.rint);
      break;
    case velmora::ResbufValueKind::Long:
      filer->readInt32(&rb->resval.rlong);
      break;
    case velmora::ResbufValueKind::Int64:
      filer->readInt64(&rb->resval.mnInt64);
      break;
    case velmora::ResbufValueKind::Binary:
      filer->readBChunk(&rb->resval.rbinary);
      break;
    default:
      filer->setFilerStatus(Acad::eMakeMeProxy);
      break;
    }
    if (tail == nullptr)
      head = rb;
    else
      tail->rbnext = rb;
    tail = rb;
  }
  if (filer->filerStatus() != Acad::eOk || head == nullptr || head->resval.rstring == nullptr) {
    acutRelRb(head);
    return nullptr;
  }
  return head;
}
} // namespace

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler *filer) {
  assertWriteEnabled();
  Adesk::Int32 appCount = 0;
  if (filer->readInt32(&appCount) != Acad::eOk)
    return filer->filerStatus();
  if (appCount < 0 || appCount > kMaxXDataItems) {
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return filer->filerStatus();
  }
  std::vector<AppData> xdata;
  for (Adesk::Int32 i = 0; i < appCount && filer->filerStatus() == Acad::eOk; ++i) {
    resbuf *chain = readXDataChain(filer);
    if (chain != nullptr)
      xdata.push_back(AppData{chain->resval.rstring, chain});
  }
  Adesk::Int32 reactorCount = 0;
  filer->readInt32(&reactorCount);
  if (filer->filerStatus() == Acad::eOk && (reactorCount < 0 || reactorCount > kMaxXDataItems))
    filer->setFilerStatus(Acad::eMakeMeProxy);
  AcDbVoidPtrArray reactors;
  std::set<AcDbObjectId> seen;
  for (Adesk::Int32 i = 0; i < reactorCount && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbSoftPointerId id;
    if (filer->readSoftPointerId(&id) == Acad::eOk && !id.isNull() && seen.insert(id).second)
      reactors.append(reinterpret_cast<void *>(encodeReactor(id)));
  }
  if (filer->filerStatus() != Acad::eOk) {
    for (AppData &app : xdata)
      acutRelRb(app.chain);
    return filer->filerStatus();
  }
  clearXData();
  mXData = std::move(xdata);
  mReactors = reactors;
  return Acad::eOk;
}

// ---- extended data

void AcDbObject::clearXData() {
  for (AppData &app : mXData)
    acutRelRb(app.chain);
  mXData.clear();
}

resbuf *AcDbObject::xData(const ACHAR *regappName) const {
  assertReadEnabled();
  resbuf *head = nullptr;
  resbuf *tail = nullptr;
  for (const AppData &app : mXData) {
    if (regappName != nullptr && !sameAppName(app.app, regappName))
      continue;
    resbuf *copy = velmora::copyResbufChain(app.chain);
    if (tail == nullptr)
      head = copy;
    else
      tail->rbnext = copy;
    while (copy != nullptr && copy->rbnext != nullptr)
      copy = copy->rbnext;
    tail = copy;
  }
  return head;
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf *xdata) {
  if (xdata == nullptr)
    return Acad::eInvalidInput;
  // Checked whole before anything changes.
  for (const resbuf *rb = xdata; rb != nullptr; rb = rb->rbnext) {
    if (!isXDataCode(rb->restype))
      return Acad::eInvalidInput;
    if (rb == xdata && rb->restype != 1001)
      return Acad::eInvalidInput;
    if (rb->restype == 1001 && (rb->resval.rstring == nullptr || rb->resval.rstring[0] == 0))
      return Acad::eInvalidInput;
  }
  assertWriteEnabled();
  const resbuf *group = xdata;
  while (group != nullptr) {
    const resbuf *next = group->rbnext;
    while (next != nullptr && next->restype != 1001)
      next = next->rbnext;
    const ACHAR *app = group->resval.rstring;
    size_t index = 0;
    while (index < mXData.size() && !sameAppName(mXData[index].app, app))
      ++index;
    if (group->rbnext == next) {
      // The application item alone: that application's data goes.
      if (index < mXData.size()) {
        acutRelRb(mXData[index].chain);
        mXData.erase(mXData.begin() + static_cast<std::ptrdiff_t>(index));
      }
    } else {
      resbuf *copy = velmora::copyResbufChain(group, next);
      if (index < mXData.size()) {
        acutRelRb(mXData[index].chain);
        mXData[index] = AppData{app, copy};
      } else {
        mXData.push_back(AppData{app, copy});
      }
    }
    group = next;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::xDataTransformBy(const AcGeMatrix3d &xform) {
  assertWriteEnabled();
  double scale = xform.scale();
  for (AppData &app : mXData) {
    for (resbuf *rb = app.chain; rb != nullptr; rb = rb->rbnext) {
      double *p = rb->resval.rpoint;
      switch (rb->restype) {
      case 1011: {
        AcGePoint3d q = xform * AcGePoint3d(p[0], p[1], p[2]);
        p[0] = q.x, p[1] = q.y, p[2] = q.z;
        break;
      }
      case 1012:
      case 1013: {
        AcGeVector3d v = xform * AcGeVector3d(p[0], p[1], p[2]);
        if (rb->restype == 1013)
          v.normalize();
        p[0] = v.x, p[1] = v.y, p[2] = v.z;
        break;
      }
      case 1041:
      case 1042:
        rb->resval.rreal *= scale;
        break;
      default:
        break;
      }
    }
  }
  return Acad::eOk;
}

// ---- reactors

bool acdbIsPersistentReactor(void *reactor) { return (reinterpret_cast<Adesk::UIntPtr>(reactor) & 1u) != 0; }

AcDbObjectId acdbPersistentReactorObjectId(void *reactor) {
  if (!acdbIsPersistentReactor(reactor))
    return AcDbObjectId::kNull;
  return AcDbObjectId(
      reinterpret_cast<velmora::detail::ObjectStub *>(reinterpret_cast<Adesk::UIntPtr>(reactor) & ~Adesk::UIntPtr(1)));
}

void AcDbObject::addPersistentReactor(AcDbObjectId reactorId) {
  assertWriteEnabled();
  ObjectAccess::addReactor(this, reactorId);
}

Acad::ErrorStatus AcDbObject::removePersistentReactor(AcDbObjectId reactorId) {
  assertWriteEnabled();
  if (!hasPersistentReactor(reactorId))
    return Acad::eKeyNotFound;
  ObjectAccess::removeReactor(this, reactorId);
  return Acad::eOk;
}

bool AcDbObject::hasPersistentReactor(AcDbObjectId reactorId) const {
  return !reactorId.isNull() && mReactors.contains(reinterpret_cast<void *>(encodeReactor(reactorId)));
}

// ---- copies

AcRxObject *AcDbObject::clone() const {
  assertReadEnabled();
  AcRxObject *made = isA()->create();
  AcDbObject *copy = AcDbObject::cast(made);
  if (copy == nullptr) {
    delete made;
    return nullptr;
  }
  velmora::MemoryFiler filer(AcDb::kCopyFiler, database());
  dwgOutFields(&filer);
  filer.rewind();
  if (filer.filerStatus() != Acad::eOk || copy->dwgInFields(&filer) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  // A copy is no member of the groups and such that watch the original.
  copy->mReactors.removeAll();
  return copy;
}

Acad::ErrorStatus AcDbObject::copyFrom(const AcRxObject *other) {
  const AcDbObject *source = AcDbObject::cast(other);
  if (source == nullptr || source->isA() != isA())
    return Acad::eNotThatKindOfClass;
  if (source == this)
    return Acad::eOk;
  assertWriteEnabled();
  velmora::MemoryFiler filer(AcDb::kCopyFiler, source->database());
  {
    ObjectAccess::Filing reading(source, false);
    source->dwgOutFields(&filer);
  }
  filer.rewind();
  AcDbVoidPtrArray keptReactors = mReactors;
  Acad::ErrorStatus es = filer.filerStatus() == Acad::eOk ? dwgInFields(&filer) : filer.filerStatus();
  mReactors = keptReactors;
  return es;
}
