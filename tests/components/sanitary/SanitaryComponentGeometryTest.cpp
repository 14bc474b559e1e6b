/*
 * Checks the geometry that a SanitaryComponent reports for its two shapes, the valve assembly and
 * the U-bend, without building a solid. A sample is made by makeAssembly or makeUBend, a lambda
 * changes the few fields a test cares about, and the getters are compared with coordinates worked
 * out by hand. In the assembly sample the stem runs along X, the yoke ends at 160 and bodies
 * follow every 120, so their centres lie at 220, 340 and 460 with ports 70 away. Changing a sample
 * dimension therefore shifts the expected numbers across many tests.
 */
#include "SanitarySamples.h"
#include "support/PointChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace velmora::test;

constexpr double kPi = 3.141592653589793;

// The index in the result is the connection number, so an expected list fixes the numbering of the
// ports as well as their places.
std::vector<AcGePoint3d> pointsOf(const SanitaryComponent &c) {
  std::vector<AcGePoint3d> points;
  for (int k = 0; k < c.getNumberConnections(); ++k)
    points.push_back(c.getPointAtPos(k));
  return points;
}

// Each direction is laid off from the origin and becomes a point, which lets expectPoints compare
// directions in the same way as positions.
std::vector<AcGePoint3d> vectorsOf(const SanitaryComponent &c) {
  std::vector<AcGePoint3d> tips;
  for (int k = 0; k < c.getNumberConnections(); ++k)
    tips.push_back(AcGePoint3d::kOrigin + c.getVectorAtPos(k));
  return tips;
}

TEST(SanitaryCodes, FollowTheComponentType) {
  const struct {
    int type, code;
  } cases[] = {{65, 166}, {67, 167}, {68, 168}, {78, 172}, {66, -1}, {80, -1}};
  for (const auto &c : cases) {
    SanitaryComponent s;
    s.set_component_type(c.type);
    // Starts as true so that the check below proves the call clears it. That holds for 66 and 80
    // as well, where the code is -1.
    bool fallback = true;
    EXPECT_EQ(s.getProgramCodeByCompTypeAndEndType(fallback), c.code) << c.type;
    EXPECT_FALSE(fallback);
  }
}

// Kind 1 is the axial port, 2 the left and 3 the right, as the coordinates in the following tests
// show. The order inside a list matters, because connections are numbered in it: a last body of
// type 5 with {2, 1} gives its left port the lower number, while type 6 with {1, 2} gives it to
// the axial port. Types 0 and 10 lie outside the valid range and have no ports.
TEST(SanitaryBodies, PortsTableAndBodyCount) {
  // kinds of a body above the last / of the last body
  const struct {
    int type;
    std::vector<int> upper, last;
  } cases[] = {{1, {2}, {2}},
               {2, {2}, {2}},
               {3, {2, 3}, {2, 3}},
               {4, {2, 3}, {2, 3}},
               {5, {2}, {2, 1}},
               {6, {2}, {1, 2}},
               {7, {2, 3}, {2, 3, 1}},
               {8, {2, 3}, {1, 2, 3}},
               {9, {}, {1}},
               {0, {}, {}},
               {10, {}, {}}};
  for (const auto &c : cases) {
    AcArray<int> ports;
    // A leftover entry that must be gone after the call: the list is replaced, not extended. The
    // second pass hands in the ports of the first one for the same reason.
    ports.append(99);
    for (bool last : {false, true}) {
      const std::vector<int> &expected = last ? c.last : c.upper;
      EXPECT_EQ(SanitaryComponent::getBodyNumConnection(c.type, last, ports),
                static_cast<int>(expected.size()));
      std::vector<int> got;
      for (int i = 0; i < ports.length(); ++i)
        got.push_back(ports[i]);
      EXPECT_EQ(got, expected) << c.type << (last ? " last" : " upper");
    }
  }
}

