// The union's codes, lengths, extended-data placement, nut body and
// insulation.
#include "ReducerAndUnionTestData.h"
#include "toolkit/ToolkitSolidTestSupport.h"

#include <string>

using namespace inlinetest;
using toolkittest::boxIs;
using toolkittest::kPi;
using toolkittest::relativelyNear;
using toolkittest::volumeOf;

namespace {

// Pipe 4.5 across, union 3 long, nut 6 across, weight 2.
const std::vector<double> kHead = {4.5, 4.5, 3.0, 6.0, 2.0};

// Takes the diameter, not the radius: cylinder(6, 3) is 27 pi, about 84.8.
double cylinder(double d, double h) { return kPi * d * d / 4.0 * h; }

TEST(UnionCodes, SocketsAndThreadsChooseTheCode) {
  struct Row {
    int type;
    int e0, e1;
    int code;
    bool approximated;
  };
  // Within type 60, a 15 at either end gives 55, while 14 with 18 gives 41. Ends such as 1, 2 or
  // 55 fall back to 41 and are flagged as approximated, and one of them is enough, as 2 with 14
  // shows. Other component types give -1 without the flag. The 55 in the end columns is an end
  // type, not the code 55.
  const Row rows[] = {
      {60, 14, 18, 41, false}, {60, 19, 15, 55, false}, {60, 15, 14, 55, false},
      {60, 18, 15, 55, false}, {60, 1, 1, 41, true},    {60, 2, 14, 41, true},
      {60, 55, 55, 41, true},  {61, 14, 14, -1, false}, {15, 15, 15, -1, false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE("type " + std::to_string(row.type) + ", ends " + std::to_string(row.e0) + " and " +
                 std::to_string(row.e1));
    Union unit(row.type, geoData(kHead, {row.e0, 0.5}, {row.e1, 0.5}));
    // Starts as the opposite of the expected answer, so the check fails if the call leaves the
    // flag unwritten.
    bool approximated = !row.approximated;
    EXPECT_EQ(unit.getProgramCodeByCompTypeAndEndType(approximated), row.code);
    EXPECT_EQ(approximated, row.approximated);
  }
}

TEST(UnionLengths, EndTypesOutsideTheUnionShortenIt) {
  Union threaded(60, geoData(kHead, {15, 0.5}, {15, 0.5}));
  // 3 less two threads of 0.5 is 2, and the turn point lies halfway, at 1. The stored length read
  // further down stays 3, as the shortening is worked out and not written back.
  EXPECT_DOUBLE_EQ(threaded.getMainLen(), 2.0);
  EXPECT_DOUBLE_EQ(threaded.getTurnLen(), 1.0);
  EXPECT_DOUBLE_EQ(threaded.getTotalLen(), 2.0);
  EXPECT_EQ(threaded.getLeftLen(), 0.0);
  EXPECT_EQ(threaded.getRightLen(), 0.0);
  // Weld ends count both ways and leave the whole length.
  Union welded(60, geoData(kHead, {1, 0.5}, {1, 0.25}));
  EXPECT_DOUBLE_EQ(welded.getMainLen(), 3.0);
  EXPECT_TRUE(welded.getEndPoint().isEqualTo(AcGePoint3d(3, 0, 0)));
  EXPECT_TRUE(welded.getTurnPoint().isEqualTo(AcGePoint3d(1.5, 0, 0)));

  EXPECT_EQ(threaded.getWeightIndex(), 4);
  EXPECT_DOUBLE_EQ(threaded.getWeight(), 2.0);
  EXPECT_DOUBLE_EQ(threaded.getNutOd(), 6.0);
  EXPECT_DOUBLE_EQ(threaded.getLength(), 3.0);
  // Two different values, so that setters writing to the same slot would show.
  threaded.setMainSizeOD(5.0);
  threaded.setReduceSizeOD(4.0);
  EXPECT_DOUBLE_EQ(threaded.getMainSizeOD(), 5.0);
  EXPECT_DOUBLE_EQ(threaded.getReduceSizeOD(), 4.0);
  // A short array reads 0 for what it lacks.
  Union bare(60, toArray({4.5}));
  EXPECT_EQ(bare.getNutOd(), 0.0);
  EXPECT_EQ(bare.getMainLen(), 0.0);
}

TEST(UnionXdata, TheAxisComesBackFromTheConnectionPoints) {
  // X is left out because it is the default direction: a restore that did nothing would pass with
  // it.
  const AcGeVector3d directions[] = {AcGeVector3d::kYAxis, AcGeVector3d::kZAxis,
                                     AcGeVector3d(1, -2, 2).normal()};
  for (const AcGeVector3d &direction : directions) {
    // Sockets whose pipes stop 0.25 short of their bottoms.
    const AcArray<double> values = geoData(kHead, {14, 0.75, 0, 0.5}, {14, 0.75, 0, 0.5});
    Union written(60, values, AcGePoint3d(2, 3, 4), direction, direction.perpVector().normal());
    AcGePoint3d p[6];
    written.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
    EXPECT_TRUE(p[0].isEqualTo(written.getConnectionPoint(0)));
    EXPECT_TRUE(p[1].isEqualTo(written.getConnectionPoint(1)));
    EXPECT_TRUE(p[4].isEqualTo(written.getTurnPoint()));
    for (int i : {2, 3, 5})
      EXPECT_TRUE(p[i].isEqualTo(AcGePoint3d::kOrigin));
    // Each socket is 0.75 deep and holds 0.5 of pipe, so each end adds a gap of 0.25, or 0.5 in
    // all. The restore has to allow for this gap to find the start again, which is why it is given
    // the same values.
    EXPECT_NEAR(p[0].distanceTo(p[1]), written.getMainLen() + 0.5, 1e-12);

    Union restored(60, values);
    restored.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5]);
    EXPECT_TRUE(restored.getDirection().isEqualTo(direction));
    EXPECT_TRUE(restored.getStartPointToDraw().isEqualTo(AcGePoint3d(2, 3, 4)));
    EXPECT_EQ(restored.getTurnLeft(), -1);
    // Points on one line do not fix a turn about it, so the normal need not be the one written,
    // just square to the axis.
    EXPECT_NEAR(restored.getNormal().dotProduct(direction), 0.0, 1e-12);
  }
  Union kept(60, geoData(kHead), AcGePoint3d(1, 1, 1));
  // Coincident points give no axis, so both the start and the direction must stay as they were.
  kept.setLocationFromXdataPoints(AcGePoint3d(5, 5, 5), AcGePoint3d(5, 5, 5), {}, {}, {}, {});
  EXPECT_TRUE(kept.getStartPointToDraw().isEqualTo(AcGePoint3d(1, 1, 1)));
  EXPECT_TRUE(kept.getDirection().isEqualTo(AcGeVector3d::kXAxis));
}

