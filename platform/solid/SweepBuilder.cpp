#include "platform/solid/detail/SweepBuilder.h"

#include "platform/solid/detail/CurveEdgeBuilder.h"
#include "platform/solid/detail/GeConversion.h"
#include "platform/solid/detail/KernelCall.h"
#include "platform/solid/detail/ShapeMeasure.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Law_Linear.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace velmora {
namespace {

bool faceNormal(const TopoDS_Face &face, gp_Dir &normal) {
  Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
  if (plane.IsNull())
    return false;
  normal = plane->Axis().Direction();
  if (face.Orientation() == TopAbs_REVERSED)
    normal.Reverse();
  return true;
}

bool solidFromPipe(BRepOffsetAPI_MakePipeShell &pipe, TopoDS_Shape &out, bool measure = true) {
  pipe.Build();
  if (!pipe.IsDone() || !pipe.MakeSolid())
    return false;
  out = pipe.Shape();
  return !measure || ShapeMeasure::hasSolidVolume(out);
}

} // namespace

double SweepBuilder::sweepTolerance(double size) { return std::max(1.0e-7, 1.0e-8 * size); }

bool SweepBuilder::prism(const TopoDS_Face &profile, const gp_Vec &travel, TopoDS_Shape &out) {
  if (profile.IsNull() || travel.Magnitude() <= 0.0)
    return false;
  return kernelCall([&] {
    BRepPrimAPI_MakePrism make(profile, travel, Standard_False);
    if (!make.IsDone())
      return false;
    out = make.Shape();
    return true;
  });
}

bool SweepBuilder::taperedPrism(const TopoDS_Face &profile, const gp_Vec &travel, double taper,
                                TopoDS_Shape &out) {
  if (taper == 0.0)
    return prism(profile, travel, out);
  if (profile.IsNull() || travel.Magnitude() <= 0.0 || std::fabs(taper) >= M_PI / 2)
    return false;
  return kernelCall([&] {
    const double inset = travel.Magnitude() * std::tan(taper);
    if (inset >= equivalentRadius(profile) * 2.0)
      return false;
    BRepOffsetAPI_MakeOffset offset(profile, GeomAbs_Intersection);
    offset.Perform(-inset);
    if (!offset.IsDone())
      return false;
    TopoDS_Wire far;
    for (TopExp_Explorer it(offset.Shape(), TopAbs_WIRE); it.More(); it.Next()) {
      if (!far.IsNull())
        return false; // the profile splits in two before the end
      far = TopoDS::Wire(it.Current());
    }
    if (far.IsNull())
      return false;
    gp_Trsf move;
    move.SetTranslation(travel);
    far = TopoDS::Wire(BRepBuilderAPI_Transform(far, move, Standard_True).Shape());
    BRepOffsetAPI_ThruSections loft(Standard_True, Standard_True);
    loft.AddWire(BRepTools::OuterWire(profile));
    loft.AddWire(far);
    loft.Build();
    if (!loft.IsDone())
      return false;
    out = loft.Shape();
    return ShapeMeasure::hasSolidVolume(out);
  });
}

namespace {

// The least and greatest offset along the unit side of the edge's points
// from the point: exact for lines and arcs of circles, sampled otherwise.
bool offsetRange(const TopoDS_Edge &edge, const gp_Pnt &from, const gp_Vec &side, double &low,
                 double &high) {
  BRepAdaptor_Curve curve(edge);
  const double t0 = curve.FirstParameter(), t1 = curve.LastParameter();
  if (!std::isfinite(t0) || !std::isfinite(t1))
    return false;
  auto note = [&](const gp_Pnt &p) {
    const double offset = gp_Vec(from, p).Dot(side);
    low = std::min(low, offset);
    high = std::max(high, offset);
    return std::isfinite(offset);
  };
  switch (curve.GetType()) {
  case GeomAbs_Line:
    return note(curve.Value(t0)) && note(curve.Value(t1));
  case GeomAbs_Circle:
  case GeomAbs_Ellipse: {
    // Along a conic the offset is c + a cos t + b sin t, greatest at
    // atan2(b, a) and least half a turn on: those within the arc count.
    const bool round = curve.GetType() == GeomAbs_Circle;
    const gp_Ax2 frame = round ? curve.Circle().Position() : curve.Ellipse().Position();
    const double a = (round ? curve.Circle().Radius() : curve.Ellipse().MajorRadius()) *
                     gp_Vec(frame.XDirection()).Dot(side);
    const double b = (round ? curve.Circle().Radius() : curve.Ellipse().MinorRadius()) *
                     gp_Vec(frame.YDirection()).Dot(side);
    if (!note(curve.Value(t0)) || !note(curve.Value(t1)))
      return false;
    const double peak = std::atan2(b, a);
    for (double t : {peak, peak + M_PI}) {
      const double turns = std::ceil((t0 - t) / (2 * M_PI));
      const double inArc = t + turns * 2 * M_PI;
      if (inArc <= t1 && !note(curve.Value(inArc)))
        return false;
    }
    return true;
  }
  default: {
    const int samples = 64;
    for (int i = 0; i <= samples; ++i)
      if (!note(curve.Value(t0 + (t1 - t0) * i / samples)))
        return false;
    return true;
  }
  }
}

// Gauss-Legendre nodes and weights on [-1, 1], eight points.
constexpr double kNodes[] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                             0.9602898564975363};
constexpr double kWeights[] = {0.3626837833783620, 0.3137066661265329, 0.2223810344533745,
                               0.1012285362903763};