// Counting stops at the first body without a valid type. Body 2 is 0, so the 5 in body 3 does not
// count and body 1 becomes the last body. It then has its axial port too: one start plus three
// ports of type 7 makes four connections.
TEST(SanitaryBodies, AValidTypeAfterAnInvalidOneIsIgnored) {
  SanitaryComponent c;
  makeAssembly(c, [&](AssemblyShape &s) {
    s.body1 = 7;
    s.body2 = 0;
    s.body3 = 5;
  });
  EXPECT_EQ(c.numOfBody(), 1);
  ASSERT_EQ(c.getNumberConnections(), 4);
  // start, left, right, axial of body 1 (centre at 220 along X)
  expectPoints(pointsOf(c), {{0, 0, 0}, {220, 70, 0}, {220, -70, 0}, {290, 0, 0}});
  expectPoints(vectorsOf(c), {{-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {1, 0, 0}});
}

// Connection 0 is the start, then come the ports of the last body, and body 1 has the highest
// numbers. With types 3 and 5, connections 1 and 2 belong to body 2 at 340 and connections 3 and 4
// to body 1 at 220. Adding a body therefore renumbers the ports of the bodies before it.
TEST(SanitaryBodies, PortsAreNumberedFromTheLastBodyUp) {
  SanitaryComponent c;
  makeAssembly(c, [&](AssemblyShape &s) {
    s.body1 = 3;
    s.body2 = 5;
  });
  expectPoints(pointsOf(c), {{0, 0, 0}, {340, 70, 0}, {410, 0, 0}, {220, 70, 0}, {220, -70, 0}});
  SanitaryComponent eight;
  makeAssembly(eight, [&](AssemblyShape &s) {
    s.body1 = 8;
    s.body2 = 8;
    s.body3 = 8;
  });
  // One start, three ports on the last body and two on each of the other two: 1 + 3 + 2 + 2 = 8.
  // Type 8 puts the axial port first, so connection 1 is at 460 + 70 = 530.
  ASSERT_EQ(eight.getNumberConnections(), 8);
  expectPoints(pointsOf(eight), {{0, 0, 0},
                                 {530, 0, 0},
                                 {460, 70, 0},
                                 {460, -70, 0},
                                 {340, 70, 0},
                                 {340, -70, 0},
                                 {220, 70, 0},
                                 {220, -70, 0}});
  AcArray<int> list;
  eight.getListConnections(list);
  EXPECT_EQ(list.length(), 8);
  EXPECT_EQ(list.last(), 7);
  SanitaryComponent nines;
  makeAssembly(nines, [&](AssemblyShape &s) {
    // A type 9 body has no port unless it is the last one, so the first 9 adds only its length.
    // The single axial port lies at 340 + 70 = 410.
    s.body1 = 9;
    s.body2 = 9;
  });
  expectPoints(pointsOf(nines), {{0, 0, 0}, {410, 0, 0}});
}

// With no body only the start connection is left. The end point is then the end of the yoke at
// 160, and queries about a main line end or a body answer -1.
TEST(SanitaryBodies, WithoutBodiesTheStackEndsAtTheYoke) {
  SanitaryComponent c;
  makeAssembly(c, [&](AssemblyShape &s) { s.body1 = 0; });
  EXPECT_EQ(c.getNumberConnections(), 1);
  EXPECT_TRUE(nearPoint(c.getEndPoint(), {160, 0, 0}));
  EXPECT_TRUE(c.getEndVector().isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(nearPoint(c.endBodyPt(0), {160, 0, 0}));
  EXPECT_EQ(c.getEndPosInMainLine(), -1);
  EXPECT_EQ(c.getIndexBodyByPos(1), -1);
}

TEST(SanitaryBodies, AnAngleTurnsTheSidePortsAboutTheStem) {
  SanitaryComponent c;
  makeAssembly(c, [&](AssemblyShape &s) {
    s.body1 = 3;
    s.body2 = 5;
    s.angle2 = kPi / 2;
  });
  // body 2's left port turns from +Y to +Z; its axial port stays
  expectPoints(pointsOf(c), {{0, 0, 0}, {340, 0, 70}, {410, 0, 0}, {220, 70, 0}, {220, -70, 0}});
  // The left vector goes with connection 2 and the end vector with connection 1, whatever kind of
  // port has that number. Here connection 2 is the axial port, which the angle leaves on X, and
  // connection 1 is the side port, now on Z.
  EXPECT_TRUE(c.getLeftVector().isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(c.getEndVector().isEqualTo(AcGeVector3d::kZAxis, AcGeTol(1e-9, 1e-9)));
}

// Body numbers count from 1 in these calls. Body n starts at 160 + 120 * (n - 1) and has its
// centre 60 further on, so body 2 starts at 280 and body 3 is centred at 460. Asking for body 4 of
// three yields the origin.
TEST(SanitaryBodies, StackPointsAndLengths) {
  SanitaryComponent c;
  makeAssembly(c, [&](AssemblyShape &s) {
    s.body1 = 3;
    s.body2 = 2;
    s.body3 = 5;
  });
  EXPECT_TRUE(nearPoint(c.startBodyPt(2), {280, 0, 0}));
  EXPECT_TRUE(nearPoint(c.turnBodyPt(3), {460, 0, 0}));
  EXPECT_TRUE(nearPoint(c.turnBodyPt(4), {0, 0, 0}));
  EXPECT_TRUE(nearPoint(c.endBodyPt(1), {280, 0, 0}));
  EXPECT_TRUE(nearPoint(c.endBodyPt(2), {340, 0, 0})); // type 2: the body centre
  EXPECT_TRUE(nearPoint(c.endBodyPt(3), {530, 0, 0})); // type 5: the axial face
  EXPECT_DOUBLE_EQ(c.getMainLen(), 60.0);
  // The turn, left and right lengths are the distances from the start to the centres of bodies 1,
  // 2 and 3.
  EXPECT_DOUBLE_EQ(c.getTurnLen(), 220.0);
  EXPECT_DOUBLE_EQ(c.getLeftLen(), 340.0);
  EXPECT_DOUBLE_EQ(c.getRightLen(), 460.0);
  EXPECT_DOUBLE_EQ(c.getTotalLen(), 60.0);
  EXPECT_EQ(c.getWeightIndex(), 14);
  // A type-2 body's end connection is its left port.
  EXPECT_TRUE(nearPoint(c.getEndConnectionOfBody(2), {340, 70, 0}));
  EXPECT_TRUE(c.getEndVectorOfBody(2).isEqualTo(AcGeVector3d::kYAxis));
}

TEST(SanitaryBodies, PortDistanceFollowsTheSharedEndType) {
  // End type 14 of length 10 at connection 0, once free and once forced
  // within the component length.
  const std::vector<double> free = {-3000, 14, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, -3000};
  std::vector<double> forced = free;
  forced.insert(forced.end(), {-3000, 0, 0, 0, 0, 0, 0, 0, 1, -3000});
  SanitaryComponent a, b;
  makeAssembly(
      a, [&](AssemblyShape &s) { s.body1 = 3; }, free);
  makeAssembly(
      b, [&](AssemblyShape &s) { s.body1 = 3; }, forced);
  // Unforced, the end type leaves the port distance at 70. Forced inside the component length, its
  // own 10 is taken off and 60 remains. Both getters have to agree in either case.
  EXPECT_DOUBLE_EQ(a.getCENPORT_Connection(), 70.0);
  EXPECT_DOUBLE_EQ(a.getCENPORT_DrawEndType(), 70.0);
  EXPECT_DOUBLE_EQ(b.getCENPORT_Connection(), 60.0);
  EXPECT_DOUBLE_EQ(b.getCENPORT_DrawEndType(), 60.0);
}

TEST(SanitaryConnections, BranchesOppositesAndTheMainLine) {
  SanitaryComponent c;
  makeAssembly(c, [&](AssemblyShape &s) {
    s.body1 = 3;
    s.body2 = 5;
  });
  // The axial port of the last body ends the main line, so neither it nor the start counts as a
  // branch. Connection 5 is one past the end and is no branch either.
  EXPECT_EQ(c.getEndPosInMainLine(), 2);
  EXPECT_TRUE(c.isBranchConnection(1));
  EXPECT_FALSE(c.isBranchConnection(2));
  EXPECT_TRUE(c.isBranchConnection(4));
  EXPECT_FALSE(c.isBranchConnection(5));
  EXPECT_FALSE(c.isBranchConnection(0));
  EXPECT_EQ(c.getIndexBodyByPos(0), 1);
  EXPECT_EQ(c.getIndexBodyByPos(2), 1);
  // Body indexes count from 0 here, unlike the body numbers given to startBodyPt. Connections 3
  // and 4 belong to body 1, which has index 0.
  EXPECT_EQ(c.getIndexBodyByPos(3), 0);
  EXPECT_EQ(c.getIndexBodyByPos(5), -1);
  const AcArray<int> upper = c.getListBranchConnectionAtBody(0);
  ASSERT_EQ(upper.length(), 2);
  EXPECT_EQ(upper[0], 3);
  EXPECT_EQ(upper[1], 4);

  SanitaryComponent one;
  makeAssembly(one, [&](AssemblyShape &s) { s.body1 = 3; });
  int opposite = -1;
  // The left and right ports of a single type 3 body face each other, so each finds the other. The
  // start has no counterpart, and connection 3 does not exist.
  EXPECT_TRUE(one.getOppositeConnectionFrom(1, opposite));
  EXPECT_EQ(opposite, 2);
  EXPECT_TRUE(one.getOppositeConnectionFrom(2, opposite));
  EXPECT_EQ(opposite, 1);
  EXPECT_FALSE(one.getOppositeConnectionFrom(0, opposite));
  EXPECT_FALSE(one.getOppositeConnectionFrom(3, opposite));
}

TEST(SanitaryConnections, RotationPartners) {
  SanitaryComponent c;
  makeAssembly(c, [&](AssemblyShape &s) {
    s.body1 = 3;
    s.body2 = 5;
  });
  AcArray<AcDbObjectId> ids;
  AcArray<int> held;
  int about = 7;
  // Free: the first port square to the stem.
  EXPECT_TRUE(c.canRotateAt(0, about, ids, held));
  EXPECT_EQ(about, 1);
  // Held at the axial port only: it runs along the stem.
  ids.append(AcDbObjectId());
  held.append(2);
  // The output is reset to -1 on this refusal, so the 1 from the successful call before does not
  // survive.
  EXPECT_FALSE(c.canRotateAt(0, about, ids, held));
  EXPECT_EQ(about, -1);
  // Held at both side ports of body 1.
  ids.setLogicalLength(0);
  held.setLogicalLength(0);
  for (int k : {3, 4}) {
    ids.append(AcDbObjectId());
    held.append(k);
  }
  EXPECT_TRUE(c.canRotateAt(0, about, ids, held));
  EXPECT_EQ(about, 3);
  // Lists of different lengths, and a connection the assembly lacks.
  held.append(1);
  // The two lists are read in pairs. Three connections against two ids is refused before any
  // geometry could make the answer true.
  EXPECT_FALSE(c.canRotateAt(0, about, ids, held));
  AcArray<AcDbObjectId> oneId;
  AcArray<int> beyond;
  oneId.append(AcDbObjectId());
  beyond.append(9);
  EXPECT_FALSE(c.canRotateAt(0, about, oneId, beyond));
  // About a side port: the axial port is square to it and off its axis.
  ids.setLogicalLength(0);
  held.setLogicalLength(0);
  EXPECT_TRUE(c.canRotateAt(1, about, ids, held));
  EXPECT_EQ(about, 0);
  EXPECT_FALSE(c.canRotateAt(9, about, ids, held));
}

// The first straight runs to x 200 and the bend of radius 100 turns about (200, 100), so its apex
// is at x 300 and it leaves at y 200 heading back. The second straight of 150 ends at x 50.
TEST(SanitaryUBend, HalfTurnPoints) {
  SanitaryComponent u;
  makeUBend(u, {});
  EXPECT_EQ(u.getNumberConnections(), 3);
  EXPECT_TRUE(nearPoint(u.getStraightStartPoint(), {200, 0, 0}));
  EXPECT_TRUE(nearPoint(u.centerPoint(), {200, 100, 0}));
  EXPECT_TRUE(nearPoint(u.midPoint(), {300, 100, 0}));
  EXPECT_TRUE(nearPoint(u.getStraightEndPoint(), {200, 200, 0}));
  EXPECT_TRUE(u.getEndVector().isEqualTo(-AcGeVector3d::kXAxis, AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(nearPoint(u.getEndPoint(), {50, 200, 0}));
  EXPECT_TRUE(nearPoint(u.getCenUben(), {310, 100, 0}));
  // The branch tip is at 400 but its root is at 310, ten past the apex, which leaves 90 of length.
  EXPECT_DOUBLE_EQ(u.getUbenBranchPrj(), 90.0);
  EXPECT_DOUBLE_EQ(u.getTotalLen(), 90.0);
  EXPECT_TRUE(nearPoint(u.getLeftPoint(), {400, 100, 0}));
  EXPECT_TRUE(u.getLeftVector().isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(u.isReducingConnection(2));
  EXPECT_FALSE(u.isReducingConnection(1));
  EXPECT_EQ(u.getWeightIndex(), 8);
  EXPECT_EQ(u.getEndPosInMainLine(), 1);
}

TEST(SanitaryUBend, ATiltedBranchKeepsItsFullProjection) {
  SanitaryComponent u;
  makeUBend(u, [&](UBendShape &s) { s.tilt = kPi / 2; });
  EXPECT_DOUBLE_EQ(u.getUbenAngleProject(), kPi / 2);
  // Tilted out of the plane, the branch has its full 100 from the root at (310, 100), whereas the
  // flat one loses ten.
  EXPECT_DOUBLE_EQ(u.getUbenBranchPrj(), 100.0);
  // d turned a quarter about -V (here -Y): X becomes +Z.
  EXPECT_TRUE(u.getLeftVector().isEqualTo(AcGeVector3d::kZAxis, AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(nearPoint(u.getLeftPoint(), {310, 100, 100}));
  // The tilt is written in place only.
  u.setUbenAngleProject(0.25);
  EXPECT_DOUBLE_EQ(u.getUbenAngleProject(), 0.25);
  SanitaryComponent plain;
  makeUBend(plain, {});
  // This sample holds no tilt to overwrite, so the setter changes nothing and the angle still
  // reads 0.
  plain.setUbenAngleProject(0.25);
  EXPECT_DOUBLE_EQ(plain.getUbenAngleProject(), 0.0);
}

TEST(SanitaryUBend, WhetherTheDrawingsShowIt) {
  // Only for prj 2 does the tilt decide: 0.3 hides the bend, while a quarter or three quarter turn
  // shows it. For 0 and 1 the listed rows are shown, for 3 and -1 they are hidden.
  const struct {
    double prj, tilt;
    bool shown;
  } cases[] = {{0, -1, true},      {1, 0.3, true},       {2, -1, true},  {2, 0.3, false},
               {2, kPi / 2, true}, {2, 1.5 * kPi, true}, {3, -1, false}, {-1, -1, false}};
  for (const auto &c : cases) {
    SanitaryComponent u;
    makeUBend(u, [&](UBendShape &s) {
      s.prj = c.prj;
      s.tilt = c.tilt;
    });
    EXPECT_EQ(u.showsUBend(), c.shown) << c.prj << " " << c.tilt;
  }
}

TEST(SanitaryUBend, NothingOfNoNumberCountsAsSound) {
  SanitaryComponent u;
  makeUBend(u, [&](UBendShape &s) { s.radius = std::nan(""); });
  EXPECT_FALSE(u.hasFiniteData());
  SanitaryComponent v;
  makeUBend(v, {});
  EXPECT_TRUE(v.hasFiniteData());
  // Zero is a finite number, yet a direction of no length points nowhere and counts as unusable
  // just like the NaN radius above.
  v.setDirection(AcGeVector3d(0, 0, 0));
  EXPECT_FALSE(v.hasFiniteData());
}

} // namespace
