/*
 * Reads and extends a drawing's model space and block table. Each function opens the container it
 * needs, finishes with it and closes it before returning, so callers get only ids and a status.
 */
#include "platform/db/ModelSpace.h"

#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbEntity.h"

namespace velmora {

// Returns an empty list also when db is null or the space cannot be opened.
std::vector<AcDbObjectId> modelSpaceEntityIds(AcDbDatabase *db) {
  std::vector<AcDbObjectId> ids;
  if (db == nullptr)
    return ids;
  AcDbBlockTableRecord *space = nullptr;
  if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
    return ids;
  for (const AcDbObjectId &id : space->entityIds())
    if (id.isValid())
      ids.push_back(id);
  space->close();
  return ids;
}

Acad::ErrorStatus appendToModelSpace(AcDbDatabase *db, AcDbEntity *entity, AcDbObjectId *id) {
  if (db == nullptr)
    return Acad::eNotInDatabase;
  AcDbBlockTableRecord *space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk)
    return es;
  AcDbObjectId appended;
  es = space->appendAcDbEntity(appended, entity);
  space->close();
  if (es != Acad::eOk)
    return es;
  // Reached only after a successful append; on failure the entity is still open, for the caller to
  // deal with, and *id is unchanged.
  entity->close();
  if (id != nullptr)
    *id = appended;
  return Acad::eOk;
}

Acad::ErrorStatus attachXref(AcDbDatabase *host, const ACHAR *blockName, AcDbDatabase *xref, AcDbObjectId *blockId) {
  if (host == nullptr || xref == nullptr || blockName == nullptr)
    return Acad::eInvalidInput;
  AcDbBlockTable *blocks = nullptr;
  Acad::ErrorStatus es = host->getBlockTable(blocks, AcDb::kForWrite);
  if (es != Acad::eOk)
    return es;
  auto *record = new AcDbBlockTableRecord;
  record->setName(blockName);
  record->bindXref(xref, blockName);
  AcDbObjectId id;
  es = blocks->add(id, record);
  blocks->close();
  // A record the table refused has no other owner, so it is deleted; once added it belongs to the
  // database and is only closed.
  if (es != Acad::eOk) {
    delete record;
    return es;
  }
  record->close();
  if (blockId != nullptr)
    *blockId = id;
  return Acad::eOk;
}

} // namespace velmora