TEST(UnionUnits, TheNutScalesAsALengthAndTheWeightAsAWeight) {
  Union unit(60, geoData(kHead, {15, 0.5}, {15, 0.5}));
  unit.setSystemMeasure(2);
  unit.convertDataIfNeed();
  EXPECT_DOUBLE_EQ(unit.getNutOd(), 6.0 * 25.4);
  EXPECT_DOUBLE_EQ(unit.getLength(), 3.0 * 25.4);
  EXPECT_DOUBLE_EQ(unit.getWeight(), 2.0 * 0.45359290943563974);
  EXPECT_EQ(unit.getEndTypeAt(0), 15);
  // Holds if the thread lengths scale along with the union: 76.2 - 12.7 - 12.7 = 50.8. Left at 0.5
  // they would give 75.2. The end type 15 above is a code and must not scale.
  EXPECT_DOUBLE_EQ(unit.getMainLen(), 2.0 * 25.4);
}

using UnionSolid = toolkittest::ToolkitSolidTest;

TEST_F(UnionSolid, TheNutIsACylinderBoredInEnhancedMode) {
  struct Row {
    const char *what;
    std::vector<double> head;
    bool enhanced;
    double volume;
  };
  // The bore needs enhanced mode, a pipe size above 0 and a nut larger than the pipe. Failing one
  // of these the nut stays a full cylinder. The bored row gives 27 pi - 15.1875 pi, about 37.1.
  const Row rows[] = {
      {"nut", kHead, false, cylinder(6, 3)},
      {"bored nut", kHead, true, cylinder(6, 3) - cylinder(4.5, 3)},
      {"nut no larger than the pipe", {4.5, 4.5, 3.0, 4.5, 2.0}, true, cylinder(4.5, 3)},
      {"no pipe size to bore", {0, 0, 3.0, 6.0, 2.0}, true, cylinder(6, 3)},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    Union unit(60, geoData(row.head));
    unit.setEnhancement(row.enhanced);
    AcDb3dSolid nut;
    bool built = false;
    ASSERT_TRUE(unit.create3DSolid(&nut, built));
    EXPECT_TRUE(built);
    EXPECT_TRUE(relativelyNear(volumeOf(nut), row.volume));
    const double r = row.head[3] / 2;
    EXPECT_TRUE(boxIs(nut, {0, -r, -r}, {3, r, r}));
  }
  // Between threaded ends the nut spans the main length.
  Union threaded(60, geoData(kHead, {15, 0.5}, {15, 0.5}));
  AcDb3dSolid nut;
  bool built = false;
  ASSERT_TRUE(threaded.create3DSolid(&nut, built));
  EXPECT_TRUE(relativelyNear(volumeOf(nut), cylinder(6, 2)));
}

