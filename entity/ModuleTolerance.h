// The tolerance the module's points and vectors are compared with: the
// host's default until a drawing is loaded, then 0.01 for points and 0.001
// for vectors, set again on every drawing load.
#pragma once

#include "platform/ge/AcGeTol.h"

namespace velmora {

AcGeTol &moduleTolerance();
void setLoadedDrawingTolerance();
// Back to the host's default (tests only).
void resetModuleTolerance();

} // namespace velmora
