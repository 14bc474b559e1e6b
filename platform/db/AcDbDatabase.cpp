/*
 * Keeps a drawing's objects by handle, each behind a stub that its AcDbObjectId points to. New
 * objects come in through DatabaseAccess::add, which takes the next handle from mHandseed, ties
 * object and stub together, leaves the object open and logs its creation for undo. The table and
 * dictionary ids held here are the roots from which lookups by name start. Undo and deep cloning
 * both carry object state through dwgOutFields and dwgInFields on a MemoryFiler, so each class
 * must read back exactly what it writes. Reading and saving drawings is handed to
 * velmora::DrawingFile.
 */
#include "platform/db/AcDbDatabase.h"

#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbDictionary.h"
#include "platform/db/AcDbDimStyleTable.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/AcDbIdMapping.h"
#include "platform/db/AcDbLayerTable.h"
#include "platform/db/AcDbLinetypeTable.h"
#include "platform/db/AcDbRegAppTable.h"
#include "platform/db/AcDbTextStyleTable.h"
#include "platform/db/AcDbUCSTable.h"
#include "platform/db/AcDbViewTable.h"
#include "platform/db/AcDbViewportTable.h"
#include "platform/db/DatabaseInternals.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/MemoryFiler.h"
#include "platform/mfc/Utf8.h"
#include "platform/rx/AcRxClass.h"

#include <cmath>
#include <cwchar>

VELMORA_RX_DEFINE_MEMBERS(AcDbDatabase, AcRxObject, 0);

using velmora::detail::DatabaseAccess;
using velmora::detail::ObjectAccess;
using velmora::detail::ObjectStub;

namespace {
// The id of a named record of a table, read without opening anything.
AcDbObjectId recordIdIn(AcDbObjectId tableId, const ACHAR *name) {
  if (!tableId.isResident())
    return AcDbObjectId::kNull;
  auto *table = AcDbSymbolTable::cast(tableId.stub()->object);
  if (table == nullptr)
    return AcDbObjectId::kNull;
  // Puts the table in a reading state for this scope, so that getAt can be called although the
  // table was not opened.
  ObjectAccess::Filing reading(table, false);
  AcDbObjectId id;
  table->getAt(name, id);
  return id;
}

// Two axes serve when both have a finite length above zero and they are not parallel. The cross
// product's length is lx * ly * sin(angle), so the test bounds the sine whatever the lengths:
// (2,0,0) with (0,3,0) gives 6 against 6e-10 and passes, (1,0,0) with (2,0,0) gives 0 and fails.
bool isUsableAxisPair(const AcGeVector3d &x, const AcGeVector3d &y) {
  double lx = x.length(), ly = y.length();
  // Written as !(lx > 0.0) so that NaN is refused along with zero.
  if (!(lx > 0.0) || !(ly > 0.0) || !std::isfinite(lx) || !std::isfinite(ly))
    return false;
  return x.crossProduct(y).length() > 1e-10 * lx * ly;
}

// Refuses NaN, infinity, zero and negative values.
bool isUsableScale(double scale) { return std::isfinite(scale) && scale > 0.0; }

// True when the id leads to a live object of class T; the validity test comes first because the
// stub is followed next.
template <typename T> bool isObjectOf(const AcDbObjectId &id) {
  return id.isValid() && T::cast(id.stub()->object) != nullptr;
}
} // namespace

// ---- internals

AcDbObjectId DatabaseAccess::add(AcDbDatabase *db, AcDbObject *object, AcDbObjectId owner) {
  AcDbHandle handle = db->mHandseed;
  // newStub moves the seed past this handle: with the seed at 42 the object gets 42 and the seed
  // becomes 43.
  ObjectStub *stub = db->newStub(handle);
  ObjectAccess::attach(object, stub);
  ObjectAccess::setOwner(object, owner);
  ObjectAccess::openNew(object);
  AcDbObjectId id(stub);
  // No bytes are kept for a creation, since undo answers it by erasing the object.
  recordUndo(db, id, std::string(), false, true);
  return id;
}