// The first moment of the face's area about the line through the point
// along the unit axis, in the face's plane (the side unit vector across
// it): the volume a turn of one radian sweeps. By Green's theorem it is
// the boundary's integral of s^2/2 dt, s along the side and t along the
// axis, lines in closed form and curves by quadrature. The span of the
// boundary's points comes back as the body's scale. False when a value is
// not finite.
bool turnMoment(const TopoDS_Face &face, const gp_Pnt &from, const gp_Vec &side,
                const gp_Vec &along, double &moment, double &span) {
  double sum = 0.0;
  double s0 = 0.0, s1 = 0.0, a0 = 0.0, a1 = 0.0;
  bool first = true;
  auto note = [&](double s, double t) {
    s0 = first ? s : std::min(s0, s);
    s1 = first ? s : std::max(s1, s);
    a0 = first ? t : std::min(a0, t);
    a1 = first ? t : std::max(a1, t);
    first = false;
  };
  for (TopExp_Explorer it(face, TopAbs_EDGE); it.More(); it.Next()) {
    const TopoDS_Edge &edge = TopoDS::Edge(it.Current());
    if (BRep_Tool::Degenerated(edge))
      continue;
    BRepAdaptor_Curve curve(edge);
    const double u0 = curve.FirstParameter(), u1 = curve.LastParameter();
    if (!std::isfinite(u0) || !std::isfinite(u1))
      return false;
    const double sense = edge.Orientation() == TopAbs_REVERSED ? -1.0 : 1.0;
    if (curve.GetType() == GeomAbs_Line) {
      const gp_Vec p(from, curve.Value(u0)), q(from, curve.Value(u1));
      const double ps = p.Dot(side), qs = q.Dot(side), pt = p.Dot(along), qt = q.Dot(along);
      note(ps, pt);
      note(qs, qt);
      sum += sense * (qt - pt) * (ps * ps + ps * qs + qs * qs) / 6.0;
      continue;
    }
    const bool conic = curve.GetType() == GeomAbs_Circle || curve.GetType() == GeomAbs_Ellipse;
    const int pieces =
        conic ? std::max(1, static_cast<int>(std::ceil((u1 - u0) / (M_PI / 2)))) : 32;
    const double step = (u1 - u0) / pieces;
    for (int k = 0; k < pieces; ++k) {
      const double mid = u0 + step * (k + 0.5), half = step * 0.5;
      for (int i = 0; i < 4; ++i)
        for (double sign : {-1.0, 1.0}) {
          gp_Pnt point;
          gp_Vec tangent;
          curve.D1(mid + sign * kNodes[i] * half, point, tangent);
          const double s = gp_Vec(from, point).Dot(side);
          note(s, gp_Vec(from, point).Dot(along));
          sum += sense * kWeights[i] * half * 0.5 * s * s * tangent.Dot(along);
        }
    }
  }
  moment = std::fabs(sum);
  span = std::hypot(s1 - s0, a1 - a0);
  return !first && std::isfinite(moment) && std::isfinite(span);
}

} // namespace

bool SweepBuilder::profileBesideAxis(const TopoDS_Face &profile, const gp_Ax1 &axis) {
  gp_Dir normal;
  if (profile.IsNull() || !faceNormal(profile, normal))
    return false;
  const gp_Vec across = gp_Vec(normal).Crossed(gp_Vec(axis.Direction()));
  if (across.Magnitude() < 1.0e-9)
    return false;
  const gp_Vec side = across.Normalized();
  double low = 0.0, high = 0.0;
  const bool measured = kernelCall([&] {
    for (TopExp_Explorer it(profile, TopAbs_EDGE); it.More(); it.Next())
      if (!offsetRange(TopoDS::Edge(it.Current()), axis.Location(), side, low, high))
        return false;
    return true;
  });
  if (!measured)
    return false;
  const double tolerance = 1.0e-9 * std::max({1.0, std::fabs(low), std::fabs(high)});
  return !(low < -tolerance && high > tolerance);
}

// Callers have found the profile beside the axis (profileBesideAxis).
bool SweepBuilder::revolve(const TopoDS_Face &profile, const gp_Ax1 &axis, double angle,
                           TopoDS_Shape &out) {
  if (profile.IsNull() || !std::isfinite(angle) || angle == 0.0)
    return false;
  return kernelCall([&] {
    const double turn = std::min(std::fabs(angle), 2 * M_PI);
    gp_Ax1 about = axis;
    if (angle < 0)
      about.Reverse();
    // The body shares the profile's edges (the kernel's own default): they
    // are never changed in place, and copying them costs a twentieth of
    // the turn.
    BRepPrimAPI_MakeRevol make(profile, about, turn, Standard_False);
    if (!make.IsDone())
      return false;
    out = make.Shape();
    // The volume of a plane profile turned beside the axis is its first
    // moment about the axis by the angle (Pappus), taken from the
    // profile's boundary instead of over the curved faces of the body.
    gp_Dir normal;
    if (!faceNormal(profile, normal))
      return false;
    const gp_Vec across = gp_Vec(normal).Crossed(gp_Vec(about.Direction()));
    if (across.Magnitude() < 1.0e-9)
      return false;
    const gp_Vec side = across.Normalized();
    double moment = 0.0, extent = 0.0;
    if (!turnMoment(profile, about.Location(), side, gp_Vec(normal).Crossed(side), moment, extent))
      return false;
    const double volume = moment * turn;
    return !out.IsNull() && std::isfinite(volume) && volume > 1.0e-12 * extent * extent * extent;
  });
}

