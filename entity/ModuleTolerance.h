// Who sets the module tolerance (Create3DSolidFunction::m_tol): every
// drawing load sets 0.01 for points and 0.001 for vectors; until the first
// load it is the host's default.
#pragma once

namespace velmora {

void setLoadedDrawingTolerance();
// Back to the host's default (tests only).
void resetModuleTolerance();

} // namespace velmora
