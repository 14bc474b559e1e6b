// Puts the module-wide values (what the reader remembers, the module
// tolerance) back to their start, between tests.
#pragma once

namespace velmora {

void resetModuleStateForTests();

} // namespace velmora
