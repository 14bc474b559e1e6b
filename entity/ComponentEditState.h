// What one grip edit or frame snap of a component keeps between the host's
// calls. Shared by every component; one edit at a time on the host's thread.
#pragma once

namespace velmora {

struct ComponentEditState {
  // Grips were handed to the host and no move has been reported since.
  bool gripsShown = false;
  // getEcs was asked; the next end-point snap answers the one-shot frame.
  bool ecsSnapPending = false;
};

ComponentEditState &componentEditState();
// Tests only.
void resetComponentEditState();

} // namespace velmora
