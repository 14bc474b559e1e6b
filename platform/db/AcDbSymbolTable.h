// A symbol table: records with unique names, in the order added. Names are
// compared exactly (the module does its own case-insensitive searches).
//
// VELMORA_DB_DECLARE_SYMBOL_TABLE makes the typed table and iterator of a
// record class (AcDbLayerTable, AcDbLayerTableIterator, ...).
#pragma once

#include "platform/db/AcDbObject.h"
#include "platform/db/AcDbSymbolTableIterator.h"
#include "platform/db/AcDbSymbolTableRecord.h"

#include <vector>

class AcDbSymbolTable : public AcDbObject {
  VELMORA_RX_DECLARE_MEMBERS(AcDbSymbolTable);

public:
  AcDbSymbolTable();
  ~AcDbSymbolTable() override;

  // 404 and a null id when no record has the name.
  Acad::ErrorStatus getAt(const ACHAR *name, AcDbObjectId &id, bool getErased = false) const;
  Acad::ErrorStatus getAt(const ACHAR *name, AcDbSymbolTableRecord *&record, AcDb::OpenMode mode,
                          bool openErased = false) const;
  bool has(const ACHAR *name) const;
  bool has(AcDbObjectId id) const;
  // Adds a new record (not yet in a database) to the table and the
  // database; it stays open for write until closed. 405 for a name the
  // table holds, 400 for a record of another table's kind.
  Acad::ErrorStatus add(AcDbSymbolTableRecord *record);
  Acad::ErrorStatus add(AcDbObjectId &id, AcDbSymbolTableRecord *record);
  Acad::ErrorStatus newIterator(AcDbSymbolTableIterator *&iterator, bool atBeginning = true,
                                bool skipErased = true) const;

  // The records' ids in the order added, erased ones included.
  const std::vector<AcDbObjectId> &recordIds() const { return mRecords; }
  // The class every record of this table is of.
  virtual AcRxClass *recordClass() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

private:
  friend struct velmora::detail::OwnedLists;
  std::vector<AcDbObjectId> mRecords;
};

#define VELMORA_DB_DECLARE_SYMBOL_TABLE(TABLE, RECORD, ITERATOR)                                              \
  class ITERATOR : public AcDbSymbolTableIterator {                                                            \
  public:                                                                                                      \
    using AcDbSymbolTableIterator::AcDbSymbolTableIterator;                                                    \
    using AcDbSymbolTableIterator::getRecord;                                                                  \
    Acad::ErrorStatus getRecord(RECORD *&record, AcDb::OpenMode mode, bool openErased = false) const {         \
      record = nullptr;                                                                                        \
      AcDbObjectId id;                                                                                         \
      Acad::ErrorStatus es = getRecordId(id);                                                                  \
      return es != Acad::eOk ? es : acdbOpenObject(record, id, mode, openErased);                              \
    }                                                                                                          \
  };                                                                                                           \
  class TABLE : public AcDbSymbolTable {                                                                       \
    VELMORA_RX_DECLARE_MEMBERS(TABLE);                                                                         \
                                                                                                               \
  public:                                                                                                      \
    using AcDbSymbolTable::add;                                                                                \
    using AcDbSymbolTable::getAt;                                                                              \
    using AcDbSymbolTable::newIterator;                                                                        \
    Acad::ErrorStatus getAt(const ACHAR *name, RECORD *&record, AcDb::OpenMode mode,                           \
                            bool openErased = false) const {                                                   \
      record = nullptr;                                                                                        \
      AcDbObjectId id;                                                                                         \
      Acad::ErrorStatus es = getAt(name, id, openErased);                                                      \
      return es != Acad::eOk ? es : acdbOpenObject(record, id, mode, openErased);                              \
    }                                                                                                          \
    Acad::ErrorStatus add(RECORD *record) { return AcDbSymbolTable::add(record); }                            \
    Acad::ErrorStatus add(AcDbObjectId &id, RECORD *record) { return AcDbSymbolTable::add(id, record); }      \
    Acad::ErrorStatus newIterator(ITERATOR *&iterator, bool atBeginning = true, bool skipErased = true) const { \
      assertReadEnabled();                                                                                     \
      iterator = new ITERATOR(recordIds(), atBeginning, skipErased);                                           \
      return Acad::eOk;                                                                                        \
    }                                                                                                          \
    AcRxClass *recordClass() const override { return RECORD::desc(); }                                        \
  }

#define VELMORA_DB_DEFINE_SYMBOL_TABLE(TABLE) VELMORA_RX_DEFINE_MEMBERS(TABLE, AcDbSymbolTable, 0)
