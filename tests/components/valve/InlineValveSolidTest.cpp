// The valve bodies by formula: cones, spheres and their extents; the empty
// body of no diameter; bad shapes leaving the previous body.
#include "ValveSamples.h"

#include "components/valve/ValveBallComponent.h"
#include "components/valve/ValveButterflyComponent.h"
#include "components/valve/ValveControlComponent.h"
#include "components/valve/ValveDiaphragmComponent.h"
#include "components/valve/ValveGlobeComponent.h"
#include "components/valve/ValveNeedleComponent.h"
#include "components/valve/ValvePlugComponent.h"
#include "components/valve/ValveRotaryComponent.h"
#include "platform/solid/SolidFaultInjection.h"
#include "support/BodyMeasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace velmora::test;

// Each test sets up a valve, has create3DSolid fill a body, and measures its volume and extents
// against formulas. The return value and the built flag are read together. A good body gives true
// and true; no diameter, or a failed boolean operation in the diaphragm, gives false with built
// true; a shape that cannot be used gives false with built false and leaves the body as it was.
// Tests that reuse the flag for a second build clear it first, so that an earlier true cannot pass
// for a new one.
class InlineValveSolid : public ValveFixture {};

// Full cone standing on its base; radius 1 and height 5.001 give about 5.237.
double coneVolume(double radius, double height) { return kPi * radius * radius * height / 3.0; }

// A body of D 2 and L 10 without end types.
ValveShape plain(int type) {
  // Tests change the returned copy where they need other ends or sizes.
  ValveShape shape;
  shape.type = type;
  return shape;
}

TEST_F(InlineValveSolid, ControlAndNeedleAreTwoConesToTheTurnPoint) {
  Open<ValveControlComponent> control;
  setUp(control, plain(44));
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(control.create3DSolid(&body, built));
  EXPECT_TRUE(built);
  // Each apex is pushed 0.001 past the turn point.
  EXPECT_NEAR(volumeOf(body), 2.0 * coneVolume(1.0, 5.001), 1e-3);
  const AcDbExtents box = extentsOf(body);
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(0, -1, -1), 1e-6));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(10, 1, 1), 1e-6));

  Open<ValveNeedleComponent> needle;
  ValveShape shape = plain(49);
  shape.end0.code = 14;
  shape.end1.code = 14;
  setUp(needle, shape);
  AcDb3dSolid stemless;
  ASSERT_TRUE(needle.create3DSolid(&stemless, built));
  EXPECT_NEAR(volumeOf(stemless), 2.0 * coneVolume(1.0, 5.001), 1e-3);
}

TEST_F(InlineValveSolid, BallIsTwoConesUnderItsSphere) {
  Open<ValveBallComponent> ball;
  ValveShape shape = plain(40);
  shape.end0.code = 1;
  shape.end1.code = 1;
  shape.head = {2.0, 2.0, 2.0, 6.0, 1.0};
  setUp(ball, shape);
  ASSERT_EQ(ball.getProgramCode(), 63);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(ball.create3DSolid(&body, built));
  const double r = ball.getRadius();
  // The sphere (r about 1.58) stands out of the cones' rims (radius 1).
  const AcDbExtents box = extentsOf(body);
  EXPECT_NEAR(box.maxPoint().y, r, 1e-6);
  EXPECT_NEAR(box.minPoint().x, 0.0, 1e-6);
  EXPECT_NEAR(box.maxPoint().x, 6.0, 1e-6);
  // The cones partly lie inside the sphere, so the volume is only bracketed: more than the sphere
  // alone, about 16.5, and less than sphere and both cones added up, about 22.8.
  EXPECT_GT(volumeOf(body), 4.0 / 3.0 * kPi * r * r * r);
  EXPECT_LT(volumeOf(body), 4.0 / 3.0 * kPi * r * r * r + 2.0 * coneVolume(1.0, 3.001));
}

TEST_F(InlineValveSolid, PlugIsTwoConesAndADoubleCone) {
  Open<ValvePlugComponent> plug;
  ValveShape shape = plain(51);
  // Only the hub, the third value, is 1 while the first two stay 2. The plug's radius is 0.65
  // times the hub, so the 0.65 below also shows that the hub sets the size; a 2 would give 1.3.
  shape.head = {2.0, 2.0, 1.0, 10.0, 1.0};
  setUp(plug, shape);
  ASSERT_EQ(plug.getProgramCode(), 163);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(plug.create3DSolid(&body, built));
  // The plug (radius 0.65) stands out of the cones (radius 0.5 at the ends).
  EXPECT_NEAR(extentsOf(body).maxPoint().y, 0.65, 1e-6);
}

TEST_F(InlineValveSolid, RotaryIsASphereOnItsRod) {
  Open<ValveRotaryComponent> rotary;
  ValveShape shape = plain(53);
  shape.head = {2.0, 2.0, 0.0, 8.0, 1.0};
  setUp(rotary, shape);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(rotary.create3DSolid(&body, built));
  // R = 4: the rod (radius 0.1) lies inside the sphere of radius 4.05.
  EXPECT_NEAR(volumeOf(body), 4.0 / 3.0 * kPi * std::pow(4.05, 3), 1e-3);
  // The sphere is centred at x = 4, half of the length 8, so its radius of 4.05 reaches 0.05 past
  // the start. The rod's end corners are about 4.001 from the centre and add no volume.
  EXPECT_TRUE(nearPoint(extentsOf(body).minPoint(), AcGePoint3d(-0.05, -4.05, -4.05), 1e-6));
}

