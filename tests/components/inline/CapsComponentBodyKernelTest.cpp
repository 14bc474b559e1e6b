// The hollow cap's body against the modelling kernel's own cheapest
// construction of the same shape: one turn of its wall's profile (hub,
// head, inner head and bore). Volume, extents and faces are the kernel's.
#include "InlineSamples.h"
#include "support/KernelBody.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <TopoDS.hxx>
#include <gp_Elips.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace velmora::test;

struct Case {
  double length, hub, wall;
};

// The quarter ellipse about the base from its rim (r along y) to its apex
// (h along x).
TopoDS_Edge quarter(const gp_Pnt &base, double r, double h) {
  if (h <= r)
    return BRepBuilderAPI_MakeEdge(gp_Elips(gp_Ax2(base, -gp::DZ(), gp::DY()), r, h), 0.0,
                                   M_PI / 2);
  return BRepBuilderAPI_MakeEdge(gp_Elips(gp_Ax2(base, gp::DZ(), gp::DX()), h, r), 0.0, M_PI / 2);
}

// The cap along x from the origin: the hub up to the head's base, the head a
// quarter of the hub high.
TopoDS_Shape kernelBody(const Case &c) {
  const double r = c.hub / 2, h = c.hub / 4, ri = r - c.wall, hi = h - c.wall;
  const gp_Pnt base(c.length - h, 0, 0);
  BRepBuilderAPI_MakeWire wire;
  wire.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(0, ri, 0), gp_Pnt(0, r, 0)));
  wire.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(0, r, 0), gp_Pnt(base.X(), r, 0)));
  wire.Add(quarter(base, r, h));
  wire.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(base.X() + h, 0, 0), gp_Pnt(base.X() + hi, 0, 0)));
  wire.Add(TopoDS::Edge(quarter(base, ri, hi).Reversed()));
  wire.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(base.X(), ri, 0), gp_Pnt(0, ri, 0)));
  const TopoDS_Face profile = BRepBuilderAPI_MakeFace(wire.Wire(), Standard_True);
  return BRepPrimAPI_MakeRevol(profile, gp_Ax1(gp::Origin(), gp::DX()), 2 * M_PI).Shape();
}

class HollowCapBody : public InlineComponentFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(HollowCapBody, IsTheKernelsTurnOfItsWallProfile) {
  const Case &c = GetParam();
  CapsComponent cap;
  std::vector<double> values = {c.hub, c.hub, c.length, c.hub, 1.5};
  appendEndType(values, 0, 1, 0.0);
  for (double v : {-1000.0, c.wall, c.wall, -1000.0})
    values.push_back(v);
  handOver(cap, values, 1, 1);
  cap.setEnhancement(true);
  AcDb3dSolid body;
  bool hubMade = false;
  ASSERT_TRUE(cap.create3DSolid(&body, hubMade));
  ASSERT_TRUE(hubMade);

  expectKernelsBody(body, kernelBody(c));
}

INSTANTIATE_TEST_SUITE_P(Caps, HollowCapBody,
                         ::testing::Values(Case{4.0, 2.0, 0.1}, Case{80.0, 114.3, 6.02},
                                           Case{200.0, 610.0, 9.53}));

} // namespace
