/*
 * One static record gathers refused versions: 3002 raises only the flag, 3025 only the highest
 * version and its text, and 3010 both on a fresh state.
 */
#include "entity/ComponentReadState.h"

namespace velmora {

ComponentReadState &ComponentReadState::instance() {
  static ComponentReadState state;
  return state;
}

void ComponentReadState::noteUnreadableVersion(int version, const CString &creationText) {
  if (version > highestUnreadableVersion) {
    highestUnreadableVersion = version;
    unreadableVersionText = creationText;
  }
  if (version >= 3001 && version <= 3020)
    proxyFlag = 1;
}

void ComponentReadState::reset() {
  proxyFlag = 0;
  highestUnreadableVersion = 3002;
  unreadableVersionText.Empty();
}

} // namespace velmora
