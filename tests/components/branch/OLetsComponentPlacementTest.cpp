/*
 * Checks where an olet sits along its axis: the length from its start to its branch end, the point
 * it is inserted at and the distance to its touch face. Tables of shapes go through oletOf, and
 * the getters are compared with lengths worked out by hand. The seating block decides whether a
 * straight or stem olet is measured from the header's axis or its surface, and which elbow a type
 * 33 olet sits on. The last test ties the length to the connection points.
 */
#include "OletSamples.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace velmora::test;

// Sine and cosine of 45 degrees alike, so the lateral cases use one constant for both.
const double kRootHalf = std::sqrt(0.5);

struct LengthCase {
  const char *what;
  OletShape shape;
  // Expected distance from start to branch end; 0 also stands for a shape without a length, such
  // as an unknown type.
  double mainLength;
};

TEST(OletPlacement, MainLengthByCodeAndSeat) {
  // Header of outer diameter 4 and nominal size 4, projection 3, hub 2; a
  // standard elbow under the elbow-seated olets: R = 6, Ro = 8.
  const double standardWall = std::sqrt(64.0 - 36.0);
  // On the axis the length is half the header plus the projection, and end 14 takes its oal off: 2
  // + 3 - 0.5 = 4.5, while end 1 ignores its oal and keeps 5. On the surface the header's 2 drops
  // out. At 45 degrees a lateral olet of end 1 gives (3 - 0.7071 + 2) / 0.7071 = 6.0711: half the
  // hub, times the cosine, comes off before the division by the sine.
  const LengthCase cases[] = {
      {"60 on the axis", {.type = 34, .branchEnd = {.code = 14, .oal = 0.5}}, 4.5},
      {"60 on the surface",
       {.type = 34, .branchEnd = {.code = 14, .oal = 0.5}, .seating = Seating{.shortCenterline = 1}},
       2.5},
      {"60 seat 2 has none",
       {.type = 34, .branchEnd = {.code = 14, .oal = 0.5}, .seating = Seating{.shortCenterline = 2}},
       0.0},
      {"62 on the axis", {.type = 34, .branchEnd = {.code = 1, .oal = 0.5}}, 5.0},
      {"62 on the surface",
       {.type = 34, .branchEnd = {.code = 1}, .seating = Seating{.shortCenterline = 1}}, 3.0},
      {"58 on a standard elbow", {.type = 33, .branchEnd = {.code = 15, .oal = 0.5}},
       standardWall + 3.0 - 0.5},
      {"59 keeps its projection", {.type = 33, .branchEnd = {.code = 1, .oal = 0.5}},
       standardWall + 3.0},
      {"58 on the elbow its block names",
       {.type = 33,
        .branchEnd = {.code = 15, .oal = 0.5},
        .seating = Seating{.radiusElbow = 9.0, .mainDiameter = 6.0, .connectToPos = 0}},
       std::sqrt(144.0 - 81.0) + 2.5},
      {"59 with a block naming no elbow", {.type = 33, .branchEnd = {.code = 1},
                                           .seating = Seating{.radiusElbow = 9.0}},
       standardWall + 3.0},
      {"123 on the axis less its thread", {.type = 36, .branchEnd = {.code = 19, .oal = 0.5}},
       5.0},
      {"124 on the surface", {.type = 36, .branchEnd = {.code = 1, .oal = 0.5},
                              .seating = Seating{.shortCenterline = 1}},
       3.0},
      {"123 with a socket end",
       {.type = 36, .branchEnd = {.code = 14, .oal = 0.5}, .seating = Seating{.shortCenterline = 1}},
       2.5},
      {"122 square", {.type = 35, .angleDegrees = 90.0, .branchEnd = {.code = 1}}, 5.0},
      {"122 at 45", {.type = 35, .angleDegrees = 45.0, .branchEnd = {.code = 1}},
       (3.0 - 1.0 * kRootHalf + 2.0) / kRootHalf},
      {"120 at 45 less the socket along the axis",
       {.type = 35, .angleDegrees = 45.0, .branchEnd = {.code = 14, .oal = 0.5}},
       (3.0 - 1.0 * kRootHalf - kRootHalf * 0.5 + 2.0) / kRootHalf},
      {"121 flanged: the face's diameter",
       {.type = 35, .angleDegrees = 45.0, .branchEnd = {.code = 2, .oal = 0.5, .faceFace = 4.0}},
       (3.0 - 2.0 * kRootHalf + 2.0) / kRootHalf},
      {"120 of end 17 square", {.type = 35, .angleDegrees = 90.0,
                                .branchEnd = {.code = 17, .oal = 0.5, .faceFace = 4.0}},
       2.0 + 3.0 - 0.5},
      {"121 of end 3: the hub's diameter",
       {.type = 35, .angleDegrees = 90.0, .branchEnd = {.code = 3, .oal = 0.5, .connectHub = 3.0}},
       3.0 + 2.0 - 0.5},
      {"lateral lying flat", {.type = 35, .angleDegrees = 0.0, .branchEnd = {.code = 1}}, 0.0},
      {"lateral lying back", {.type = 35, .angleDegrees = 180.0, .branchEnd = {.code = 1}}, 0.0},
      {"no family", {.type = 40, .branchEnd = {.code = 1}}, 0.0},
  };
  for (const LengthCase &c : cases) {
    SCOPED_TRACE(c.what);
    const OLetsComponent olet = oletOf(c.shape);
    EXPECT_NEAR(olet.getMainLen(), c.mainLength, 1e-12);
  }
}

