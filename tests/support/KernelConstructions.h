// The modelling kernel's own constructions of the module's bodies: rings,
// turned profiles, cylinders, unions less their cuts. Plain kernel code, so
// that the pinning tests and the benches build the very same shapes.
#pragma once

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace velmora::test {

// The wall ring of outside diameter d and bore b at the point, facing along
// the direction.
inline TopoDS_Face kernelRing(const gp_Pnt &at, const gp_Dir &facing, double d, double b) {
  const gp_Ax2 frame(at, facing);
  const TopoDS_Wire rim = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(frame, d / 2)));
  const TopoDS_Wire hole = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(frame, b / 2)));
  BRepBuilderAPI_MakeFace face(gp_Pln(frame), rim);
  face.Add(TopoDS::Wire(hole.Reversed()));
  return face.Face();
}

// The closed polygon of (x, r) points in the XY plane turned about x.
inline TopoDS_Shape kernelTurnedPolygon(const std::vector<std::pair<double, double>> &points) {
  BRepBuilderAPI_MakePolygon polygon;
  for (const auto &p : points)
    polygon.Add(gp_Pnt(p.first, p.second, 0));
  polygon.Close();
  const TopoDS_Face profile = BRepBuilderAPI_MakeFace(polygon.Wire(), Standard_True);
  return BRepPrimAPI_MakeRevol(profile, gp_Ax1(gp::Origin(), gp::DX()), 2 * M_PI).Shape();
}

// A profile's corner (x along the axis, y from it) and the edge to it from
// the one before: straight, or an arc through `through`.
struct KernelProfileStep {
  double x, y;
  std::optional<std::pair<double, double>> through{};
};

// The closed profile in the XY plane, from its first corner round its
// steps back to it, turned once about x.
inline TopoDS_Shape kernelTurnedProfile(const std::vector<KernelProfileStep> &corners) {
  BRepBuilderAPI_MakeWire wire;
  for (size_t i = 0; i < corners.size(); ++i) {
    const KernelProfileStep &from = corners[i], &to = corners[(i + 1) % corners.size()];
    const gp_Pnt a(from.x, from.y, 0), b(to.x, to.y, 0);
    if (to.through)
      wire.Add(BRepBuilderAPI_MakeEdge(
          GC_MakeArcOfCircle(a, gp_Pnt(to.through->first, to.through->second, 0), b).Value()));
    else
      wire.Add(BRepBuilderAPI_MakeEdge(a, b));
  }
  const TopoDS_Face profile = BRepBuilderAPI_MakeFace(wire.Wire(), Standard_True);
  return BRepPrimAPI_MakeRevol(profile, gp_Ax1(gp::Origin(), gp::DX()), 2 * M_PI).Shape();
}

// A cylinder of diameter d from one point to another.
inline TopoDS_Shape kernelCylinder(const gp_Pnt &from, const gp_Pnt &to, double d) {
  return BRepPrimAPI_MakeCylinder(gp_Ax2(from, gp_Dir(gp_Vec(from, to))), d / 2, from.Distance(to))
      .Shape();
}

// One boolean of one argument against all the tools, with the fuzzy
// tolerance where the body's span is given.
template <class Boolean>
TopoDS_Shape kernelBooleanOf(const TopoDS_Shape &argument, const std::vector<TopoDS_Shape> &tools,
                             double span) {
  TopTools_ListOfShape arguments, others;
  arguments.Append(argument);
  for (const TopoDS_Shape &tool : tools)
    others.Append(tool);
  Boolean boolean;
  boolean.SetArguments(arguments);
  boolean.SetTools(others);
  if (span > 0)
    boolean.SetFuzzyValue(1e-7 * span);
  boolean.Build();
  return boolean.Shape();
}

// The pieces united in one call, then the cuts made in one call; given the
// body's span, with the fuzzy tolerance where pieces share their ends.
inline TopoDS_Shape kernelUnitedLess(const std::vector<TopoDS_Shape> &pieces,
                                     const std::vector<TopoDS_Shape> &cuts, double span = 0.0) {
  TopoDS_Shape body = pieces.front();
  if (pieces.size() > 1)
    body = kernelBooleanOf<BRepAlgoAPI_Fuse>(
        body, std::vector<TopoDS_Shape>(pieces.begin() + 1, pieces.end()), span);
  if (cuts.empty())
    return body;
  return kernelBooleanOf<BRepAlgoAPI_Cut>(body, cuts, span);
}

// A point pushed on by the cones' 0.001 past their apex, away from `from`.
inline gp_Pnt kernelPushed(const gp_Pnt &from, const gp_Pnt &apex) {
  return apex.Translated(gp_Vec(from, apex).Normalized() * 0.001);
}

// The triangle of the base centre, a rim point and the apex turned about
// the axis from the base to the apex: a cone whose base is itself a cone
// where the rim point stands off the plane square to the axis.
inline TopoDS_Shape kernelTurnedTriangle(const gp_Pnt &base, const gp_Pnt &rim, const gp_Pnt &apex) {
  const TopoDS_Face face =
      BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakePolygon(base, rim, apex, Standard_True).Wire(),
                              Standard_True);
  return BRepPrimAPI_MakeRevol(face, gp_Ax1(base, gp_Dir(gp_Vec(base, apex))), 2 * M_PI).Shape();
}

