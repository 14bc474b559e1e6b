#include "platform/solid/detail/RegionFaceBuilder.h"

#include "platform/solid/detail/CurveEdgeBuilder.h"
#include "platform/solid/detail/KernelCall.h"
#include "platform/solid/detail/LineArcLoop.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Wire.hxx>
#include <BRepLib.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>
#include <gp_XY.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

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

// A loop of straight edges: its points in order. False when an edge is not
// straight.
bool polygonPoints(const TopoDS_Wire &wire, std::vector<gp_Pnt> &points) {
  for (BRepTools_WireExplorer it(wire); it.More(); it.Next()) {
    if (BRepAdaptor_Curve(it.Current()).GetType() != GeomAbs_Line)
      return false;
    points.push_back(BRep_Tool::Pnt(it.CurrentVertex()));
  }
  return points.size() >= 3;
}

// The face inside a simple planar polygon, its normal by the right-hand
// rule along the points; null when the points are not in one plane, fold
// back, cross or touch themselves, or enclose no area.
TopoDS_Face polygonFace(const TopoDS_Wire &wire, const std::vector<gp_Pnt> &points,
                        double planeTolerance) {
  const size_t n = points.size();
  gp_XYZ newell(0, 0, 0);
  gp_XYZ centre(0, 0, 0);
  double extent = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const gp_XYZ a = points[i].XYZ();
    const gp_XYZ b = points[(i + 1) % n].XYZ();
    newell += a.Crossed(b);
    centre += a;
    extent = std::max(extent, (b - a).Modulus());
  }
  centre /= static_cast<double>(n);
  const double eps = 1.0e-9 * std::max(extent, 1.0e-300);
  if (!(newell.Modulus() > 2.0e-12 * extent * extent))
    return TopoDS_Face(); // no area
  const gp_Ax3 frame{gp_Pnt(centre), gp_Dir(newell)};
  std::vector<gp_XY> flat;
  for (const gp_Pnt &p : points) {
    const gp_Vec offset(frame.Location(), p);
    if (std::fabs(offset.Dot(gp_Vec(frame.Direction()))) > planeTolerance)
      return TopoDS_Face(); // not in one plane
    flat.emplace_back(offset.Dot(gp_Vec(frame.XDirection())),
                      offset.Dot(gp_Vec(frame.YDirection())));
  }
  auto cross = [](const gp_XY &u, const gp_XY &v) { return u.X() * v.Y() - u.Y() * v.X(); };
  auto side = [&](const gp_XY &a, const gp_XY &b, const gp_XY &p) {
    const double d = cross(b - a, p - a) / std::max((b - a).Modulus(), 1.0e-300);
    return d > eps ? 1 : d < -eps ? -1 : 0;
  };
  auto within = [&](const gp_XY &a, const gp_XY &b, const gp_XY &p) {
    return std::min(a.X(), b.X()) - eps <= p.X() && p.X() <= std::max(a.X(), b.X()) + eps &&
           std::min(a.Y(), b.Y()) - eps <= p.Y() && p.Y() <= std::max(a.Y(), b.Y()) + eps;
  };
  for (size_t i = 0; i < n; ++i) {
    const gp_XY &a = flat[i];
    const gp_XY &b = flat[(i + 1) % n];
    const gp_XY &c = flat[(i + 2) % n];
    if (side(a, b, c) == 0 && (b - a).Dot(c - b) < 0.0)
      return TopoDS_Face(); // the next edge turns straight back
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1)
        continue; // the edges that meet at the first point
      const gp_XY &p = flat[j];
      const gp_XY &q = flat[(j + 1) % n];
      const int s1 = side(a, b, p), s2 = side(a, b, q), s3 = side(p, q, a), s4 = side(p, q, b);
      if ((s1 * s2 < 0 && s3 * s4 < 0) || (s1 == 0 && within(a, b, p)) ||
          (s2 == 0 && within(a, b, q)) || (s3 == 0 && within(p, q, a)) ||
          (s4 == 0 && within(p, q, b)))
        return TopoDS_Face();
    }
  }
  // The points run counter-clockwise about the plane's normal, so the wire
  // bounds the face from inside without asking the kernel to classify.
  BRepBuilderAPI_MakeFace make(gp_Pln(frame), wire, Standard_False);
  return make.IsDone() ? make.Face() : TopoDS_Face();
}

// The face's one loop neither crosses nor touches itself: of what the
// whole checker asks of a plane face just built from its loop, the only
// question its making leaves open.
bool boundsOnce(const TopoDS_Face &face) {
  const TopoDS_Wire loop = BRepTools::OuterWire(face);
  if (loop.IsNull())
    return false;
  BRepCheck_Wire check(loop);
  TopoDS_Edge first, second;
  return check.SelfIntersect(face, first, second) == BRepCheck_NoError;
}

