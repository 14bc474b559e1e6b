/*
 * Checks a cross's program code, arm lengths, placement, unit conversion and solids against
 * numbers worked out by hand. Every test fills a fresh cross through setUpCross, applies the
 * settings it is about and only then asks for results. Expected volumes are those of two crossing
 * cylinders less the part they share, since a plain sum would count that part twice. The last
 * tests feed lengths, sizes and normals that no cross can be made of and expect neither a body nor
 * a figure.
 */
#include "CrossLateralSamples.h"

#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/gi/RecordingDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace velmora::test;

class Crosses : public InlineComponentFixture {};

// The second value is the end's overall length. It is what the arm corrections below take off: 1
// for socket and threaded ends, while the flanged 1.5 cancels out.
const End kPlain{1}, kNone{55}, kSocket{14, 1.0}, kThreaded{15, 1.0}, kFlanged{2, 1.5};

TEST_F(Crosses, ProgramCodeByTypeAndEndTypes) {
  struct Case {
    const char *name;
    int type;
    std::vector<End> ends;
    int code;
  };
  // Type 13 keeps its own code with plain or absent ends, has one code for all socket and another
  // for all threaded, and falls to 149 for any other mix tried here. Type 14 has no such uniform
  // codes: even four socket ends give 150.
  const Case cases[] = {
      {"equal, butt weld", 13, sameEnds(4, kPlain), 13},
      {"equal, butt weld and none", 13, {kNone, kPlain, kNone, kPlain}, 13},
      {"equal, no end-type data", 13, {}, 13},
      {"equal, all socket weld", 13, sameEnds(4, kSocket), 36},
      {"equal, all threaded", 13, sameEnds(4, kThreaded), 50},
      {"equal, three socket weld and one threaded", 13, {kSocket, kSocket, kSocket, kThreaded}, 149},
      {"equal, one flanged end", 13, {kPlain, kFlanged, kPlain, kPlain}, 149},
      {"reducing, butt weld", 14, sameEnds(4, kPlain), 14},
      {"reducing, all socket weld", 14, sameEnds(4, kSocket), 150},
      {"reducing, mixed", 14, {kPlain, kThreaded, kPlain, kPlain}, 150},
      {"no cross type", 61, sameEnds(4, kPlain), -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CrosseComponent cross;
    setUpCross(cross, c.type, c.ends);
    // Starts as true so that the check below shows the call clearing it, not merely leaving it
    // alone.
    bool approximated = true;
    EXPECT_EQ(cross.getProgramCodeByCompTypeAndEndType(approximated), c.code);
    EXPECT_FALSE(approximated);
  }
}

TEST_F(Crosses, ArmsRawOrCorrectedByTheirEndTypes) {
  struct Case {
    const char *name;
    int type;
    std::vector<End> ends;
    bool includeEndtype;
    double arms[4]; // turn, turn to end, left, right
  };
  // Four different arms, so that a length read from the wrong connection shows up.
  const CrossShape shape{4.0, 4.0, {5.0, 6.0, 7.0, 8.0}};
  // With forced set, appendEnd writes an additional block for this connection. The row that uses
  // it expects only the first arm to shrink, from 5 to 4, while the other three stay raw.
  End forcedSocket = kSocket;
  forcedSocket.forced = true;
  const Case cases[] = {
      {"standard code, plain ends", 13, sameEnds(4, kPlain), false, {5, 6, 7, 8}},
      {"standard code, socket ends corrected", 13, sameEnds(4, kSocket), false, {4, 5, 6, 7}},
      {"non-standard code stays raw", 13, {kSocket, kSocket, kSocket, kThreaded}, false,
       {5, 6, 7, 8}},
      {"non-standard code with end types included", 13, {kSocket, kSocket, kSocket, kThreaded},
       true, {4, 5, 6, 7}},
      {"non-standard code, connection 0 forced", 13, {forcedSocket, kSocket, kSocket, kThreaded},
       false, {4, 6, 7, 8}},
      {"counted flanged lengths cancel", 14, sameEnds(4, kFlanged), true, {5, 6, 7, 8}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // TestCross is needed for its setter; includeEndtype is otherwise set by the entity.
    TestCross cross;
    setUpCross(cross, c.type, c.ends, shape);
    cross.setIncludeEndtype(c.includeEndtype);
    EXPECT_NEAR(cross.getTurnLen(), c.arms[0], 1e-12);
    EXPECT_NEAR(cross.getTurnToEndLen(), c.arms[1], 1e-12);
    EXPECT_NEAR(cross.getLeftLen(), c.arms[2], 1e-12);
    EXPECT_NEAR(cross.getRightLen(), c.arms[3], 1e-12);
    // The run is the two arms along X: 5 + 6 = 11 when raw, 4 + 5 = 9 when both ends are
    // corrected.
    EXPECT_NEAR(cross.getMainLen(), c.arms[0] + c.arms[1], 1e-12);
    // The total length is the first arm, not the run.
    EXPECT_NEAR(cross.getTotalLen(), c.arms[0], 1e-12);
  }
}

TEST_F(Crosses, ConnectionsSizesAndWeight) {
  CrosseComponent cross;
  setUpCross(cross, 14, sameEnds(4, kPlain), {4.0, 2.0, {5.0, 6.0, 7.0, 8.0}});
  EXPECT_EQ(cross.getNumberConnections(), 4);
  // The weight follows the two diameters and the four arms in the data, hence index 6.
  EXPECT_EQ(cross.getWeightIndex(), 6);
  EXPECT_DOUBLE_EQ(cross.getWeight(), 12.5);
  EXPECT_DOUBLE_EQ(cross.getMainSizeOD(), 4.0);
  EXPECT_DOUBLE_EQ(cross.getReduceSizeOD(), 2.0);
  EXPECT_TRUE(cross.isReducingConnection(2));
  EXPECT_TRUE(cross.isReducingConnection(3));
  EXPECT_FALSE(cross.isReducingConnection(1));
  EXPECT_TRUE(nearPoint(cross.getTurnPoint(), AcGePoint3d(5, 0, 0)));
  // The arms add up along the run, 5 + 6 = 11, while connections 2 and 3 leave from T at x = 5, by
  // 7 towards +Y and by 8 towards -Y.
  EXPECT_TRUE(nearPoint(cross.getConnectionPoint(1), AcGePoint3d(11, 0, 0)));
  EXPECT_TRUE(nearPoint(cross.getConnectionPoint(2), AcGePoint3d(5, 7, 0)));
  EXPECT_TRUE(nearPoint(cross.getConnectionPoint(3), AcGePoint3d(5, -8, 0)));
  cross.setCEND3(3.0);
  EXPECT_DOUBLE_EQ(cross.getCEND3(), 3.0);
}

TEST_F(Crosses, InchDataConvertedForAMetricDrawing) {
  CrosseComponent cross;
  setUpCross(cross, 13, sameEnds(4, kPlain), {4.0, 2.0, {5.0, 6.0, 7.0, 8.0}});
  // The measure has to be set before the conversion is asked for. Lengths then grow by 25.4, so
  // the run's 4 becomes 101.6, and the weight of 12.5 becomes about 5.67.
  cross.setSystemMeasure(2);
  cross.convertDataIfNeed();
  EXPECT_DOUBLE_EQ(cross.getMainSizeOD(), 4.0 * 25.4);
  EXPECT_DOUBLE_EQ(cross.getReduceSizeOD(), 2.0 * 25.4);
  EXPECT_DOUBLE_EQ(cross.getCEND1(), 5.0 * 25.4);
  EXPECT_DOUBLE_EQ(cross.getCEND4(), 8.0 * 25.4);
  // Dimension 6 is the weight, in pounds before.
  EXPECT_DOUBLE_EQ(cross.getWeight(), 12.5 * 0.45359290943563974);
}

TEST_F(Crosses, ExtendedDataPointsRoundTripKeepingTheSide) {
  for (int turnLeft : {-1, 1}) {
    SCOPED_TRACE(turnLeft);
    CrosseComponent cross;
    setUpCross(cross, 13, sameEnds(4, kPlain), {4.0, 4.0, {5.0, 6.0, 7.0, 8.0}});
    cross.setStartPointToDraw(AcGePoint3d(1, 2, 3));
    cross.setDirection(AcGeVector3d(0, 1, 0));
    cross.setNormal(AcGeVector3d(1, 0, 0));
    cross.setTurnLeft(turnLeft);
    // The side vector depends on turnLeft as well as on the normal: here it is +Z for -1 and -Z
    // for +1. It is kept to compare with the cross that is read back.
    const AcGeVector3d side = cross.getVside();
    AcGePoint3d p[6];
    cross.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
    // The turn point, (1, 7, 3) here, fills both slots 0 and 4. The run's ends are in 1 and 3, the
    // branch's in 2 and 5; the far run end is at y = 2 + 5 + 6 = 13.
    EXPECT_TRUE(nearPoint(p[0], cross.getTurnPoint()));
    EXPECT_TRUE(nearPoint(p[4], p[0]));
    EXPECT_TRUE(nearPoint(p[1], AcGePoint3d(1, 2, 3)));
    EXPECT_TRUE(nearPoint(p[3], AcGePoint3d(1, 13, 3)));
    EXPECT_TRUE(nearPoint(p[2], cross.getConnectionPoint(2)));
    EXPECT_TRUE(nearPoint(p[5], cross.getConnectionPoint(3)));

    CrosseComponent back;
    setUpCross(back, 13, sameEnds(4, kPlain), {4.0, 4.0, {5.0, 6.0, 7.0, 8.0}});
    // Only the placement is recovered from the points; the dimensions were given to this cross
    // beforehand. turnLeft comes back as -1 in both passes, so a side stored with +1 has to be
    // carried by the normal.
    back.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5]);
    EXPECT_TRUE(back.getDirection().isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_TRUE(back.getVside().isEqualTo(side));
    EXPECT_EQ(back.getTurnLeft(), -1);
    // A cross stored with turnLeft +1 comes back with the opposite normal.
    EXPECT_TRUE(back.getNormal().isEqualTo(AcGeVector3d(turnLeft == -1 ? 1 : -1, 0, 0)));
    EXPECT_TRUE(nearPoint(back.getStartPointToDraw(), AcGePoint3d(1, 2, 3)));
  }
}

TEST_F(Crosses, AnEqualCrossIsTwoCylindersLessTheirCommonPart) {
  CrosseComponent cross;
  setUpCross(cross, 13, sameEnds(4, kPlain));
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(cross.create3DSolid(&body, built));
  EXPECT_TRUE(built);
  // Two cylinders of radius 2 and length 10 crossing square: the common
  // part is the bicylinder of 16 r^3 / 3.
  EXPECT_NEAR(volumeOf(body), 2 * cylinderVolume(4, 10) - 16.0 * 8.0 / 3.0, 1e-3);
  // The run gives 0 to 10 in X, the branch -5 to 5 in Y, and the common radius 2 gives the height.
  const AcDbExtents box = extentsOf(body);
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(0, -5, -2), 1e-6));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(10, 5, 2), 1e-6));
}