namespace {

// One boundary wire of a profile swept along the spine and closed at its
// ends: its side faces, oriented out of the solid it bounds, and its two end
// faces (at the spine's start first).
struct SweptWire {
  std::vector<TopoDS_Face> sides;
  TopoDS_Face ends[2];
};

// Where the profile is held on the spine: at its start's or end's vertex,
// or, with none, where the kernel places it.
struct Hold {
  TopoDS_Vertex vertex;
  bool atEnd = false;
  // A closed spine's ends are cut square to the corner there, if any.
  bool closed = false;
};

void addSection(BRepOffsetAPI_MakePipeShell &make, const TopoDS_Wire &wire, const Hold &at) {
  if (at.vertex.IsNull())
    make.Add(wire, Standard_False, Standard_False);
  else
    make.Add(wire, at.vertex, Standard_False, Standard_False);
}

// True when the section has the profile's vertices (and some): the kernel
// carried the profile from where it stands rather than turned or moved it
// into another frame there.
bool sectionHasCorners(const TopoDS_Shape &section, const TopoDS_Shape &profile, double tolerance) {
  std::vector<gp_Pnt> corners;
  for (TopExp_Explorer it(profile, TopAbs_VERTEX); it.More(); it.Next())
    corners.push_back(BRep_Tool::Pnt(TopoDS::Vertex(it.Current())));
  bool any = false;
  for (TopExp_Explorer it(section, TopAbs_VERTEX); it.More(); it.Next()) {
    const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(it.Current()));
    const double slack = 10.0 * (tolerance + BRep_Tool::Tolerance(TopoDS::Vertex(it.Current())));
    if (std::none_of(corners.begin(), corners.end(),
                     [&](const gp_Pnt &c) { return c.Distance(p) <= slack; }))
      return false;
    any = true;
  }
  return any;
}

// True when the sweep's section at the end it is held at has the wire's
// vertices: the kernel carried the profile from where it stands rather
// than turned into another edge's frame there. Nothing to check without a
// vertex held, nor along a closed spine, whose first section is the mitre
// of a corner at its start.
bool sectionStaysPut(BRepOffsetAPI_MakePipeShell &make, const TopoDS_Wire &wire, const Hold &at,
                     double tolerance) {
  if (at.vertex.IsNull() || at.closed)
    return true;
  return sectionHasCorners(at.atEnd ? make.LastShape() : make.FirstShape(), wire, tolerance);
}

void setUp(BRepOffsetAPI_MakePipeShell &make, double tolerance) {
  make.SetMode(Standard_False);
  make.SetTransitionMode(BRepBuilderAPI_RightCorner);
  make.SetTolerance(tolerance, tolerance, 1.0e-6);
}

bool sweepWire(const TopoDS_Wire &wire, const TopoDS_Wire &spine, const Hold &at, double tolerance,
               SweptWire &out) {
  BRepOffsetAPI_MakePipeShell make(spine);
  setUp(make, tolerance);
  addSection(make, wire, at);
  make.Build();
  if (!make.IsDone() || !sectionStaysPut(make, wire, at, tolerance))
    return false;
  TopTools_IndexedMapOfShape sides, firstEdges;
  TopExp::MapShapes(make.Shape(), TopAbs_FACE, sides);
  TopExp::MapShapes(make.FirstShape(), TopAbs_EDGE, firstEdges);
  // Closing it as a solid is what finds which way its faces look.
  if (!make.MakeSolid())
    return false;
  for (TopExp_Explorer it(make.Shape(), TopAbs_FACE); it.More(); it.Next()) {
    const TopoDS_Face &face = TopoDS::Face(it.Current());
    if (sides.Contains(face)) {
      out.sides.push_back(face);
      continue;
    }
    TopExp_Explorer edge(face, TopAbs_EDGE);
    const int end = edge.More() && firstEdges.Contains(edge.Current()) ? 0 : 1;
    if (!out.ends[end].IsNull())
      return false;
    out.ends[end] = face;
  }
  return !out.ends[0].IsNull() && !out.ends[1].IsNull();
}

gp_Dir planeNormalOf(const TopoDS_Face &face) {
  TopLoc_Location location;
  Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face, location));
  if (plane.IsNull())
    throw Standard_Failure("a swept wire's end is not plane");
  return plane->Axis().Direction().Transformed(location.Transformation());
}

// The end of the outer wire's sweep with the ends of the holes' sweeps cut
// out of it: their wires, each turned against the outer one.
TopoDS_Face endWithHoles(const TopoDS_Face &outer, const std::vector<TopoDS_Face> &holes) {
  BRep_Builder builder;
  const TopoDS_Face forward = TopoDS::Face(outer.Oriented(TopAbs_FORWARD));
  const gp_Dir normal = planeNormalOf(forward);
  TopoDS_Face end = TopoDS::Face(forward.EmptyCopied());
  for (TopoDS_Iterator it(forward); it.More(); it.Next())
    builder.Add(end, it.Value());
  for (const TopoDS_Face &hole : holes) {
    const TopoDS_Face holeForward = TopoDS::Face(hole.Oriented(TopAbs_FORWARD));
    const bool alike = planeNormalOf(holeForward).Dot(normal) > 0.0;
    for (TopoDS_Iterator it(holeForward); it.More(); it.Next())
      builder.Add(end, alike ? it.Value().Reversed() : it.Value());
  }
  return TopoDS::Face(end.Oriented(outer.Orientation()));
}

// A profile with holes: each wire swept on its own (the kernel sweeps one
// wire, not a face), the holes' sides turned to face into them, and the
// ends made of the outer end less the holes' ends. Sharing the sweeps' own
// edges, the faces close one solid without a boolean. Without measure the
// caller knows the body folds nowhere.
bool pipeWithHoles(const TopoDS_Face &profile, const TopoDS_Wire &spine, const Hold &at,
                   double tolerance, bool measure, TopoDS_Shape &out) {
  const TopoDS_Wire outerWire = BRepTools::OuterWire(profile);
  SweptWire outer;
  if (!sweepWire(outerWire, spine, at, tolerance, outer))
    return false;
  std::vector<SweptWire> holes;
  for (TopoDS_Iterator it(profile); it.More(); it.Next()) {
    if (it.Value().ShapeType() != TopAbs_WIRE || it.Value().IsSame(outerWire))
      continue;
    holes.emplace_back();
    if (!sweepWire(TopoDS::Wire(it.Value()), spine, at, tolerance, holes.back()))
      return false;
  }
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  for (const TopoDS_Face &side : outer.sides)
    builder.Add(shell, side);
  for (const SweptWire &hole : holes)
    for (const TopoDS_Face &side : hole.sides)
      builder.Add(shell, side.Reversed());
  for (int end = 0; end < 2; ++end) {
    std::vector<TopoDS_Face> holeEnds;
    for (const SweptWire &hole : holes)
      holeEnds.push_back(hole.ends[end]);
    builder.Add(shell, endWithHoles(outer.ends[end], holeEnds));
  }
  shell.Closed(Standard_True);
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  out = solid;
  return !measure || ShapeMeasure::hasSolidVolume(out);
}

