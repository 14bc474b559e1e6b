#include "platform/db/AcDbSymbolTable.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/DatabaseInternals.h"

#include <cwchar>

VELMORA_RX_DEFINE_ABSTRACT_MEMBERS(AcDbSymbolTable, AcDbObject);

namespace {
// Guards the count of a damaged record list.
constexpr Adesk::Int32 kMaxRecords = 1 << 24;

const AcDbSymbolTableRecord *recordOf(const AcDbObjectId &id) {
  if (id.isNull() || id.stub()->object == nullptr)
    return nullptr;
  return AcDbSymbolTableRecord::cast(id.stub()->object);
}
} // namespace

AcDbSymbolTable::AcDbSymbolTable() = default;
AcDbSymbolTable::~AcDbSymbolTable() = default;

AcRxClass *AcDbSymbolTable::recordClass() const { return AcDbSymbolTableRecord::desc(); }

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR *name, AcDbObjectId &id, bool getErased) const {
  assertReadEnabled();
  id = AcDbObjectId::kNull;
  if (name == nullptr)
    return Acad::eInvalidInput;
  for (const AcDbObjectId &recordId : mRecords) {
    const AcDbSymbolTableRecord *record = recordOf(recordId);
    if (record == nullptr || (record->isErased() && !getErased))
      continue;
    if (std::wcscmp(record->name(), name) == 0) {
      id = recordId;
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR *name, AcDbSymbolTableRecord *&record, AcDb::OpenMode mode,
                                         bool openErased) const {
  record = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getAt(name, id, openErased);
  return es != Acad::eOk ? es : acdbOpenObject(record, id, mode, openErased);
}

bool AcDbSymbolTable::has(const ACHAR *name) const {
  AcDbObjectId id;
  return getAt(name, id) == Acad::eOk;
}

bool AcDbSymbolTable::has(AcDbObjectId id) const {
  assertReadEnabled();
  for (const AcDbObjectId &recordId : mRecords)
    if (recordId == id && id.isValid())
      return true;
  return false;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord *record) {
  AcDbObjectId id;
  return add(id, record);
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId &id, AcDbSymbolTableRecord *record) {
  id = AcDbObjectId::kNull;
  if (record == nullptr)
    return Acad::eNullEntityPointer;
  if (database() == nullptr)
    return Acad::eNotInDatabase;
  if (record->isDatabaseResident())
    return Acad::eInvalidInput;
  if (!record->isKindOf(recordClass()))
    return Acad::eNotThatKindOfClass;
  if (record->name()[0] == 0)
    return Acad::eInvalidInput;
  if (has(record->name()))
    return Acad::eDuplicateKey;
  assertWriteEnabled();
  id = velmora::detail::DatabaseAccess::add(database(), record, objectId());
  mRecords.push_back(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator *&iterator, bool atBeginning,
                                               bool skipErased) const {
  assertReadEnabled();
  iterator = new AcDbSymbolTableIterator(mRecords, atBeginning, skipErased);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler *filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  velmora::detail::writeFiledIds(filer, mRecords, velmora::detail::FiledIdRole::kHardOwner);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  Adesk::Int32 n = 0;
  if (filer->readInt32(&n) != Acad::eOk)
    return filer->filerStatus();
  if (n < 0 || n > kMaxRecords) {
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return Acad::eMakeMeProxy;
  }
  std::vector<AcDbObjectId> records;
  for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbHardOwnershipId id;
    if (filer->readHardOwnershipId(&id) == Acad::eOk && !id.isNull())
      records.push_back(id);
  }
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  mRecords = std::move(records);
  return Acad::eOk;
}
