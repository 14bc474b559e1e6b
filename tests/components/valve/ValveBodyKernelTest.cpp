// The valves' bodies of revolution against the modelling kernel's own
// construction of the same shape, one turn of the whole outline: tapers
// from the end rims to the turn point (each apex 0.001 past it) under a
// sphere or a double cone, and a sphere on its rod; the cones of the valves
// with a turn or a branch united with their bead one by one, and the check
// valve's cone, cut flush where it slants; the butterfly's rod and tilted
// disc, and the diaphragm's slanted cones cut flush. Volume, extents and
// faces are the kernel's.
#include "PortValveSamples.h"
#include "ValveSamples.h"

#include "components/valve/Valve3WayComponent.h"
#include "components/valve/Valve4WayComponent.h"
#include "components/valve/ValveAngleComponent.h"
#include "components/valve/ValveBallComponent.h"
#include "components/valve/ValveButterflyComponent.h"
#include "components/valve/ValveCheckComponent.h"
#include "components/valve/ValveControlComponent.h"
#include "components/valve/ValveDiaphragmComponent.h"
#include "components/valve/ValveGlobeComponent.h"
#include "components/valve/ValvePlugComponent.h"
#include "components/valve/ValveReliefComponent.h"
#include "components/valve/ValveRotaryComponent.h"
#include "support/KernelBody.h"

#include <BRepPrimAPI_MakeSphere.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

using namespace velmora::test;

class ValveBodyKernel : public ValveFixture {};

using Point = std::pair<double, double>;

// Where the line through a and b crosses the line through c and d.
Point crossing(Point a, Point b, Point c, Point d) {
  const double ux = b.first - a.first, uy = b.second - a.second;
  const double vx = d.first - c.first, vy = d.second - c.second;
  const double s = ((c.first - a.first) * vy - (c.second - a.second) * vx) / (ux * vy - uy * vx);
  return {a.first + s * ux, a.second + s * uy};
}

// Where the line from a towards b enters the circle of radius r about
// (cx, 0).
Point entering(Point a, Point b, double cx, double r) {
  const double ux = b.first - a.first, uy = b.second - a.second;
  const double wx = a.first - cx, wy = a.second;
  const double A = ux * ux + uy * uy, B = 2 * (ux * wx + uy * wy), C = wx * wx + wy * wy - r * r;
  const double s = (-B - std::sqrt(B * B - 4 * A * C)) / (2 * A);
  return {a.first + s * ux, a.second + s * uy};
}

// The point of that circle halfway round from a to b.
Point between(Point a, Point b, double cx, double r) {
  const double angle =
      0.5 * (std::atan2(a.second, a.first - cx) + std::atan2(b.second, b.first - cx));
  return {cx + r * std::cos(angle), r * std::sin(angle)};
}

TEST_F(ValveBodyKernel, TwoTapersAreOneTurnOfTheirOutline) {
  // D 2 over 10: the tapers' outlines cross just by the turn point at 5.
  Open<ValveControlComponent> control;
  ValveShape shape;
  shape.type = 44;
  setUp(control, shape);
  const Point X = crossing({0, 1}, {5.001, 0}, {10, 1}, {4.999, 0});
  expectBuildsKernelsBody(control, kernelTurnedProfile({{0, 0}, {0, 1}, {X.first, X.second}, {10, 1}, {10, 0}}));
}

TEST_F(ValveBodyKernel, BallAndGlobeAreTheirTapersUnderTheSphere) {
  struct Case {
    const char *name;
    double length;
    int ends;
  };
  // Butt-weld ends, and none (the generic code: the sphere 0.3 D).
  for (const Case &c : {Case{"butt weld", 6.0, 1}, Case{"generic", 10.0, 0}}) {
    SCOPED_TRACE(c.name);
    ValveShape shape;
    shape.head = {2.0, 2.0, 2.0, c.length, 1.0};
    shape.end0.code = c.ends;
    shape.end1.code = c.ends;
    Open<ValveBallComponent> ball;
    shape.type = 40;
    setUp(ball, shape);
    Open<ValveGlobeComponent> globe;
    shape.type = 48;
    setUp(globe, shape);
    const double L = c.length, t = L / 2, r = ball.getRadius();
    ASSERT_GT(r, 0.0);
    EXPECT_DOUBLE_EQ(globe.getRadius(), r);
    const Point a = entering({0, 1}, {t + 0.001, 0}, t, r);
    const Point b = entering({L, 1}, {t - 0.001, 0}, t, r);
    const TopoDS_Shape kernel = kernelTurnedProfile(
        {{0, 0}, {0, 1}, {a.first, a.second}, {b.first, b.second, between(a, b, t, r)}, {L, 1},
         {L, 0}});
    expectBuildsKernelsBody(ball, kernel);
    expectBuildsKernelsBody(globe, kernel);
  }
}