// A rod of diameter `rod` from one point to another, and a disc of
// diameter `disc` over `thickness` centred on the rod at `centre`, turned
// by `tilt` about `normal` through its centre; united in one call.
inline TopoDS_Shape kernelRodAndTiltedDisc(const gp_Pnt &from, const gp_Pnt &to, double rod,
                                           const gp_Pnt &centre, double thickness, double disc,
                                           const gp_Dir &normal, double tilt) {
  const gp_Vec half = gp_Vec(from, to).Normalized() * (thickness / 2);
  gp_Trsf turn;
  turn.SetRotation(gp_Ax1(centre, normal), tilt);
  const TopoDS_Shape plate = BRepBuilderAPI_Transform(
                                 kernelCylinder(centre.Translated(-half), centre.Translated(half), disc),
                                 turn)
                                 .Shape();
  return kernelUnitedLess({kernelCylinder(from, to, rod), plate}, {});
}

// Two cones of diameter d at the ends p0 and p1 (along +x, side +y), their
// bases slanted from the far side of each end to the near side of the turn
// point, their apexes by the near side there; cut flush at the ends, and
// held together by a hairline rod 0.002 inside the near side. The rod joins
// them soundly only with the fuzzy tolerance of the pieces' size, which the
// platform's booleans take too.
inline TopoDS_Shape kernelSlantedConesCutFlush(const gp_Pnt &p0, const gp_Pnt &p1,
                                               const gp_Pnt &turn, double d) {
  const gp_Pnt p[2] = {p0, p1};
  const gp_Vec half(0, d / 2, 0), along(1, 0, 0);
  const gp_Pnt apex = turn.Translated(half + along * 0.001);
  const gp_Pnt inner = apex.Translated(gp_Vec(0, -0.001, 0));
  const gp_Vec seed(0, 0.002, 0);
  const TopoDS_Shape rod = kernelCylinder(p0.Translated(half - seed), p1.Translated(half - seed), 0.001);
  TopoDS_Shape cones[2], trims[2];
  for (int k = 0; k < 2; ++k) {
    const gp_Pnt b = p[k].Translated(-half), a = p[k].Translated(half);
    const gp_Pnt e = apex.Translated(along * ((k == 0 ? -1 : 1) * apex.Distance(b)));
    const double base = e.Distance(b);
    const gp_Pnt m = b.Translated(gp_Vec(b, e).Normalized() * (base / 2));
    cones[k] = kernelTurnedTriangle(m, e, kernelPushed(m, inner));
    trims[k] = kernelCylinder(a, e, 2 * base);
  }
  double span = 0.0;
  for (const TopoDS_Shape &s : {rod, cones[0], cones[1], trims[0], trims[1]}) {
    Bnd_Box box;
    BRepBndLib::Add(s, box, Standard_False);
    span = std::max(span, std::sqrt(box.SquareExtent()));
  }
  return kernelUnitedLess({rod, cones[0], cones[1]}, {trims[0], trims[1]}, span);
}

// A valve assembly stacked along +x from the origin (normal z, side +y):
// the actuator with the square yoke of the body's size d on it, and a body
// of three ports: its ball of d / 2 / cos 45 degrees at the body's middle,
// its run through the body's length, its ports of the reach to either side
// and its stem from the middle on. United one by one, the tail's and the
// body's pieces and then the two, which costs the kernel less than one
// call for them all (the run's end stands inscribed in the yoke's face).
// The ball's poles stand in the run's holes and its seam on the normal, so
// that the ports' circles, which touch on it, close each face in one loop.
struct KernelValveAssembly {
  double d, actuator, actuatorLength, yokeLength, bodyLength, portReach, stem, stemReach;
};

inline TopoDS_Shape kernelValveAssembly(const KernelValveAssembly &a) {
  const double yoke = a.actuatorLength, start = yoke + a.yokeLength;
  const double middle = start + a.bodyLength / 2, half = a.d / 2;
  const gp_Pnt m(middle, 0, 0);
  const TopoDS_Shape tail =
      BRepAlgoAPI_Fuse(kernelCylinder(gp::Origin(), gp_Pnt(yoke, 0, 0), a.actuator),
                       BRepPrimAPI_MakeBox(gp_Pnt(yoke, -half, -half), gp_Pnt(start, half, half)).Shape())
          .Shape();
  TopoDS_Shape body =
      BRepPrimAPI_MakeSphere(gp_Ax2(m, gp::DX(), gp::DZ()), half / std::cos(M_PI / 4)).Shape();
  for (const TopoDS_Shape &piece :
       {kernelCylinder(gp_Pnt(start, 0, 0), gp_Pnt(start + a.bodyLength, 0, 0), a.d),
        kernelCylinder(gp_Pnt(middle, a.portReach, 0), gp_Pnt(middle, -a.portReach, 0), a.d),
        kernelCylinder(m, gp_Pnt(middle + a.stemReach, 0, 0), a.stem)})
    body = BRepAlgoAPI_Fuse(body, piece).Shape();
  return BRepAlgoAPI_Fuse(tail, body).Shape();
}

// Integrated to a relative error of 1e-10, so that faces bounded by the
// kernel's approximated intersection curves are measured as closely as
// analytic ones.
inline double kernelVolumeOf(const TopoDS_Shape &shape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props, 1.0e-10, Standard_True);
  return props.Mass();
}

inline int kernelFacesOf(const TopoDS_Shape &shape) {
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  return faces.Extent();
}

} // namespace velmora::test
