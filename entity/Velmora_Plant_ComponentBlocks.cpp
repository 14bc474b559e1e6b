// Components shown from a block: the block's solids and centre lines, a
// custom support's body from its block solid, the support values kept in
// spare fields, and a user shape's 2D entities exchanged as block entities
// about the block origin.
#include "entity/Velmora_Plant_Component.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "data/SupportQueries.h"
#include "platform/db/AcDbBlockTableRecord.h"
#include "toolkit/Create3DSolidFunction.h"

#include <memory>

namespace {

// Appends the centre lines of the block's components to curves; false when
// the block holds no component with a data object.
bool gatherCenterLines(const AcDbObjectId &blockId, AcArray<void *> &curves) {
  if (blockId.isNull())
    return false;
  AcDbBlockTableRecord *block = nullptr;
  if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk)
    return false;
  bool found = false;
  AcDbBlockTableRecordIterator *raw = nullptr;
  if (block->newIterator(raw, true, true) == Acad::eOk) {
    // The iterator is the caller's to free, and this also covers the loop's early continues.
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    for (; !it->done(); it->step(true, true)) {
      AcDbEntity *entity = nullptr;
      if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk)
        continue;
      const Velmora_Plant_Component *component = Velmora_Plant_Component::cast(entity);
      const PipingCompData *data = component != nullptr ? component->getComDataForRead() : nullptr;
      if (data != nullptr) {
        // Set by the presence of a data object, not by the curves, so the result can be true with
        // nothing added.
        found = true;
        AcDbEntity *picked = nullptr;
        AcArray<Adesk::Int64> markers;
        AcArray<void *> collected;
        data->centerLine3D(nullptr, picked, markers, &collected, false, 0);
        // Only the collected curves are wanted here. Deleting a null pointer does nothing, so no
        // test is needed.
        delete picked;
        // The pointers are passed on untyped and nothing here frees them, so they are left to the
        // caller.
        for (int i = 0; i < collected.length(); ++i)
          curves.append(collected[i]);
      }
      // Each entity that was opened is closed before the next step, whether or not it was a
      // component.
      entity->close();
    }
  }
  block->close();
  return found;
}

} // namespace

bool Velmora_Plant_Component::get3dSolidAndCenterlineFromBlock(const AcDbObjectId &block,
                                                               AcDb3dSolid *&solid,
                                                               AcArray<void *> &curves) const {
  // The result speaks for the solid alone: curves may have been filled even when it is false and
  // solid is null.
  const bool united = get3dSolidFromBlock(block, solid);
  gatherCenterLines(block, curves);
  return united;
}

bool Velmora_Plant_Component::getCenterlineFromBlock(const AcDbObjectId &block,
                                                     AcArray<void *> &curves) const {
  return gatherCenterLines(block, curves);
}

void Velmora_Plant_Component::initBlockReferenceForPipeSupportCustom(const CString &,
                                                                     const double &value) {
  assertWriteEnabled();
  // Only the value is kept, and the name is ignored. Velmora_Plant_Component_Clone carries it over
  // with the other double spares.
  m_doubleSpares[3] = value;
}

CString Velmora_Plant_Component::getAssemblyName() const {
  assertReadEnabled();
  const velmora::SupportQueries *support = m_data != nullptr ? m_data->supportQueries() : nullptr;
  // An empty name covers both a missing data object and one that does not answer support queries.
  return support != nullptr ? support->getAssemblyName() : CString();
}

int Velmora_Plant_Component::GetAssemblyMode() const {
  assertReadEnabled();
  const velmora::SupportQueries *support = m_data != nullptr ? m_data->supportQueries() : nullptr;
  // Lies outside the 0 and 1 of a real answer, so callers can tell a component that is no support
  // from a support that is not an assembly.
  if (support == nullptr)
    return -10;
  return support->IsAssemblyComponentPoint() ? 1 : 0;
}

