/*
 * Walks a fixed list of entity pointers with a signed index that means done when it lies outside
 * the list at either end.
 */
#include "platform/db/entities/AcDbObjectIterator.h"

#include "platform/db/AcDbEntity.h"

AcDbObjectIterator::AcDbObjectIterator(std::vector<AcDbEntity *> entities)
    : mEntities(std::move(entities)) {}

AcDbObjectIterator::AcDbObjectIterator(std::vector<AcDbEntity *> entities, std::vector<AcDbObjectId> ids)
    : mEntities(std::move(entities)), mIds(std::move(ids)) {
  // Ids pair with entities by position, so a list of another length is dropped and objectId asks
  // the entities instead.
  if (mIds.size() != mEntities.size())
    mIds.clear();
}

void AcDbObjectIterator::start(bool atEnd) {
  mIndex = atEnd ? static_cast<long>(mEntities.size()) - 1 : 0;
}

bool AcDbObjectIterator::done() const {
  return mIndex < 0 || mIndex >= static_cast<long>(mEntities.size());
}

void AcDbObjectIterator::step(bool backwards, bool skipErased) {
  // Moves at least once, then passes over erased entities if asked to.
  do {
    mIndex += backwards ? -1 : 1;
  } while (skipErased && !done() && mEntities[mIndex]->isErased());
}

AcDbEntity *AcDbObjectIterator::entity() const { return done() ? nullptr : mEntities[mIndex]; }

AcDbObjectId AcDbObjectIterator::objectId() const {
  if (done())
    return AcDbObjectId::kNull;
  return mIds.empty() ? mEntities[mIndex]->objectId() : mIds[mIndex];
}

// The position stays where it was when the entity is not found.
bool AcDbObjectIterator::seek(const AcDbEntity *entity) {
  for (size_t i = 0; i < mEntities.size(); ++i) {
    if (mEntities[i] == entity) {
      mIndex = static_cast<long>(i);
      return true;
    }
  }
  return false;
}
