// Per-port raw and corrected lengths, the total length, the port points and
// the extended-data points read back into the placement.
#include "PortValveSamples.h"

#include "components/valve/Valve3WayComponent.h"
#include "components/valve/Valve4WayComponent.h"
#include "components/valve/ValveAngleComponent.h"
#include "components/valve/ValveReliefComponent.h"
#include "support/PointChecks.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora::test;

// Checks how the stored lengths of a valve turn into the lengths and points it reports. The first
// tests compare raw lengths with corrected ones, where a corrected length is the stored one less
// the end's overall length plus its drawn length; which of them applies depends on the program
// code, the include flag and a force flag on each end. The later tests write the placement out as
// six points, read it back into a second valve and compare the two. All valves are set up through
// setUpPorts, which also stores the program code that the rules depend on.
class PortValveLengths : public ValveFixture {};

// Flanged (OAL 1: drawn 1) at port 0, socket weld (OAL 0.5: drawn 0) at
// port 1, flanged (OAL 1) at port 2: mixed ends, the generic code.
PortShape mixedThreeWay(bool include, bool forceBranch = false) {
  // The force flag is set on the branch end only, so the run's two lengths cannot change because
  // of it.
  PortShape shape = threeWay({{2, 1.0}, {14, 0.5}, {2, 1.0, forceBranch}});
  shape.includeEndtype = include;
  return shape;
}

TEST_F(PortValveLengths, ThreeWayRawPortsUnlessForcedOrIncluded) {
  struct Case {
    const char *name;
    bool include, forceBranch;
    double turn, toEnd, left;
  };
  // The flanged ports come out the same raw or corrected: 5 - 1 + 1 = 5 and 3 - 1 + 1 = 3. Only
  // the socket-weld end at port 1 shows the difference, and only when end types are included.
  for (const Case c : {Case{"raw", false, false, 5.0, 4.0, 3.0},
                       // A socket-weld end has no drawn length: 4 - 0.5 + 0.
                       Case{"branch forced", false, true, 5.0, 4.0, 3.0},
                       Case{"end types included", true, false, 5.0, 3.5, 3.0}}) {
    SCOPED_TRACE(c.name);
    Open<Valve3WayComponent> valve;
    setUpPorts(valve, mixedThreeWay(c.include, c.forceBranch));
    ASSERT_EQ(valve.getProgramCode(), 164);
    EXPECT_DOUBLE_EQ(valve.getTurnLen(), c.turn);
    EXPECT_DOUBLE_EQ(valve.getTurnToEndLen(), c.toEnd);
    EXPECT_DOUBLE_EQ(valve.getLeftLen(), c.left);
    // The main length covers both halves of the run, 9 raw and 8.5 with end types included, while
    // the total length below stays at the first half, 5.
    EXPECT_DOUBLE_EQ(valve.getMainLen(), c.turn + c.toEnd);
    EXPECT_DOUBLE_EQ(valve.getTotalLen(), c.turn);
    EXPECT_DOUBLE_EQ(valve.getRightLen(), 0.0);
  }
}

TEST_F(PortValveLengths, ThreeWayForcedBranchAloneIsCorrected) {
  // Threaded ends (OAL 1, drawn 0) everywhere but port 1.
  PortShape shape = threeWay({{15, 1.0}, {2, 1.0}, {15, 1.0, true}});
  shape.includeEndtype = false;
  Open<Valve3WayComponent> valve;
  setUpPorts(valve, shape);
  ASSERT_EQ(valve.getProgramCode(), 164);
  EXPECT_DOUBLE_EQ(valve.getTurnLen(), 5.0);
  // The force flag corrects this port alone, 3 - 1 + 0 = 2, while the threaded port 0 stays at its
  // raw 5.
  EXPECT_DOUBLE_EQ(valve.getLeftLen(), 2.0);
  // The same ends under code 86 would all be corrected.
  valve.storeCode(86);
  // Only the code has changed, yet port 0 is now 5 - 1 + 0 = 4: the rule is looked up when a
  // length is asked for. The total length follows the corrected value here.
  EXPECT_DOUBLE_EQ(valve.getTurnLen(), 4.0);
  EXPECT_DOUBLE_EQ(valve.getTotalLen(), 4.0);
}

TEST_F(PortValveLengths, ThreeWayPortsLieOnTheRunAndTheBranch) {
  Open<Valve3WayComponent> valve;
  setUpPorts(valve, threeWay());
  EXPECT_TRUE(nearPoint(valve.getTurnPoint(), AcGePoint3d(5, 0, 0), 1e-12));
  EXPECT_TRUE(nearPoint(valve.getConnectionPoint(1), AcGePoint3d(9, 0, 0), 1e-12));
  EXPECT_TRUE(nearPoint(valve.getConnectionPoint(2), AcGePoint3d(5, 3, 0), 1e-12));
}