// Finds the stub for a handle, trying the two most recent finds before the full lookup. With
// create set, an unknown handle gets a new stub that has no object yet; otherwise the answer is
// null.
ObjectStub *DatabaseAccess::stubOf(AcDbDatabase *db, const AcDbHandle &handle, bool create) {
  const Adesk::UInt64 key = handle.value();
  for (const AcDbDatabase::RecentStub &recent : db->mRecentStubs)
    if (recent.stub != nullptr && recent.handle == key)
      return recent.stub;
  ObjectStub *found = db->mStubs.find(key);
  if (found == nullptr)
    return create ? db->newStub(handle) : nullptr;
  // The two slots are overwritten in turn: after finds of 10, 20 and 30 they hold 20 and 30. The
  // modulus must match the number of slots.
  AcDbDatabase::RecentStub &slot = db->mRecentStubs[db->mNextRecent++ % 2];
  slot.handle = key;
  slot.stub = found;
  return found;
}

// Only ever raises the seed; lowering it could hand out a handle that is already taken.
void DatabaseAccess::setHandseed(AcDbDatabase *db, const AcDbHandle &seed) {
  if (seed > db->mHandseed)
    db->mHandseed = seed;
}

void DatabaseAccess::recordUndo(AcDbDatabase *db, AcDbObjectId id, std::string bytes,
                                bool wasErased, bool created) {
  // Nothing is logged while undo is replaying, or the restoring itself would push new records onto
  // the stack being emptied.
  if (!db->mUndoRecording || db->mReplayingUndo)
    return;
  AcDbDatabase::UndoRecord record;
  record.id = id;
  record.bytes = std::move(bytes);
  record.wasErased = wasErased;
  record.created = created;
  db->mUndo.push_back(std::move(record));
}

// Deletes all the objects and returns ids, seed and undo log to the empty state. Settings such as
// tilemode, scales and UCS axes are left as they are.
void DatabaseAccess::clear(AcDbDatabase *db) {
  db->mStubs.forEach([](ObjectStub &stub) {
    AcDbObject *object = stub.object;
    if (object != nullptr) {
      // Object and stub let go of each other before the delete, so neither is left pointing at the
      // other.
      ObjectAccess::attach(object, nullptr);
      stub.object = nullptr;
      delete object;
    }
  });
  db->mStubs.clear();
  // The recent finds point at stubs of the table just cleared, so they must be dropped with it.
  for (AcDbDatabase::RecentStub &recent : db->mRecentStubs)
    recent = AcDbDatabase::RecentStub();
  db->mHandseed = AcDbHandle(1);
  for (AcDbObjectId &id : db->mTableIds)
    id = AcDbObjectId::kNull;
  db->mRegAppTableId = AcDbObjectId::kNull;
  db->mNamedObjectsDictionaryId = AcDbObjectId::kNull;
  db->mClayer = db->mCeltype = db->mTextstyle = db->mCurrentViewportId = AcDbObjectId::kNull;
  // Undo records hold ids of the deleted objects and cannot outlive them.
  db->mUndo.clear();
}

// Writes the fields in the order readHeader expects; there are no tags between them, so a field
// added or moved here must be added or moved there as well.
Acad::ErrorStatus DatabaseAccess::writeHeader(const AcDbDatabase *db, AcDbDwgFiler *filer) {
  filer->writeAcDbHandle(db->mHandseed);
  for (const AcDbObjectId &id : db->mTableIds)
    filer->writeHardOwnershipId(id);
  filer->writeHardOwnershipId(db->mRegAppTableId);
  filer->writeHardOwnershipId(db->mNamedObjectsDictionaryId);
  filer->writeBool(db->mTilemode);
  filer->writeHardPointerId(db->mClayer);
  filer->writeHardPointerId(db->mCeltype);
  filer->writeHardPointerId(db->mTextstyle);
  filer->writeDouble(db->mCeltscale);
  filer->writeDouble(db->mLtscale);
  filer->writePoint3d(db->mUcsOrg);
  filer->writeVector3d(db->mUcsXDir);
  filer->writeVector3d(db->mUcsYDir);
  filer->writePoint3d(db->mPucsOrg);
  filer->writeVector3d(db->mPucsXDir);
  filer->writeVector3d(db->mPucsYDir);
  filer->writeHardPointerId(db->mCurrentViewportId);
  return filer->filerStatus();
}

