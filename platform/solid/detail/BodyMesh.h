// A tessellation of a body: one shared-node triangle shell and one polyline
// per edge, faces and edges numbered in the kernel's map order (1-based).
#pragma once

#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>

#include <array>
#include <vector>

namespace velmora {

class BodyMesh {
public:
  std::vector<gp_Pnt> nodes;
  std::vector<std::array<int, 3>> triangles; // outward by the right-hand rule
  std::vector<int> triangleFaces;            // face index of each triangle
  std::vector<std::vector<gp_Pnt>> edges;    // edge i + 1; empty when degenerate

  // Chord deviation that scales with the body: a thousandth of its size.
  static double deflectionFor(const TopoDS_Shape &shape);
  static bool build(const TopoDS_Shape &shape, double deflection, BodyMesh &mesh);
};

} // namespace velmora
