/*
 * Keeps a block's entities as an ordered list of ids, with the objects themselves held by the
 * database. Appending gives the entity its defaults, has the database add it with this block as
 * owner, then records the new id. Drawing and iterating go back from the ids to the entities by
 * opening them one at a time. The iterator works on its own copy of the list, so entities appended
 * later do not show up in one already made. The filing methods write and read the fields in one
 * fixed order.
 */
#include "platform/db/AcDbBlockTableRecord.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/DatabaseInternals.h"
#include "platform/gi/AcGiGeometry.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"

VELMORA_RX_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, 0);

namespace {
// A bound on the entity count read from a filer: 1 << 26 is 67,108,864. A negative or larger count
// fails the read before any id is taken.
constexpr Adesk::Int32 kMaxEntities = 1 << 26;
}

AcDbBlockTableRecord::AcDbBlockTableRecord() = default;
AcDbBlockTableRecord::~AcDbBlockTableRecord() = default;

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity *entity) {
  AcDbObjectId id;
  return appendAcDbEntity(id, entity);
}

// On failure id is null and the entity is neither added nor deleted, so it is still the caller's.
Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId &id, AcDbEntity *entity) {
  id = AcDbObjectId::kNull;
  if (entity == nullptr)
    return Acad::eNullEntityPointer;
  AcDbDatabase *db = database();
  if (db == nullptr)
    return Acad::eNotInDatabase;
  if (entity->isDatabaseResident())
    return Acad::eInvalidInput;
  assertWriteEnabled();
  // A layer id from another database means nothing here, so it is replaced by the current layer
  // just as a null one is.
  if (entity->layerId().isNull() || entity->layerId().database() != db) {
    if (!db->clayer().isNull())
      entity->setLayer(db->clayer());
  }
  if (entity->linetypeId().isNull() && !db->celtype().isNull())
    entity->setLinetype(db->celtype());
  // The block's own id goes in as owner, and the id that comes back is what the list keeps. The
  // defaults are set before this, while the entity is still outside the database.
  id = velmora::detail::DatabaseAccess::add(db, entity, objectId());
  mEntities.push_back(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator *&iterator, bool atBeginning,
                                                    bool skipDeleted) const {
  assertReadEnabled();
  // The list is copied into the iterator, which the caller must delete.
  iterator = new AcDbBlockTableRecordIterator(mEntities, atBeginning, skipDeleted);
  return Acad::eOk;
}

AcGePoint3d AcDbBlockTableRecord::origin() const {
  assertReadEnabled();
  return mOrigin;
}

void AcDbBlockTableRecord::setOrigin(const AcGePoint3d &origin) {
  assertWriteEnabled();
  mOrigin = origin;
}

bool AcDbBlockTableRecord::isLayout() const {
  // Model space must match in full, while paper space matches by prefix, so "*Paper_Space0" is a
  // layout too. Case counts in both.
  return std::wstring(name()) == L"*Model_Space" || std::wstring(name()).rfind(L"*Paper_Space", 0) == 0;
}

// "*U12" is anonymous, "*Paper_Space0" is not. An empty name starts with its terminator and so
// answers false.
bool AcDbBlockTableRecord::isAnonymous() const { return name()[0] == L'*' && !isLayout(); }

AcDbDatabase *AcDbBlockTableRecord::xrefDatabase(bool includeUnresolved) const {
  assertReadEnabled();
  return mIsXref ? mXrefDatabase : nullptr;
}

// Sets flag, database and path together; a null path is stored as empty text, so pathName still
// has a string to answer.
void AcDbBlockTableRecord::bindXref(AcDbDatabase *xrefDatabase, const ACHAR *path) {
  assertWriteEnabled();
  mIsXref = true;
  mXrefDatabase = xrefDatabase;
  mXrefPath = path != nullptr ? path : L"";
}

Adesk::Boolean AcDbBlockTableRecord::subWorldDraw(AcGiWorldDraw *worldDraw) {
  if (worldDraw == nullptr)
    return Adesk::kTrue;
  for (const AcDbObjectId &id : mEntities) {
    AcDbEntity *entity = nullptr;
    // An entity that does not open is passed over, and the rest of the block still draws.
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
      continue;
    if (entity->visibility() == AcDb::kVisible)
      worldDraw->geometry().draw(entity);
    entity->close();
  }
  return Adesk::kTrue;
}

// The order here is the order dwgInFields reads; change both together.
Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler *filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writePoint3d(mOrigin);
  filer->writeBool(mIsXref);
  filer->writeString(mXrefPath.c_str());
  velmora::detail::writeFiledIds(filer, mEntities, velmora::detail::FiledIdRole::kHardOwner);
  return filer->filerStatus();
}

