// Planar faces from loose curves: pieces (one per source curve, each a run of
// edges head to tail) are joined into closed loops in any order and
// direction, and each planar loop becomes one face.
#pragma once

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <vector>

namespace velmora {

struct RegionPiece {
  std::vector<TopoDS_Edge> edges;
  gp_Pnt start;
  gp_Pnt end;
  bool closed = false;
  // A curve with a normal of its own (circle, arc, polyline) turns the face
  // to face that way.
  bool hasNormal = false;
  gp_Dir normal;
};

class RegionFaceBuilder {
public:
  // Ends join within 1e-6, or 1e-9 of the pieces' overall size when larger.
  static double joinTolerance(const std::vector<RegionPiece> &pieces);
  // One face per closed planar loop, in the order of each loop's first piece.
  static std::vector<TopoDS_Face> build(const std::vector<RegionPiece> &pieces);
  // A single closed wire of edges as a face; null when not planar.
  static TopoDS_Face faceOf(const std::vector<TopoDS_Edge> &edges, double tolerance,
                            const gp_Dir *normal);
};

} // namespace velmora