// Reads the header into locals, checks it, and only then assigns, so a refused header leaves the
// database's own header fields as they were.
Acad::ErrorStatus DatabaseAccess::readHeader(AcDbDatabase *db, AcDbDwgFiler *filer) {
  AcDbHandle seed;
  AcDbHardOwnershipId tables[8], regApps, dictionary;
  bool tilemode = true;
  AcDbHardPointerId clayer, celtype, textstyle, viewport;
  double celtscale = 1.0, ltscale = 1.0;
  AcGePoint3d ucsOrg, pucsOrg;
  AcGeVector3d ucsX, ucsY, pucsX, pucsY;
  filer->readAcDbHandle(&seed);
  for (AcDbHardOwnershipId &id : tables)
    filer->readHardOwnershipId(&id);
  filer->readHardOwnershipId(&regApps);
  filer->readHardOwnershipId(&dictionary);
  filer->readBool(&tilemode);
  filer->readHardPointerId(&clayer);
  filer->readHardPointerId(&celtype);
  filer->readHardPointerId(&textstyle);
  filer->readDouble(&celtscale);
  filer->readDouble(&ltscale);
  filer->readPoint3d(&ucsOrg);
  filer->readVector3d(&ucsX);
  filer->readVector3d(&ucsY);
  filer->readPoint3d(&pucsOrg);
  filer->readVector3d(&pucsX);
  filer->readVector3d(&pucsY);
  filer->readHardPointerId(&viewport);
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  // The ids must already lead to loaded tables of the right class, so the objects have to be in
  // place before the header is read.
  bool valid = isObjectOf<AcDbLayerTable>(tables[AcDbDatabase::kLayerTable]) &&
               isObjectOf<AcDbLinetypeTable>(tables[AcDbDatabase::kLinetypeTable]) &&
               isObjectOf<AcDbViewTable>(tables[AcDbDatabase::kViewTable]) &&
               isObjectOf<AcDbTextStyleTable>(tables[AcDbDatabase::kTextStyleTable]) &&
               isObjectOf<AcDbDimStyleTable>(tables[AcDbDatabase::kDimStyleTable]) &&
               isObjectOf<AcDbBlockTable>(tables[AcDbDatabase::kBlockTable]) &&
               isObjectOf<AcDbUCSTable>(tables[AcDbDatabase::kUCSTable]) &&
               isObjectOf<AcDbViewportTable>(tables[AcDbDatabase::kViewportTable]) &&
               isObjectOf<AcDbRegAppTable>(regApps) && isObjectOf<AcDbDictionary>(dictionary) &&
               isUsableScale(celtscale) && isUsableScale(ltscale) && isUsableAxisPair(ucsX, ucsY) &&
               isUsableAxisPair(pucsX, pucsY);
  // At the ceiling or above there would be no room left to give out new handles.
  if (!valid || seed.value() >= kHandleCeiling)
    return Acad::eInvalidInput;
  for (int i = 0; i < 8; ++i)
    db->mTableIds[i] = tables[i];
  db->mRegAppTableId = regApps;
  db->mNamedObjectsDictionaryId = dictionary;
  // The larger seed wins: if the header says 50 but a stub with handle 80 was made during loading,
  // the seed is already 81 and stays there.
  setHandseed(db, seed);
  db->mTilemode = tilemode;
  db->mClayer = clayer;
  db->mCeltype = celtype;
  db->mTextstyle = textstyle;
  db->mCeltscale = celtscale;
  db->mLtscale = ltscale;
  db->mUcsOrg = ucsOrg;
  db->mUcsXDir = ucsX;
  db->mUcsYDir = ucsY;
  db->mPucsOrg = pucsOrg;
  db->mPucsXDir = pucsX;
  db->mPucsYDir = pucsY;
  db->mCurrentViewportId = viewport;
  return Acad::eOk;
}

// ---- life

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool noDocument) {
  // The parameter hides the method of the same name, so the call in the branch needs this->.
  if (buildDefaultDrawing)
    this->buildDefaultDrawing();
}

AcDbDatabase::~AcDbDatabase() {
  // The host must not keep a pointer to a database that is going away.
  if (acdbHostApplicationServices()->workingDatabase() == this)
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  DatabaseAccess::clear(this);
}