bool linesAndCircles(const TopoDS_Shape &shape) {
  bool any = false;
  for (TopExp_Explorer it(shape, TopAbs_EDGE); it.More(); it.Next()) {
    const TopoDS_Edge &edge = TopoDS::Edge(it.Current());
    if (BRep_Tool::Degenerated(edge))
      continue;
    const GeomAbs_CurveType type = BRepAdaptor_Curve(edge).GetType();
    if (type != GeomAbs_Line && type != GeomAbs_Circle)
      return false;
    any = true;
  }
  return any;
}

// True when each edge of the spine runs on into the next along its tangent.
bool tangentThroughout(const TopoDS_Wire &spine) {
  gp_Vec before;
  bool first = true;
  for (BRepTools_WireExplorer it(spine); it.More(); it.Next()) {
    const TopoDS_Edge &edge = it.Current();
    const BRepAdaptor_Curve curve(edge);
    const bool reversed = edge.Orientation() == TopAbs_REVERSED;
    gp_Pnt point;
    gp_Vec start, end;
    curve.D1(reversed ? curve.LastParameter() : curve.FirstParameter(), point, start);
    curve.D1(reversed ? curve.FirstParameter() : curve.LastParameter(), point, end);
    if (!(start.Magnitude() > 0.0) || !(end.Magnitude() > 0.0))
      return false;
    start.Normalize();
    end.Normalize();
    if (reversed) {
      start.Reverse();
      end.Reverse();
    }
    if (!first && (before.Crossed(start).Magnitude() > 1.0e-9 || before.Dot(start) <= 0.0))
      return false;
    before = end;
    first = false;
  }
  return !first;
}

// True when every face lies on a plane, cylinder, cone, sphere or torus:
// the kernel made it exactly rather than to its own loose tolerance.
bool exactFaces(const TopoDS_Shape &shape) {
  for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
    Handle(Geom_Surface) surface = BRep_Tool::Surface(TopoDS::Face(it.Current()));
    if (auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface))
      surface = trimmed->BasisSurface();
    if (Handle(Geom_ElementarySurface)::DownCast(surface).IsNull())
      return false;
  }
  return true;
}

// A profile swept at once, as a face, where the kernel does that soundly:
// a spine of lines and arcs without a corner, open, a profile of lines and
// circles held on it, and a body of exact faces whose section at the held
// end is the profile where it stands. The kernel's pipe of a face closes
// the body as it goes, where a sweep of its boundary must be closed and
// turned the right way out after. False otherwise, for the sweep wire by
// wire.
bool faceSweptWhole(const TopoDS_Face &profile, const TopoDS_Wire &spine, const Hold &at,
                    double tolerance, bool measure, TopoDS_Shape &out) {
  if (at.vertex.IsNull() || at.closed || !linesAndCircles(profile) || !linesAndCircles(spine) ||
      !tangentThroughout(spine))
    return false;
  return kernelCall([&] {
    BRepOffsetAPI_MakePipe make(spine, profile, GeomFill_IsCorrectedFrenet);
    if (!make.IsDone())
      return false;
    const TopoDS_Shape made = make.Shape();
    if (made.IsNull() || made.ShapeType() != TopAbs_SOLID || !exactFaces(made) ||
        !sectionHasCorners(at.atEnd ? make.LastShape() : make.FirstShape(), profile, tolerance))
      return false;
    if (measure && !ShapeMeasure::hasSolidVolume(made))
      return false;
    out = made;
    return true;
  });
}

bool hasHoles(const TopoDS_Face &profile) {
  int wires = 0;
  for (TopoDS_Iterator it(profile); it.More(); it.Next())
    wires += it.Value().ShapeType() == TopAbs_WIRE ? 1 : 0;
  return wires > 1;
}

} // namespace

namespace {

// Where the profile stands on the spine: the spine's start, else its end,
// within the tolerance of the profile's plane (the one its boundary's
// vertices come nearer to when both are), with the vertex there. False
// when it stands on neither.
bool stationOf(const TopoDS_Face &profile, const TopoDS_Wire &spine, double near, Hold &hold) {
  TopLoc_Location location;
  Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(profile, location));
  BRepTools_WireExplorer edges(spine);
  if (plane.IsNull() || !edges.More())
    return false;
  const gp_Ax3 frame = plane->Position().Transformed(location.Transformation());
  const TopoDS_Vertex start = TopExp::FirstVertex(edges.Current(), Standard_True);
  TopoDS_Edge lastEdge;
  for (; edges.More(); edges.Next())
    lastEdge = edges.Current();
  const TopoDS_Vertex end = TopExp::LastVertex(lastEdge, Standard_True);
  if (start.IsNull() || end.IsNull())
    return false;
  auto inPlane = [&](const TopoDS_Vertex &v) {
    return std::fabs(gp_Vec(frame.Location(), BRep_Tool::Pnt(v)).Dot(gp_Vec(frame.Direction()))) <=
           near;
  };
  const bool atStart = inPlane(start), atEnd = !start.IsSame(end) && inPlane(end);
  if (atStart && atEnd) {
    const gp_Pnt first = BRep_Tool::Pnt(start), last = BRep_Tool::Pnt(end);
    double toFirst = std::numeric_limits<double>::infinity(), toLast = toFirst;
    for (TopExp_Explorer it(profile, TopAbs_VERTEX); it.More(); it.Next()) {
      const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(it.Current()));
      toFirst = std::min(toFirst, p.Distance(first));
      toLast = std::min(toLast, p.Distance(last));
    }
    hold.atEnd = toLast < toFirst;
  } else if (atStart || atEnd) {
    hold.atEnd = atEnd;
  } else {
    return false;
  }
  hold.vertex = hold.atEnd ? end : start;
  hold.closed = start.IsSame(end);
  return true;
}

