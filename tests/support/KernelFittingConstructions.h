// The modelling kernel's own constructions of bent fittings: elbows turned
// or swept, mitred, reducing, and the U-bend with or without its branch.
// Plain kernel code, so that the pinning tests and the benches build the
// very same shapes.
#pragma once

#include "support/KernelConstructions.h"

#include <BRepBndLib.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <Law_Linear.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora::test {

// An elbow from the origin along x turning to +y about z: its bend starts
// past the start straight and turns about (s, R, 0).
struct KernelElbow {
  double d, wall, radius, angle, startStraight = 0.0, endStraight = 0.0;
};

// The wall ring turned about the bend's axis, the straights' rings drawn
// out and united with it.
inline TopoDS_Shape kernelTurnedElbow(const KernelElbow &e) {
  const double b = e.d - 2 * e.wall, s = e.startStraight;
  const gp_Pnt arcStart(s, 0, 0);
  TopoDS_Shape body = BRepPrimAPI_MakeRevol(kernelRing(arcStart, gp::DX(), e.d, b),
                                            gp_Ax1(gp_Pnt(s, e.radius, 0), gp::DZ()), e.angle)
                          .Shape();
  if (s > 0)
    body = BRepAlgoAPI_Fuse(body, BRepPrimAPI_MakePrism(kernelRing(arcStart, gp::DX(), e.d, b),
                                                        gp_Vec(-s, 0, 0)))
               .Shape();
  if (e.endStraight > 0) {
    const gp_Pnt arcEnd(s + e.radius * std::sin(e.angle), e.radius * (1 - std::cos(e.angle)), 0);
    const gp_Dir along(std::cos(e.angle), std::sin(e.angle), 0);
    body = BRepAlgoAPI_Fuse(body, BRepPrimAPI_MakePrism(kernelRing(arcEnd, along, e.d, b),
                                                        gp_Vec(along) * e.endStraight))
               .Shape();
  }
  return body;
}

// The mitred centre line: from the origin along x, a corner every step of
// the turn about (0, R, 0), to the bend's end.
inline TopoDS_Wire kernelMitredLine(const KernelElbow &e, int segments) {
  const double step = e.angle / (segments - 1);
  BRepBuilderAPI_MakePolygon line;
  line.Add(gp::Origin());
  const gp_Pnt first(e.radius * std::tan(step / 2), 0, 0);
  for (int i = 0; i + 1 < segments; ++i)
    line.Add(first.Rotated(gp_Ax1(gp_Pnt(0, e.radius, 0), gp::DZ()), step * i));
  line.Add(gp_Pnt(e.radius * std::sin(e.angle), e.radius * (1 - std::cos(e.angle)), 0));
  return line.Wire();
}

// A round swept along the mitres, each corner cut square to the bisector of
// its legs: its side faces and its two end faces, the solid closed to
// orient them.
struct KernelSweptRound {
  std::vector<TopoDS_Face> sides;
  TopoDS_Face ends[2];
};

inline KernelSweptRound kernelSweptRound(const TopoDS_Wire &spine, double d) {
  BRepOffsetAPI_MakePipeShell make(spine);
  make.SetMode(Standard_False);
  make.SetTransitionMode(BRepBuilderAPI_RightCorner);
  make.Add(BRepBuilderAPI_MakeWire(
               BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp::Origin(), gp::DX()), d / 2)))
               .Wire());
  make.Build();
  TopTools_IndexedMapOfShape sides, firstEdges;
  TopExp::MapShapes(make.Shape(), TopAbs_FACE, sides);
  TopExp::MapShapes(make.FirstShape(), TopAbs_EDGE, firstEdges);
  make.MakeSolid();
  KernelSweptRound round;
  for (TopExp_Explorer it(make.Shape(), TopAbs_FACE); it.More(); it.Next()) {
    const TopoDS_Face &face = TopoDS::Face(it.Current());
    if (sides.Contains(face))
      round.sides.push_back(face);
    else
      round.ends[firstEdges.Contains(TopExp_Explorer(face, TopAbs_EDGE).Current()) ? 0 : 1] = face;
  }
  return round;
}