// Makes the stub and keeps the seed above every handle in use. With the seed at 43, handle 100
// moves it to 101, while handle 10 leaves it alone.
ObjectStub *AcDbDatabase::newStub(const AcDbHandle &handle) {
  ObjectStub *raw = mStubs.add(this, handle.value());
  if (!(handle < mHandseed))
    mHandseed = AcDbHandle(handle.value() + 1);
  return raw;
}

// Builds the tables, the dictionaries and the standard records. Handles are given out in the order
// of these calls, so reordering them changes the handles of the default objects.
void AcDbDatabase::buildDefaultDrawing() {
  bool recording = mUndoRecording;
  // Recording is off while the drawing is built, so that undo cannot erase its basic tables and
  // records; the earlier setting comes back at the end.
  mUndoRecording = false;
  // Everything added stays open, because records are still being put into the tables; the list
  // lets all of it be closed at the end.
  std::vector<AcDbObject *> made;
  auto addTable = [&](AcDbSymbolTable *table) {
    AcDbObjectId id = DatabaseAccess::add(this, table, AcDbObjectId::kNull);
    made.push_back(table);
    return id;
  };
  auto addRecord = [&](AcDbSymbolTable *table, AcDbSymbolTableRecord *record, const ACHAR *name) {
    // The name is set first, so the record already has it when the table takes it in.
    record->setName(name);
    AcDbObjectId id;
    table->add(id, record);
    made.push_back(record);
    return id;
  };
  auto *blocks = new AcDbBlockTable;
  auto *layers = new AcDbLayerTable;
  auto *styles = new AcDbTextStyleTable;
  auto *linetypes = new AcDbLinetypeTable;
  auto *views = new AcDbViewTable;
  auto *ucss = new AcDbUCSTable;
  auto *viewports = new AcDbViewportTable;
  auto *regApps = new AcDbRegAppTable;
  auto *dimStyles = new AcDbDimStyleTable;
  mTableIds[kBlockTable] = addTable(blocks);
  mTableIds[kLayerTable] = addTable(layers);
  mTableIds[kTextStyleTable] = addTable(styles);
  mTableIds[kLinetypeTable] = addTable(linetypes);
  mTableIds[kViewTable] = addTable(views);
  mTableIds[kUCSTable] = addTable(ucss);
  mTableIds[kViewportTable] = addTable(viewports);
  // This table's id has its own field and is not in mTableIds, so getSymbolTable and symbolTableId
  // do not reach it.
  mRegAppTableId = addTable(regApps);
  mTableIds[kDimStyleTable] = addTable(dimStyles);

  auto *dictionary = new AcDbDictionary;
  mNamedObjectsDictionaryId = DatabaseAccess::add(this, dictionary, AcDbObjectId::kNull);
  made.push_back(dictionary);
  auto *groups = new AcDbDictionary;
  AcDbObjectId groupsId;
  // groupDictionaryId finds this dictionary again by the same key, so the two strings must agree.
  dictionary->setAt(L"ACAD_GROUP", groups, groupsId);
  made.push_back(groups);

  addRecord(linetypes, new AcDbLinetypeTableRecord, L"ByBlock");
  // The current linetype and, below, the current layer are what appendAcDbEntity gives to entities
  // that have none.
  mCeltype = addRecord(linetypes, new AcDbLinetypeTableRecord, L"ByLayer");
  // Linetypes come before layers because layer "0" needs this id.
  AcDbObjectId continuous = addRecord(linetypes, new AcDbLinetypeTableRecord, L"Continuous");
  auto *layerZero = new AcDbLayerTableRecord;
  mClayer = addRecord(layers, layerZero, L"0");
  layerZero->setLinetypeObjectId(continuous);
  mTextstyle = addRecord(styles, new AcDbTextStyleTableRecord, L"Standard");
  addRecord(dimStyles, new AcDbDimStyleTableRecord, L"Standard");
  addRecord(regApps, new AcDbRegAppTableRecord, L"ACAD");
  mCurrentViewportId = addRecord(viewports, new AcDbViewportTableRecord, L"*Active");
  addRecord(blocks, new AcDbBlockTableRecord, L"*Model_Space");
  addRecord(blocks, new AcDbBlockTableRecord, L"*Paper_Space");

  for (AcDbObject *object : made)
    object->close();
  mUndoRecording = recording;
}

