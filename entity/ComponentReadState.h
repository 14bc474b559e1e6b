// What the component reader remembers across records for the design
// application: whether a newer record that the module keeps as a proxy was
// met, and the highest version it could not read with the creation text of
// the entity that had it.
#pragma once

#include "platform/mfc/CString.h"

namespace velmora {

class ComponentReadState {
public:
  static ComponentReadState &instance();

  // Called for every refused version.
  void noteUnreadableVersion(int version, const CString &creationText);

  int proxyFlag = 0;
  int highestUnreadableVersion = 3002;
  CString unreadableVersionText;

  // Back to the start values (tests only).
  void reset();
};

} // namespace velmora
