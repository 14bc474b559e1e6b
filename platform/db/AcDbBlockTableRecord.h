// A block: its entities in the order appended, its base point, and for an
// external reference the database it is bound to. Drawing a block draws
// its entities (a block reference supplies the placement).
#pragma once

#include "platform/db/AcDbSymbolTableRecord.h"
#include "platform/ge/AcGePoint3d.h"

#include <string>
#include <vector>

class AcDbBlockTableRecordIterator;
class AcDbEntity;

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
  VELMORA_RX_DECLARE_MEMBERS(AcDbBlockTableRecord);

public:
  AcDbBlockTableRecord();
  ~AcDbBlockTableRecord() override;

  // Adds a new entity (not yet in a database) at the end, with the
  // database's current layer and linetype when it has none; it stays open
  // for write until closed. Needs the block open for write.
  Acad::ErrorStatus appendAcDbEntity(AcDbObjectId &id, AcDbEntity *entity);
  Acad::ErrorStatus appendAcDbEntity(AcDbEntity *entity);
  Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator *&iterator, bool atBeginning = true,
                                bool skipDeleted = true) const;
  // Entity ids in append order, erased ones included.
  const std::vector<AcDbObjectId> &entityIds() const { return mEntities; }

  AcGePoint3d origin() const;
  void setOrigin(const AcGePoint3d &origin);
  bool isLayout() const;
  bool isAnonymous() const;

  // External references: the bound database (null when unresolved, unless
  // includeUnresolved, which answers it all the same).
  AcDbDatabase *xrefDatabase(bool includeUnresolved = false) const;
  bool isFromExternalReference() const { return mIsXref; }
  const ACHAR *pathName() const { return mXrefPath.c_str(); }
  // Platform: binds the block to an open database (not owned) as an
  // external reference with the given path text.
  void bindXref(AcDbDatabase *xrefDatabase, const ACHAR *path);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

protected:
  // Draws each entity that is not erased.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *worldDraw) override;

private:
  friend struct velmora::detail::OwnedLists;
  friend class AcDbBlockTableRecordIterator;

  std::vector<AcDbObjectId> mEntities;
  AcGePoint3d mOrigin;
  bool mIsXref = false;
  std::wstring mXrefPath;
  AcDbDatabase *mXrefDatabase = nullptr;
};

class AcDbBlockTableRecordIterator {
public:
  AcDbBlockTableRecordIterator(std::vector<AcDbObjectId> ids, bool atBeginning, bool skipDeleted);

  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getEntityId(AcDbObjectId &id) const;
  Acad::ErrorStatus getEntity(AcDbEntity *&entity, AcDb::OpenMode mode, bool openErased = false) const;
  Acad::ErrorStatus seek(AcDbObjectId id);

private:
  void skip(bool forward);

  std::vector<AcDbObjectId> mIds;
  long mIndex = 0;
  bool mSkipDeleted = true;
};