// ---- objects

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject *object) {
  AcDbObjectId id;
  return addAcDbObject(id, object);
}

// The object is added without an owner. On failure id is null and the object is untouched.
Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId &id, AcDbObject *object) {
  id = AcDbObjectId::kNull;
  if (object == nullptr)
    return Acad::eNullEntityPointer;
  if (object->isDatabaseResident())
    return Acad::eInvalidInput;
  id = DatabaseAccess::add(this, object, AcDbObjectId::kNull);
  return Acad::eOk;
}

// With createIfNotFound a handle can have an id before its object exists; such an id has an empty
// stub behind it, which approxNumObjects and getObjectIds pass over.
Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId &id, bool createIfNotFound,
                                                const AcDbHandle &handle, Adesk::UInt32) {
  id = AcDbObjectId::kNull;
  if (handle.isNull())
    return Acad::eNullObjectId;
  // No slot is made at the top of the range, where the seed would wrap.
  ObjectStub *stub = DatabaseAccess::stubOf(
      this, handle, createIfNotFound && handle.value() < velmora::detail::kHandleCeiling);
  if (stub == nullptr)
    return Acad::eKeyNotFound;
  id = AcDbObjectId(stub);
  return Acad::eOk;
}

// Counts stubs that hold an object, erased or not; stubs made only for a handle do not count.
Adesk::Int32 AcDbDatabase::approxNumObjects() const {
  Adesk::Int32 n = 0;
  mStubs.forEach([&n](const ObjectStub &stub) {
    if (stub.object != nullptr)
      ++n;
  });
  return n;
}

void AcDbDatabase::getObjectIds(std::vector<AcDbObjectId> &ids) const {
  ids.clear();
  // The number of stubs is an upper bound, as those without an object are left out.
  ids.reserve(mStubs.size());
  mStubs.forEach([&ids](ObjectStub &stub) {
    if (stub.object != nullptr)
      ids.push_back(AcDbObjectId(&stub));
  });
}

// ---- tables

template <typename T>
Acad::ErrorStatus AcDbDatabase::openTable(T *&table, AcDbObjectId id, AcDb::OpenMode mode) {
  // Cleared first, so the caller does not see an old pointer when the open fails. A table that
  // does open is the caller's to close.
  table = nullptr;
  return acdbOpenObject(table, id, mode);
}

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable *&table, AcDb::OpenMode mode) {
  return openTable(table, mTableIds[kBlockTable], mode);
}
Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable *&table, AcDb::OpenMode mode) {
  return openTable(table, mTableIds[kLayerTable], mode);
}
Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable *&table, AcDb::OpenMode mode) {
  return openTable(table, mTableIds[kLinetypeTable], mode);
}
Acad::ErrorStatus AcDbDatabase::getTextStyleTable(AcDbTextStyleTable *&table, AcDb::OpenMode mode) {
  return openTable(table, mTableIds[kTextStyleTable], mode);
}
Acad::ErrorStatus AcDbDatabase::getDimStyleTable(AcDbDimStyleTable *&table, AcDb::OpenMode mode) {
  return openTable(table, mTableIds[kDimStyleTable], mode);
}
Acad::ErrorStatus AcDbDatabase::getRegAppTable(AcDbRegAppTable *&table, AcDb::OpenMode mode) {
  return openTable(table, mRegAppTableId, mode);
}
Acad::ErrorStatus AcDbDatabase::getUCSTable(AcDbUCSTable *&table, AcDb::OpenMode mode) {
  return openTable(table, mTableIds[kUCSTable], mode);
}
Acad::ErrorStatus AcDbDatabase::getViewTable(AcDbViewTable *&table, AcDb::OpenMode mode) {
  return openTable(table, mTableIds[kViewTable], mode);
}
Acad::ErrorStatus AcDbDatabase::getViewportTable(AcDbViewportTable *&table, AcDb::OpenMode mode) {
  return openTable(table, mTableIds[kViewportTable], mode);
}

Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbSymbolTable *&table, int kind,
                                               AcDb::OpenMode mode) {
  table = nullptr;
  // The kinds index mTableIds, so 0 to 7 are the only ones accepted.
  if (kind < 0 || kind > 7)
    return Acad::eInvalidInput;
  return openTable(table, mTableIds[kind], mode);
}