TEST_F(Crosses, BoresOnlyWhereBothThicknessesAllow) {
  struct Case {
    const char *name;
    double mainWall, reduceWall;
    bool enhanced;
    double volume;
  };
  const double outer = 2 * cylinderVolume(4, 10) - 16.0 * 8.0 / 3.0;
  // A wall of 0.5 on both sides leaves a bore of 4 - 2 * 0.5 = 3 across. The bores cross like the
  // outer cylinders, so their common part, with radius 1.5, is taken off once too.
  const double bore = 2 * cylinderVolume(3, 10) - 16.0 * 1.5 * 1.5 * 1.5 / 3.0;
  const Case cases[] = {
      {"both walls", 0.5, 0.5, true, outer - bore},
      {"no reduce wall", 0.5, 0.0, true, outer},
      {"no main wall", 0.0, 0.5, true, outer},
      {"not enhanced", 0.5, 0.5, false, outer},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CrosseComponent cross;
    setUpCross(cross, 13, sameEnds(4, kPlain));
    // The wall thicknesses travel in a block of their own between two -1000 markers. It is
    // appended to the values already set, and the whole array is handed over again.
    std::vector<double> values = valuesOf(cross);
    for (double v : {-1000.0, c.mainWall, c.reduceWall, -1000.0})
      values.push_back(v);
    cross.setGeoData(toArray(values), 1);
    cross.setEnhancement(c.enhanced);
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(cross.create3DSolid(&body, built));
    EXPECT_NEAR(volumeOf(body), c.volume, 1e-3);
  }
}

