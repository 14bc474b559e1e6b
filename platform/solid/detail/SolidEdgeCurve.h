// An edge of a body as host curve geometry (caller owns it).
#pragma once

#include <TopoDS_Edge.hxx>

class AcGeCurve3d;

namespace velmora {

// A line segment, circular arc, elliptical arc or NURBS curve running the
// edge's way; null for a degenerate edge.
AcGeCurve3d *curveOfEdge(const TopoDS_Edge &edge);

} // namespace velmora
