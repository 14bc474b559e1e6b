// Posting and checking entities, finding blocks and symbol records, the
// solid of a block, external references and layers.
#include "toolkit/BlockTools.h"

#include "platform/db/AcDbBlockReference.h"
#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbExtents.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/AcDbLayerTable.h"
#include "platform/db/AcDbLayerTableRecord.h"
#include "platform/db/AcDbLinetypeTableRecord.h"
#include "platform/db/AcDbSymbolTable.h"
#include "platform/rx/AcutPrintf.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/BlockNames.h"
#include "toolkit/OpenedObject.h"

#include <memory>

namespace velmora {

int &toolkitDebugFlag() {
  static int flag = 0;
  return flag;
}

} // namespace velmora

namespace {

AcDbDatabase *workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// The block table of the working drawing, open for the scope.
struct WorkingBlockTable : velmora::OpenedObject<AcDbBlockTable> {
  explicit WorkingBlockTable(AcDb::OpenMode mode = AcDb::kForRead) : OpenedObject(open(mode)) {}
  static AcDbBlockTable *open(AcDb::OpenMode mode) {
    AcDbDatabase *db = workingDatabase();
    AcDbBlockTable *table = nullptr;
    if (db == nullptr || db->getBlockTable(table, mode) != Acad::eOk)
      return nullptr;
    return table;
  }
};

} // namespace

AcDbObjectId BlockTools::postToDb(AcDbEntity *entity) {
  AcDbDatabase *db = workingDatabase();
  if (entity == nullptr || db == nullptr || entity->isDatabaseResident())
    return AcDbObjectId::kNull;
  AcDbObjectId spaceId;
  {
    WorkingBlockTable table;
    if (!table ||
        table->getAt(db->tilemode() ? L"*Model_Space" : L"*Paper_Space", spaceId) != Acad::eOk)
      return AcDbObjectId::kNull;
  }
  velmora::OpenedObject<AcDbBlockTableRecord> space(spaceId, AcDb::kForWrite);
  if (!space)
    return AcDbObjectId::kNull;
  entity->setDatabaseDefaults(db);
  AcDbObjectId id;
  if (space->appendAcDbEntity(id, entity) != Acad::eOk)
    return AcDbObjectId::kNull;
  entity->close();
  return id;
}

void BlockTools::deleteEntities(const AcDbObjectId &id) {
  velmora::OpenedObject<AcDbEntity> entity(id, AcDb::kForWrite);
  if (entity)
    entity->erase();
}

bool BlockTools::isObjIdValid(const AcDbObjectId &id) {
  AcDbDatabase *db = workingDatabase();
  if (db == nullptr)
    return false;
  AcDbObjectId modelId;
  {
    WorkingBlockTable table;
    if (!table || table->getAt(L"*Model_Space", modelId) != Acad::eOk)
      return false;
  }
  velmora::OpenedObject<AcDbBlockTableRecord> model(modelId);
  if (!model)
    return false;
  AcDbBlockTableRecordIterator *raw = nullptr;
  if (model->newIterator(raw) != Acad::eOk)
    return false;
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  for (; !it->done(); it->step()) {
    AcDbObjectId entityId;
    if (it->getEntityId(entityId) == Acad::eOk && entityId == id)
      return !id.isErased();
  }
  return false;
}

bool BlockTools::isComponentErased(const AcDbObjectId &id) { return id.isErased(); }

Acad::ErrorStatus BlockTools::getVolumeAndMassofSolid(const AcDb3dSolid *solid, double &volume,
                                                      double &mass, double density) {
  if (solid == nullptr)
    return Acad::eInvalidInput;
  AcGePoint3d centroid;
  double moments[3], products[3], principal[3], gyration[3];
  AcGeVector3d axes[3];
  AcDbExtents extents;
  const Acad::ErrorStatus es =
      solid->getMassProp(volume, centroid, moments, products, principal, axes, gyration, extents);
  if (es == Acad::eOk)
    mass = density * volume;
  return es;
}

bool BlockTools::getBlockRecordByName(const CString &name, AcDbObjectId &id) {
  if (velmora::toolkitDebugFlag() == 1)
    acutPrintf(L"\nDBG: getBlockRecordByName [%s]", name.GetString());
  WorkingBlockTable table;
  if (!table)
    return false;
  AcDbBlockTableIterator *raw = nullptr;
  if (table->newIterator(raw) != Acad::eOk)
    return false;
  std::unique_ptr<AcDbBlockTableIterator> it(raw);
  for (; !it->done(); it->step()) {
    AcDbBlockTableRecord *opened = nullptr;
    if (it->getRecord(opened, AcDb::kForRead) != Acad::eOk)
      continue;
    velmora::OpenedObject<AcDbBlockTableRecord> record(opened);
    CString recordName;
    if (record->getName(recordName) != Acad::eOk)
      continue;
    // Blocks of an external reference are named "reference|block".
    const CString own = recordName.Mid(recordName.ReverseFind(L'|') + 1);
    if (own.CompareNoCase(name) == 0) {
      id = record->objectId();
      return true;
    }
  }
  return false;
}