// One sweep of the profile along the spine, both already where it is made.
bool sweepOnce(const TopoDS_Face &profile, const TopoDS_Wire &spine, const Hold &at,
               double tolerance, bool measure, TopoDS_Shape &out) {
  return kernelCall([&] {
    if (faceSweptWhole(profile, spine, at, tolerance, measure, out))
      return true;
    if (hasHoles(profile))
      return pipeWithHoles(profile, spine, at, tolerance, measure, out);
    const TopoDS_Wire wire = BRepTools::OuterWire(profile);
    BRepOffsetAPI_MakePipeShell make(spine);
    setUp(make, tolerance);
    addSection(make, wire, at);
    make.Build();
    if (!make.IsDone() || !sectionStaysPut(make, wire, at, tolerance) || !make.MakeSolid())
      return false;
    out = make.Shape();
    return !measure || ShapeMeasure::hasSolidVolume(out);
  });
}

// A sweep's profile and spine moved so that where the profile stands (else
// the spine's start) is the origin: the kernel's tolerances then measure
// the body and not its distance from the origin. Back places the body.
struct LocalSweep {
  TopoDS_Face profile;
  TopoDS_Wire spine;
  Hold at; // the vertex as the moved spine holds it
  gp_Trsf back;
  double tolerance = 0.0;
};

// Twice the profile's area over its perimeter: its width across, to within
// a small factor (a strip's, a ring's wall).
double girthOf(const TopoDS_Face &profile) {
  GProp_GProps props;
  BRepGProp::LinearProperties(profile, props);
  const double perimeter = props.Mass();
  return perimeter > 0.0 ? 2.0 * std::fabs(ShapeMeasure::area(profile)) / perimeter : 0.0;
}

// The least share of the spine's size a profile's girth may have: ten
// times the sweep's tolerance, which scales with the spine. A narrower
// profile is nearly swallowed by the tolerance, and the kernel's sweep may
// crash on it; its body would be far past the proportions a body may have.
constexpr double kFinestProfileShare = 1.0e-7;

bool localSweep(const TopoDS_Face &profile, const TopoDS_Wire &spine, LocalSweep &local) {
  return kernelCall([&] {
    const double size = ShapeMeasure::size(spine);
    if (!(girthOf(profile) >= kFinestProfileShare * size))
      return false;
    local.tolerance = SweepBuilder::sweepTolerance(size);
    Hold hold;
    const bool stands = stationOf(profile, spine, local.tolerance, hold);
    TopoDS_Vertex station = hold.vertex;
    if (!stands) {
      BRepTools_WireExplorer first(spine);
      if (!first.More())
        return false;
      station = TopExp::FirstVertex(first.Current(), Standard_True);
    }
    if (station.IsNull())
      return false;
    local.back.SetTranslation(gp_Vec(BRep_Tool::Pnt(station).XYZ()));
    const TopLoc_Location toLocal(local.back.Inverted());
    local.profile = TopoDS::Face(profile.Moved(toLocal));
    local.spine = TopoDS::Wire(spine.Moved(toLocal));
    if (stands)
      local.at = {TopoDS::Vertex(station.Moved(toLocal)), hold.atEnd, hold.closed};
    return true;
  });
}

// The body the sweep makes, held where the profile stands first; the
// kernel's own placement is the second try, for a sweep the vertex does
// not carry or whose body is refused. Accept tells whether a body is taken.
template <class Sweep, class Accept>
bool sweepHeldFirst(const LocalSweep &local, Sweep &&sweep, Accept &&accept, TopoDS_Shape &out) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (attempt == 1 && local.at.vertex.IsNull())
      break;
    TopoDS_Shape made;
    if (!kernelCall([&] { return sweep(attempt == 0 ? local.at : Hold(), made); }) || !accept(made))
      continue;
    out = made.Moved(TopLoc_Location(local.back));
    return true;
  }
  return false;
}

} // namespace

bool SweepBuilder::holdsVolume(double volume, double expected) {
  return std::isfinite(volume) && expected > 0.0 &&
         std::fabs(volume - expected) <= 1.0e-6 * expected;
}

bool SweepBuilder::pipe(const TopoDS_Face &profile, const TopoDS_Wire &spine, TopoDS_Shape &out,
                        bool measure, double expectedVolume) {
  LocalSweep local;
  if (profile.IsNull() || spine.IsNull() || !localSweep(profile, spine, local))
    return false;
  const bool check = expectedVolume > 0.0;
  return sweepHeldFirst(
      local,
      [&](const Hold &at, TopoDS_Shape &made) {
        return sweepOnce(local.profile, local.spine, at, local.tolerance, measure && !check, made);
      },
      [&](const TopoDS_Shape &made) {
        return !check || holdsVolume(ShapeMeasure::volume(made), expectedVolume);
      },
      out);
}

namespace {

// A round profile swept round a bend, its seam put on the outer side of the
// bend. Where the seam runs on the inner side, a tube nearly as wide as its
// bend carries it along the tiny circle about the bend's axis: the kernel's
// surface then falls short of the tube near the end, and every later
// boolean on the body walks that edge at length (twice the time). Any other
// profile or spine is given back as it is.
TopoDS_Wire seamedOffTheBend(const TopoDS_Wire &wire, const TopoDS_Edge &spine) {
  TopoDS_Edge edge;
  if (!CurveEdgeBuilder::soleEdgeOf(wire, edge))
    return wire;
  const BRepAdaptor_Curve round(edge), path(spine);
  if (round.GetType() != GeomAbs_Circle || path.GetType() != GeomAbs_Circle ||
      !BRep_Tool::IsClosed(edge))
    return wire;
  const gp_Circ circle = round.Circle();
  const gp_Vec outwards(path.Circle().Location(), circle.Location());
  // Only a round standing square to the bend, clear of its axis.
  if (outwards.Magnitude() <= circle.Radius() ||
      std::fabs(circle.Axis().Direction().Dot(path.Circle().Axis().Direction())) > 1.0e-9 ||
      std::fabs(circle.Axis().Direction().Dot(gp_Dir(outwards))) > 1.0e-9)
    return wire;
  const gp_Ax2 frame(circle.Location(), circle.Axis().Direction(), gp_Dir(outwards));
  TopoDS_Edge seamed = BRepBuilderAPI_MakeEdge(gp_Circ(frame, circle.Radius())).Edge();
  if (edge.Orientation() == TopAbs_REVERSED)
    seamed.Reverse();
  return BRepBuilderAPI_MakeWire(seamed).Wire();
}

} // namespace