// The area the face's boundary encloses about its plane's normal (positive
// when its loops run counter-clockwise round the face), by Green's theorem
// on the edges' curves on the plane: a few Gauss points a stretch of each
// edge, which is exact for lines and, on stretches a quarter turn long,
// near enough for conics to tell an area from none and its sense.
double boundaryArea(const TopoDS_Face &face) {
  static const double kNodes[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                   0.9602898564975363};
  static const double kWeights[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                     0.1012285362903763};
  double twice = 0.0;
  for (TopExp_Explorer it(face, TopAbs_EDGE); it.More(); it.Next()) {
    const TopoDS_Edge &edge = TopoDS::Edge(it.Current());
    double first = 0.0, last = 0.0;
    const Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(edge, face, first, last);
    if (curve.IsNull())
      return 0.0;
    const Geom2dAdaptor_Curve along(curve, first, last);
    const bool straight = along.GetType() == GeomAbs_Line;
    const int stretches =
        straight ? 1 : std::max(4, static_cast<int>(std::ceil((last - first) / (M_PI / 4))));
    double sum = 0.0;
    for (int k = 0; k < stretches; ++k) {
      const double a = first + (last - first) * k / stretches;
      const double b = first + (last - first) * (k + 1) / stretches;
      const double middle = 0.5 * (a + b), half = 0.5 * (b - a);
      for (int g = 0; g < 4; ++g)
        for (double side : {-1.0, 1.0}) {
          gp_Pnt2d p;
          gp_Vec2d d;
          along.D1(middle + side * half * kNodes[g], p, d);
          sum += kWeights[g] * half * (p.X() * d.Y() - p.Y() * d.X());
        }
    }
    twice += edge.Orientation() == TopAbs_REVERSED ? -sum : sum;
  }
  return face.Orientation() == TopAbs_REVERSED ? -0.5 * twice : 0.5 * twice;
}

// The plane of a loop of lines and conics (circles and ellipses, one at
// least): the first conic's, when every line's ends and every conic's
// centre lie in it within the tolerance and every conic's axis is its
// normal. False for any other loop.
bool conicLoopPlane(const TopoDS_Wire &wire, double tolerance, gp_Pln &plane) {
  std::vector<gp_Pnt> points;
  std::vector<gp_Ax1> axes;
  for (BRepTools_WireExplorer it(wire); it.More(); it.Next()) {
    const BRepAdaptor_Curve curve(it.Current());
    switch (curve.GetType()) {
    case GeomAbs_Line:
      points.push_back(curve.Value(curve.FirstParameter()));
      points.push_back(curve.Value(curve.LastParameter()));
      break;
    case GeomAbs_Circle:
      axes.push_back(curve.Circle().Axis());
      break;
    case GeomAbs_Ellipse:
      axes.push_back(curve.Ellipse().Axis());
      break;
    default:
      return false;
    }
  }
  if (axes.empty())
    return false;
  const gp_Pln candidate(axes.front().Location(), axes.front().Direction());
  for (const gp_Ax1 &axis : axes) {
    points.push_back(axis.Location());
    if (std::fabs(std::fabs(axis.Direction().Dot(candidate.Axis().Direction())) - 1.0) > 1.0e-12)
      return false;
  }
  for (const gp_Pnt &point : points)
    if (!(candidate.Distance(point) <= tolerance))
      return false;
  plane = candidate;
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
    TopoDS_Face face;
    std::vector<gp_Pnt> points;
    const BRepAdaptor_Curve first(edges.front());
    if (edges.size() == 1 && edges.front().Orientation() == TopAbs_FORWARD &&
        first.GetType() == GeomAbs_Circle && first.Circle().Radius() > tolerance &&
        first.Circle().Radius() >
            1.0e-9 * std::max(1.0, first.Circle().Location().XYZ().Modulus()) &&
        std::fabs(first.LastParameter() - first.FirstParameter() - 2 * M_PI) < 1.0e-12) {
      // A whole circle bounds its disc: nothing to check.
      const gp_Circ circle = first.Circle();
      BRepBuilderAPI_MakeFace make(gp_Pln(circle.Position()), wire.Wire(), Standard_False);
      if (!make.IsDone())
        return false;
      // The plane is the circle's own, so the circle runs counter-clockwise
      // about its normal and the face is the disc.
      face = make.Face();
    } else if (polygonPoints(wire.Wire(), points)) {
      // Straight loops are checked as polygons; a loop that folds back on
      // itself or crosses itself encloses nothing a body can be made of.
      face = polygonFace(wire.Wire(), points, tolerance);
      if (face.IsNull())
        return false;
      CurveEdgeBuilder::keepPlaneCurves(face);
    } else if (gp_Ax3 plane; simpleLineArcLoop(wire.Wire(), tolerance, plane)) {
      // The loop runs counter-clockwise about the plane's normal, so it
      // bounds the face from inside without the kernel classifying it.
      BRepBuilderAPI_MakeFace make(gp_Pln(plane), wire.Wire(), Standard_False);
      if (!make.IsDone())
        return false;
      face = make.Face();
      CurveEdgeBuilder::keepPlaneCurves(face);
    } else {
      // A loop of lines and conics lies in its conics' plane: the kernel
      // need not search for it (it still classifies the face).
      gp_Pln conicPlane;
      const bool planeKnown = conicLoopPlane(wire.Wire(), tolerance, conicPlane);
      auto faceInside = [&](const TopoDS_Wire &loop) {
        if (planeKnown) {
          BRepBuilderAPI_MakeFace make(conicPlane, loop, Standard_True);
          return make.IsDone() ? make.Face() : TopoDS_Face();
        }
        BRepBuilderAPI_MakeFace make(loop, Standard_True);
        return make.IsDone() ? make.Face() : TopoDS_Face();
      };
      face = faceInside(wire.Wire());
      if (face.IsNull())
        return false;
      CurveEdgeBuilder::keepPlaneCurves(face);
      const double area = boundaryArea(face);
      Bnd_Box box;
      BRepBndLib::Add(face, box, Standard_False);
      if (box.IsVoid() || std::fabs(area) <= 1.0e-12 * box.SquareExtent() || !boundsOnce(face))
        return false;
      if (area < 0.0) {
        face = faceInside(TopoDS::Wire(wire.Wire().Reversed()));
        if (face.IsNull())
          return false;
        CurveEdgeBuilder::keepPlaneCurves(face);
      }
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