AcDbObjectId BlockTools::getSymbolRecID(const CString &name, int kind, AcDbDatabase *db) {
  if (kind < AcDbDatabase::kLayerTable || kind > AcDbDatabase::kViewportTable || db == nullptr)
    return AcDbObjectId::kNull;
  AcDbSymbolTable *opened = nullptr;
  if (db->getSymbolTable(opened, kind, AcDb::kForRead) != Acad::eOk)
    return AcDbObjectId::kNull;
  velmora::OpenedObject<AcDbSymbolTable> table(opened);
  AcDbObjectId id;
  if (table->getAt(name.GetString(), id) != Acad::eOk)
    return AcDbObjectId::kNull;
  return id;
}

bool BlockTools::get3dSolidFromBlock(const CString &path, AcDb3dSolid *&solid) {
  const CString name = velmora::solidBlockName(path);
  if (velmora::toolkitDebugFlag() == 1)
    acutPrintf(L"\nDBG: get3dSolidFromBlock [%s]", name.GetString());
  if (!velmora::isPlainBlockName(name))
    return false;
  AcDbObjectId blockId;
  {
    WorkingBlockTable table;
    if (!table)
      return false;
    if (table->getAt(name.GetString(), blockId) != Acad::eOk)
      blockId = AcDbObjectId::kNull;
  }
  std::unique_ptr<velmora::OpenedObject<AcDbBlockTableRecord>> block;
  if (!blockId.isNull())
    block = std::make_unique<velmora::OpenedObject<AcDbBlockTableRecord>>(blockId);
  if (!block || !*block) {
    block.reset();
    if (!getBlockRecordByName(name, blockId))
      return false;
    block = std::make_unique<velmora::OpenedObject<AcDbBlockTableRecord>>(blockId);
    if (!*block)
      return false;
  }
  AcDbBlockTableRecordIterator *raw = nullptr;
  if ((*block)->newIterator(raw) != Acad::eOk)
    return false;
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  for (; !it->done(); it->step()) {
    AcDbEntity *entity = nullptr;
    if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk)
      continue;
    velmora::OpenedObject<AcDbEntity> opened(entity);
    if (AcDb3dSolid::cast(entity) == nullptr)
      continue;
    // The copy keeps the block's own coordinates.
    std::unique_ptr<AcDb3dSolid> made(solid == nullptr ? new AcDb3dSolid() : nullptr);
    AcDb3dSolid *target = made ? made.get() : solid;
    if (target->copyFrom(entity) != Acad::eOk)
      continue;
    if (made)
      solid = made.release();
    return true;
  }
  return false;
}

AcDbDatabase *BlockTools::GetXrefDatabase(const AcDbObjectId &blockReference) {
  AcDbObjectId recordId;
  {
    velmora::OpenedObject<AcDbBlockReference> reference(blockReference);
    if (!reference)
      return nullptr;
    recordId = reference->blockTableRecord();
  }
  velmora::OpenedObject<AcDbBlockTableRecord> record(recordId);
  return record ? record->xrefDatabase(false) : nullptr;
}

void BlockTools::getLinetypeNameFromLayerName(const CString &layer, CString &linetype, int &color) {
  AcDbDatabase *db = workingDatabase();
  if (db == nullptr)
    return;
  AcDbObjectId layerId;
  {
    AcDbLayerTable *opened = nullptr;
    if (db->getLayerTable(opened, AcDb::kForRead) != Acad::eOk)
      return;
    velmora::OpenedObject<AcDbLayerTable> table(opened);
    if (table->getAt(layer.GetString(), layerId) != Acad::eOk)
      return;
  }
  velmora::OpenedObject<AcDbLayerTableRecord> record(layerId);
  if (!record)
    return;
  color = record->color().colorIndex();
  velmora::OpenedObject<AcDbLinetypeTableRecord> type(record->linetypeObjectId());
  if (!type)
    return;
  CString name;
  if (type->getName(name) == Acad::eOk)
    linetype.Format(L"%s", name.GetString());
}

AcDbObjectId BlockTools::layerId2LinetypeId(AcDbObjectId layerId) {
  velmora::OpenedObject<AcDbLayerTableRecord> record(layerId);
  return record ? record->linetypeObjectId() : AcDbObjectId::kNull;
}