bool SweepBuilder::scaledPipe(const TopoDS_Face &profile, const TopoDS_Wire &spine, double endScale,
                              TopoDS_Shape &out, bool measure) {
  LocalSweep local;
  if (profile.IsNull() || spine.IsNull() || !(endScale > 0.0) || !localSweep(profile, spine, local))
    return false;
  return sweepHeldFirst(
      local,
      [&](const Hold &at, TopoDS_Shape &made) {
        double first = 0.0;
        double last = 0.0;
        int edges = 0;
        TopoDS_Edge path;
        for (TopExp_Explorer it(local.spine, TopAbs_EDGE); it.More(); it.Next()) {
          path = TopoDS::Edge(it.Current());
          BRep_Tool::Range(path, first, last);
          ++edges;
        }
        if (edges != 1)
          return false; // the law runs over one edge's parameter
        BRepOffsetAPI_MakePipeShell make(local.spine);
        setUp(make, local.tolerance);
        Handle(Law_Linear) law = new Law_Linear();
        law->Set(first, 1.0, last, endScale);
        const TopoDS_Wire wire = seamedOffTheBend(BRepTools::OuterWire(local.profile), path);
        if (at.vertex.IsNull())
          make.SetLaw(wire, law, Standard_False, Standard_False);
        else
          make.SetLaw(wire, law, at.vertex, Standard_False, Standard_False);
        return solidFromPipe(make, made, measure);
      },
      [](const TopoDS_Shape &) { return true; }, out);
}

namespace {

bool unitTangent(const AcGeVector3d &derivative, gp_Vec &tangent) {
  const double length = derivative.length();
  if (!(length > 0.0) || !std::isfinite(length))
    return false;
  tangent = toGp(derivative) / length;
  return true;
}

// True when every edge is a line or a conic, whose offsets offsetRange
// finds exactly rather than by samples.
bool edgesExactlyReached(const TopoDS_Face &face) {
  bool any = false;
  for (TopExp_Explorer it(face, TopAbs_EDGE); it.More(); it.Next()) {
    const GeomAbs_CurveType type = BRepAdaptor_Curve(TopoDS::Edge(it.Current())).GetType();
    if (type != GeomAbs_Line && type != GeomAbs_Circle && type != GeomAbs_Ellipse)
      return false;
    any = true;
  }
  return any;
}

// The least and greatest offset of the face's boundary from the point
// along the unit side.
bool faceOffsets(const TopoDS_Face &face, const gp_Pnt &from, const gp_Vec &side, double &low,
                 double &high) {
  low = std::numeric_limits<double>::infinity();
  high = -low;
  for (TopExp_Explorer it(face, TopAbs_EDGE); it.More(); it.Next())
    if (!offsetRange(TopoDS::Edge(it.Current()), from, side, low, high))
      return false;
  return low <= high;
}

// The full circle of a one-edge face, if it is one.
bool discRim(const TopoDS_Face &face, gp_Circ &rim) {
  TopExp_Explorer edges(face, TopAbs_EDGE);
  if (!edges.More())
    return false;
  const BRepAdaptor_Curve curve(TopoDS::Edge(edges.Current()));
  edges.Next();
  if (edges.More() || curve.GetType() != GeomAbs_Circle ||
      std::fabs(curve.LastParameter() - curve.FirstParameter() - 2 * M_PI) > 1.0e-9)
    return false;
  rim = curve.Circle();
  return true;
}

// A planar profile and a path of lines and circular arcs only, as the
// checks of a sweep take them: the profile's frame, and the distance below
// which two points of the sweep count as one, with the path's reach.
bool planarProfileOnLinesAndArcs(const TopoDS_Face &profile, const CurvePath &path, gp_Ax3 &frame,
                                 double &near, double &span) {
  TopLoc_Location location;
  Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(profile, location));
  if (plane.IsNull() || path.pieces.empty())
    return false;
  frame = plane->Position().Transformed(location.Transformation());
  AcGePoint3d low = path.pieces.front().startPoint(), high = low;
  for (const CurveSpan &piece : path.pieces) {
    if (piece.kind != CurveSpan::Kind::kLine && !(piece.isCircular() && piece.radius() > 0.0))
      return false;
    piece.addExtents(low, high);
  }
  span = low.distanceTo(high);
  const double profileSize = ShapeMeasure::size(profile);
  if (!std::isfinite(span) || !std::isfinite(profileSize))
    return false;
  near = 1.0e-9 * (1.0 + std::max(span, profileSize));
  return true;
}