// Two outcomes are kept apart: true with built false means there is nothing to build, as when
// threads of 2 + 2 use up a length of 3; false means the nut itself is unusable.
TEST_F(UnionSolid, EndsThatMeetLeaveNoNutAndABadNutFails) {
  struct Row {
    const char *what;
    AcArray<double> values;
    bool answer;
  };
  const Row rows[] = {
      {"no length", geoData({4.5, 4.5, 0.0, 6.0}), true},
      {"threads longer than the union", geoData(kHead, {15, 2.0}, {15, 2.0}), true},
      {"no nut", geoData({4.5, 4.5, 3.0, 0.0}), false},
      {"a short array", toArray({4.5, 4.5, 3.0}), false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    Union unit(60, row.values);
    AcDb3dSolid body;
    // The body begins as a box of volume 6, so the last check shows that neither outcome touches
    // what the caller passed in.
    ASSERT_EQ(body.createBox(1, 2, 3), Acad::eOk);
    bool built = true;
    EXPECT_EQ(unit.create3DSolid(&body, built), row.answer);
    if (row.answer) {
      EXPECT_FALSE(built);
    }
    EXPECT_TRUE(relativelyNear(volumeOf(body), 6.0));
  }
  Union unit(60, geoData(kHead));
  bool built = false;
  EXPECT_FALSE(unit.create3DSolid(nullptr, built));
}

TEST_F(UnionSolid, InsulationSleevesThePipeOverTheUnion) {
  Union unit(60, toArray(kHead));
  AcDb3dSolid insulation;
  ASSERT_TRUE(unit.drawInsulation3D(&insulation, 1.0, 15, 60));
  // The diameter comes from the pipe and not the nut: 4.5 + 2 * 1.0 = 6.5. The volume is that of a
  // full cylinder, so the sleeve is not hollowed out.
  EXPECT_TRUE(relativelyNear(volumeOf(insulation), cylinder(6.5, 3)));
  EXPECT_TRUE(boxIs(insulation, {0, -3.25, -3.25}, {3, 3.25, 3.25}));
}

} // namespace
