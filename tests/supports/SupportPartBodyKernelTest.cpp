// Support parts' bodies against the modelling kernel's own cheapest
// construction of the same shapes: the pipe is its wall ring drawn out, the
// plate a box, the rod a cylinder, the U-bolt one sweep of its round down
// one leg, under the pipe and up the other. Volume, extents and faces are
// the kernel's.
#include "SupportTestParts.h"
#include "support/KernelBody.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GC_MakeArcOfCircle.hxx>

#include <gtest/gtest.h>

namespace {

using namespace velmora::test;

// Built as a support builds its parts: up along z from the origin, the
// normal along x.
void expectPartIs(const SupportItemData &part, const TopoDS_Shape &kernel) {
  AcDb3dSolid body;
  ASSERT_TRUE(part.DrawSupportSolid(&body, 3, 1, AcGePoint3d::kOrigin, AcGeVector3d::kZAxis,
                                    AcGeVector3d::kXAxis));
  expectKernelsBody(body, kernel);
}

TEST(SupportPartBodyKernel, APipeIsItsWallRingDrawnOut) {
  expectPartIs(supportPart(kSupportPipe, {{1, 114.3}, {2, 6.02}, {3, 300.0}}),
               BRepPrimAPI_MakePrism(kernelRing(gp::Origin(), gp::DZ(), 114.3, 114.3 - 12.04),
                                     gp_Vec(0, 0, 300.0))
                   .Shape());
}

TEST(SupportPartBodyKernel, ARodIsACylinderAndAPlateABox) {
  expectPartIs(supportPart(kRod, {{1, 16.0}, {2, 500.0}}),
               BRepPrimAPI_MakeCylinder(gp_Ax2(gp::Origin(), gp::DZ()), 8.0, 500.0).Shape());
  // Its length across the normal and the direction, its width along the
  // normal.
  expectPartIs(supportPart(kPlate, {{1, 12.0}, {2, 200.0}, {3, 150.0}}),
               BRepPrimAPI_MakeBox(gp_Pnt(-75.0, -100.0, 0.0), 150.0, 200.0, 12.0).Shape());
}

// The round at the top of the second leg (the part's side is the normal
// crossed with the direction, -y) swept down it, under the pipe and up the
// first leg.
TopoDS_Shape kernelUbolt(double pipe, double d, double leg) {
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

TEST(SupportPartBodyKernel, AUboltIsOneSweepOfItsRound) {
  for (double pipe : {60.3, 168.3}) {
    SCOPED_TRACE(pipe);
    expectPartIs(supportPart(kUbolt, {{0, pipe}, {1, 12.0}, {2, 150.0}}),
                 kernelUbolt(pipe, 12.0, 150.0));
  }
}

} // namespace
