// An edge of a body as host curve geometry (caller owns it).
#pragma once

#include <TopoDS_Edge.hxx>

class AcGeCurve3d;

namespace velmora {

// Null until the host's line, arc and B-spline curve classes are at hand,
// and for degenerate edges.
AcGeCurve3d *curveOfEdge(const TopoDS_Edge &edge);

} // namespace velmora
