// A tessellation of a body: one shared-node triangle shell and one polyline
// per edge, faces and edges numbered in the kernel's map order (1-based).
#pragma once

#include "platform/gi/SharedShells.h"

#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace velmora {

class BodyMesh {
public:
  std::vector<gp_Pnt> nodes;
  std::vector<std::array<int, 3>> triangles; // outward by the right-hand rule
  std::vector<int> triangleFaces;            // face index of each triangle
  std::vector<std::vector<gp_Pnt>> edges;    // edge i + 1; empty when degenerate
  // Each run of one face's triangles as a shell of its own, made with the
  // mesh so that drawing a body placed many times does not work it out
  // again each time: the nodes it holds, in the order its triangles first
  // name them, and its face list (3, then its own numbers of a triangle's
  // corners, for each triangle); the face of each shell in turn.
  std::shared_ptr<const SharedShells> faceShells;
  std::vector<int> shellFaces;
  // Whether the mesh is closed: the mesher covered every face, every edge
  // of its triangles is run as often one way as the other, and they
  // enclose a positive volume.
  bool closed = true;
  // How near two distinct nodes come at the least, up to kApartAtMost.
  double nodesApart = 0.0;
  static constexpr double kApartAtMost = 1.0e-3;
  // What holds wherever the mesh is placed, for telling whether single
  // precision keeps it closed without going over every placed node: every
  // edge run as often one way as the other between the very nodes (no two
  // taken as one), the centre of the nodes' box and how far the farthest
  // lies from it, the triangles' area and the volume they enclose.
  bool pairedByNode = false;
  gp_Pnt centre;
  double radius = 0.0;
  double area = 0.0;
  double volume = 0.0;

  // Chord deviation that scales with the body: a thousandth of its size.
  static double deflectionFor(const TopoDS_Shape &shape);
  // The deflection (at least the one given) and the angle a body is meshed
  // at: the plain angle, or coarser where its narrow cones would take the
  // mesher more nodes than a body may have; false when no setting keeps
  // them within that.
  static bool settingsFor(const TopoDS_Shape &shape, double &deflection, double &angle);
  // False (no mesh) also when no setting keeps the mesh within bounds.
  static bool build(const TopoDS_Shape &shape, double deflection, BodyMesh &mesh);

  // The mesh of a body, made once for every body that holds the same
  // geometry wherever it stands: in the geometry's own frame, meshed at the
  // deflection its size gives there, with the placement that puts it where
  // this body stands. No mesh when the body gives none.
  struct Placed {
    std::shared_ptr<const BodyMesh> mesh;
    gp_Trsf placement;
    // A point of the mesh where the body stands, as gp_Pnt::Transformed
    // puts it; here, where each point of every body drawn is placed.
    gp_Pnt place(const gp_Pnt &point) const {
      switch (placement.Form()) {
      case gp_Identity:
        return point;
      case gp_Translation:
        return gp_Pnt(point.XYZ() + placement.TranslationPart());
      case gp_Scale:
      case gp_PntMirror:
        return point.Transformed(placement);
      default: {
        gp_XYZ at = point.XYZ();
        placement.Transforms(at);
        return gp_Pnt(at);
      }
      }
    }
  };
  static Placed shared(const TopoDS_Shape &shape);
  // The same when the mesh is made already; no mesh, and none made, else.
  static Placed sharedIfMade(const TopoDS_Shape &shape);
  // Lets the mesh of the body's geometry go (its volume and verdict stay).
  static void forgetSharedMesh(const TopoDS_Shape &shape);
  // Whether the placed mesh stays closed with its nodes in single
  // precision, as STL holds them.
  static bool closedInSinglePrecision(const Placed &placed);
  // The body's volume, worked out once for all that share its geometry.
  static double sharedVolume(const TopoDS_Shape &shape);
  // The verdict (0 or more) of a check that placing a body cannot change,
  // given on the body's geometry once for all that share it.
  static int sharedVerdict(const TopoDS_Shape &shape,
                           const std::function<int(const TopoDS_Shape &)> &check);
  // Drops every shared mesh (benchmarks start from none).
  static void forgetShared();
};

} // namespace velmora