AcDbObjectId AcDbDatabase::symbolTableId(int kind) const {
  return kind >= 0 && kind <= 7 ? mTableIds[kind] : AcDbObjectId::kNull;
}

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary *&dictionary,
                                                          AcDb::OpenMode mode) {
  dictionary = nullptr;
  return acdbOpenObject(dictionary, mNamedObjectsDictionaryId, mode);
}

// Looks the group dictionary up by key at each call, so there is no stored id to go stale. A
// missing or unsuitable named objects dictionary gives a null id.
AcDbObjectId AcDbDatabase::groupDictionaryId() const {
  if (!mNamedObjectsDictionaryId.isResident())
    return AcDbObjectId::kNull;
  auto *dictionary = AcDbDictionary::cast(mNamedObjectsDictionaryId.stub()->object);
  if (dictionary == nullptr)
    return AcDbObjectId::kNull;
  ObjectAccess::Filing reading(dictionary, false);
  AcDbObjectId id;
  dictionary->getAt(L"ACAD_GROUP", id);
  return id;
}

Acad::ErrorStatus AcDbDatabase::getGroupDictionary(AcDbDictionary *&dictionary,
                                                   AcDb::OpenMode mode) {
  dictionary = nullptr;
  return acdbOpenObject(dictionary, groupDictionaryId(), mode);
}

// This and the lookups below search by name each time instead of keeping the id, so they follow
// whatever the table holds now.
AcDbObjectId AcDbDatabase::modelSpaceId() const {
  return recordIdIn(mTableIds[kBlockTable], L"*Model_Space");
}
AcDbObjectId AcDbDatabase::paperSpaceId() const {
  return recordIdIn(mTableIds[kBlockTable], L"*Paper_Space");
}
AcDbObjectId AcDbDatabase::layerZero() const { return recordIdIn(mTableIds[kLayerTable], L"0"); }
AcDbObjectId AcDbDatabase::byLayerLinetype() const {
  return recordIdIn(mTableIds[kLinetypeTable], L"ByLayer");
}
AcDbObjectId AcDbDatabase::byBlockLinetype() const {
  return recordIdIn(mTableIds[kLinetypeTable], L"ByBlock");
}
AcDbObjectId AcDbDatabase::continuousLinetype() const {
  return recordIdIn(mTableIds[kLinetypeTable], L"Continuous");
}

// ---- variables

Acad::ErrorStatus AcDbDatabase::setTilemode(bool tilemode) {
  mTilemode = tilemode;
  return Acad::eOk;
}

// The layer must be a live record of this very database, since appendAcDbEntity copies the id into
// new entities.
Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layerId) {
  if (!isObjectOf<AcDbLayerTableRecord>(layerId) || layerId.database() != this)
    return Acad::eInvalidInput;
  mClayer = layerId;
  return Acad::eOk;
}