// The mitred elbow's wall: the kernel sweeps one wire, not a ring, so the
// round and the bore are swept apart and their sides and ends make the
// ring's solid, no boolean between them.
inline TopoDS_Shape kernelMitredElbow(const KernelElbow &e, int segments) {
  const TopoDS_Wire spine = kernelMitredLine(e, segments);
  const KernelSweptRound outer = kernelSweptRound(spine, e.d),
                         bore = kernelSweptRound(spine, e.d - 2 * e.wall);
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  for (const TopoDS_Face &side : outer.sides)
    builder.Add(shell, side);
  for (const TopoDS_Face &side : bore.sides)
    builder.Add(shell, side.Reversed());
  // Both ends of a sweep lie in the same planes, both faced out of it.
  for (int k = 0; k < 2; ++k) {
    const TopoDS_Face rim = TopoDS::Face(outer.ends[k].Oriented(TopAbs_FORWARD));
    TopoDS_Face end = TopoDS::Face(rim.EmptyCopied());
    for (TopoDS_Iterator it(rim); it.More(); it.Next())
      builder.Add(end, it.Value());
    for (TopoDS_Iterator it(bore.ends[k].Oriented(TopAbs_FORWARD)); it.More(); it.Next())
      builder.Add(end, it.Value().Reversed());
    builder.Add(shell, end.Oriented(outer.ends[k].Orientation()));
  }
  shell.Closed(Standard_True);
  TopoDS_Solid solid;
  builder.MakeSolid(solid);
  builder.Add(solid, shell);
  return solid;
}

// A round of diameter `from` at the origin swept along the elbow's bend and
// scaled linearly to `to` at its end; the sweep keeps the module's
// tolerance, a hundred-millionth of the spine's box.
inline TopoDS_Shape kernelScaledBend(const KernelElbow &e, double from, double to) {
  const gp_Circ arc(gp_Ax2(gp_Pnt(0, e.radius, 0), gp::DZ(), -gp::DY()), e.radius);
  const TopoDS_Wire spine =
      BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(arc, 0.0, e.angle)).Wire();
  Bnd_Box box;
  BRepBndLib::Add(spine, box, Standard_False);
  const double tolerance = std::max(1.0e-7, 1.0e-8 * std::sqrt(box.SquareExtent()));
  BRepOffsetAPI_MakePipeShell make(spine);
  make.SetMode(Standard_False);
  make.SetTransitionMode(BRepBuilderAPI_RightCorner);
  make.SetTolerance(tolerance, tolerance, 1.0e-6);
  Handle(Law_Linear) law = new Law_Linear();
  law->Set(0.0, 1.0, e.angle, to / from);
  make.SetLaw(BRepBuilderAPI_MakeWire(
                  BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp::Origin(), gp::DX()), from / 2)))
                  .Wire(),
              law, Standard_False, Standard_False);
  make.Build();
  make.MakeSolid();
  return make.Shape();
}

// A reducing elbow: the round of its large end swept along the bend and
// scaled down to the small end, less its bore swept and scaled alike.
inline TopoDS_Shape kernelReducingElbow(const KernelElbow &e, double small) {
  return BRepAlgoAPI_Cut(kernelScaledBend(e, e.d, small),
                         kernelScaledBend(e, e.d - 2 * e.wall, small - 2 * e.wall))
      .Shape();
}

// A reducing elbow tighter than its pipe (of diameter `pipe`): the bored
// sweep of its shrunk start e.d, and the ring of the pipe about the bore
// drawn out `disc` behind its start, joined on the start face.
inline TopoDS_Shape kernelReducingElbowOnDisc(const KernelElbow &e, double small, double pipe,
                                              double disc) {
  const TopoDS_Shape ring =
      BRepPrimAPI_MakePrism(kernelRing(gp_Pnt(-disc, 0, 0), gp::DX(), pipe, e.d - 2 * e.wall),
                            gp_Vec(disc, 0, 0))
          .Shape();
  TopTools_ListOfShape arguments, tools;
  arguments.Append(kernelReducingElbow(e, small));
  tools.Append(ring);
  BRepAlgoAPI_Fuse fuse;
  fuse.SetArguments(arguments);
  fuse.SetTools(tools);
  fuse.SetGlue(BOPAlgo_GlueShift);
  fuse.Build();
  return fuse.Shape();
}

