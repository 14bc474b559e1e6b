// The modelling kernel's own constructions of a support's parts, each built
// as a support builds it: up along z from the origin, the part's normal
// along x, its side (the normal crossed with the direction) along -y.
// Plain kernel code, so that the pinning tests and the benches build the
// very same shapes.
#pragma once

#include "support/KernelConstructions.h"

#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>

namespace velmora::test {

// A pipe stanchion: its wall ring drawn out up its length.
inline TopoDS_Shape kernelSupportPipe(double d, double wall, double length) {
  return BRepPrimAPI_MakePrism(kernelRing(gp::Origin(), gp::DZ(), d, d - 2 * wall),
                               gp_Vec(0, 0, length))
      .Shape();
}

// A rod: the kernel's cylinder up its length.
inline TopoDS_Shape kernelRod(double d, double length) {
  return BRepPrimAPI_MakeCylinder(gp_Ax2(gp::Origin(), gp::DZ()), d / 2, length).Shape();
}

// A plate: its length across the normal and the direction, its width along
// the normal, its thickness up.
inline TopoDS_Shape kernelPlate(double thickness, double length, double width) {
  return BRepPrimAPI_MakeBox(gp_Pnt(-width / 2, -length / 2, 0), width, length, thickness).Shape();
}

// The U-bolt's rod: the round at the top of its second leg swept down it,
// half round under the pipe and up the first leg, in one sweep.
inline TopoDS_Shape kernelUbolt(double pipe, double d, double leg) {
  const double bend = pipe / 2 + d / 2;
  const gp_Pnt top(0, bend, leg), foot(0, bend, 0), under(0, 0, -bend), otherFoot(0, -bend, 0),
      otherTop(0, -bend, leg);
  BRepBuilderAPI_MakeWire path;
  path.Add(BRepBuilderAPI_MakeEdge(top, foot));
  path.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(foot, under, otherFoot).Value()));
  path.Add(BRepBuilderAPI_MakeEdge(otherFoot, otherTop));
  BRepOffsetAPI_MakePipeShell make(path.Wire());
  make.SetMode(Standard_False);
  make.Add(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(top, -gp::DZ()), d / 2)))
               .Wire());
  make.Build();
  make.MakeSolid();
  return make.Shape();
}

} // namespace velmora::test