TEST_F(Crosses, InsulationIsTheArmsGrownByTheThickness) {
  CrosseComponent cross;
  setUpCross(cross, 13, sameEnds(4, kNone));
  AcDb3dSolid insulation;
  // A thickness of 1 makes the diameter 4 + 2 * 1 = 6, but the length stays 10: nothing is added
  // past the ends.
  ASSERT_TRUE(cross.drawInsulation3D(&insulation, 1.0, 3, 13));
  // The run and the branch grown to 6 across, crossing square.
  EXPECT_NEAR(volumeOf(insulation), 2 * cylinderVolume(6, 10) - 16.0 * 27.0 / 3.0, 1e-3);
}

TEST_F(Crosses, ThreeDCentreLinesDrawPickAndExplode) {
  CrosseComponent cross;
  setUpCross(cross, 13, sameEnds(4, kPlain));
  OutputRun run = expectCentreLines3D(cross);
  // Exploded, the branch runs from connection 3 to connection 2.
  ASSERT_EQ(run.collected.size(), 2u);
  auto *branch = static_cast<AcDbLine *>(run.collected[1].get());
  EXPECT_TRUE(nearPoint(branch->startPoint(), AcGePoint3d(5, -5, 0)));
  EXPECT_TRUE(nearPoint(branch->endPoint(), AcGePoint3d(5, 5, 0)));
}

