// A user shape's solid, handed in and out about the shape's insertion point
// (connection point 0), its boolean with the body, its inch-to-millimetre
// scaling, and the entity's list of 2D entities.
#include "entity/Velmora_Plant_Component.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "toolkit/UnitFactors.h"

namespace {

using velmora::units::kInchToMillimetre;

} // namespace

// The component keeps ownership of the returned solid. The pointer may be null, and it goes stale
// at the next initUserShape3dSolid or clearUserShape3dSolid, since both delete the solid.
const AcDb3dSolid *Velmora_Plant_Component::GetPointerToUserShape3DSolidForRead() const {
  assertReadEnabled();
  return m_userShapeSolid;
}

AcDb3dSolid *Velmora_Plant_Component::GetPointerToUserShape3DSolidForWrite() {
  assertWriteEnabled();
  return m_userShapeSolid;
}

const Velmora_Plant_Component *Velmora_Plant_Component::GetPointerToUserShapeForRead() const {
  assertReadEnabled();
  return this;
}

Velmora_Plant_Component *Velmora_Plant_Component::GetPointerToUserShapeForWrite() {
  assertWriteEnabled();
  return this;
}

// Copies the entity's own body, not m_userShapeSolid, and hands the copy to the caller, who must
// delete it. Null means that the body could not be copied.
AcDb3dSolid *Velmora_Plant_Component::getUserShape3dSolid() const {
  assertReadEnabled();
  auto *copy = new AcDb3dSolid();
  if (copy->copyFrom(this) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  const AcGePoint3d insertion =
      m_data != nullptr ? m_data->getConnectionPoint(0) : AcGePoint3d::kOrigin;
  // Undoes the placement made by initUserShape3dSolid: with the insertion point at (100, 50, 0), a
  // corner at (110, 50, 0) comes out at (10, 0, 0).
  copy->transformBy(AcGeMatrix3d::translation(AcGePoint3d::kOrigin - insertion));
  return copy;
}

// Expects a solid drawn about the origin and does not delete it. A null argument leaves the
// present shape alone, whereas a failed or empty union discards the old shape and leaves none.
void Velmora_Plant_Component::initUserShape3dSolid(AcDb3dSolid *solid) {
  if (solid == nullptr)
    return;
  assertWriteEnabled();
  delete m_userShapeSolid;
  m_userShapeSolid = newMarkedSolid(true);
  if (m_userShapeSolid->booleanOper(AcDb::kBoolUnite, solid) != Acad::eOk ||
      m_userShapeSolid->isNull()) {
    delete m_userShapeSolid;
    m_userShapeSolid = nullptr;
    m_userShapeSolidFlag = 0;
    return;
  }
  m_userShapeSolidFlag = 1;
  m_userShapeSolid->setColorIndex(colorIndex(), true);
  const AcGePoint3d insertion =
      m_data != nullptr ? m_data->getConnectionPoint(0) : AcGePoint3d::kOrigin;
  m_userShapeSolid->transformBy(AcGeMatrix3d::translation(insertion - AcGePoint3d::kOrigin));
  // The entity's body has to match the kept solid, so it is copied last, once colour and placement
  // are set. The qualified name calls the base class version, past any override.
  AcDb3dSolid::copyFrom(m_userShapeSolid);
}

void Velmora_Plant_Component::clearUserShape3dSolid() {
  assertWriteEnabled();
  delete m_userShapeSolid;
  m_userShapeSolid = nullptr;
  m_userShapeSolidFlag = 0;
}

bool Velmora_Plant_Component::shapedByUser() const {
  return m_data != nullptr && m_data->isShapedByUser();
}

bool Velmora_Plant_Component::UnionOrSubtractUserShape(const AcDb::BoolOperType &operation) {
  assertWriteEnabled();
  if (!isUserShapeOfBlocks() || isNull())
    return false;
  // The operand is a copy of the shape's own body, as the topworks and
  // insulation counterparts take a copy of their solid.
  AcDb3dSolid operand;
  operand.copyFrom(this);
  return booleanOper(operation, &operand) == Acad::eOk;
}

void Velmora_Plant_Component::scaleUserShapeFromInchToMixedUnit() {
  assertWriteEnabled();
  const AcGePoint3d insertion =
      m_data != nullptr ? m_data->getConnectionPoint(0) : AcGePoint3d::kOrigin;
  // Scaling about the insertion point leaves that point where it is and changes only the distances
  // from it. Nothing records that the scaling was done, so a second call scales again.
  const AcGeMatrix3d scale = AcGeMatrix3d::scaling(kInchToMillimetre, insertion);
  if (m_userShapeSolid != nullptr) {
    m_userShapeSolid->transformBy(scale);
    AcDb3dSolid::subTransformBy(scale);
  }
  for (int i = 0; i < m_2dEntities.length(); ++i)
    if (m_2dEntities[i] != nullptr)
      m_2dEntities[i]->transformBy(scale);
}

void Velmora_Plant_Component::getArray2DEntitiesPointer(AcArray<AcDbEntity *> &entities,
                                                        AcArray<int> &flags) {
  for (int i = 0; i < entities.length(); ++i)
    delete entities[i];
  entities.removeAll();
  flags.removeAll();
  for (int i = 0; i < m_2dEntities.length(); ++i) {
    entities.append(m_2dEntities[i]);
    // Missing flags count as zero: with three entities and two flags, the third entity gets 0.
    flags.append(i < m_2dEntityFlags.length() ? m_2dEntityFlags[i] : 0);
  }
}

void Velmora_Plant_Component::clearUserShapeEntities() {
  assertWriteEnabled();
  delete2dEntities();
}
