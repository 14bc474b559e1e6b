// The kernel's edges for the pieces of a host curve (lines, circular and
// elliptical arcs, conic arcs in general, B-splines).
#pragma once

#include "platform/db/entities/CurvePath.h"

#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

#include <vector>

namespace velmora {

class CurveEdgeBuilder {
public:
  // False when a piece is degenerate (a zero-length line, a zero radius).
  static bool edgeOf(const CurveSpan &piece, TopoDS_Edge &edge);
  static bool edgesOf(const CurvePath &path, std::vector<TopoDS_Edge> &edges);
  // The edges joined head to tail, ends merged within tolerance.
  static bool wireOf(const std::vector<TopoDS_Edge> &edges, double tolerance, TopoDS_Wire &wire);
  // The one edge of a wire or a face that has no other.
  static bool soleEdgeOf(const TopoDS_Shape &shape, TopoDS_Edge &edge);
  // Each edge of the shape's faces keeps its curve on the face's plane, so
  // that what measures, checks, turns, carries or combines the face reads it
  // instead of projecting the edge again at every ask.
  static void keepPlaneCurves(const TopoDS_Shape &shape);
};

} // namespace velmora