namespace {

// A new entity of the same kind with the geometric properties the block
// exchange keeps; null for kinds it does not take.
AcDbEntity *blockCopyOf(const AcDbEntity *entity) {
  if (const AcDb3dSolid *solid = AcDb3dSolid::cast(entity)) {
    // The union empties its operand, so a local copy is spent and the entity passed in keeps its
    // body. If either step fails, the unique_ptr frees the half-made solid.
    AcDb3dSolid copy;
    auto united = std::make_unique<AcDb3dSolid>();
    if (copy.copyFrom(solid) != Acad::eOk ||
        united->booleanOper(AcDb::kBoolUnite, &copy) != Acad::eOk)
      return nullptr;
    return united.release();
  }
  return Create3DSolidFunction::cloneEntity(entity);
}

// Entities and flags grow together, and an entity that cannot be copied adds to neither, so equal
// indexes stay paired if both vectors come in with the same length. A missing flag becomes 0: with
// three entities and two flags, the third gets 0.
void copyBlockEntities(const AcArray<AcDbEntity *> &owned, const AcArray<int> &ownedFlags,
                       const AcGeMatrix3d *move, std::vector<AcDbEntity *> &entities,
                       std::vector<int> &flags) {
  for (int i = 0; i < owned.length(); ++i) {
    if (owned[i] == nullptr)
      continue;
    AcDbEntity *copy = blockCopyOf(owned[i]);
    if (copy == nullptr)
      continue;
    // Only the copy is moved; the component's own entity stays in place.
    if (move != nullptr)
      copy->transformBy(*move);
    entities.push_back(copy);
    flags.push_back(i < ownedFlags.length() ? ownedFlags[i] : 0);
  }
}

} // namespace

bool Velmora_Plant_Component::getWBlockEntities(std::vector<AcDbEntity *> &entities,
                                                std::vector<int> &flags) const {
  assertReadEnabled();
  const AcGePoint3d insertion =
      m_data != nullptr ? m_data->getConnectionPoint(0) : AcGePoint3d::kOrigin;
  // Brings connection point 0 to the origin: a component at (100,50,0) has its copies moved by
  // (-100,-50,0). initWBlockEntities applies the opposite move from its own connection point. The
  // caller owns the copies.
  const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGePoint3d::kOrigin - insertion);
  copyBlockEntities(m_2dEntities, m_2dEntityFlags, &move, entities, flags);
  return true;
}

bool Velmora_Plant_Component::getWBlockEntitiesForCloneJigging(std::vector<AcDbEntity *> &entities,
                                                               std::vector<int> &flags) const {
  assertReadEnabled();
  // With no move the copies keep their place in the drawing, which suits
  // initWBlockEntitiesForCloneJigging, as that does not move them either.
  copyBlockEntities(m_2dEntities, m_2dEntityFlags, nullptr, entities, flags);
  return true;
}

bool Velmora_Plant_Component::initWBlockEntities(std::vector<AcDbEntity *> &entities,
                                                 std::vector<int> &flags) {
  assertWriteEnabled();
  // The previous entities go first, so the new ones replace them instead of adding to them.
  delete2dEntities();
  const AcGePoint3d insertion =
      m_data != nullptr ? m_data->getConnectionPoint(0) : AcGePoint3d::kOrigin;
  const AcGeMatrix3d move = AcGeMatrix3d::translation(insertion - AcGePoint3d::kOrigin);
  for (size_t i = 0; i < entities.size(); ++i) {
    AcDbEntity *entity = entities[i];
    if (entity == nullptr)
      continue;
    // The caller's entities are moved and recoloured in place, not copied, because the component
    // takes them over.
    entity->transformBy(move);
    entity->setColorIndex(colorIndex(), true);
    m_2dEntities.append(entity);
    // The flag is read at the input index, so skipping a null entity does not shift the flags of
    // those after it.
    m_2dEntityFlags.append(i < flags.size() ? flags[i] : 0);
  }
  // The pointers now belong to the component; emptying the caller's vectors keeps them from being
  // freed twice.
  entities.clear();
  flags.clear();
  return true;
}
