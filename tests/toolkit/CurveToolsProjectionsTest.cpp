/*
 * Pins the static geometry helpers of Create3DSolidFunction to values that can be worked out by
 * hand: turns, points against segments, feet on lines and planes, offsets, frames and small
 * utilities. The tests call the helpers directly and compare points through near(), which allows
 * 1e-9. Those whose helper depends on the drawing's tolerance keep a LoadedDrawingTolerance alive
 * for the length of the test. The user-frame test works through the host's working database, which
 * is shared state outside the test.
 */
#include "ToolkitTolerance.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/mfc/CStringArray.h"
#include "support/PointChecks.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using F = Create3DSolidFunction;

// Hand values hold to 1e-9.
::testing::AssertionResult near(const AcGePoint3d &actual, const AcGePoint3d &expected) {
  return velmora::test::nearPoint(actual, expected, 1e-9);
}

// The sign is the opposite of the usual cross product. For (0,0), (1,0), (1,1) the z part of the
// cross product is +1 and the answer is -1. In the tolerance case the third point lies 0.001 off
// the line, inside the 0.01 allowed, so the turn counts as none.
TEST(CurveToolsTurn, ClassifiesTheXYTurnAgainstTheTolerance) {
  const struct {
    const char *name;
    AcGePoint3d p0, p1, p2;
    double tolerance;
    int turn;
  } cases[] = {
      {"collinear", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, 0.0, 0},
      {"counter-clockwise", {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 0.0, -1},
      {"clockwise", {0, 0, 0}, {1, 0, 0}, {1, -1, 0}, 0.0, 1},
      {"within the tolerance", {0, 0, 0}, {1, 0, 0}, {2, 0.001, 0}, 0.01, 0},
      {"heights do not count", {0, 0, 5}, {1, 0, -3}, {1, 1, 9}, 0.0, -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(F::ClockWise(c.p0, c.p1, c.p2, c.tolerance), c.turn);
  }
}

TEST(CurveToolsPointOnLine, ClassifiesAPointAgainstASegment) {
  // Has to be in force before the first call. With it a point 0.005 away from a still counts as
  // lying at the end.
  LoadedDrawingTolerance tolerance;
  const AcGePoint3d a(0, 0, 0), b(10, 0, 0);
  const struct {
    const char *name;
    AcGePoint3d p;
    int code;
  } cases[] = {
      {"at a", {0.005, 0, 0}, F::kAtEnd},
      {"at b", {10, 0.004, 0}, F::kAtEnd},
      {"midpoint", {5, 0, 0}, F::kOnSegment},
      {"one unit beyond b", {11, 0, 0}, F::kOnLineOutside},
      {"before a", {-3, 0, 0}, F::kOnLineOutside},
      {"off the line", {5, 1, 0}, F::kOffLine},
      {"not a number", {std::nan(""), 0, 0}, F::kOffLine},
  };
  // The NaN row matters because comparisons with NaN are false, so a distance test written the
  // wrong way round would take that point for one on the line.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(F::PointOnLine(c.p, a, b), c.code);
  }
  // A segment of no length spans no line.
  EXPECT_EQ(F::PointOnLine(AcGePoint3d(3, 0, 0), a, a), F::kOffLine);
  // Being at an end is decided before the length of the segment, so a point on a zero-length
  // segment is an end and not off the line.
  EXPECT_EQ(F::PointOnLine(a, a, a), F::kAtEnd);
}

// The line runs parallel to z through (1, 1), so a foot keeps x = y = 1 and takes over the point's
// own z: (4, 5, 3) goes to (1, 1, 3).
TEST(CurveToolsProjection, FindsTheFootOnALine) {
  LoadedDrawingTolerance tolerance;
  const AcGePoint3d a(1, 1, 1), b(1, 1, 11);
  EXPECT_TRUE(near(F::projectPointToLine(AcGePoint3d(4, 5, 3), a, b), AcGePoint3d(1, 1, 3)));
  // Beyond b, off the line: still the foot on the line.
  EXPECT_TRUE(near(F::projectPointToLine(AcGePoint3d(2, 1, 20), a, b), AcGePoint3d(1, 1, 20)));
  // On the line outside the segment: the point itself.
  EXPECT_TRUE(near(F::projectPointToLine(AcGePoint3d(1, 1, -4), a, b), AcGePoint3d(1, 1, -4)));
  // No line at all: nothing but a.
  EXPECT_TRUE(near(F::projectPointToLine(AcGePoint3d(7, 0, 0), a, a), a));
}

TEST(CurveToolsProjection, FindsTheFootOnAPlane) {
  const AcGePoint3d origin(0, 0, 1);
  // The spanning vectors are neither of unit length nor perpendicular. Their cross product (0, 0,
  // 6) still gives the plane z = 1, and the point drops from z = 5 to 1 with x and y kept.
  EXPECT_TRUE(near(F::projectPointToPlane(AcGePoint3d(1, 2, 5), origin, AcGeVector3d(2, 0, 0),
                                          AcGeVector3d(1, 3, 0)),
                   AcGePoint3d(1, 2, 1)));
  // The point is now below the plane, so the signed distance has to change sign with the side.
  EXPECT_TRUE(near(F::projectPointToPlane(AcGePoint3d(1, 2, -5), origin, AcGeVector3d::kXAxis,
                                          AcGeVector3d::kYAxis),
                   AcGePoint3d(1, 2, 1)));
  // Parallel spanning vectors give no plane: the point stays.
  EXPECT_TRUE(near(F::projectPointToPlane(AcGePoint3d(1, 2, 5), origin, AcGeVector3d::kXAxis,
                                          AcGeVector3d(3, 0, 0)),
                   AcGePoint3d(1, 2, 5)));
}

TEST(CurveToolsProjection, FindsTheFootAlongADirection) {
  const AcGePoint3d origin(1, 0, 0);
  // From the origin (1, 0, 0) to the point is (3, 4, 0). Its part along x is 3, which gives (4, 0,
  // 0).
  EXPECT_TRUE(near(F::projectPointToVector(AcGePoint3d(4, 4, 0), origin, AcGeVector3d::kXAxis),
                   AcGePoint3d(4, 0, 0)));
  // The part along x is -3 here. The foot may lie behind the origin, as the direction stands for a
  // whole line and not a ray.
  EXPECT_TRUE(near(F::projectPointToVector(AcGePoint3d(-2, 1, 7), origin, AcGeVector3d::kXAxis),
                   AcGePoint3d(-2, 0, 0)));
  EXPECT_TRUE(near(F::projectPointToVector(origin, origin, AcGeVector3d::kYAxis), origin));
}

TEST(CurveToolsProjection, FollowsAnObliqueDirectionOntoTheLine) {
  LoadedDrawingTolerance tolerance;
  // From (0, 2) along (1, -1) the x axis is met at (2, 0).
  EXPECT_TRUE(near(F::projectPointToVector(AcGePoint3d(0, 2, 0), AcGeVector3d(1, -1, 0),
                                           AcGePoint3d::kOrigin, AcGeVector3d::kXAxis),
                   AcGePoint3d(2, 0, 0)));
  // Backwards along (-1, -1) it is met at (-2, 0).
  EXPECT_TRUE(near(F::projectPointToVector(AcGePoint3d(0, 2, 0), AcGeVector3d(-1, -1, 0),
                                           AcGePoint3d::kOrigin, AcGeVector3d::kXAxis),
                   AcGePoint3d(-2, 0, 0)));
  // Straight across: the foot.
  EXPECT_TRUE(near(F::projectPointToVector(AcGePoint3d(3, 0, 2), AcGeVector3d(0, 0, -1),
                                           AcGePoint3d::kOrigin, AcGeVector3d::kXAxis),
                   AcGePoint3d(3, 0, 0)));
  // A point on the line is its own foot.
  EXPECT_TRUE(near(F::projectPointToVector(AcGePoint3d(5, 0, 0), AcGeVector3d(1, 1, 0),
                                           AcGePoint3d::kOrigin, AcGeVector3d::kXAxis),
                   AcGePoint3d(5, 0, 0)));
  // A direction along which the line is never met gives a finite point.
  const AcGePoint3d never = F::projectPointToVector(AcGePoint3d(0, 2, 0), AcGeVector3d::kIdentity,
                                                    AcGePoint3d::kOrigin, AcGeVector3d::kXAxis);
  // The zero vector leads nowhere, so no particular point is expected, just one free of infinities
  // and NaN from a division by zero.
  EXPECT_TRUE(std::isfinite(never.x) && std::isfinite(never.y) && std::isfinite(never.z));
}

TEST(CurveToolsOffset, MovesASegmentToTheRightSeenFromTheNormal) {
  AcGePoint3d q1, q2;
  // Right is direction x normal: (1, 0, 0) x (0, 0, 1) = (0, -1, 0), and a distance of 2 moves
  // both ends to y = -2.
  F::offSetLine(2.0, AcGeVector3d::kZAxis, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), q1, q2);
  EXPECT_TRUE(near(q1, AcGePoint3d(0, -2, 0)));
  EXPECT_TRUE(near(q2, AcGePoint3d(10, -2, 0)));
  // Right of +y is +x, so a negative distance moves the segment to the left, to x = -1.5. The
  // normal's length of 3 must not scale the offset.
  F::offSetLine(-1.5, AcGeVector3d(0, 0, 3), AcGePoint3d(0, 0, 0), AcGePoint3d(0, 4, 0), q1, q2);
  EXPECT_TRUE(near(q1, AcGePoint3d(-1.5, 0, 0)));
  EXPECT_TRUE(near(q2, AcGePoint3d(-1.5, 4, 0)));
  // A normal along the segment gives no side: the segment stays.
  F::offSetLine(2.0, AcGeVector3d::kXAxis, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), q1, q2);
  // q2 held (-1.5, 4, 0) from the call before, so this also shows that the outputs are written
  // when there is no side to move to.
  EXPECT_TRUE(near(q2, AcGePoint3d(10, 0, 0)));
}

