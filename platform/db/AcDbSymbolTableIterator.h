// Walks the records of a symbol table in the order they were added. The
// iterator holds ids, so records may be opened and closed as it goes.
#pragma once

#include "platform/db/AcDb.h"
#include "platform/db/AcDbObjectId.h"
#include "platform/rx/AcadErrorStatus.h"

#include <vector>

class AcDbSymbolTableRecord;

class AcDbSymbolTableIterator {
public:
  AcDbSymbolTableIterator(std::vector<AcDbObjectId> ids, bool atBeginning, bool skipErased);
  virtual ~AcDbSymbolTableIterator() = default;

  void start(bool atBeginning = true, bool skipErased = true);
  bool done() const;
  void step(bool forward = true, bool skipErased = true);
  Acad::ErrorStatus getRecordId(AcDbObjectId &id) const;
  Acad::ErrorStatus getRecord(AcDbSymbolTableRecord *&record, AcDb::OpenMode mode, bool openErased = false) const;
  Acad::ErrorStatus seek(AcDbObjectId id);

protected:
  std::vector<AcDbObjectId> mIds;
  long mIndex = 0;
  bool mSkipErased = true;

private:
  void skip(bool forward);
};
