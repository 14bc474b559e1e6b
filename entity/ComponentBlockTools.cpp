// The blocks of user shapes, custom supports and custom topworks, and the
// rebuilding of their solids when a drawing is read.
#include "entity/ComponentBlockTools.h"

#include "toolkit/BlockTools.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "data/SupportQueries.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/rx/AcutPrintf.h"
#include "toolkit/BlockNames.h"
#include "toolkit/OpenedObject.h"

#include <memory>

namespace {

// The host can have no working database, so callers test the result for null before they open the
// block table.
AcDbDatabase *workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// The component may be changed: opened for write when it was opened for
// read only.
void makeWritable(Velmora_Plant_Component *component) {
  // Only a database-resident component has an open mode to raise; one not yet in a drawing can be
  // changed as it is.
  if (component->isDatabaseResident() && !component->isWriteEnabled())
    component->upgradeOpen();
}

// The block named exactly so, else the one that matches it as
// getBlockRecordByName does; null for a name no file-made block can carry.
AcDbObjectId blockNamed(const CString &name) {
  // This test comes before the block table is opened, so an unusable name costs no lookup.
  if (!velmora::isPlainBlockName(name))
    return AcDbObjectId::kNull;
  AcDbDatabase *db = workingDatabase();
  AcDbBlockTable *opened = nullptr;
  if (db == nullptr || db->getBlockTable(opened, AcDb::kForRead) != Acad::eOk)
    return AcDbObjectId::kNull;
  AcDbObjectId id;
  {
    // The inner scope ends the hold on the block table before the toolkit's broader search below
    // runs. An exact match returns from inside it, so it wins over a looser one.
    velmora::OpenedObject<AcDbBlockTable> table(opened);
    if (table->getAt(name.GetString(), id) == Acad::eOk)
      return id;
  }
  return BlockTools::getBlockRecordByName(name, id) ? id : AcDbObjectId::kNull;
}

// Null covers both a component without a data object and one whose data is not a support's, so
// callers need a single test.
const velmora::SupportQueries *supportData(const Velmora_Plant_Component *component) {
  const PipingCompData *data = component->getComDataForRead();
  return data != nullptr ? data->supportQueries() : nullptr;
}

// The drawing that holds a custom support's solid.
CString customSupportPath(const velmora::SupportQueries &support) {
  // A full path stated by the support wins. Otherwise the path is joined from its parts: folder
  // "D:\Parts" and file "A.dwg" give "D:\Parts\A.dwg". The scale is fetched only because the call
  // fills all three.
  CString path = support.GetCustomDWGFilePath();
  if (path.IsEmpty()) {
    CString folder, file;
    double scale = 1.0;
    support.getCustomPipeSupportData(folder, file, scale);
    path = folder + L"\\" + file;
  }
  return path;
}

// The frame a user shape's block is modelled in: the world frame at its
// start point, x along the direction, z across the direction and the side.
AcGeMatrix3d componentToWorld(const Velmora_Plant_Component &component) {
  // The side vector need not be square to the direction, as the two cross products square it up.
  // With direction (1,0,0) and side (1,1,0), w becomes (0,0,1) and y becomes (0,1,0). A side
  // parallel to the direction would give no w, so the two must differ in direction.
  const AcGeVector3d d = component.getDirection().normal();
  const AcGeVector3d w = d.crossProduct(component.getVside().normal()).normal();
  const AcGeVector3d y = w.crossProduct(d).normal();
  return AcGeMatrix3d::alignCoordSys(component.getStartPoint(), d, y, w, AcGePoint3d::kOrigin,
                                     AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                     AcGeVector3d::kZAxis);
}

// A new block of the name holding a copy of the component's body in the
// world frame; null when it cannot be made.
AcDbObjectId newUserShapeBlock(const CString &name, const Velmora_Plant_Component &component) {
  // The block table is opened for write here, so the caller must have let go of its own read hold
  // first.
  AcDbDatabase *db = workingDatabase();
  AcDbBlockTable *opened = nullptr;
  if (db == nullptr || db->getBlockTable(opened, AcDb::kForWrite) != Acad::eOk)
    return AcDbObjectId::kNull;
  velmora::OpenedObject<AcDbBlockTable> table(opened);
  auto body = std::make_unique<AcDb3dSolid>();
  if (body->copyFrom(&component) != Acad::eOk)
    return AcDbObjectId::kNull;
  // Only the copy is moved: the start point goes to the origin and the direction to the X axis.
  // Every insert can then place the block by its own frame.
  body->transformBy(componentToWorld(component));
  auto record = std::make_unique<AcDbBlockTableRecord>();
  if (record->setName(name.GetString()) != Acad::eOk)
    return AcDbObjectId::kNull;
  record->setOrigin(AcGePoint3d::kOrigin);
  AcDbObjectId blockId;
  // Until the table accepts the record, the unique_ptr owns it and deletes it on an early return.
  // After that the database owns it, so the pointer is released and the record is only closed. The
  // body below changes hands in the same way.
  if (table->add(blockId, record.get()) != Acad::eOk)
    return AcDbObjectId::kNull;
  velmora::OpenedObject<AcDbBlockTableRecord> added(record.release());
  if (added->appendAcDbEntity(body.get()) == Acad::eOk)
    velmora::OpenedObject<AcDb3dSolid> appended(body.release());
  return blockId;
}

} // namespace