bool sweepFoldsNowhere(const TopoDS_Face &profile, const CurvePath &path) {
  gp_Ax3 frame;
  double near = 0.0, span = 0.0;
  if (!edgesExactlyReached(profile) ||
      !planarProfileOnLinesAndArcs(profile, path, frame, near, span))
    return false;
  const gp_Pnt origin = frame.Location();
  const gp_Vec normal(frame.Direction());
  auto joined = [&](const CurveSpan &before, const CurveSpan &after) {
    gp_Vec out, in;
    return unitTangent(before.derivAt(before.t1), out) &&
           unitTangent(after.derivAt(after.t0), in) &&
           before.endPoint().distanceTo(after.startPoint()) <= near &&
           out.Crossed(in).Magnitude() <= 1.0e-9 && out.Dot(in) > 0.0;
  };
  for (size_t i = 1; i < path.pieces.size(); ++i)
    if (!joined(path.pieces[i - 1], path.pieces[i]))
      return false;
  const CurveSpan &first = path.pieces.front(), &last = path.pieces.back();
  if ((path.closed || last.endPoint().distanceTo(first.startPoint()) <= near) &&
      !joined(last, first))
    return false;

  gp_Circ rim;
  const bool round = discRim(profile, rim);

  // Where the profile stands, square to the path, the path running through
  // it: the kernel sweeps it from either end. There, how far it reaches
  // towards an arc's centre on either side of the path (inside, the side
  // the path turns to; outside, the other) and its farthest point from it;
  // below, its centroid's offset across the path.
  gp_Pnt at;
  gp_Vec tangent, pathNormal, left;
  bool disc = false;
  double reachLeft = 0.0, reachRight = 0.0, centroid = 0.0, radius = 0.0;
  auto standsAt = [&](const AcGePoint3d &point, const AcGeVector3d &derivative) {
    at = toGp(point);
    if (!unitTangent(derivative, tangent) || normal.Crossed(tangent).Magnitude() > 1.0e-9 ||
        std::fabs(gp_Vec(origin, at).Dot(normal)) > near)
      return false;
    disc = round && rim.Location().Distance(at) <= near;
    if (disc) {
      reachLeft = reachRight = radius = rim.Radius();
      return true;
    }
    // The path's plane: that of its arcs, or any through a straight path.
    const CurveSpan *arc = nullptr;
    for (const CurveSpan &piece : path.pieces)
      if (piece.kind != CurveSpan::Kind::kLine) {
        arc = &piece;
        break;
      }
    pathNormal = arc != nullptr ? toGp(arc->conicNormal())
                                : gp_Vec(gp_Dir(tangent).Crossed(frame.XDirection()));
    if (!(pathNormal.Magnitude() > 0.5))
      return false;
    pathNormal.Normalize();
    auto inPlane = [&](const AcGePoint3d &p) {
      return std::fabs(gp_Vec(at, toGp(p)).Dot(pathNormal)) <= near;
    };
    for (const CurveSpan &piece : path.pieces) {
      if (piece.kind == CurveSpan::Kind::kLine
              ? !inPlane(piece.startPoint()) || !inPlane(piece.endPoint())
              : !inPlane(piece.origin) ||
                    toGp(piece.conicNormal()).Crossed(pathNormal).Magnitude() > 1.0e-9)
        return false;
    }
    left = pathNormal.Crossed(tangent);
    double low = 0.0, high = 0.0, down = 0.0, up = 0.0;
    if (!faceOffsets(profile, at, left, low, high) ||
        !faceOffsets(profile, at, pathNormal, down, up) || low > near || high < -near ||
        down > near || up < -near)
      return false;
    reachLeft = high;
    reachRight = -low;
    radius = std::hypot(std::max(-low, high), std::max(-down, up));
    return true;
  };
  if (!standsAt(first.startPoint(), first.derivAt(first.t0)) &&
      !standsAt(last.endPoint(), last.derivAt(last.t1)))
    return false;
  // A disc's area is its radius's, its centroid on the path.
  double area = M_PI * rim.Radius() * rim.Radius();
  if (!disc) {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(profile, props);
    area = std::fabs(props.Mass());
    centroid = gp_Vec(at, props.CentreOfMass()).Dot(left);
  }
  if (!(area > 0.0) || !std::isfinite(area) || !std::isfinite(centroid))
    return false;

  // Each piece adds its volume: a line the area times its length, an arc
  // the area times its sweep about its centre at the centroid's distance
  // from it (positive, the profile clear of the centre).
  double volume = 0.0;
  for (const CurveSpan &piece : path.pieces) {
    if (piece.kind == CurveSpan::Kind::kLine) {
      volume += area * piece.startPoint().distanceTo(piece.endPoint());
      continue;
    }
    gp_Vec start;
    if (!unitTangent(piece.derivAt(piece.t0), start))
      return false;
    const gp_Vec toCentre(toGp(piece.startPoint()), toGp(piece.origin));
    const double bend = piece.radius();
    bool turnsLeft = true;
    if (!disc) {
      const double across = toCentre.Dot(pathNormal.Crossed(start));
      if (std::fabs(across) < 0.5 * bend)
        return false;
      turnsLeft = across > 0.0;
    }
    const double reach = turnsLeft ? reachLeft : reachRight;
    if (!(bend - reach > 1.0e-9 * (bend + std::fabs(reach))))
      return false;
    volume += area * (bend - (turnsLeft ? centroid : -centroid)) * piece.sweep();
  }
  // Far above the floor a measured body must clear: its box is the path's
  // widened by the profile's reach, with room for the kernel's loose boxes.
  const double size = span + 2.0 * std::sqrt(3.0) * radius;
  return std::isfinite(volume) && volume > 1.0e-9 * size * size * size;
}