TEST_F(PortValveLengths, FourWayAlwaysCorrectedTotalAsStored) {
  // Socket-weld ends of OAL 0.5 on every port: each port 0.5 shorter.
  for (bool include : {false, true}) {
    // The include flag must make no difference for this class, so one set of numbers serves both
    // passes.
    SCOPED_TRACE(include);
    PortShape shape = fourWay({{14, 0.5, true}, {14, 0.5}, {14, 0.5}, {14, 0.5}});
    shape.includeEndtype = include;
    Open<Valve4WayComponent> valve;
    setUpPorts(valve, shape);
    EXPECT_DOUBLE_EQ(valve.getTurnLen(), 4.5);
    EXPECT_DOUBLE_EQ(valve.getTurnToEndLen(), 4.5);
    EXPECT_DOUBLE_EQ(valve.getMainLen(), 9.0);
    EXPECT_DOUBLE_EQ(valve.getLeftLen(), 2.5);
    EXPECT_DOUBLE_EQ(valve.getRightLen(), 2.5);
    // The total keeps the stored 5 although the corrected length to the turn point is 4.5, unlike
    // in the three-way valve.
    EXPECT_DOUBLE_EQ(valve.getTotalLen(), 5.0);
    // The side ports stand on the corrected turn point at x 4.5, and each is 3 - 0.5 = 2.5 away
    // from the run.
    EXPECT_TRUE(nearPoint(valve.getRightPoint(), AcGePoint3d(4.5, -2.5, 0), 1e-12));
    EXPECT_TRUE(nearPoint(valve.getLeftPoint(), AcGePoint3d(4.5, 2.5, 0), 1e-12));
  }
}

TEST_F(PortValveLengths, AngleLegsRawForItsGenericCodeReliefNever) {
  // Flanged at port 0 and threaded at port 1, both of OAL 1.
  const std::vector<ValveEnd> ends = {{2, 1.0}, {15, 1.0, true}};
  PortShape angleShape = angleValve(ends), reliefShape = reliefValve(ends);
  angleShape.includeEndtype = reliefShape.includeEndtype = false;
  Open<ValveAngleComponent> angle;
  setUpPorts(angle, angleShape);
  ASSERT_EQ(angle.getProgramCode(), 165);
  // A flanged leg gives 10 raw or corrected: 10 - 1 + 1.
  EXPECT_DOUBLE_EQ(angle.getMainLen(), 10.0);
  // Forced: 12 - 1 + 0.
  EXPECT_DOUBLE_EQ(angle.getEndLen(), 11.0);
  EXPECT_DOUBLE_EQ(angle.getLeftLen(), 11.0);
  EXPECT_DOUBLE_EQ(angle.getTurnLen(), 10.0);
  EXPECT_DOUBLE_EQ(angle.getTotalLen(), 10.0);
  EXPECT_TRUE(nearPoint(angle.getTurnPoint(), AcGePoint3d(10, 0, 0), 1e-12));
  EXPECT_TRUE(nearPoint(angle.getEndPoint(), AcGePoint3d(10, 11, 0), 1e-12));

  Open<ValveReliefComponent> relief;
  setUpPorts(relief, reliefShape);
  EXPECT_DOUBLE_EQ(relief.getMainLen(), 10.0);
  EXPECT_DOUBLE_EQ(relief.getEndLen(), 11.0);
  EXPECT_DOUBLE_EQ(relief.getHubOdPres(), 4.0);
  EXPECT_DOUBLE_EQ(relief.getHubOdRel(), 6.0);
  // The same GeoData in the other class swaps the legs.
  EXPECT_DOUBLE_EQ(angle.getHubOdPres(), 4.0);
  // This is the stored relief length, so it stays 12 where getEndLen gives the corrected 11.
  EXPECT_DOUBLE_EQ(angle.getCRel(), 12.0);
}

