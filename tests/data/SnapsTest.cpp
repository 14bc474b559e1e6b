/*
 * Checks the object snap points that components offer, by snap mode, kind of component and draw
 * mode. Every query goes through one helper that supplies a pick point, a last point and a view
 * direction, demands eOk and returns the points in the order given. That order matters, because
 * several tests slice the result by position: connection points come first and orifice taps
 * follow. The tap tests build a flange from raw geometry data, turn its tap points into angles
 * about the axis and compare those with the expected spacing.
 */
#include "DataTestComponents.h"
#include "support/PointChecks.h"

#include "platform/ge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace velmora::test;

namespace {

const double kPi = std::acos(-1.0);

// A view transform whose third row, the view direction, is the given vector.
AcGeMatrix3d viewAlong(const AcGeVector3d &direction) {
  // Only the third row is replaced, so the result is no true rotation: for a view along X its
  // first and third rows are equal. It serves to carry a view direction and should not be
  // inverted.
  AcGeMatrix3d view;
  view(2, 0) = direction.x;
  view(2, 1) = direction.y;
  view(2, 2) = direction.z;
  return view;
}

std::vector<AcGePoint3d> snap(PipingCompData &data, AcDb::OsnapMode mode,
                              const AcGePoint3d &pick = {}, const AcGePoint3d &last = {},
                              const AcGeVector3d &view = {0, 0, 1}) {
  // Pick and last point default to the origin and the view to Z, so modes that ignore them can be
  // tested without them. The ids are collected but not checked, and an empty answer still has to
  // come with eOk.
  AcArray<AcGePoint3d> points;
  AcArray<int> ids;
  EXPECT_EQ(data.getOsnapPoints(mode, 0, pick, last, viewAlong(view), points, ids,
                                AcGeMatrix3d::kIdentity),
            Acad::eOk);
  return std::vector<AcGePoint3d>(points.begin(), points.end());
}

// Lengths: main 10, turn 4, left 3, right 2; outer diameter 2 everywhere.
TEST(Snaps, EndCentreAndMidpointPerBase) {
  PipeLike pipe;
  expectPoints(snap(pipe, AcDb::kOsModeEnd), {{0, 0, 0}, {10, 0, 0}});
  expectPoints(snap(pipe, AcDb::kOsModeCen), {{0, 0, 0}, {10, 0, 0}});
  expectPoints(snap(pipe, AcDb::kOsModeMid), {{5, 0, 0}});

  TeeLike tee;
  // The end snap adds the turn point (4, 0, 0) after the three connections; the centre snap below
  // leaves it out.
  expectPoints(snap(tee, AcDb::kOsModeEnd), {{0, 0, 0}, {10, 0, 0}, {4, 3, 0}, {4, 0, 0}});
  expectPoints(snap(tee, AcDb::kOsModeCen), {{0, 0, 0}, {10, 0, 0}, {4, 3, 0}});
  // Half of the main length 10, not the turn point at 4; the wye below gives its turn point
  // instead.
  expectPoints(snap(tee, AcDb::kOsModeMid), {{5, 0, 0}});

  WyeLike wye;
  wye.setProgramCode(1);
  const std::vector<AcGePoint3d> wyeEnds = snap(wye, AcDb::kOsModeEnd);
  EXPECT_EQ(wyeEnds.size(), 3u) << "no turn point among a wye's ends";
  expectPoints(snap(wye, AcDb::kOsModeMid), {{4, 0, 0}});

  CrossLike cross;
  expectPoints(snap(cross, AcDb::kOsModeEnd),
               {{0, 0, 0}, {10, 0, 0}, {4, 0, 0}, {4, 3, 0}, {4, -2, 0}});
  expectPoints(snap(cross, AcDb::kOsModeCen), {{0, 0, 0}, {10, 0, 0}, {4, 3, 0}, {4, -2, 0}});

  CapLike cap;
  expectPoints(snap(cap, AcDb::kOsModeEnd), {{0, 0, 0}});
  expectPoints(snap(cap, AcDb::kOsModeMid), {{5, 0, 0}});

  AngleValveLike valve;
  expectPoints(snap(valve, AcDb::kOsModeEnd), {{0, 0, 0}, {10, 3, 0}});
  // The valve's midpoint is its corner, where the two legs meet, and not a point halfway along
  // either.
  expectPoints(snap(valve, AcDb::kOsModeMid), {{10, 0, 0}});
}

TEST(Snaps, QuadrantsOfEveryConnectionCircle) {
  CrossLike cross;
  const std::vector<AcGePoint3d> points = snap(cross, AcDb::kOsModeQuad);
  // Four connections with four quadrant points apiece. The check is fatal because the slices below
  // build iterators up to index 12.
  ASSERT_EQ(points.size(), 16u);
  // Circle 0: +N, -N, then the side axis direction x normal, which does not
  // follow turnLeft.
  expectPoints({points.begin(), points.begin() + 4},
               {{0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {0, 1, 0}});
  // Circle 2 on the branch: its side is normal x the branch vector.
  expectPoints({points.begin() + 8, points.begin() + 12},
               {{4, 3, 1}, {4, 3, -1}, {3, 3, 0}, {5, 3, 0}});

  PipeLike pipe;
  pipe.setProgramCode(10); // a reducer: circle 1 has the reduced diameter
  const std::vector<AcGePoint3d> pipePoints = snap(pipe, AcDb::kOsModeQuad);
  ASSERT_EQ(pipePoints.size(), 8u);
  expectPoints({pipePoints.begin() + 4, pipePoints.end()},
               {{10, 0, 0.5}, {10, 0, -0.5}, {10, -0.5, 0}, {10, 0.5, 0}});
}

TEST(Snaps, PerpendicularFootOnTheNearerAxis) {
  PipeLike pipe;
  // The foot is dropped from the last point, (3, 5, 0); the pick point decides which axis receives
  // it.
  expectPoints(snap(pipe, AcDb::kOsModePerp, {1, 1, 0}, {3, 5, 0}), {{3, 0, 0}});
  TeeLike tee;
  // The pick lies on the branch, so the last point lands on x = 4 and keeps its y of 1.5. In the
  // next call the pick is near the main run, and the same last point lands on y = 0 and keeps its
  // x of 7.
  expectPoints(snap(tee, AcDb::kOsModePerp, {4, 2, 0}, {7, 1.5, 0}), {{4, 1.5, 0}});
  expectPoints(snap(tee, AcDb::kOsModePerp, {8, 0.1, 0}, {7, 1.5, 0}), {{7, 0, 0}});
}

TEST(Snaps, TangentFromTheLastPoint) {
  PipeLike pipe;
  // Circle 0 lies in the plane x = 0 with radius 1; from (0, 3, 0) the
  // tangent points are (0, 1/3, +-sqrt(8)/3); the view along Y picks the
  // one nearer the pick.
  const std::vector<AcGePoint3d> points =
      snap(pipe, AcDb::kOsModeTan, {0, 0, 2}, {0, 3, 0}, {0, 1, 0});
  // The point is 3 from the centre of a circle of radius 1, so the tangent points stand at 1 / 3
  // along that line and sqrt(1 - 1/9), about 0.943, to either side. The pick at z = 2 chooses the
  // upper one.
  ASSERT_EQ(points.size(), 1u);
  EXPECT_NEAR(points[0].y, 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(points[0].z, std::sqrt(8.0) / 3.0, 1e-6);
  EXPECT_TRUE(snap(pipe, AcDb::kOsModeTan, {0, 0, 2}, {0, 0.5, 0}, {0, 1, 0}).empty())
      << "no tangent from inside the circle";
}

TEST(Snaps, TangentOnTheBranchCircleNearestThePick) {
  TeeLike tee;
  // Circle 2 lies in the plane y = 3 about (4, 3, 0); from (4, 3, 3) its
  // tangent points stand at z = 1/3.
  const std::vector<AcGePoint3d> points = snap(tee, AcDb::kOsModeTan, {4, 3.5, 0}, {4, 3, 3});
  // The pick has the same x as the circle's centre, so both tangent points are equally near to it.
  // The checks therefore cover y, z and the radius, and leave x open.
  ASSERT_EQ(points.size(), 1u);
  EXPECT_NEAR(points[0].y, 3.0, 1e-9);
  EXPECT_NEAR(points[0].z, 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(points[0].distanceTo({4, 3, 0}), 1.0, 1e-6);
}

TEST(Snaps, NearestPerBase) {
  TeeLike tee;
  tee.setTurnCenterLine(true);
  // With the centre line turned on, the pick is projected onto the nearer axis; turned off, as
  // further down, the answer is the nearest connection point.
  expectPoints(snap(tee, AcDb::kOsModeNear, {6, 0.5, 0}), {{6, 0, 0}});
  expectPoints(snap(tee, AcDb::kOsModeNear, {4.2, 2, 0}), {{4, 2, 0}});
  tee.setTurnCenterLine(false);
  expectPoints(snap(tee, AcDb::kOsModeNear, {9, 0.1, 0}), {{10, 0, 0}});
  // From (6, 0.2) the branch end is about 3.4 away, the main end 4.0 and the start 6.0, so the
  // branch wins. The turn point (4, 0, 0) would be nearer at 2.0, but it is not among the
  // candidates.
  expectPoints(snap(tee, AcDb::kOsModeNear, {6, 0.2, 0}), {{4, 3, 0}});

  CrossLike cross;
  expectPoints(snap(cross, AcDb::kOsModeNear, {4.1, -1.5, 0}), {{4, -2, 0}});

  AngleValveLike valve;
  expectPoints(snap(valve, AcDb::kOsModeNear, {2, 0.1, 0}), {{0, 0, 0}});

  PipeLike pipe;
  // A pipe projects the pick onto its axis even though its centre line was never turned on.
  expectPoints(snap(pipe, AcDb::kOsModeNear, {3, 4, 0}), {{3, 0, 0}});

  CapLike cap;
  // The view runs along the cap's axis. The point may land anywhere on the rim: the checks ask for
  // radius 1 and the plane x = 0, and read the last point returned.
  const std::vector<AcGePoint3d> rim = snap(cap, AcDb::kOsModeNear, {0, 0.5, 3}, {}, {1, 0, 0});
  ASSERT_FALSE(rim.empty()) << "the host's nearest point on the outer circle";
  EXPECT_NEAR(rim.back().distanceTo({0, 0, 0}), 1.0, 1e-9);
  EXPECT_NEAR(rim.back().x, 0.0, 1e-9);
}

TEST(Snaps, TwoDimensionalDrawModesAnswerThroughTheirDrawing) {
  PipeLike coupling;
  coupling.setDrawMode(2);
  for (AcDb::OsnapMode mode : {AcDb::kOsModeEnd, AcDb::kOsModeNear, AcDb::kOsModeQuad})
    expectPoints(snap(coupling, mode), {{0, 0, 0}, {10, 0, 0}});
  TeeLike tee;
  tee.setDrawMode(2);
  EXPECT_TRUE(snap(tee, AcDb::kOsModeEnd).empty());
  PipeLike single;
  single.setDrawMode(1);
  EXPECT_TRUE(snap(single, AcDb::kOsModeEnd).empty());

  PipeLike gasket;
  gasket.setProgramCode(25);
  gasket.setDrawMode(1);
  // Program code 25 answers in draw mode 1, where the plain pipe above gives nothing, and a
  // midpoint request yields both ends instead of (5, 0, 0).
  expectPoints(snap(gasket, AcDb::kOsModeMid), {{0, 0, 0}, {10, 0, 0}});
  gasket.setDrawMode(5);
  AcArray<double> thin;
  for (double v : {2.0, 1.0, 0.5, 0.0})
    thin.append(v);
  gasket.setGeoData(thin, 1);
  expectPoints(snap(gasket, AcDb::kOsModeMid), {{0, 0, 0}, {10, 0, 0}});
}

TEST(Snaps, NodeAndInsertionAddNothingOfTheirOwn) {
  CrossLike cross;
  // The helper insists on eOk, so a mode with nothing to offer must succeed with an empty list and
  // not report an error.
  EXPECT_TRUE(snap(cross, AcDb::kOsModeNode).empty());
  EXPECT_TRUE(snap(cross, AcDb::kOsModeIns).empty());
  EXPECT_TRUE(snap(cross, AcDb::kOsModeIntersec).empty());
}

// An orifice flange: thickness 1 and outer diameter 8 in the head, bolt
// circle, bolt holes and taps in the enhance data block.
PipeLike orificeFlange(int boltHoleMode, double boltHoleAngle, double boltHoles, double boltCircle,
                       double taps = 4.0) {
  PipeLike flange;
  // Code 17 and the enhancement flag are both needed for taps, so callers can switch them off by
  // changing either one afterwards.
  flange.setProgramCode(17);
  flange.setEnhancement(true);
  flange.setBHOFMode(boltHoleMode);
  flange.setBHOFAng(boltHoleAngle);
  AcArray<double> geo;
  for (double v : {2.0, 1.0, 2.0, 1.0, 8.0, -1000.0, 0.0, 0.0, 0.0, 0.0, 0.0, boltCircle, boltHoles,
                   0.5, 0.0, taps, -1000.0})
    geo.append(v);
  flange.setGeoData(geo, 1);
  return flange;
}

std::vector<double> tapAngles(PipeLike &flange, AcDb::OsnapMode mode) {
  const std::vector<AcGePoint3d> points = snap(flange, mode);
  std::vector<double> degrees;
  // The first two points are the connections, so the taps start at index 2. This holds for code
  // 17; code 16 puts another point there.
  for (std::size_t i = 2; i < points.size(); ++i) {
    EXPECT_NEAR(points[i].x, 0.5, 1e-9) << "taps at mid-thickness";
    EXPECT_NEAR(AcGeVector3d(0, points[i].y, points[i].z).length(), 4.0, 1e-9) << "on the rim";
    // Angle from the normal (Z) about the direction (X).
    double angle = std::atan2(-points[i].y, points[i].z) * 180.0 / kPi;
    // Brings atan2's range of -180 to 180 onto 0 to 360, so -90 becomes 270. The small tolerance
    // keeps a tap at 0 that rounding made slightly negative from turning into one near 360.
    degrees.push_back(angle < -1e-9 ? angle + 360.0 : angle);
  }
  return degrees;
}

void expectAngles(const std::vector<double> &actual, const std::vector<double> &expected) {
  // Fatal, because the loop indexes both vectors with one counter. It leaves this helper but not
  // the calling test.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-9) << "tap " << i;
}

TEST(Snaps, OrificeTapsMoveOffTheBoltHoles) {
  PipeLike oneHole = orificeFlange(1, 0, 4, 6);
  // Four holes are 90 degrees apart, and the taps are shifted by half of that, 45.
  expectAngles(tapAngles(oneHole, AcDb::kOsModeEnd), {45, 135, 225, 315});
  PipeLike twoHoles = orificeFlange(0, 0, 4, 6);
  expectAngles(tapAngles(twoHoles, AcDb::kOsModeCen), {0, 90, 180, 270});
  PipeLike userAngle = orificeFlange(2, 30, 4, 6);
  // The user angle of 30 is added to the half spacing of 45, which puts the first tap at 75.
  expectAngles(tapAngles(userAngle, AcDb::kOsModeEnd), {75, 165, 255, 345});
  PipeLike noHoles = orificeFlange(1, 0, 0, 6);
  expectAngles(tapAngles(noHoles, AcDb::kOsModeEnd), {0, 90, 180, 270});
  PipeLike noCircle = orificeFlange(1, 0, 4, 0.00005);
  // A bolt circle this small counts as none, so the taps stay at their unshifted angles, just as
  // with zero holes.
  expectAngles(tapAngles(noCircle, AcDb::kOsModeEnd), {0, 90, 180, 270});
}

TEST(Snaps, DamagedTapCountsGiveNoTaps) {
  PipeLike manyTaps = orificeFlange(1, 0, 4, 6, 1e9);
  // An absurd count of taps or of holes drops the taps altogether and leaves the two connection
  // points; the count is not cut down to some limit.
  EXPECT_EQ(snap(manyTaps, AcDb::kOsModeEnd).size(), 2u);
  PipeLike manyHoles = orificeFlange(1, 0, 1e9, 6);
  EXPECT_EQ(snap(manyHoles, AcDb::kOsModeEnd).size(), 2u);
}

TEST(Snaps, OnlyEnhancedOrificeFlangesHaveTaps) {
  PipeLike plain = orificeFlange(1, 0, 4, 6);
  plain.setEnhancement(false);
  EXPECT_EQ(snap(plain, AcDb::kOsModeEnd).size(), 2u);
  PipeLike code20 = orificeFlange(1, 0, 4, 6);
  code20.setProgramCode(20);
  EXPECT_EQ(snap(code20, AcDb::kOsModeEnd).size(), 2u);
  PipeLike stub = orificeFlange(1, 0, 4, 6);
  stub.setProgramCode(16);
  const std::vector<AcGePoint3d> ends = snap(stub, AcDb::kOsModeEnd);
  // Two connections, the lap-joint point and four taps. The extra point sits at index 2, before
  // the taps.
  ASSERT_EQ(ends.size(), 7u);
  EXPECT_TRUE(ends[2].isEqualTo({1, 0, 0})) << "the lap-joint point a flange thickness in";
  EXPECT_EQ(snap(stub, AcDb::kOsModeCen).size(), 6u) << "no lap-joint point among the centres";
}

} // namespace
