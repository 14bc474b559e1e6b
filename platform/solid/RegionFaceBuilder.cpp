#include "platform/solid/detail/RegionFaceBuilder.h"

#include "platform/solid/detail/KernelCall.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <cmath>

namespace velmora {
namespace {

struct LoopStep {
  size_t piece;
  bool reversed;
};

void widenVertices(const TopoDS_Edge &edge, double tolerance) {
  BRep_Builder builder;
  TopoDS_Vertex first, last;
  TopExp::Vertices(edge, first, last);
  for (const TopoDS_Vertex &vertex : {first, last})
    if (!vertex.IsNull() && BRep_Tool::Tolerance(vertex) < tolerance)
      builder.UpdateVertex(vertex, tolerance);
}

bool planeNormal(const TopoDS_Face &face, gp_Dir &normal) {
  Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
  if (plane.IsNull())
    return false;
  normal = plane->Axis().Direction();
  if (face.Orientation() == TopAbs_REVERSED)
    normal.Reverse();
  return true;
}

} // namespace

double RegionFaceBuilder::joinTolerance(const std::vector<RegionPiece> &pieces) {
  Bnd_Box box;
  for (const RegionPiece &piece : pieces) {
    box.Add(piece.start);
    box.Add(piece.end);
  }
  const double size = box.IsVoid() ? 0.0 : std::sqrt(box.SquareExtent());
  return std::max(1.0e-6, 1.0e-9 * size);
}

TopoDS_Face RegionFaceBuilder::faceOf(const std::vector<TopoDS_Edge> &edges, double tolerance,
                                      const gp_Dir *normal) {
  TopoDS_Face result;
  kernelCall([&] {
    BRepBuilderAPI_MakeWire wire;
    for (const TopoDS_Edge &edge : edges) {
      widenVertices(edge, tolerance);
      wire.Add(edge);
      if (!wire.IsDone())
        return false;
    }
    if (!wire.IsDone() || !BRep_Tool::IsClosed(wire.Wire()))
      return false;
    BRepBuilderAPI_MakeFace make(wire.Wire(), Standard_True);
    if (!make.IsDone())
      return false;
    TopoDS_Face face = make.Face();
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    // A loop that folds back on itself or crosses itself encloses nothing
    // a body can be made of.
    Bnd_Box box;
    BRepBndLib::Add(face, box, Standard_False);
    if (box.IsVoid() || std::fabs(props.Mass()) <= 1.0e-12 * box.SquareExtent() ||
        !BRepCheck_Analyzer(face).IsValid())
      return false;
    if (props.Mass() < 0.0) {
      BRepBuilderAPI_MakeFace again(TopoDS::Wire(wire.Wire().Reversed()), Standard_True);
      if (!again.IsDone())
        return false;
      face = again.Face();
    }
    gp_Dir faceNormal;
    if (normal != nullptr && planeNormal(face, faceNormal) && faceNormal.Dot(*normal) < 0.0)
      face.Reverse();
    result = face;
    return true;
  });
  return result;
}

std::vector<TopoDS_Face> RegionFaceBuilder::build(const std::vector<RegionPiece> &pieces) {
  std::vector<TopoDS_Face> faces;
  const double tolerance = joinTolerance(pieces);
  std::vector<bool> used(pieces.size(), false);
  for (size_t first = 0; first < pieces.size(); ++first) {
    if (used[first] || pieces[first].edges.empty())
      continue;
    used[first] = true;
    std::vector<LoopStep> loop = {{first, false}};
    bool closed = pieces[first].closed;
    if (!closed) {
      const gp_Pnt start = pieces[first].start;
      gp_Pnt end = pieces[first].end;
      std::vector<bool> inLoop(pieces.size(), false);
      while (!(closed = end.Distance(start) <= tolerance)) {
        bool found = false;
        for (size_t next = 0; next < pieces.size() && !found; ++next) {
          const RegionPiece &candidate = pieces[next];
          if (used[next] || inLoop[next] || candidate.closed || candidate.edges.empty())
            continue;
          if (candidate.start.Distance(end) <= tolerance) {
            loop.push_back({next, false});
            end = candidate.end;
            found = true;
          } else if (candidate.end.Distance(end) <= tolerance) {
            loop.push_back({next, true});
            end = candidate.start;
            found = true;
          }
          if (found)
            inLoop[next] = true;
        }
        if (!found)
          break;
      }
      if (!closed)
        continue; // an open run: its later pieces may still close another loop
      for (const LoopStep &step : loop)
        used[step.piece] = true;
    }
    std::vector<TopoDS_Edge> edges;
    for (const LoopStep &step : loop) {
      const std::vector<TopoDS_Edge> &run = pieces[step.piece].edges;
      if (!step.reversed) {
        edges.insert(edges.end(), run.begin(), run.end());
      } else {
        for (auto it = run.rbegin(); it != run.rend(); ++it)
          edges.push_back(TopoDS::Edge(it->Reversed()));
      }
    }
    const RegionPiece &lead = pieces[first];
    TopoDS_Face face = faceOf(edges, tolerance, lead.hasNormal ? &lead.normal : nullptr);
    if (!face.IsNull())
      faces.push_back(face);
  }
  return faces;
}

} // namespace velmora
