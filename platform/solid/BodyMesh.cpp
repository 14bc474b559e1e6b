#include "platform/solid/detail/BodyMesh.h"

#include "platform/solid/detail/KernelCall.h"
#include "platform/solid/detail/ShapeMeasure.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <map>

namespace velmora {

double BodyMesh::deflectionFor(const TopoDS_Shape &shape) {
  return std::max(1.0e-6, 1.0e-3 * ShapeMeasure::size(shape));
}

bool BodyMesh::build(const TopoDS_Shape &shape, double deflection, BodyMesh &mesh) {
  mesh = BodyMesh();
  if (shape.IsNull() || !(deflection > 0.0))
    return false;
  return kernelCall([&] {
    BRepMesh_IncrementalMesh mesher(shape, deflection, Standard_False, 0.5, Standard_False);
    std::map<std::array<double, 3>, int> nodeIndex;
    auto nodeOf = [&](const gp_Pnt &point) {
      const std::array<double, 3> key = {point.X(), point.Y(), point.Z()};
      auto found = nodeIndex.find(key);
      if (found != nodeIndex.end())
        return found->second;
      const int index = static_cast<int>(mesh.nodes.size());
      mesh.nodes.push_back(point);
      nodeIndex.emplace(key, index);
      return index;
    };

    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    for (int f = 1; f <= faces.Extent(); ++f) {
      const TopoDS_Face &face = TopoDS::Face(faces(f));
      TopLoc_Location location;
      Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(face, location);
      if (triangulation.IsNull())
        continue;
      const gp_Trsf placement = location.Transformation();
      std::vector<int> local(static_cast<size_t>(triangulation->NbNodes()) + 1, 0);
      for (int n = 1; n <= triangulation->NbNodes(); ++n)
        local[static_cast<size_t>(n)] = nodeOf(triangulation->Node(n).Transformed(placement));
      const bool reversed = face.Orientation() == TopAbs_REVERSED;
      for (int t = 1; t <= triangulation->NbTriangles(); ++t) {
        int a = 0, b = 0, c = 0;
        triangulation->Triangle(t).Get(a, b, c);
        std::array<int, 3> corners = {local[static_cast<size_t>(a)], local[static_cast<size_t>(b)],
                                      local[static_cast<size_t>(c)]};
        if (reversed)
          std::swap(corners[1], corners[2]);
        if (corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2])
          continue; // collapsed at a pole
        mesh.triangles.push_back(corners);
        mesh.triangleFaces.push_back(f);
      }
    }

    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    mesh.edges.resize(static_cast<size_t>(edges.Extent()));
    for (int e = 1; e <= edges.Extent(); ++e) {
      const TopoDS_Edge &edge = TopoDS::Edge(edges(e));
      if (BRep_Tool::Degenerated(edge))
        continue;
      BRepAdaptor_Curve curve(edge);
      GCPnts_QuasiUniformDeflection samples(curve, deflection);
      if (!samples.IsDone())
        continue;
      std::vector<gp_Pnt> &polyline = mesh.edges[static_cast<size_t>(e - 1)];
      for (int i = 1; i <= samples.NbPoints(); ++i)
        polyline.push_back(samples.Value(i));
    }
    return !mesh.triangles.empty();
  });
}

} // namespace velmora
