/*
 * Bodies live in one static map, and a pointer from find lasts only until its entry is replaced or
 * the map is emptied.
 */
#include "entity/ComponentBodyMemo.h"

namespace velmora {

ComponentBodyMemo &ComponentBodyMemo::instance() {
  static ComponentBodyMemo memo;
  return memo;
}

const AcDb3dSolid *ComponentBodyMemo::find(const std::string &key) const {
  if (!mEnabled)
    return nullptr;
  auto found = mBodies.find(key);
  return found != mBodies.end() ? found->second.get() : nullptr;
}

void ComponentBodyMemo::store(const std::string &key, const AcDb3dSolid &body) {
  if (!mEnabled)
    return;
  // The count is tested before the key, so at 4096 bodies even replacing one empties the map.
  if (mBodies.size() >= kCapacity)
    mBodies.clear();
  auto kept = std::make_unique<AcDb3dSolid>();
  kept->shareBodyOf(&body);
  mBodies[key] = std::move(kept);
}

void ComponentBodyMemo::clear() {
  mBodies.clear();
  mEnabled = true;
}

} // namespace velmora
