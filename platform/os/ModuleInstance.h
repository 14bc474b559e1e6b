// A library's own instance handle, found from an address inside it (what a
// Windows library receives when it is attached to the process).
#pragma once

#include "platform/os/WindowsTypes.h"

namespace velmora::os {

// The handle of the loaded library (or program) that holds the address;
// null when no loaded object holds it. The handle counts no load.
HMODULE moduleHandleContaining(const void *address);

// The handle of the library the call is made from; a library keeps its own
// handle with a static initialiser:
//   static const HMODULE gOwnHandle = velmora::os::callerModuleHandle();
HMODULE callerModuleHandle();

} // namespace velmora::os
