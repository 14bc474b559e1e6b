// Puts the platform's globals back as they were when the program started,
// between tests: classes made by newAcRxClass, the loaded-module table and
// host folder, the linker's record, print captures, abort records and the
// heap counts. Extensions attached to the platform's own classes are left
// as they are: whoever attaches one in a test detaches it. Each area with
// globals of its own adds its reset with a static
// velmora::PlatformResetRegistrar; those run first, newest first.
#pragma once

namespace velmora {

using PlatformResetCallback = void (*)();

class PlatformResetRegistrar {
public:
  explicit PlatformResetRegistrar(PlatformResetCallback callback);
};

void resetPlatformForTests();

} // namespace velmora
