// The outline of a body's curved faces as seen along a direction: the mesh
// edges inside one curved face whose two triangles turn opposite ways to
// the viewer, as a shaded picture outlines the faces that turn away, here
// chained into polylines for a wireframe view. Planar faces have none.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/solid/detail/BodyMesh.h"

#include <TopoDS_Shape.hxx>

#include <memory>
#include <vector>

namespace velmora {

class SolidSilhouette {
public:
  // Whether each of the mesh's face shells lies on a curved surface of the
  // body it was made of; worked out once for each mesh, on any thread.
  using CurvedShells = std::vector<char>;
  static std::shared_ptr<const CurvedShells> curvedShells(const TopoDS_Shape &shape,
                                                          const std::shared_ptr<const BodyMesh> &mesh);
  static bool anyCurved(const CurvedShells &curved);

  // The silhouette of the curved shells, seen from `toViewer` (pointing at
  // the viewer), of the mesh whose nodes stand at `nodes`: its edges
  // followed end to end into polylines, each edge in one, the polylines in
  // the order of the mesh's edges; a closed one ends at its start.
  static std::vector<std::vector<AcGePoint3d>> outlines(const BodyMesh &mesh,
                                                        const CurvedShells &curved,
                                                        const std::vector<AcGePoint3d> &nodes,
                                                        const AcGeVector3d &toViewer);
};

} // namespace velmora