TEST_F(ValveBodyKernel, PlugIsItsTapersAndTheDoubleCone) {
  // D 1 over 10, the double cone of radius 0.65 across the turn point.
  Open<ValvePlugComponent> plug;
  ValveShape shape;
  shape.type = 51;
  shape.head = {2.0, 2.0, 1.0, 10.0, 1.0};
  setUp(plug, shape);
  const double r = plug.getRadius(), t = 5.0;
  const Point a = crossing({0, 0.5}, {t + 0.001, 0}, {t - r, 0}, {t, r});
  const Point b = crossing({10, 0.5}, {t - 0.001, 0}, {t, r}, {t + r + 0.001, 0});
  expectBuildsKernelsBody(plug, kernelTurnedProfile({{0, 0},
                                        {0, 0.5},
                                        {a.first, a.second},
                                        {t, r},
                                        {b.first, b.second},
                                        {10, 0.5},
                                        {10, 0}}));
}

TEST_F(ValveBodyKernel, RotaryIsItsSphereWithWhatOfTheRodStandsOut) {
  struct Case {
    const char *name;
    double length;
  };
  // R 4: the rod (radius 0.1) ends inside the sphere of 4.05; R 200: its
  // end's rim (radius 5) stands out of the sphere of 200.05.
  for (const Case &c : {Case{"rod inside", 8.0}, Case{"rod standing out", 400.0}}) {
    SCOPED_TRACE(c.name);
    Open<ValveRotaryComponent> rotary;
    ValveShape shape;
    shape.type = 53;
    shape.head = {2.0, 2.0, 0.0, c.length, 1.0};
    setUp(rotary, shape);
    const double R = rotary.getRadius(), centre = c.length / 2, r = R + 0.05, rod = R * 0.025;
    ASSERT_DOUBLE_EQ(R, c.length / 2);
    if (centre * centre + rod * rod <= r * r) {
      expectBuildsKernelsBody(rotary, kernelTurnedProfile({{centre - r, 0}, {centre + r, 0, Point{centre, r}}}));
      continue;
    }
    // The sphere's pole stands 0.05 past the rod's end face, inside its rim.
    const Point joint{centre - std::sqrt(r * r - rod * rod), rod};
    const Point cap{0, std::sqrt(r * r - centre * centre)};
    ASSERT_LT(cap.second, rod);
    expectBuildsKernelsBody(rotary, kernelTurnedProfile({{centre - r, 0},
                                            {cap.first, cap.second, between({centre - r, 0}, cap, centre, r)},
                                            {0, rod},
                                            {joint.first, joint.second},
                                            {centre + r, 0, between(joint, {centre + r, 0}, centre, r)}}));
  }
}

// The triangle of the base centre, a rim point and the apex (pushed 0.001
// on) turned about the axis from the base to the apex.
TopoDS_Shape kernelCone(const gp_Pnt &base, const gp_Pnt &rim, const gp_Pnt &apex) {
  return kernelTurnedTriangle(base, rim, kernelPushed(base, apex));
}

TEST_F(ValveBodyKernel, PortValvesAreTheirConesUnitedWithTheBead) {
  struct Cone {
    gp_Pnt base, rim;
  };
  struct Case {
    const char *name;
    std::function<bool(AcDb3dSolid &, bool &)> build;
    std::vector<Cone> cones;
    gp_Pnt turn;
    double bead;
  };
  Open<Valve3WayComponent> three;
  setUpPorts(three, threeWay());
  Open<Valve4WayComponent> four;
  setUpPorts(four, fourWay());
  Open<ValveAngleComponent> angle;
  setUpPorts(angle, angleValve());
  Open<ValveReliefComponent> relief;
  setUpPorts(relief, reliefValve());
  // D 2 from the turn point at 5: the run to 0 and 9 (or 10), the branch
  // 3 to the side (and the other); the angle valves' legs of 4 and 6 from
  // the corner at 10. Each bead a twenty-fifth of the widest cone's radius.
  const std::vector<Cone> legs = {{gp_Pnt(10, 0, 0), gp_Pnt(10, 2, 0)},
                                  {gp_Pnt(10, 12, 0), gp_Pnt(13, 12, 0)}};
  const Case cases[] = {
      {"three-way", [&](AcDb3dSolid &s, bool &b) { return three.create3DSolid(&s, b); },
       {{gp::Origin(), gp_Pnt(0, 1, 0)}, {gp_Pnt(9, 0, 0), gp_Pnt(9, 1, 0)},
        {gp_Pnt(5, 3, 0), gp_Pnt(6, 3, 0)}},
       gp_Pnt(5, 0, 0), 0.04},
      {"four-way", [&](AcDb3dSolid &s, bool &b) { return four.create3DSolid(&s, b); },
       {{gp::Origin(), gp_Pnt(0, 1, 0)}, {gp_Pnt(10, 0, 0), gp_Pnt(10, 1, 0)},
        {gp_Pnt(5, 3, 0), gp_Pnt(6, 3, 0)}, {gp_Pnt(5, -3, 0), gp_Pnt(6, -3, 0)}},
       gp_Pnt(5, 0, 0), 0.04},
      {"angle", [&](AcDb3dSolid &s, bool &b) { return angle.create3DSolid(&s, b); },
       {{gp::Origin(), gp_Pnt(0, 2, 0)}, legs[1]}, gp_Pnt(10, 0, 0), 0.12},
      {"relief", [&](AcDb3dSolid &s, bool &b) { return relief.create3DSolid(&s, b); },
       {{gp::Origin(), gp_Pnt(0, 2, 0)}, legs[1]}, gp_Pnt(10, 0, 0), 0.12}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TopoDS_Shape kernel = BRepPrimAPI_MakeSphere(c.turn, c.bead).Shape();
    for (const Cone &cone : c.cones)
      kernel = BRepAlgoAPI_Fuse(kernel, kernelCone(cone.base, cone.rim, c.turn)).Shape();
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(c.build(body, built));
    EXPECT_TRUE(built);
    EXPECT_TRUE(body.isSound());
    expectKernelsBody(body, kernel);
  }
}

