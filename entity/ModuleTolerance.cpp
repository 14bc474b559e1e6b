#include "entity/ModuleTolerance.h"

#include "toolkit/Create3DSolidFunction.h"

namespace velmora {

AcGeTol &moduleTolerance() { return Create3DSolidFunction::m_tol; }

void setLoadedDrawingTolerance() {
  moduleTolerance().setEqualPoint(0.01);
  moduleTolerance().setEqualVector(0.001);
}

void resetModuleTolerance() { moduleTolerance() = AcGeTol(); }

} // namespace velmora
