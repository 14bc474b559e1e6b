// A closed planar loop of straight edges and circular arcs proved simple by
// plane geometry: its plane, the side it runs about and its area worked out
// from the lines' ends and the arcs' circles, the crossings and touches of
// every two edges solved in closed form. Saves the kernel's search for the
// plane, its classification of the face and its check of the wire, which
// cost more than turning the face. A loop the proof leaves in any doubt
// (edges that come near one another, arcs on one circle side by side,
// tangent circles meeting at a corner) is not judged: the kernel's own
// checks take it.
#pragma once

#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>

namespace velmora {

// True when the wire is of lines and at least one arc, lies in one plane
// within planeTolerance, clearly neither crosses nor touches itself and
// encloses area; `plane` is then that plane, placed so that the wire runs
// counter-clockwise about its normal. False when not judged.
bool simpleLineArcLoop(const TopoDS_Wire &wire, double planeTolerance, gp_Ax3 &plane);

} // namespace velmora
