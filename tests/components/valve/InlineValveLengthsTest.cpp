// Raw and corrected lengths, turn points and the radii the valves derive.
#include "ValveSamples.h"

#include "components/valve/ValveBallComponent.h"
#include "components/valve/ValveButterflyComponent.h"
#include "components/valve/ValveCheckComponent.h"
#include "components/valve/ValveControlComponent.h"
#include "components/valve/ValveGateComponent.h"
#include "components/valve/ValveGlobeComponent.h"
#include "components/valve/ValvePlugComponent.h"
#include "components/valve/ValveRotaryComponent.h"
#include "support/PointChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace velmora::test;

class InlineValveLengths : public ValveFixture {};

// Flanged at connection 0 and threaded at connection 1, each of OAL 1, L 10.
ValveShape flangedAndThreaded(int type) {
  ValveShape shape;
  shape.type = type;
  shape.end0 = {2, 1.0};
  shape.end1 = {15, 1.0};
  return shape;
}

TEST_F(InlineValveLengths, BallRawUntilEndTypesAreIncluded) {
  Open<ValveBallComponent> ball;
  ValveShape shape = flangedAndThreaded(40);
  shape.includeEndtype = false;
  setUp(ball, shape);
  ASSERT_EQ(ball.getProgramCode(), 158);
  EXPECT_DOUBLE_EQ(ball.getMainLen(), 10.0);
  EXPECT_DOUBLE_EQ(ball.getTurnLen(), 5.0);
  EXPECT_DOUBLE_EQ(ball.getTotalLen(), 10.0);
  ball.setIncludeEndtype(true);
  // A threaded end has no drawn length: 10 - 1 - 1 + 1 + 0.
  EXPECT_DOUBLE_EQ(ball.getMainLen(), 9.0);
  EXPECT_DOUBLE_EQ(ball.getTurnLen(), 5.0);
  EXPECT_EQ(ball.getWeightIndex(), 4);
}

TEST_F(InlineValveLengths, TurnLengthsThatReadConnectionZeroAlone) {
  // Only connection 1 forced, end types not included: the main length is
  // corrected (9), the turn length raw.
  ValveShape shape = flangedAndThreaded(48);
  shape.includeEndtype = false;
  shape.end1.forced = true;
  Open<ValveGlobeComponent> globe;
  setUp(globe, shape);
  ASSERT_EQ(globe.getProgramCode(), 162);
  EXPECT_DOUBLE_EQ(globe.getMainLen(), 9.0);
  EXPECT_DOUBLE_EQ(globe.getTurnLen(), 5.0);

  shape.type = 51;
  Open<ValvePlugComponent> plug;
  setUp(plug, shape);
  ASSERT_EQ(plug.getProgramCode(), 163);
  EXPECT_DOUBLE_EQ(plug.getMainLen(), 9.0);
  // l0 + (L - l0 - l1) / 2.
  EXPECT_DOUBLE_EQ(plug.getTurnLen(), 1.0 + (10.0 - 1.0) * 0.5);

  shape.type = 41;
  shape.end1.forced = false;
  Open<ValveButterflyComponent> butterfly;
  setUp(butterfly, shape);
  butterfly.storeCode(66);
  // No program-code test in the butterfly's raw rule.
  EXPECT_DOUBLE_EQ(butterfly.getMainLen(), 10.0);
  EXPECT_DOUBLE_EQ(butterfly.getTurnLen(), 5.5);
}

TEST_F(InlineValveLengths, ControlLengthsAreNeverRaw) {
  ValveShape shape = flangedAndThreaded(44);
  shape.includeEndtype = false;
  Open<ValveControlComponent> control;
  setUp(control, shape);
  EXPECT_DOUBLE_EQ(control.getMainLen(), 9.0);
  EXPECT_DOUBLE_EQ(control.getTurnLen(), 1.0 + 8.0 * 0.5);
  // The end-type midpoint: p0 at 1 (flanged, drawn 1 inward of the start),
  // p1 at the end point 9.
  EXPECT_TRUE(nearPoint(control.getTurnPoint(), AcGePoint3d(5, 0, 0)));
}