TEST_F(InlineValveSolid, ButterflyIsARodWithATiltedDisc) {
  Open<ValveButterflyComponent> butterfly;
  ValveShape shape = plain(41);
  shape.head = {100.0, 100.0, 100.0, 40.0, 1.0};
  setUp(butterfly, shape);
  butterfly.setSystemMeasure(2);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(butterfly.create3DSolid(&body, built));
  EXPECT_TRUE(built);
  // Code 159: a rod of diameter 6 along the 40 and a disc 0.1 thick of
  // diameter 0.95 x sqrt(20^2 + 50^2), tilted about the normal.
  const double disc = 0.95 * std::sqrt(20.0 * 20.0 + 50.0 * 50.0);
  const AcDbExtents box = extentsOf(body);
  // The tilt axis runs along z, so the disc keeps its full diameter there, about 51.16, and
  // reaches 25.58. Across y the tilt shortens it, hence only an upper bound.
  EXPECT_NEAR(box.maxPoint().z, disc / 2.0, 1e-3);
  EXPECT_LT(box.maxPoint().y, disc / 2.0);
  // The rod alone is about 1131, so a body with the rod missing or cut short by the disc would
  // fail here.
  EXPECT_GT(volumeOf(body), cylinderVolume(6.0, 40.0));
}

TEST_F(InlineValveSolid, DiaphragmConesAreCutFlushAtTheEndFaces) {
  struct Case {
    const char *name;
    double oal;
  };
  // The end types take their length off both ends: 0.5 each leaves a body from x = 0.5 to 9.5.
  for (const Case c : {Case{"no end types", 0.0}, Case{"buttweld ends 0.5 long", 0.5}}) {
    SCOPED_TRACE(c.name);
    Open<ValveDiaphragmComponent> diaphragm;
    ValveShape shape = plain(45);
    shape.end0 = {1, c.oal};
    shape.end1 = {1, c.oal};
    setUp(diaphragm, shape);
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(diaphragm.create3DSolid(&body, built));
    EXPECT_TRUE(built);
    const AcDbExtents box = extentsOf(body);
    EXPECT_NEAR(box.minPoint().x, c.oal, 1e-6);
    EXPECT_NEAR(box.maxPoint().x, 10.0 - c.oal, 1e-6);
    // The cones rise from the far edge (-Y) to the apex edge (+Y, the side).
    EXPECT_NEAR(box.minPoint().y, -1.0, 1e-3);
    EXPECT_NEAR(box.maxPoint().y, 1.0, 1e-3);
    // Two whole cones of radius 1 and height 5 would be about 10.47; the cut at the end faces must
    // leave less.
    EXPECT_LT(volumeOf(body), 2.0 * kPi * 5.0 / 3.0);
  }
}

TEST_F(InlineValveSolid, ADiaphragmPieceThatFailsFailsTheBody) {
  Open<ValveDiaphragmComponent> diaphragm;
  setUp(diaphragm, plain(45));
  // Fails the first, second, third and fourth boolean operation in turn, each on a new body. Every
  // one of them must reach the return value, so a body lacking a piece is never reported as good.
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    AcDb3dSolid body;
    bool built = false;
    velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kBoolean, n);
    EXPECT_FALSE(diaphragm.create3DSolid(&body, built));
    EXPECT_TRUE(built);
    // Clears the injected fault so that it cannot carry over into the next pass or test.
    velmora::SolidFaultInjection::reset();
  }
}

TEST_F(InlineValveSolid, NoDiameterEmptiesTheBody) {
  Open<ValveControlComponent> control;
  setUp(control, plain(44));
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(control.create3DSolid(&body, built));
  control.setHubOd(0.0);
  built = false;
  EXPECT_FALSE(control.create3DSolid(&body, built));
  EXPECT_TRUE(built);
  // The earlier body is emptied, not kept, unlike with the bad shapes below.
  EXPECT_TRUE(body.isNull());
}

TEST_F(InlineValveSolid, BadShapesLeaveThePreviousBody) {
  struct Case {
    const char *name;
    double hub, length, oal;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // In the first case two end types of 6 need 12 of a length of 10. The others put a NaN or an
  // infinity into one size each and keep the rest valid, so a failure points at that size.
  const Case cases[] = {{"end types longer than the valve", 2.0, 10.0, 6.0},
                        {"no-number length", 2.0, nan, 0.0},
                        {"endless diameter", inf, 10.0, 0.0},
                        {"no-number end type", 2.0, 10.0, nan}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Open<ValveControlComponent> control;
    setUp(control, plain(44));
    AcDb3dSolid body;
    bool built = false;
    // A good body must exist first, or there would be no volume to find unchanged afterwards.
    ASSERT_TRUE(control.create3DSolid(&body, built));
    const double before = volumeOf(body);
    ValveShape shape = plain(44);
    shape.head = {2.0, 2.0, c.hub, c.length, 1.0};
    shape.end0 = {1, c.oal};
    shape.end1 = {1, c.oal};
    setUp(control, shape);
    built = false;
    EXPECT_FALSE(control.create3DSolid(&body, built));
    EXPECT_FALSE(built);
    EXPECT_NEAR(volumeOf(body), before, 1e-9);
  }
}

} // namespace
