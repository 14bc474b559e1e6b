/*
 * Limits nested block walks through one static pointer to the outermost scope's units. Inner
 * scopes borrow those units, so scopes must end in reverse order of their start.
 */
#include "platform/db/BlockWalkBudget.h"

#include "platform/db/DatabaseInternals.h"

#include <algorithm>

namespace velmora {

BlockWalkBudget::Units *BlockWalkBudget::sActive = nullptr;

BlockWalkBudget::BlockWalkBudget(const AcDbDatabase *db) : mOutermost(sActive == nullptr) {
  if (mOutermost) {
    const std::size_t objects = db != nullptr ? detail::DatabaseAccess::slotCount(db) : 0;
    // A drawing with 100 slots gets 10000 units, as 3200 is below the least; one with 1000 gets
    // 32000.
    mOwn.left = std::max(kLeastUnits, kUnitsPerObject * objects);
    sActive = &mOwn;
  }
  mUsed = sActive;
}

BlockWalkBudget::~BlockWalkBudget() {
  if (mOutermost)
    sActive = nullptr;
}

bool BlockWalkBudget::leftOut() const { return mUsed->leftOut; }

bool BlockWalkBudget::isActive() { return sActive != nullptr; }

bool BlockWalkBudget::take(std::size_t units) {
  Units *active = sActive;
  if (active == nullptr)
    return true;
  if (active->left < units) {
    active->leftOut = true;
    return false;
  }
  active->left -= units;
  return true;
}

} // namespace velmora
