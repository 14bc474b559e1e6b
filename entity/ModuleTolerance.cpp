#include "entity/ModuleTolerance.h"

namespace velmora {

AcGeTol &moduleTolerance() {
  static AcGeTol tolerance;
  return tolerance;
}

void setLoadedDrawingTolerance() {
  moduleTolerance().setEqualPoint(0.01);
  moduleTolerance().setEqualVector(0.001);
}

void resetModuleTolerance() { moduleTolerance() = AcGeTol(); }

} // namespace velmora
