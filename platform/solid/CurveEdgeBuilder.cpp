/*
 * Turns curve spans into kernel edges, and edges into a wire. edgesOf walks a path and hands its
 * spans to edgeOf, which picks the line, conic or spline construction; wireOf then joins finished
 * edges in the order given. The remaining methods work on shapes that already exist, one picking
 * out a lone edge and one storing plane curves on the shape's edges.
 */
#include "platform/solid/detail/CurveEdgeBuilder.h"

#include "platform/solid/detail/GeConversion.h"
#include "platform/solid/detail/KernelCall.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeSegment.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>

#include <cmath>

namespace velmora {
namespace {

// Goes from the special case to the general: equal perpendicular axes give a circle, unequal ones
// an ellipse, skewed ones a rational spline. The normal is u cross v, so the parameter runs from u
// towards v and t0 and t1 fit the circle unchanged.
bool conicEdge(const CurveSpan &piece, TopoDS_Edge &edge) {
  const gp_Vec u = toGp(piece.u);
  const gp_Vec v = toGp(piece.v);
  const double lu = u.Magnitude();
  const double lv = v.Magnitude();
  const gp_Vec normal = u.Crossed(v);
  // Written as negations so that NaN lengths are refused too. The cross product is measured
  // against lu * lv, which keeps the test for parallel axes independent of the drawing's scale.
  if (!(lu > 0.0) || !(lv > 0.0) || normal.Magnitude() <= 1.0e-12 * lu * lv)
    return false;
  const gp_Pnt centre = toGp(piece.origin);
  const bool perpendicular = std::fabs(u.Dot(v)) <= 1.0e-12 * lu * lv;
  if (perpendicular && std::fabs(lu - lv) <= 1.0e-12 * lu) {
    const gp_Circ circle(gp_Ax2(centre, gp_Dir(normal), gp_Dir(u)), lu);
    if (piece.isFullConic())
      edge = BRepBuilderAPI_MakeEdge(circle);
    else
      edge = BRepBuilderAPI_MakeEdge(circle, piece.t0, piece.t1);
    return true;
  }
  if (perpendicular) {
    // The kernel wants the major axis first: a longer v means the
    // parameter runs a quarter turn behind.
    const bool uMajor = lu >= lv;
    const gp_Ax2 frame(centre, gp_Dir(normal), gp_Dir(uMajor ? u : v));
    const gp_Elips ellipse(frame, uMajor ? lu : lv, uMajor ? lv : lu);
    // With lu = 1 and lv = 2 the frame's x axis is v and its y axis points along -u, so centre +
    // u, the span's point at t = 0, is the ellipse's point at -pi/2.
    const double shift = uMajor ? 0.0 : -M_PI / 2;
    if (piece.isFullConic())
      edge = BRepBuilderAPI_MakeEdge(ellipse);
    else
      edge = BRepBuilderAPI_MakeEdge(ellipse, piece.t0 + shift, piece.t1 + shift);
    return true;
  }
  // A skewed conic: the unit circle's rational B-spline with its poles
  // carried by the affine map (rational curves follow affine maps exactly).
  Handle(Geom_Circle) unit = new Geom_Circle(gp_Ax2(gp::Origin(), gp::DZ(), gp::DX()), 1.0);
  Handle(Geom_TrimmedCurve) trimmed = new Geom_TrimmedCurve(unit, piece.t0, piece.t1);
  Handle(Geom_BSplineCurve) spline = GeomConvert::CurveToBSplineCurve(trimmed);
  for (int i = 1; i <= spline->NbPoles(); ++i) {
    const gp_Pnt pole = spline->Pole(i);
    // A pole (x, y) goes to centre + x * u + y * v, so (1, 0) lands on centre + u. The weights
    // stay as they are.
    spline->SetPole(i, centre.Translated(u * pole.X() + v * pole.Y()));
  }
  // No range is given, as the spline was already cut to t0 and t1 before its poles moved.
  edge = BRepBuilderAPI_MakeEdge(spline);
  return true;
}

// Relies on edgeOf having ruled out a null nurbs pointer.
bool splineEdge(const CurveSpan &piece, TopoDS_Edge &edge) {
  const NurbsCurve &curve = *piece.nurbs;
  if (!curve.isValid())
    return false;
  const std::vector<AcGePoint3d> &points = curve.controlPoints();
  const std::vector<double> &flat = curve.knots();
  TColgp_Array1OfPnt poles(1, static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i)
    poles.SetValue(static_cast<int>(i) + 1, toGp(points[i]));
  std::vector<double> knots;
  std::vector<int> multiplicities;
  for (double knot : flat) {
    // The kernel wants strictly rising knots with a count for each, so the flat list 0 0 0 1 1 1
    // becomes knots 0 and 1 with multiplicities 3 and 3. Knots that differ only by rounding have
    // to merge here, or they would count as separate ones.
    if (!knots.empty() && std::fabs(knot - knots.back()) <= 1.0e-12 * (1.0 + std::fabs(knot))) {
      ++multiplicities.back();
    } else {
      knots.push_back(knot);
      multiplicities.push_back(1);
    }
  }
  TColStd_Array1OfReal knotArray(1, static_cast<int>(knots.size()));
  TColStd_Array1OfInteger multArray(1, static_cast<int>(knots.size()));
  for (size_t i = 0; i < knots.size(); ++i) {
    knotArray.SetValue(static_cast<int>(i) + 1, knots[i]);
    multArray.SetValue(static_cast<int>(i) + 1, multiplicities[i]);
  }
  Handle(Geom_BSplineCurve) spline;
  if (curve.isRational()) {
    TColStd_Array1OfReal weights(1, static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
      weights.SetValue(static_cast<int>(i) + 1, curve.weights()[i]);
    spline = new Geom_BSplineCurve(poles, weights, knotArray, multArray, curve.degree());
  } else {
    spline = new Geom_BSplineCurve(poles, knotArray, multArray, curve.degree());
  }
  // The edge is a stretch of the whole spline; a range outside the curve's own leaves the maker
  // not done.
  BRepBuilderAPI_MakeEdge make(spline, piece.t0, piece.t1);
  if (!make.IsDone())
    return false;
  edge = make.Edge();
  return true;
}

} // namespace

bool CurveEdgeBuilder::edgeOf(const CurveSpan &piece, TopoDS_Edge &edge) {
  return kernelCall([&] {
    switch (piece.kind) {
    case CurveSpan::Kind::kLine: {
      const gp_Pnt start = toGp(piece.startPoint());
      const gp_Pnt end = toGp(piece.endPoint());
      if (start.Distance(end) <= 1.0e-12)
        return false;
      edge = BRepBuilderAPI_MakeEdge(start, end);
      return true;
    }
    case CurveSpan::Kind::kConic:
      return conicEdge(piece, edge);
    case CurveSpan::Kind::kNurbs:
      return piece.nurbs != nullptr && splineEdge(piece, edge);
    }
    return false;
  });
}

// A false return can leave behind the edges made before the failing span. A path of nothing but
// zero-length lines also gives false, with an empty list.
bool CurveEdgeBuilder::edgesOf(const CurvePath &path, std::vector<TopoDS_Edge> &edges) {
  edges.clear();
  for (const CurveSpan &piece : path.pieces) {
    TopoDS_Edge edge;
    if (piece.kind == CurveSpan::Kind::kLine &&
        piece.startPoint().distanceTo(piece.endPoint()) <= 1.0e-12)
      continue; // coincident vertices make no edge
    if (!edgeOf(piece, edge))
      return false;
    edges.push_back(edge);
  }
  return !edges.empty();
}

// The explorer meets an edge once for every face that uses it, so an edge shared by two faces
// counts as two and the shape is refused.
bool CurveEdgeBuilder::soleEdgeOf(const TopoDS_Shape &shape, TopoDS_Edge &edge) {
  TopExp_Explorer edges(shape, TopAbs_EDGE);
  if (!edges.More())
    return false;
  const TopoDS_Edge first = TopoDS::Edge(edges.Current());
  edges.Next();
  if (edges.More())
    return false;
  edge = first;
  return true;
}

// Writes into the edges themselves, despite the const reference, so other shapes sharing them get
// the curves too. Faces that are not plane are passed over.
void CurveEdgeBuilder::keepPlaneCurves(const TopoDS_Shape &shape) {
  for (TopExp_Explorer face(shape, TopAbs_FACE); face.More(); face.Next())
    for (TopExp_Explorer edge(face.Current(), TopAbs_EDGE); edge.More(); edge.Next())
      BRepLib::BuildPCurveForEdgeOnPlane(TopoDS::Edge(edge.Current()),
                                         TopoDS::Face(face.Current()));
}

// Each edge has to touch the wire built from those before it, since MakeWire does not hold back an
// unconnected edge for later.
bool CurveEdgeBuilder::wireOf(const std::vector<TopoDS_Edge> &edges, double tolerance,
                              TopoDS_Wire &wire) {
  return kernelCall([&] {
    BRep_Builder builder;
    BRepBuilderAPI_MakeWire make;
    for (const TopoDS_Edge &edge : edges) {
      TopoDS_Vertex first, last;
      TopExp::Vertices(edge, first, last);
      // Ends of separately built edges are different vertices, which MakeWire joins only when they
      // lie within their tolerances, so these are raised before the edge is added. The raised
      // values stay on the caller's edges, and a larger tolerance is never lowered.
      for (const TopoDS_Vertex &vertex : {first, last})
        if (!vertex.IsNull() && BRep_Tool::Tolerance(vertex) < tolerance)
          builder.UpdateVertex(vertex, tolerance);
      make.Add(edge);
      if (!make.IsDone())
        return false;
    }
    wire = make.Wire();
    return true;
  });
}

} // namespace velmora