TEST(OletPlacement, WithoutASeatingBlockAnOletSitsAsOnANeutralOne) {
  for (int type : {33, 36}) {
    SCOPED_TRACE(type);
    const OletShape shape{.type = type, .branchEnd = {.code = 1}};
    OletShape neutral = shape;
    // Seat 0 and elbow end -1 are the values a missing block has to stand for; the lengths must
    // then agree exactly, not just within a tolerance.
    neutral.seating = Seating{.shortCenterline = 0, .connectToPos = -1};
    EXPECT_EQ(oletOf(shape).getMainLen(), oletOf(neutral).getMainLen());
  }
}

TEST(OletPlacement, InsertionPointAndTouchFace) {
  struct Case {
    const char *what;
    OletShape shape;
    // Half the header for types 34 and 36, whichever seat they take; 0 for the others in the
    // table.
    double shortLength;
    // Distance from the start along the direction; a surface seat inserts at the start itself
    // although its short length is still 2.
    double insertAlong;
    // For 58 this is the elbow's outer wall, for 122 half of its main length of 5.
    double touchFace;
  };
  const Case cases[] = {
      {"60 on the axis", {.type = 34, .branchEnd = {.code = 14, .oal = 0.5}}, 2.0, 2.0, 2.0},
      {"62 on the surface",
       {.type = 34, .branchEnd = {.code = 1}, .seating = Seating{.shortCenterline = 1}}, 2.0, 0.0,
       0.0},
      {"124 on the axis", {.type = 36, .branchEnd = {.code = 1}}, 2.0, 2.0, 2.0},
      {"58 inserted at its start",
       {.type = 33, .branchEnd = {.code = 15, .oal = 0.5}}, 0.0, 0.0, std::sqrt(28.0)},
      {"122 at half its length", {.type = 35, .angleDegrees = 90.0, .branchEnd = {.code = 1}}, 0.0,
       0.0, 2.5},
      {"no family", {.type = 40}, 0.0, 0.0, 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    OletShape shape = c.shape;
    // Three different coordinates and a direction off the X axis expose a result that ignores
    // either: 60 on the axis must land at (1, 4, 3).
    shape.start = AcGePoint3d(1, 2, 3);
    shape.direction = AcGeVector3d::kYAxis;
    const OLetsComponent olet = oletOf(shape);
    EXPECT_NEAR(olet.getShortMainlen(), c.shortLength, 1e-12);
    EXPECT_TRUE(nearPoint(olet.getStartPointToInsert(), AcGePoint3d(1, 2 + c.insertAlong, 3)));
    EXPECT_NEAR(olet.getStartPtToTouchFace(), c.touchFace, 1e-12);
  }
}

TEST(OletPlacement, TheBranchEndStandsTheMainLengthOut) {
  OLetsComponent olet = oletOf({.type = 34, .branchEnd = {.code = 14, .oal = 0.5},
                                .start = AcGePoint3d(0, 0, 1), .direction = AcGeVector3d::kZAxis,
                                .normal = AcGeVector3d::kXAxis});
  EXPECT_TRUE(nearPoint(olet.getConnectionPoint(0), AcGePoint3d(0, 0, 1)));
  // The main length of 4.5 is counted from z = 1, giving 5.5, and the turn point lies halfway, at
  // 1 + 2.25 = 3.25.
  EXPECT_TRUE(nearPoint(olet.getConnectionPoint(1), AcGePoint3d(0, 0, 5.5)));
  EXPECT_TRUE(nearPoint(olet.getTurnPoint(), AcGePoint3d(0, 0, 3.25)));
}

} // namespace