// The placement read back from the points the valve writes.
template <class Valve> void expectRoundTrip(const PortShape &shape, int connections) {
  // Both turning senses are tried because they put the side vector on opposite sides of the run.
  for (int turnLeft : {-1, 1}) {
    SCOPED_TRACE(turnLeft);
    Open<Valve> valve;
    setUpPorts(valve, shape);
    valve.setStartPointToDraw(AcGePoint3d(1, 2, 3));
    valve.setDirection(AcGeVector3d(0, 1, 0));
    valve.setNormal(AcGeVector3d(1, 0, 0));
    valve.setTurnLeft(turnLeft);
    std::vector<AcGePoint3d> before;
    for (int k = 0; k < connections; ++k)
      before.push_back(valve.getConnectionPoint(k));
    const AcGeVector3d side = valve.getVside();
    AcGePoint3d q[6];
    valve.getConnectionPointsForXdata(q[0], q[1], q[2], q[3], q[4], q[5]);

    Open<Valve> placed;
    // The points hold only the placement. The lengths must come from the same shape, or the ports
    // compared at the end would differ.
    setUpPorts(placed, shape);
    placed.setLocationFromXdataPoints(q[0], q[1], q[2], q[3], q[4], q[5]);
    EXPECT_TRUE(nearPoint(placed.getStartPointToDraw(), AcGePoint3d(1, 2, 3), 1e-9));
    EXPECT_TRUE(placed.getDirection().isEqualTo(AcGeVector3d(0, 1, 0)));
    // The points show where the side is, not which sign and normal produced it. Turn 1 with normal
    // +X and turn -1 with normal -X both put the side along -Z for a run along +Y, so reading back
    // settles on -1 and lets the normal carry the difference.
    EXPECT_EQ(placed.getTurnLeft(), -1);
    // A valve stored with turnLeft 1 comes back with the opposite normal.
    EXPECT_TRUE(placed.getNormal().isEqualTo(AcGeVector3d(-turnLeft, 0, 0)));
    EXPECT_TRUE(placed.getVside().isEqualTo(side));
    for (int k = 0; k < connections; ++k)
      EXPECT_TRUE(nearPoint(placed.getConnectionPoint(k), before[k], 1e-9)) << k;
  }
}

TEST_F(PortValveLengths, ExtendedDataPointsRoundTrip) {
  expectRoundTrip<Valve3WayComponent>(threeWay({{2, 1.0}, {2, 1.0}, {2, 1.0}}), 3);
  expectRoundTrip<Valve4WayComponent>(fourWay(), 4);
  expectRoundTrip<ValveAngleComponent>(angleValve(), 2);
  expectRoundTrip<ValveReliefComponent>(reliefValve(), 2);
}

TEST_F(PortValveLengths, ExtendedDataPointsInTheirPlaces) {
  Open<Valve3WayComponent> three;
  setUpPorts(three, threeWay());
  AcGePoint3d q[6];
  // The order is the same for the three classes below: the turn point first and again fifth, the
  // start second and the side port at +Y third. The fourth is the far end of the run, zero for the
  // angle valve, and the sixth is the four-way valve's port at -Y, zero for the others.
  three.getConnectionPointsForXdata(q[0], q[1], q[2], q[3], q[4], q[5]);
  expectPoints({q[0], q[1], q[2], q[3], q[4], q[5]},
               {{5, 0, 0}, {0, 0, 0}, {5, 3, 0}, {9, 0, 0}, {5, 0, 0}, {0, 0, 0}});
  Open<Valve4WayComponent> four;
  setUpPorts(four, fourWay());
  four.getConnectionPointsForXdata(q[0], q[1], q[2], q[3], q[4], q[5]);
  expectPoints({q[0], q[1], q[2], q[3], q[4], q[5]},
               {{5, 0, 0}, {0, 0, 0}, {5, 3, 0}, {10, 0, 0}, {5, 0, 0}, {5, -3, 0}});
  Open<ValveAngleComponent> angle;
  setUpPorts(angle, angleValve());
  angle.getConnectionPointsForXdata(q[0], q[1], q[2], q[3], q[4], q[5]);
  expectPoints({q[0], q[1], q[2], q[3], q[4], q[5]},
               {{10, 0, 0}, {0, 0, 0}, {10, 12, 0}, {0, 0, 0}, {10, 0, 0}, {0, 0, 0}});
}

TEST_F(PortValveLengths, PointsThatFixNoPlaneLeaveThePlacement) {
  Open<Valve3WayComponent> valve;
  setUpPorts(valve, threeWay());
  // The start, this turn point and the branch port at x 7 all lie on the X axis, so run and branch
  // have a zero cross product and give no normal. Direction, normal and turning sense must then
  // stay as setUpPorts left them.
  const AcGePoint3d p(5, 0, 0);
  // The branch port on the run line.
  valve.setLocationFromXdataPoints(p, AcGePoint3d(0, 0, 0), AcGePoint3d(7, 0, 0),
                                   AcGePoint3d(9, 0, 0), p, AcGePoint3d::kOrigin);
  EXPECT_TRUE(valve.getDirection().isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(valve.getNormal().isEqualTo(AcGeVector3d::kZAxis));
  EXPECT_EQ(valve.getTurnLeft(), -1);
}

} // namespace