TEST(CurveToolsFrame, CarriesTheWorldFrameOntoTheComponentFrame) {
  const AcGeMatrix3d m =
      F::getTransMatrix(AcGePoint3d(1, 2, 3), AcGeVector3d(2, 0, 0), AcGeVector3d(0, 5, 0));
  // x along dir, z along the normal, y = z x x.
  EXPECT_TRUE(near(AcGePoint3d(0, 0, 0).transformBy(m), AcGePoint3d(1, 2, 3)));
  EXPECT_TRUE(near(AcGePoint3d(1, 0, 0).transformBy(m), AcGePoint3d(2, 2, 3)));
  // With z = (0, 1, 0) and x = (1, 0, 0), z x x is (0, 0, -1), which takes the unit y point from
  // (1, 2, 3) to (1, 2, 2). The input lengths 2 and 5 do not scale the frame.
  EXPECT_TRUE(near(AcGePoint3d(0, 1, 0).transformBy(m), AcGePoint3d(1, 2, 2)));
  EXPECT_TRUE(near(AcGePoint3d(0, 0, 1).transformBy(m), AcGePoint3d(1, 3, 3)));
}

TEST(CurveToolsFrame, TakesTheUserFrameOfTheWorkingSpace) {
  AcDbHostApplicationServices *services = acdbHostApplicationServices();
  AcDbDatabase *saved = services->workingDatabase();
  services->setWorkingDatabase(nullptr);
  // Without a working database there is no user frame to read, and the identity is the answer.
  EXPECT_EQ(F::matrixU2W(), AcGeMatrix3d::kIdentity);

  AcDbDatabase db;
  services->setWorkingDatabase(&db);
  ASSERT_EQ(db.setUcs(AcGePoint3d(10, 0, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis),
            Acad::eOk);
  ASSERT_EQ(db.setPucs(AcGePoint3d(0, 0, 5), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis),
            Acad::eOk);
  // Model space uses the first frame: (10, 0, 0) + 1 * (0, 1, 0) + 2 * (-1, 0, 0) + 3 * (0, 0, 1)
  // = (8, 1, 3).
  EXPECT_TRUE(near(AcGePoint3d(1, 2, 3).transformBy(F::matrixU2W()), AcGePoint3d(8, 1, 3)));
  db.setTilemode(false);
  // With tile mode off the paper space frame counts. Its z axis is x x y = (0, -1, 0), so the
  // point is (0, 0, 5) + (1, 0, 0) + (0, 0, 2) + (0, -3, 0) = (1, -3, 7).
  EXPECT_TRUE(near(AcGePoint3d(1, 2, 3).transformBy(F::matrixU2W()), AcGePoint3d(1, -3, 7)));
  services->setWorkingDatabase(saved);
}

TEST(CurveToolsUtilities, SwapConvertAndFind) {
  AcGePoint3d a(1, 2, 3), b(4, 5, 6);
  F::swap(a, b);
  EXPECT_EQ(a, AcGePoint3d(4, 5, 6));
  EXPECT_EQ(b, AcGePoint3d(1, 2, 3));
  EXPECT_DOUBLE_EQ(F::Radian2Degree(velmora::kPi / 2), 90.0);
  EXPECT_DOUBLE_EQ(F::Radian2Degree(-velmora::kPi), -180.0);

  CStringArray names;
  names.Add(L"Flange");
  names.Add(L"Valve");
  names.Add(L"Valve");
  // An index no search can return, so that a write by a failed search would show.
  int index = -7;
  EXPECT_TRUE(F::StringFoundInArray(names, L"Valve", index));
  // Of the two equal entries at 1 and 2 the first is reported.
  EXPECT_EQ(index, 1);
  index = -7;
  // The search tells upper from lower case, and neither a miss nor an empty array touches the
  // index.
  EXPECT_FALSE(F::StringFoundInArray(names, L"valve", index));
  EXPECT_FALSE(F::StringFoundInArray(CStringArray(), L"", index));
  EXPECT_EQ(index, -7);
}

} // namespace
