#include "platform/solid/detail/SolidEdgeCurve.h"

namespace velmora {

AcGeCurve3d *curveOfEdge(const TopoDS_Edge &edge) { return nullptr; }

} // namespace velmora
