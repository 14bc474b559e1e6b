// The olets' bodies against the modelling kernel's own construction of the
// same shapes: one turn of the whole wall profile for the straight and the
// stem olet, bored for the branch pipe; the lateral olet's frustum and cone
// turned in one, less the header, the part inside it and its bore in one
// cut. Volume, extents and faces are the kernel's.
#include "OletSamples.h"

#include "support/KernelBody.h"

#include <BRepPrimAPI_MakePrism.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace velmora::test;
using velmora::kPi;

class OletBodyKernel : public InlineComponentFixture {};

gp_Pnt pointOf(const AcGePoint3d &p) { return gp_Pnt(p.x, p.y, p.z); }

// A disc drawn out from one point to another, as the class draws its
// cylinders: the kernel then approximates the header's intersection with
// the cone alike (a primitive cylinder's differs by some 1.5e-9 of the
// volume).
TopoDS_Shape drawnDisc(const gp_Pnt &from, const gp_Pnt &to, double d) {
  const gp_Ax2 frame(from, gp_Dir(gp_Vec(from, to)));
  const TopoDS_Face disc = BRepBuilderAPI_MakeFace(
      gp_Pln(frame), BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(frame, d / 2))));
  return BRepPrimAPI_MakePrism(disc, gp_Vec(from, to)).Shape();
}

// Hub 2 on a header of 4 along x from the origin, bored for a branch pipe
// of 1.5 by 0.2: a bore of 1.1.
OLetsComponent boredOlet(int type, double proj, double angleDegrees = 45.0) {
  OLetsComponent olet = oletOf({.type = type,
                                .hub = 2.0,
                                .proj = proj,
                                .angleDegrees = angleDegrees,
                                .branchEnd = {.code = 1},
                                .seating = Seating{.mainDiameter = 4.5, .reduceDiameter = 4.5,
                                                   .branchOd = 1.5, .branchWall = 0.2},
                                .wall = 0.2});
  olet.setEnhancement(true);
  return olet;
}

TEST_F(OletBodyKernel, AStraightOletIsOneTurnOfItsBoredProfile) {
  // The base 2 out, the top face at 5, the bevel e wide and high.
  OLetsComponent olet = boredOlet(34, 3.0);
  const double e = 3.0 * 0.33 * std::sqrt(2.0) * 0.5;
  expectBuildsKernelsBody(olet, kernelTurnedPolygon({{5, 0.55}, {5, 1}, {2 + e, 1 + e}, {2, 1}, {2, 0.55}}));
}

TEST_F(OletBodyKernel, AStemOletIsOneTurnOfItsBoredProfile) {
  // Base at 2, collar 3.32 wide at 2.66, stem of 2 from 4 to 7.
  OLetsComponent olet = boredOlet(36, 5.0);
  expectBuildsKernelsBody(olet,
             kernelTurnedPolygon({{2, 0.55}, {2, 1}, {2.66, 1.66}, {4, 1}, {7, 1}, {7, 0.55}}));
}

TEST_F(OletBodyKernel, ALateralOletIsItsTurnedProfileLessTheHeaderAndItsBores) {
  OLetsComponent olet = boredOlet(35, 3.0);
  const AcGePoint3d q0 = olet.getEndTypeConnectionPoint(0), q1 = olet.getEndTypeConnectionPoint(1);
  ASSERT_TRUE(nearPoint(q0, AcGePoint3d::kOrigin));
  // The frustum from the top T (hub 2) to B (1.33 hub wide), the cone from
  // B down to the header's axis, the apex 0.001 past it.
  const double a = kPi / 4, h = 1.0, r = 1.33;
  const double B = 4.0 * 0.5 / std::sin(a) + r / std::tan(a), T = q1.x;
  const double L = q1.distanceTo(q0);
  // The header's axis through q0, square to the olet's plane of the side.
  const AcGeVector3d w = (q1 - AcGeVector3d::kYAxis * (std::tan(a) * L) - q0).normalize();
  const gp_Pnt from = pointOf(q0 + w * (2.0 * L * std::cos(a)));
  const gp_Pnt to = pointOf(q0 - w * (2.0 * L * std::cos(a)));
  expectBuildsKernelsBody(olet, kernelUnitedLess({kernelTurnedPolygon({{T, 0}, {T, h}, {B, r}, {-0.001, 0}})},
                                    {drawnDisc(from, to, 4.5),
                                     kernelCylinder(gp_Pnt(B, 0, 0), gp::Origin(), 2.0 - 0.2 * 8),
                                     kernelCylinder(gp_Pnt(T, 0, 0), gp_Pnt(B, 0, 0), 1.1)}));
}

// Seated on a standard elbow of the header's size (R 6, outer radius 8):
// its base 1.33 hub wide where it meets the elbow's outer wall, t from the
// seat, down to the elbow's axis 0.001 past the seat, the top face at the
// wall plus the projection; bored through from the base when enhanced.
TEST_F(OletBodyKernel, AnElbowSeatedOletIsOneTurnOfItsProfile) {
  const double t = std::sqrt(64.0 - (1.33 - 6.0) * (1.33 - 6.0)), top = std::sqrt(28.0) + 3.0;
  OLetsComponent plain = oletOf({.type = 33, .hub = 2.0, .proj = 3.0, .branchEnd = {.code = 1}});
  expectBuildsKernelsBody(plain, kernelTurnedPolygon({{-0.001, 0}, {t, 1.33}, {top, 1}, {top, 0}}));
  OLetsComponent bored = boredOlet(33, 3.0);
  expectBuildsKernelsBody(
      bored, kernelTurnedPolygon(
                 {{-0.001, 0}, {t, 1.33}, {top, 1}, {top, 0.55}, {t, 0.55}, {t, 0}}));
}

} // namespace