// Held to the same rule as the current layer, for the same reason.
Acad::ErrorStatus AcDbDatabase::setCeltype(AcDbObjectId linetypeId) {
  if (!isObjectOf<AcDbLinetypeTableRecord>(linetypeId) || linetypeId.database() != this)
    return Acad::eInvalidInput;
  mCeltype = linetypeId;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setTextstyle(AcDbObjectId styleId) {
  if (!isObjectOf<AcDbTextStyleTableRecord>(styleId) || styleId.database() != this)
    return Acad::eInvalidInput;
  mTextstyle = styleId;
  return Acad::eOk;
}

// The same test guards the header in readHeader, so a scale accepted here is also accepted when
// read back.
Acad::ErrorStatus AcDbDatabase::setCeltscale(double scale) {
  if (!isUsableScale(scale))
    return Acad::eInvalidInput;
  mCeltscale = scale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setLtscale(double scale) {
  if (!isUsableScale(scale))
    return Acad::eInvalidInput;
  mLtscale = scale;
  return Acad::eOk;
}

// Each axis is scaled to length 1 on its own, (3,0,0) becoming (1,0,0), and the angle between them
// stays as given. A refused pair changes nothing, the origin included.
Acad::ErrorStatus AcDbDatabase::setUcs(const AcGePoint3d &origin, const AcGeVector3d &xAxis,
                                       const AcGeVector3d &yAxis) {
  if (!isUsableAxisPair(xAxis, yAxis))
    return Acad::eInvalidInput;
  mUcsOrg = origin;
  mUcsXDir = xAxis / xAxis.length();
  mUcsYDir = yAxis / yAxis.length();
  return Acad::eOk;
}

// Follows the rules of setUcs, for a second coordinate system kept apart from the first.
Acad::ErrorStatus AcDbDatabase::setPucs(const AcGePoint3d &origin, const AcGeVector3d &xAxis,
                                        const AcGeVector3d &yAxis) {
  if (!isUsableAxisPair(xAxis, yAxis))
    return Acad::eInvalidInput;
  mPucsOrg = origin;
  mPucsXDir = xAxis / xAxis.length();
  mPucsYDir = yAxis / yAxis.length();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setCurrentViewportId(AcDbObjectId viewportId) {
  // Null is accepted and clears the current viewport; any other id must be live and belong to this
  // database.
  if (!viewportId.isNull() && (!viewportId.isValid() || viewportId.database() != this))
    return Acad::eInvalidInput;
  mCurrentViewportId = viewportId;
  return Acad::eOk;
}

// ---- undo

void AcDbDatabase::startUndoMark() {
  UndoRecord mark;
  mark.mark = true;
  mUndo.push_back(std::move(mark));
}

// Takes records off the end until it has removed a mark or the stack is empty. Newest first
// matters: an object changed twice ends in the state of its oldest snapshot. After a mark,
// creating A and changing B, undo restores B, erases A, then removes the mark and stops.
Acad::ErrorStatus AcDbDatabase::undo() {
  Acad::ErrorStatus result = Acad::eOk;
  mReplayingUndo = true;
  while (!mUndo.empty()) {
    UndoRecord record = std::move(mUndo.back());
    mUndo.pop_back();
    if (record.mark)
      break;
    AcDbObject *object = record.id.isNull() ? nullptr : record.id.stub()->object;
    if (object == nullptr)
      continue;
    if (record.created) {
      // The object is erased, not deleted, so its id and any references to it still have an object
      // behind them.
      ObjectAccess::setErased(object, true);
      continue;
    }
    // The erased state comes back first: readers refuse erased objects, and
    // a snapshot taken while erased may hold nothing, which must not be read
    // into the live object.
    ObjectAccess::setErased(object, record.wasErased);
    // A record without bytes carried only the erased state, which is already restored.
    if (record.bytes.empty())
      continue;
    ObjectAccess::Filing writing(object, true);
    velmora::MemoryFiler filer(AcDb::kUndoFiler, this);
    filer.setBytes(std::move(record.bytes));
    Acad::ErrorStatus es = object->dwgInFields(&filer);
    // The first error is the one reported; later records are still replayed.
    if (es != Acad::eOk && result == Acad::eOk)
      result = es;
  }
  mReplayingUndo = false;
  return result;
}

// ---- deep clone

Acad::ErrorStatus AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray &objectIds,
                                                 const AcDbObjectId &owner, AcDbIdMapping &idMap,
                                                 bool deferXlation) {
  if (!owner.isValid() || owner.database() != this)
    return Acad::eInvalidInput;
  idMap.setOrigDb(this);
  idMap.setDestDb(this);
  AcDbObject *ownerObject = owner.stub()->object;
  // The kind of owner decides how a clone is added: entities are appended to a block, a dictionary
  // takes an entry, and anything else only becomes the clone's owner.
  auto *block = AcDbBlockTableRecord::cast(ownerObject);
  auto *dictionary = AcDbDictionary::cast(ownerObject);
  std::vector<AcDbObject *> clones;
  Acad::ErrorStatus result = Acad::eOk;
  for (const AcDbObjectId &sourceId : objectIds) {
    if (!sourceId.isValid() || sourceId.database() != this) {
      result = Acad::eWasErased;
      continue;
    }
    AcDbIdPair known(sourceId, AcDbObjectId::kNull, false);
    // An id listed twice, or already cloned in an earlier call with this map, is cloned only once.
    if (idMap.compute(known) && known.isCloned())
      continue;
    AcDbObject *source = sourceId.stub()->object;
    AcRxObject *made = source->isA()->create();
    AcDbObject *clone = AcDbObject::cast(made);
    if (clone == nullptr) {
      delete made;
      result = Acad::eNotApplicable;
      continue;
    }
    velmora::MemoryFiler filer(AcDb::kDeepCloneFiler, this);
    {
      // The reading state lasts only for the copy out and ends with this block, before the clone
      // is filled.
      ObjectAccess::Filing reading(source, false);
      source->dwgOutFields(&filer);
    }
    filer.rewind();
    if (filer.filerStatus() != Acad::eOk || clone->dwgInFields(&filer) != Acad::eOk) {
      // The clone is not in the database yet, so it has to be deleted here.
      delete clone;
      result = Acad::eNotApplicable;
      continue;
    }
    AcDbObjectId cloneId;
    auto *entity = AcDbEntity::cast(clone);
    if (block != nullptr && entity != nullptr) {
      ObjectAccess::Filing writing(block, true);
      block->appendAcDbEntity(cloneId, entity);
    } else if (dictionary != nullptr) {
      // The next handle, in decimal, makes the key: with the seed at 97 the entry is "*U97".
      std::wstring name = L"*U" + std::to_wstring(mHandseed.value());
      ObjectAccess::Filing writing(dictionary, true);
      dictionary->setAt(name.c_str(), clone, cloneId);
    } else {
      cloneId = DatabaseAccess::add(this, clone, owner);
    }
    clones.push_back(clone);
    // Records original and clone for the passes below and for later duplicates in the list.
    idMap.assign(AcDbIdPair(sourceId, cloneId, true, true, true));
  }
  // Watchers of an original that were not cloned with it do not watch the
  // clone; the others are translated with the rest of its references.
  for (AcDbObject *clone : clones) {
    // A copy of the list, because removeReactor changes the clone's own list during the loop.
    AcDbVoidPtrArray reactors = *clone->reactors();
    for (void *reactor : reactors) {
      AcDbIdPair pair(acdbPersistentReactorObjectId(reactor), AcDbObjectId::kNull, false);
      if (!idMap.compute(pair))
        ObjectAccess::removeReactor(clone, pair.key());
    }
  }
  // Translation waits until all clones are in the map; otherwise a clone that refers to one made
  // after it would go on pointing at the original. With deferXlation the references still name the
  // originals, and translating them is left to the caller.
  if (!deferXlation) {
    for (AcDbObject *clone : clones) {
      velmora::MemoryFiler filer(AcDb::kIdXlateFiler, this);
      filer.setIdMapping(&idMap);
      // Writing the clone out and reading it back into itself passes its ids through the filer
      // that holds the map.
      clone->dwgOutFields(&filer);
      filer.rewind();
      Acad::ErrorStatus es = clone->dwgInFields(&filer);
      if (es != Acad::eOk && result == Acad::eOk)
        result = es;
    }
  }
  // The clones stayed open since they were added, because the passes above still change them.
  for (AcDbObject *clone : clones)
    clone->close();
  return result;
}

// ---- files

Acad::ErrorStatus AcDbDatabase::readDwgFile(const ACHAR *fileName) {
  if (fileName == nullptr)
    return Acad::eInvalidInput;
  std::string message;
  Acad::ErrorStatus es = velmora::DrawingFile::load(
      velmora::utf8FromWide(fileName, std::wcslen(fileName)), this, &message);
  mLastFileMessage = es == Acad::eOk ? std::string() : message;
  return es;
}

// Takes the name as wide text and passes it on as UTF-8, with the same handling of the message as
// readDwgFile.
Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR *fileName) {
  if (fileName == nullptr)
    return Acad::eInvalidInput;
  std::string message;
  Acad::ErrorStatus es = velmora::DrawingFile::save(
      this, velmora::utf8FromWide(fileName, std::wcslen(fileName)), &message);
  mLastFileMessage = es == Acad::eOk ? std::string() : message;
  return es;
}