// Reads into locals and assigns only once everything has been read, so a failure leaves this
// class's own fields as they were.
Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  AcGePoint3d origin;
  bool isXref = false;
  std::wstring path;
  Adesk::Int32 n = 0;
  filer->readPoint3d(&origin);
  filer->readBool(&isXref);
  filer->readString(path);
  filer->readInt32(&n);
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  if (n < 0 || n > kMaxEntities) {
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return Acad::eMakeMeProxy;
  }
  std::vector<AcDbObjectId> entities;
  // A failing filer ends the loop early, so an overlong count does not run to its end. Null ids
  // are dropped, and the list can come out shorter than n.
  for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbHardOwnershipId id;
    if (filer->readHardOwnershipId(&id) == Acad::eOk && !id.isNull())
      entities.push_back(id);
  }
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  mOrigin = origin;
  // A binding to an open database lives only in memory; a read block is an
  // unresolved reference until bound again.
  if (isXref != mIsXref || path != mXrefPath)
    mXrefDatabase = nullptr;
  // With flag and path unchanged, as when undo puts back an earlier state, the binding survives
  // the read.
  mIsXref = isXref;
  mXrefPath = path;
  mEntities = std::move(entities);
  return Acad::eOk;
}

// ---- iterator

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(std::vector<AcDbObjectId> ids, bool atBeginning,
                                                           bool skipDeleted)
    : mIds(std::move(ids)) {
  start(atBeginning, skipDeleted);
}

// Moves on from the present index, if it must, to the nearest id that is valid. It may run off
// either end, which done then reports.
void AcDbBlockTableRecordIterator::skip(bool forward) {
  while (!done() && mSkipDeleted && !mIds[static_cast<size_t>(mIndex)].isValid())
    mIndex += forward ? 1 : -1;
}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
  mSkipDeleted = skipDeleted;
  // For an empty list the start from the end is -1, which done takes as finished.
  mIndex = atBeginning ? 0 : static_cast<long>(mIds.size()) - 1;
  skip(atBeginning);
}

bool AcDbBlockTableRecordIterator::done() const { return mIndex < 0 || mIndex >= static_cast<long>(mIds.size()); }

// With ids A, B, C and B erased, a step forward from A goes to index 1 and skip carries it on to
// C. Once done, steps do nothing, and only start or seek makes the iterator usable again.
void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
  if (done())
    return;
  mSkipDeleted = skipDeleted;
  mIndex += forward ? 1 : -1;
  skip(forward);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId &id) const {
  if (done())
    return Acad::eEndOfFile;
  id = mIds[static_cast<size_t>(mIndex)];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity *&entity, AcDb::OpenMode mode,
                                                          bool openErased) const {
  entity = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getEntityId(id);
  return es != Acad::eOk ? es : acdbOpenAcDbEntity(entity, id, mode, openErased);
}

// Looks at every id, erased ones too, whatever skipDeleted says. When the id is not found the
// position does not change.
Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id) {
  for (size_t i = 0; i < mIds.size(); ++i) {
    if (mIds[i] == id) {
      mIndex = static_cast<long>(i);
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}