bool ComponentBlockTools::CreateUserShapeBlockFromEntity(Velmora_Plant_Component *component) {
  if (component == nullptr)
    return false;
  const PipingCompData *shape = component->getComDataForRead();
  // A component that already records a block is left alone and answers false, so true means that
  // this call settled the matter.
  if (shape == nullptr || !shape->isShapedByUser() ||
      !component->getAcDbObjectIdSpareField1().isNull())
    return false;
  // Without a solid file there is no block to name. That counts as success, and the component
  // stays unchanged.
  const CString name = velmora::userShapeBlockName(shape->getFileName3dSolid());
  if (name.IsEmpty())
    return true;
  if (workingDatabase() == nullptr || !velmora::isPlainBlockName(name))
    return false;
  AcDbObjectId blockId;
  {
    // The read hold must end with this scope, because newUserShapeBlock opens the same table for
    // write and the host refuses that while a reader is open.
    AcDbBlockTable *opened = nullptr;
    if (workingDatabase()->getBlockTable(opened, AcDb::kForRead) != Acad::eOk)
      return false;
    velmora::OpenedObject<AcDbBlockTable> table(opened);
    if (table->getAt(name.GetString(), blockId) != Acad::eOk)
      blockId = AcDbObjectId::kNull;
  }
  // A block already in the drawing is reused, so all shapes with the same block name share one
  // definition and only the first of them supplies the body.
  if (blockId.isNull())
    blockId = newUserShapeBlock(name, *component);
  if (blockId.isNull())
    return false;
  // The component is made writable only once a block id is in hand, so a failure above leaves its
  // open mode and its spare fields as they were.
  makeWritable(component);
  component->setAcDbObjectIdSpareField1(blockId);
  component->setDoubleSpareField4(1.0);
  return true;
}

// A component without support data goes through the same lookup with an empty path.
AcDbObjectId ComponentBlockTools::GetCustomPipeSupportBlockId(Velmora_Plant_Component *component) {
  if (component == nullptr)
    return AcDbObjectId::kNull;
  const velmora::SupportQueries *support = supportData(component);
  return blockNamed(velmora::customDrawingBlockName(support != nullptr ? customSupportPath(*support)
                                                                       : CString()));
}

AcDbObjectId ComponentBlockTools::GetTopworkBlockId(Velmora_Plant_Component *component) {
  if (component == nullptr || component->getComDataForRead() == nullptr)
    return AcDbObjectId::kNull;
  return blockNamed(
      velmora::customDrawingBlockName(component->getComDataForRead()->getCustomTopWorksFileName()));
}

bool ComponentBlockTools::ReconstructCustomPipeSupport(Velmora_Plant_Component *component) {
  if (component == nullptr)
    return false;
  makeWritable(component);
  CString path;
  double scale = 1.0;
  if (const velmora::SupportQueries *support = supportData(component)) {
    path = support->GetCustomDWGFilePath();
    scale = support->GetCustomDWGScale();
  }
  // In block mode no body is built from the drawing, so the call succeeds without looking for one.
  if (component->IsShowingBlockMode())
    return true;
  // The solid is a scratch object owned here. It is deleted whether or not the block was found,
  // and the component takes its shape from it only when it was.
  AcDb3dSolid *solid = new AcDb3dSolid();
  const bool found = BlockTools::get3dSolidFromBlock(path, solid);
  if (found)
    component->initPipeSupportFrom3dSolid(solid, scale, 0);
  delete solid;
  return found;
}

bool ComponentBlockTools::ReconstructCustomTopWork(Velmora_Plant_Component *component) {
  if (component == nullptr || component->getComDataForRead() == nullptr)
    return false;
  makeWritable(component);
  const PipingCompData *data = component->getComDataForRead();
  const CString fileName = data->getCustomTopWorksFileName();
  if (velmora::toolkitDebugFlag() == 1)
    acutPrintf(L"\nDBG: ReconstructCustomTopWork [%s]", fileName.GetString());
  AcDb3dSolid *solid = nullptr;
  // The block id recorded in the component is tried first; the lookup by file name runs only when
  // that fails.
  if (!component->get3dSolidFromBlock(component->getAcDbObjectIdSpareField2(), solid) &&
      !BlockTools::get3dSolidFromBlock(fileName, solid))
    return false;
  // The solid is handed over first, then its location is marked as set, and last comes the
  // conversion with the unit of the component's data.
  component->initTopWorksSolidFromOpen(solid);
  component->setCustomTopWorksLocationFromOpen(true);
  component->convertCustomTopworksFromOpen(data->getGeoDataUnit());
  delete solid;
  return true;
}