// The volume a plane profile square to the path sweeps along it, as
// sweptVolume tells.
bool volumeSwept(const TopoDS_Face &profile, const CurvePath &path, double &volume) {
  gp_Ax3 frame;
  double near = 0.0, span = 0.0;
  if (!planarProfileOnLinesAndArcs(profile, path, frame, near, span))
    return false;
  const gp_Vec normal(frame.Direction());
  const CurveSpan &first = path.pieces.front(), &last = path.pieces.back();

  // Where it stands: in its plane on the path's start or end, square to
  // the path there; the nearer to its centroid when both qualify.
  GProp_GProps props;
  BRepGProp::SurfaceProperties(profile, props);
  const double area = std::fabs(props.Mass());
  const gp_Pnt centroid = props.CentreOfMass();
  if (!(area > 0.0) || !std::isfinite(area))
    return false;
  auto squareAt = [&](const AcGePoint3d &point, const AcGeVector3d &derivative, gp_Vec &tangent) {
    return unitTangent(derivative, tangent) && normal.Crossed(tangent).Magnitude() <= 1.0e-9 &&
           std::fabs(gp_Vec(frame.Location(), toGp(point)).Dot(normal)) <= near;
  };
  gp_Vec startTangent, endTangent;
  const bool atStart = squareAt(first.startPoint(), first.derivAt(first.t0), startTangent);
  const bool atEnd = squareAt(last.endPoint(), last.derivAt(last.t1), endTangent);
  if (!atStart && !atEnd)
    return false;
  const bool fromStart = atStart && (!atEnd || centroid.Distance(toGp(first.startPoint())) <=
                                                   centroid.Distance(toGp(last.endPoint())));
  const gp_Pnt at = toGp(fromStart ? first.startPoint() : last.endPoint());
  const gp_Vec tangent = fromStart ? startTangent : endTangent;

  // The joints, each a corner's turn (0 where the path runs on smoothly);
  // a closed path's last joint is its closing one.
  struct Joint {
    gp_Vec out, in;
  };
  std::vector<Joint> joints;
  auto addJoint = [&](const CurveSpan &before, const CurveSpan &after) {
    Joint joint;
    if (!unitTangent(before.derivAt(before.t1), joint.out) ||
        !unitTangent(after.derivAt(after.t0), joint.in) ||
        before.endPoint().distanceTo(after.startPoint()) > near)
      return false;
    joints.push_back(joint);
    return true;
  };
  for (size_t i = 1; i < path.pieces.size(); ++i)
    if (!addJoint(path.pieces[i - 1], path.pieces[i]))
      return false;
  if ((path.closed || last.endPoint().distanceTo(first.startPoint()) <= near) &&
      !addJoint(last, first))
    return false;
  auto smooth = [](const Joint &joint) {
    return joint.out.Crossed(joint.in).Magnitude() <= 1.0e-9 && joint.out.Dot(joint.in) > 0.0;
  };

  // The path's plane: that of its arcs, else of its first corner.
  gp_Vec pathNormal;
  for (const CurveSpan &piece : path.pieces)
    if (piece.kind != CurveSpan::Kind::kLine) {
      pathNormal = toGp(piece.conicNormal());
      break;
    }
  for (const Joint &joint : joints)
    if (pathNormal.Magnitude() < 0.5 && !smooth(joint) &&
        joint.out.Crossed(joint.in).Magnitude() > 1.0e-9)
      pathNormal = joint.out.Crossed(joint.in).Normalized();
  bool planar = pathNormal.Magnitude() > 0.5;
  if (planar) {
    pathNormal.Normalize();
    auto inPlane = [&](const AcGePoint3d &p) {
      return std::fabs(gp_Vec(at, toGp(p)).Dot(pathNormal)) <= near;
    };
    for (const CurveSpan &piece : path.pieces)
      if (piece.kind == CurveSpan::Kind::kLine
              ? !inPlane(piece.startPoint()) || !inPlane(piece.endPoint())
              : !inPlane(piece.origin) ||
                    toGp(piece.conicNormal()).Crossed(pathNormal).Magnitude() > 1.0e-9)
        planar = false;
  }

  double length = 0.0;
  if (!planar) {
    // Off one plane the profile turns about the path: only a centroid on
    // it travels the path's own length, and only where it has no corner.
    if (centroid.Distance(at) > near)
      return false;
    for (const Joint &joint : joints)
      if (!smooth(joint))
        return false;
    for (const CurveSpan &piece : path.pieces)
      length += piece.kind == CurveSpan::Kind::kLine
                    ? piece.startPoint().distanceTo(piece.endPoint())
                    : piece.radius() * std::fabs(piece.sweep());
    volume = area * length;
    return std::isfinite(volume) && volume > 0.0;
  }

  // In one plane the centroid keeps its offset to the left of the path:
  // an arc turning left carries it round a radius that much less, one
  // turning right that much more, and a mitred corner shortens its way on
  // the inside by twice the offset times the tangent of half the turn.
  const gp_Vec left = pathNormal.Crossed(tangent);
  const double offset = gp_Vec(at, centroid).Dot(left);
  for (const CurveSpan &piece : path.pieces) {
    if (piece.kind == CurveSpan::Kind::kLine) {
      length += piece.startPoint().distanceTo(piece.endPoint());
      continue;
    }
    gp_Vec start;
    if (!unitTangent(piece.derivAt(piece.t0), start))
      return false;
    const double across =
        gp_Vec(toGp(piece.startPoint()), toGp(piece.origin)).Dot(pathNormal.Crossed(start));
    const double radius = piece.radius() - (across > 0.0 ? offset : -offset);
    if (!(radius > 0.0))
      return false;
    length += radius * std::fabs(piece.sweep());
  }
  for (const Joint &joint : joints) {
    if (smooth(joint))
      continue;
    const double turn =
        std::atan2(joint.out.Crossed(joint.in).Magnitude(), joint.out.Dot(joint.in));
    if (!(turn < M_PI - 1.0e-6))
      return false; // turning back on itself
    const double side = joint.out.Crossed(joint.in).Dot(pathNormal) > 0.0 ? 1.0 : -1.0;
    length -= 2.0 * side * offset * std::tan(turn / 2.0);
  }
  volume = area * length;
  return std::isfinite(volume) && volume > 0.0;
}

} // namespace

bool SweepBuilder::sweptVolume(const TopoDS_Face &profile, const CurvePath &path, double &volume) {
  if (profile.IsNull())
    return false;
  return kernelCall([&] { return volumeSwept(profile, path, volume); });
}

bool SweepBuilder::foldsNowhere(const TopoDS_Face &profile, const CurvePath &path) {
  if (profile.IsNull())
    return false;
  return kernelCall([&] { return sweepFoldsNowhere(profile, path); });
}

double SweepBuilder::equivalentRadius(const TopoDS_Face &profile) {
  return std::sqrt(std::fabs(ShapeMeasure::area(profile)) / M_PI);
}

} // namespace velmora
