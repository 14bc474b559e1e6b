/*
 * Writes the one static tolerance that Create3DSolidFunction holds, so each call changes it for
 * later users too.
 */
#include "entity/ModuleTolerance.h"

#include "toolkit/Create3DSolidFunction.h"

namespace velmora {

void setLoadedDrawingTolerance() {
  Create3DSolidFunction::m_tol.setEqualPoint(0.01);
  Create3DSolidFunction::m_tol.setEqualVector(0.001);
}

void resetModuleTolerance() { Create3DSolidFunction::m_tol = AcGeTol(); }

} // namespace velmora
