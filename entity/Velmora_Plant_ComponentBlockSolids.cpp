// Components shown from a block: the block's solids and a custom support's
// body made from them.
#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "data/SupportQueries.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbBlockTableRecord.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/OpenedObject.h"

#include <memory>

bool Velmora_Plant_Component::IsShowingBlockMode() const {
  assertReadEnabled();
  // Without a block id in the first id spare, or without a data object to ask, there is nothing to
  // show from a block.
  if (m_idSpares[0].isNull() || m_data == nullptr)
    return false;
  switch (m_data->showsFromBlock()) {
  case PipingCompData::BlockShowing::Always:
    return true;
  case PipingCompData::BlockShowing::BySetting: {
    const int mode = getDrawMode();
    const int blockSetting = m_intSpares[3];
    // Setting 2 shows the block in any solid draw mode, setting 1 only in the enhanced one, and
    // other values never do.
    return velmora::isSolidDrawMode(mode) &&
           (blockSetting == 2 || (blockSetting == 1 && mode == velmora::kDrawModeEnhanced));
  }
  default:
    return false;
  }
}

// On success the caller owns solid. A solid passed in is extended by the union, but it is deleted
// and set to null when nothing could be united; a block that is null or does not open leaves it as
// it was.
bool Velmora_Plant_Component::get3dSolidFromBlock(const AcDbObjectId &block,
                                                  AcDb3dSolid *&solid) const {
  if (block.isNull())
    return false;
  velmora::OpenedObject<AcDbBlockTableRecord> record(block);
  if (!record)
    return false;
  if (solid == nullptr)
    solid = new AcDb3dSolid();
  bool united = false;
  AcDbBlockTableRecordIterator *raw = nullptr;
  if (record->newIterator(raw) == Acad::eOk) {
    // newIterator hands the iterator over to the caller, so it is freed here.
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    for (; !it->done(); it->step()) {
      AcDbEntity *entity = nullptr;
      if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk)
        continue;
      velmora::OpenedObject<AcDbEntity> opened(entity);
      const AcDb3dSolid *blockSolid = AcDb3dSolid::cast(entity);
      if (blockSolid == nullptr || blockSolid->isNull())
        continue;
      // booleanOper uses up its operand, and the block's own solid is open only for read, so a
      // copy is united instead.
      auto copy = std::make_unique<AcDb3dSolid>();
      if (copy->copyFrom(blockSolid) == Acad::eOk &&
          solid->booleanOper(AcDb::kBoolUnite, copy.get()) == Acad::eOk)
        united = true;
    }
  }
  if (!united) {
    delete solid;
    solid = nullptr;
  }
  return united;
}

void Velmora_Plant_Component::initPipeSupportFrom3dSolid(AcDb3dSolid *solid, const double &scale,
                                                         const int &) {
  if (solid == nullptr)
    return;
  assertWriteEnabled();
  // Scaling works about the origin and so must precede the placement. Done afterwards, a scale of
  // 2 would push a support at (100,0,0) out to (200,0,0).
  solid->transformBy(AcGeMatrix3d::scaling(scale));
  const AcGeVector3d d = getDirection().normal();
  AcGeVector3d n = getNormal();
  const AcGePoint3d insertion =
      m_data != nullptr ? m_data->getConnectionPoint(0) : AcGePoint3d::kOrigin;
  AcGeMatrix3d placement;
  if (m_version < 3003) {
    // Older supports were modelled with the direction along the block's -Z.
    n = n.normal();
    const AcGeVector3d s = n.crossProduct(d).normal();
    placement = AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                            -AcGeVector3d::kYAxis, -AcGeVector3d::kZAxis, insertion,
                                            s, n, d);
  } else {
    // alignCoordSys needs perpendicular axes to give a pure rotation, so a normal that leans
    // towards the direction is replaced. With d along Z and n along X, w becomes Y and the block
    // is moved without being turned.
    if (!n.isPerpendicularTo(d, Create3DSolidFunction::m_tol))
      n = d.perpVector();
    n = n.normal();
    const AcGeVector3d w = d.crossProduct(n).normal();
    placement =
        AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                    AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, insertion, n, w, d);
  }
  solid->transformBy(placement);
  // The component takes a copy of the body; the caller keeps solid, now scaled and placed.
  if (copyFrom(solid) == Acad::eOk)
    cleanBody();
}
