#include "platform/db/AcDbSymbolTableIterator.h"

#include "platform/db/AcDbSymbolTableRecord.h"

AcDbSymbolTableIterator::AcDbSymbolTableIterator(std::vector<AcDbObjectId> ids, bool atBeginning, bool skipErased)
    : mIds(std::move(ids)) {
  start(atBeginning, skipErased);
}

void AcDbSymbolTableIterator::skip(bool forward) {
  while (!done() && mSkipErased && !mIds[static_cast<size_t>(mIndex)].isValid())
    mIndex += forward ? 1 : -1;
}

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipErased) {
  mSkipErased = skipErased;
  mIndex = atBeginning ? 0 : static_cast<long>(mIds.size()) - 1;
  skip(atBeginning);
}

bool AcDbSymbolTableIterator::done() const { return mIndex < 0 || mIndex >= static_cast<long>(mIds.size()); }

void AcDbSymbolTableIterator::step(bool forward, bool skipErased) {
  if (done())
    return;
  mSkipErased = skipErased;
  mIndex += forward ? 1 : -1;
  skip(forward);
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId &id) const {
  if (done())
    return Acad::eEndOfFile;
  id = mIds[static_cast<size_t>(mIndex)];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord *&record, AcDb::OpenMode mode,
                                                     bool openErased) const {
  record = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getRecordId(id);
  return es != Acad::eOk ? es : acdbOpenObject(record, id, mode, openErased);
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(AcDbObjectId id) {
  for (size_t i = 0; i < mIds.size(); ++i) {
    if (mIds[i] == id) {
      mIndex = static_cast<long>(i);
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}
