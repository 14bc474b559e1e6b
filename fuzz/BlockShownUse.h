// A component shown as a block of the drawing, as a user shows a user
// shape, a custom support, a coupling or a valve: a block made from the
// fuzz bytes (a box, a line, a circle, now and then a copy of the component
// itself) is given to it, and it is drawn, exploded and snapped to in that
// mode, its solid and centre lines taken from the block and its custom
// bodies rebuilt from it. The bytes come from a source with the field
// values of component_records.cpp (small, flag, size, point, vector).
#pragma once

#include "ComponentUse.h"

#include "entity/ComponentBlockTools.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "supports/PipeSupportComponent.h"
#include "supports/SupportItemData.h"

#include <memory>
#include <vector>

namespace velmora::fuzzing {

constexpr int kCustomSupportPart = 104;

template <class Source>
AcDbObjectId makeShownBlock(Source &in, AcDbDatabase &db, const Velmora_Plant_Component &c) {
  AcDbBlockTable *table = nullptr;
  if (db.getBlockTable(table, AcDb::kForWrite) != Acad::eOk)
    return AcDbObjectId::kNull;
  auto *record = new AcDbBlockTableRecord();
  record->setName(L"shown from the bytes");
  AcDbObjectId id;
  if (table->add(id, record) != Acad::eOk) {
    delete record;
    table->close();
    return AcDbObjectId::kNull;
  }
  table->close();
  std::vector<AcDbEntity *> entities;
  if (in.small(3) != 0) {
    auto *box = new AcDb3dSolid();
    box->createBox(in.size(), in.size(), in.size());
    box->transformBy(AcGeMatrix3d::translation(in.point().asVector()));
    entities.push_back(box);
  }
  if (in.flag())
    entities.push_back(new AcDbLine(in.point(), in.point()));
  if (in.flag())
    entities.push_back(new AcDbCircle(in.point(), in.vector(2), in.size()));
  if (in.flag())
    if (auto *copy = AcDbEntity::cast(c.Velmora_Plant_Component_Clone()))
      entities.push_back(copy);
  for (AcDbEntity *entity : entities) {
    if (record->appendAcDbEntity(entity) == Acad::eOk)
      entity->close();
    else
      delete entity;
  }
  record->close();
  return id;
}

template <class Source>
void showAsBlock(Source &in, AcDbDatabase &db, Velmora_Plant_Component &c) {
  if (!in.flag())
    return;
  const AcDbObjectId block = makeShownBlock(in, db, c);
  if (block.isNull())
    return;
  if (auto *support = dynamic_cast<PipeSupportComponent *>(c.getComDataForWrite());
      support != nullptr && in.flag()) {
    SupportItemData custom;
    custom.partType = kCustomSupportPart;
    support->setSupportPartsData({custom});
  }
  c.setAcDbObjectIdSpareField1(block);
  c.setIntegerSpareField4(in.small(3));
  c.initBlockReferenceForPipeSupportCustom(L"", in.size());
  c.GetAssemblyMode();
  drawInModesAndViews(db, &c, 1u << in.small(4));
  editEveryWay(&c);
  AcDb3dSolid *solid = nullptr;
  AcArray<void *> curves;
  c.get3dSolidAndCenterlineFromBlock(block, solid, curves);
  for (int i = 0; i < curves.length(); ++i)
    delete static_cast<AcDbObject *>(curves[i]);
  if (solid != nullptr && in.flag())
    c.initPipeSupportFrom3dSolid(solid, in.size(), 0);
  delete solid;
  ComponentBlockTools::GetCustomPipeSupportBlockId(&c);
  ComponentBlockTools::GetTopworkBlockId(&c);
  ComponentBlockTools::ReconstructCustomPipeSupport(&c);
  ComponentBlockTools::ReconstructCustomTopWork(&c);
}

} // namespace velmora::fuzzing