TEST_F(ValveBodyKernel, CheckValvesAreOneConeOrOneCutFlush) {
  // D 2 over 10, butt-weld ends: the plain cone from connection 0 to 1; the
  // slanted one from its tip 0.05 past connection 1's side down to the far
  // side of connection 0, cut flush there.
  ValveShape shape;
  shape.end0.code = 1;
  shape.end1.code = 1;
  Open<ValveCheckComponent> plain;
  shape.type = 42;
  setUp(plain, shape);
  expectBuildsKernelsBody(plain, kernelCone(gp::Origin(), gp_Pnt(0, -1, 0), gp_Pnt(10, 0, 0)));
  Open<ValveCheckComponent> slanted;
  shape.type = 43;
  setUp(slanted, shape);
  const gp_Pnt tip(10.05, 1, 0), foot(0, -1, 0);
  const gp_Pnt rim = tip.Translated(gp_Vec(-tip.Distance(foot), 0, 0));
  const double base = rim.Distance(foot);
  const gp_Pnt centre = rim.Translated(gp_Vec(rim, foot).Normalized() * (base / 2));
  expectBuildsKernelsBody(
      slanted, kernelUnitedLess({kernelCone(centre, rim, tip)},
                                {kernelCylinder(gp::Origin(), gp_Pnt(-base, 0, 0), base)}));
}

gp_Pnt pointOf(const AcGePoint3d &p) { return gp_Pnt(p.x, p.y, p.z); }

TEST_F(ValveBodyKernel, ButterflyIsItsRodAndTiltedDiscUnited) {
  // 100 over 40, no ends: a rod of 6 % of the size along the run and the
  // disc of the ratio's thickness before the turn point, tilted to the end
  // corner of connection 0.
  Open<ValveButterflyComponent> butterfly;
  ValveShape shape;
  shape.type = 41;
  shape.head = {100.0, 100.0, 100.0, 40.0, 1.0};
  setUp(butterfly, shape);
  butterfly.setSystemMeasure(2);
  const gp_Pnt p0 = pointOf(butterfly.getEndTypeConnectionPoint(0));
  const gp_Pnt p1 = pointOf(butterfly.getEndTypeConnectionPoint(1));
  const double d = butterfly.getHubOd(), k = butterfly.getRatio();
  ASSERT_GT(k, 0.0);
  const double height = butterfly.getMainLen() * 0.5, reach = d * 0.5;
  const gp_Pnt centre = pointOf(butterfly.getTurnPoint()).Translated(gp_Vec(-k / 2, 0, 0));
  const gp_Vec u = gp_Vec(centre, p0.Translated(gp_Vec(0, d / 2, 0))).Normalized();
  const double tilt = u.Angle(gp_Vec(1, 0, 0)) - M_PI / 2;
  expectBuildsKernelsBody(
      butterfly, kernelRodAndTiltedDisc(p0, p1, d * 0.06, centre, k,
                                        0.95 * std::sqrt(height * height + reach * reach),
                                        gp::DZ(), tilt));
}

TEST_F(ValveBodyKernel, DiaphragmIsItsSlantedConesCutFlush) {
  // D 2 over 10, no ends: the cones from the ends' far side to the turn
  // point's near side, joined by the hairline rod.
  Open<ValveDiaphragmComponent> diaphragm;
  ValveShape shape;
  shape.type = 45;
  setUp(diaphragm, shape);
  expectBuildsKernelsBody(
      diaphragm, kernelSlantedConesCutFlush(pointOf(diaphragm.getEndTypeConnectionPoint(0)),
                                            pointOf(diaphragm.getEndTypeConnectionPoint(1)),
                                            pointOf(diaphragm.getTurnPoint()), diaphragm.getHubOd()));
}

} // namespace