TEST_F(InlineValveLengths, RadiiByTheStoredCode) {
  Open<ValveBallComponent> ball;
  ValveShape shape;
  shape.head = {2.0, 2.0, 2.0, 6.0, 1.0};
  setUp(ball, shape);
  ball.storeCode(63);
  EXPECT_DOUBLE_EQ(ball.getRadius(), std::sqrt(10.0) * 0.5 - 0.001);
  ball.storeCode(158);
  EXPECT_DOUBLE_EQ(ball.getRadius(), 0.6);
  ball.storeCode(90);
  EXPECT_DOUBLE_EQ(ball.getRadius(), 0.0);

  Open<ValvePlugComponent> plug;
  shape.type = 51;
  setUp(plug, shape);
  plug.storeCode(163);
  EXPECT_DOUBLE_EQ(plug.getRadius(), 1.3);
  plug.storeCode(76);
  EXPECT_DOUBLE_EQ(plug.getRadius(), 1.0);

  Open<ValveButterflyComponent> butterfly;
  shape.type = 41;
  shape.head = {100.0, 100.0, 100.0, 40.0, 1.0};
  setUp(butterfly, shape);
  butterfly.storeCode(159);
  EXPECT_DOUBLE_EQ(butterfly.getRadius(), 6.0);
  EXPECT_DOUBLE_EQ(butterfly.getRatio(), 0.25);
  butterfly.setSystemMeasure(2);
  EXPECT_DOUBLE_EQ(butterfly.getRatio(), 0.1);
  butterfly.storeCode(66);
  EXPECT_DOUBLE_EQ(butterfly.getRadius(), 0.25);
  EXPECT_DOUBLE_EQ(butterfly.getRatio(), 0.05);
}

TEST_F(InlineValveLengths, RotaryBallFromTheLengthBetweenEndTypes) {
  Open<ValveRotaryComponent> rotary;
  ValveShape shape;
  shape.type = 53;
  shape.head = {2.0, 2.0, 0.0, 10.0, 1.0};
  shape.end0 = {1, 1.0};
  shape.end1 = {1, 1.0};
  setUp(rotary, shape);
  EXPECT_DOUBLE_EQ(rotary.getRadius(), 4.0);
  EXPECT_DOUBLE_EQ(rotary.getMainLen(), 10.0);
  EXPECT_DOUBLE_EQ(rotary.getTurnLen(), 4.0);
  EXPECT_TRUE(nearPoint(rotary.getTurnPoint(), AcGePoint3d(5, 0, 0)));
  // Socket-weld ends have no drawn length.
  shape.end0 = {14, 1.0};
  shape.end1 = {14, 1.0};
  setUp(rotary, shape);
  EXPECT_DOUBLE_EQ(rotary.getMainLen(), 8.0);
}

// The ends a body is built from, as the valve reads them at once.
template <class Valve> struct ReadEnds : Open<Valve> {
  using Open<Valve>::endsOf;
};

void expectSameBits(const AcGePoint3d &a, const AcGePoint3d &b) {
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_EQ(a.z, b.z);
}

template <class Valve> void expectEndsAsQueried(int type) {
  SCOPED_TRACE(type);
  const ValveEnd ends[] = {{}, {1, 1.5}, {2, 1.0}, {14, 1.0}, {15, 0.5}, {2, 1.0, true}};
  for (const ValveEnd &end0 : ends)
    for (const ValveEnd &end1 : ends)
      for (bool included : {false, true}) {
        ValveShape shape;
        shape.type = type;
        shape.end0 = end0;
        shape.end1 = end1;
        shape.includeEndtype = included;
        ReadEnds<Valve> valve;
        setUp(valve, shape);
        valve.setStartPointToDraw(AcGePoint3d(1, 2, 3));
        const auto read = valve.endsOf();
        for (int k = 0; k < 2; ++k) {
          expectSameBits(read.c[k], valve.getConnectionPoint(k));
          expectSameBits(read.p[k], valve.getEndTypeConnectionPoint(k));
          EXPECT_EQ(read.a[k], valve.getActualLengthOfEndType(k));
          EXPECT_EQ(read.l[k], valve.getEndTypeLength(k));
          EXPECT_EQ(read.f[k], valve.IsForceEndTypeLengthWithinComponentLength(k));
          EXPECT_EQ(read.e[k], valve.getEndTypeAt(k));
        }
      }
}

// Connection 1's end point worked out from the lengths the ends read is the
// one the main length gives, for every rule of main length.
TEST_F(InlineValveLengths, TheEndsAsReadAreTheQueriesOneByOne) {
  expectEndsAsQueried<ValveBallComponent>(40);
  expectEndsAsQueried<ValveGlobeComponent>(48);
  expectEndsAsQueried<ValveCheckComponent>(42);
  expectEndsAsQueried<ValveGateComponent>(46);
  expectEndsAsQueried<ValvePlugComponent>(51);
  expectEndsAsQueried<ValveButterflyComponent>(41);
  expectEndsAsQueried<ValveControlComponent>(44);
  expectEndsAsQueried<ValveRotaryComponent>(53);
}

} // namespace