// A half-turn U-bend along x turning to +y: its run from the first end P0
// to the bend's start S, about z through S lifted by the radius to the
// bend's end E, on to the second end P1; when branched, its branch from the
// root along out.
struct KernelUBend {
  gp_Pnt P0, S, E, P1;
  double radius, angle, d, wall;
  bool branched = false;
  gp_Pnt root{};
  gp_Dir out{};
  double branch = 0.0, branchWall = 0.0, reach = 0.0;
};

// The run's section (its wall ring, or its disc where it has no wall) carried
// once from P0 along the straight, the bend and the other straight; a
// branched run is the solids united in one go and their bores cut in another
// (the branch stands in the run's bore).
inline TopoDS_Shape kernelUBend(const KernelUBend &u) {
  const gp_Ax1 axis(u.S.Translated(gp_Vec(0, u.radius, 0)), gp::DZ());
  const double b = u.d - 2 * u.wall;
  if (!u.branched) {
    BRepBuilderAPI_MakeWire spine;
    if (u.P0.Distance(u.S) > 0)
      spine.Add(BRepBuilderAPI_MakeEdge(u.P0, u.S));
    spine.Add(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(axis.Location(), gp::DZ(), gp::DY().Reversed()),
                                              u.radius),
                                      0.0, u.angle));
    if (u.E.Distance(u.P1) > 0)
      spine.Add(BRepBuilderAPI_MakeEdge(u.E, u.P1));
    const TopoDS_Face section =
        u.wall > 0 ? kernelRing(u.P0, gp::DX(), u.d, b)
                   : BRepBuilderAPI_MakeFace(gp_Pln(gp_Ax3(u.P0, gp::DX())),
                                             BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(
                                                 gp_Circ(gp_Ax2(u.P0, gp::DX()), u.d / 2))))
                         .Face();
    return BRepOffsetAPI_MakePipe(spine.Wire(), section).Shape();
  }
  auto solids = [&](double d, double branch) {
    const TopoDS_Face disc = BRepBuilderAPI_MakeFace(gp_Pln(gp_Ax3(u.S, gp::DX())),
                                                     BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(
                                                         gp_Circ(gp_Ax2(u.S, gp::DX()), d / 2))));
    return std::vector<TopoDS_Shape>{
        BRepPrimAPI_MakeRevol(disc, axis, u.angle).Shape(),
        BRepPrimAPI_MakeCylinder(gp_Ax2(u.P0, gp::DX()), d / 2, u.P0.Distance(u.S)).Shape(),
        BRepPrimAPI_MakeCylinder(gp_Ax2(u.E, -gp::DX()), d / 2, u.E.Distance(u.P1)).Shape(),
        BRepPrimAPI_MakeCylinder(gp_Ax2(u.root, u.out), branch / 2, u.reach).Shape()};
  };
  return kernelUnitedLess(solids(u.d, u.branch), solids(b, u.branch - 2 * u.branchWall));
}

// The U-bend's points as the bend class gives them, its branch standing on
// the bend's far side as far out as its branch reaches less its end.
template <class Bend>
KernelUBend kernelUBendOf(Bend &bend, double d, double radius, double angle, double wall,
                          double branch = 0.0, double branchWall = 0.0) {
  auto gp = [](const auto &p) { return gp_Pnt(p.x, p.y, p.z); };
  KernelUBend u{gp(bend.getEndTypeConnectionPoint(0)), gp(bend.getStraightStartPoint()),
                gp(bend.getStraightEndPoint()),       gp(bend.getEndTypeConnectionPoint(1)),
                radius,                               angle,
                d,                                    wall};
  u.branched = bend.getUBendHasBranch();
  if (u.branched) {
    const auto out = bend.uBendBranchVector();
    u.root = gp(bend.getCenUben());
    u.out = gp_Dir(out.x, out.y, out.z);
    u.branch = branch;
    u.branchWall = branchWall;
    u.reach = bend.getUbenBranchPrj() - bend.getActualLengthOfEndType(2);
  }
  return u;
}

} // namespace velmora::test