// Sizes or placements no cross can be made of.
struct BadCross {
  const char *name;
  CrossShape shape;
  AcGeVector3d normal;
};

// NaN makes every ordered comparison false and infinity counts as greater than zero, so a plain
// test for sizes of zero or less would let both through. A normal along X is parallel to the run
// and leaves no direction square to both for the branch.
std::vector<BadCross> badCrosses() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  return {
      {"no run diameter", {0.0, 4.0, {5, 5, 5, 5}}, AcGeVector3d::kZAxis},
      {"no branch diameter", {4.0, 0.0, {5, 5, 5, 5}}, AcGeVector3d::kZAxis},
      {"an arm of no length", {4.0, 4.0, {5, 5, 0, 5}}, AcGeVector3d::kZAxis},
      {"a diameter that is no number", {nan, 4.0, {5, 5, 5, 5}}, AcGeVector3d::kZAxis},
      {"an endless arm", {4.0, 4.0, {5, inf, 5, 5}}, AcGeVector3d::kZAxis},
      {"the branch along the run", {4.0, 4.0, {5, 5, 5, 5}}, AcGeVector3d::kXAxis},
      {"a normal that is no number", {4.0, 4.0, {5, 5, 5, 5}}, AcGeVector3d(nan, 0, 1)},
  };
}

TEST_F(Crosses, AnEndOfEndlessLengthBuildsAndDrawsNothing) {
  // The arms stay at a finite 5; the infinity comes in only through the end's overall length. Each
  // connection takes a turn because each one's end belongs to a different arm.
  const End endless{2, std::numeric_limits<double>::infinity()};
  for (int connection = 0; connection < 4; ++connection) {
    SCOPED_TRACE(connection);
    std::vector<End> ends = sameEnds(4, kPlain);
    ends[static_cast<size_t>(connection)] = endless;
    CrosseComponent cross;
    setUpCross(cross, 13, ends);
    expectBuildsAndDrawsNothing(cross);
  }
}

TEST_F(Crosses, BadShapesBuildAndDrawNothing) {
  for (const BadCross &c : badCrosses()) {
    SCOPED_TRACE(c.name);
    CrosseComponent cross;
    setUpCross(cross, 13, sameEnds(4, kPlain), c.shape);
    // Set after setUpCross, which places the cross with the normal Z.
    cross.setNormal(c.normal);
    expectBuildsAndDrawsNothing(cross);
  }
}

} // namespace
