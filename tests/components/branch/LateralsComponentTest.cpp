/*
 * Checks a lateral fitting from its figures to its solid: program code, arm lengths, branch
 * direction, unit conversion, extended data points, and the bodies and centre lines built from
 * them. Each test sets fresh components up through setUpLateral and changes further settings
 * before it reads results back. In the usual sample the run lies along +X from the origin with T
 * at x = 6 and its far end at 16, and the branch leaves T at 45 degrees for a length of 10.
 * Volumes of the joined cylinders are held between bounds or compared with one another.
 */
#include "CrossLateralSamples.h"

#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/solid/AcDb3dSolid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace velmora::test;

class Laterals : public InlineComponentFixture {};

// The second value is what the end type takes off its arm, so kSocket and kThreaded shorten theirs
// by 1 and kPlain by nothing.
const End kPlain{1}, kNone{55}, kSocket{14, 1.0}, kThreaded{15, 1.0};

TEST_F(Laterals, ProgramCodeByTypeAndEndTypes) {
  struct Case {
    const char *name;
    int type;
    std::vector<End> ends;
    int code;
  };
  // The reducing type gives 171 for plain and socket weld ends alike, while type 61 turns to 151
  // when socket weld and threaded ends mix.
  const Case cases[] = {
      {"butt weld", 61, sameEnds(3, kPlain), 15},
      {"butt weld and none", 61, {kNone, kPlain, kNone}, 15},
      {"all socket weld", 61, sameEnds(3, kSocket), 35},
      {"all threaded", 61, sameEnds(3, kThreaded), 49},
      {"two socket weld and one threaded", 61, {kSocket, kSocket, kThreaded}, 151},
      {"reducing, butt weld", 62, sameEnds(3, kPlain), 171},
      {"reducing, socket weld", 62, sameEnds(3, kSocket), 171},
      {"no lateral type", 13, sameEnds(3, kPlain), -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LateralsComponent lateral;
    setUpLateral(lateral, c.type, c.ends);
    // Starts true so that the check below proves the call itself writes false.
    bool approximated = true;
    EXPECT_EQ(lateral.getProgramCodeByCompTypeAndEndType(approximated), c.code);
    EXPECT_FALSE(approximated);
  }
}

TEST_F(Laterals, ArmsRawOrCorrectedByTheirEndTypes) {
  struct Case {
    const char *name;
    int type;
    std::vector<End> ends;
    bool includeEndtype;
    double turn, turnToEnd, left;
  };
  End forcedSocket = kSocket;
  forcedSocket.forced = true;
  // Connection 0 governs turn, 1 turnToEnd and 2 left. Socket ends take 6, 10, 10 to 5, 9, 9. A
  // forced end is subtracted even with the setting off, so forcing connection 1 changes turnToEnd
  // to 9 and leaves the other two raw.
  const Case cases[] = {
      {"standard code, plain ends", 61, sameEnds(3, kPlain), false, 6, 10, 10},
      {"standard code corrected whatever the setting", 61, sameEnds(3, kSocket), false, 5, 9, 9},
      {"non-standard code, end types included", 61, {kSocket, kSocket, kThreaded}, true, 5, 9, 9},
      {"non-standard code stays raw", 61, {kSocket, kSocket, kThreaded}, false, 6, 10, 10},
      {"non-standard code, connection 1 forced", 61, {kSocket, forcedSocket, kThreaded}, false, 6,
       9, 10},
      {"reducing lateral stays raw", 62, sameEnds(3, kSocket), false, 6, 10, 10},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TestLateral lateral;
    setUpLateral(lateral, c.type, c.ends);
    lateral.setIncludeEndtype(c.includeEndtype);
    EXPECT_NEAR(lateral.getTurnLen(), c.turn, 1e-12);
    EXPECT_NEAR(lateral.getTurnToEndLen(), c.turnToEnd, 1e-12);
    EXPECT_NEAR(lateral.getLeftLen(), c.left, 1e-12);
    EXPECT_NEAR(lateral.getMainLen(), c.turn + c.turnToEnd, 1e-12);
    // The long end's dimension as stored, however the arms are taken.
    EXPECT_DOUBLE_EQ(lateral.getTotalLen(), 10.0);
    EXPECT_DOUBLE_EQ(lateral.getRightLen(), 0.0);
  }
}

TEST_F(Laterals, BranchAtFortyFiveDegreesTowardsTheSide) {
  for (int turnLeft : {-1, 1}) {
    SCOPED_TRACE(turnLeft);
    LateralsComponent lateral;
    setUpLateral(lateral, 61, sameEnds(3, kPlain));
    lateral.setTurnLeft(turnLeft);
    EXPECT_EQ(lateral.getNumberConnections(), 3);
    EXPECT_EQ(lateral.getWeightIndex(), 5);
    EXPECT_DOUBLE_EQ(lateral.getWeight(), 7.5);
    EXPECT_DOUBLE_EQ(lateral.getAngle(), kPi / 4);
    const AcGeVector3d side = lateral.getVside();
    // turnLeft -1 puts the side vector on +Y and 1 on -Y; the branch checks below are written
    // against side so that they hold for both.
    EXPECT_TRUE(side.isEqualTo(AcGeVector3d(0, -turnLeft, 0)));
    const double c = std::cos(kPi / 4);
    EXPECT_TRUE(lateral.getLeftVector().isEqualTo(AcGeVector3d(c, 0, 0) + side * c));
    EXPECT_TRUE(nearPoint(lateral.getConnectionPoint(2),
                          AcGePoint3d(6 + 10 * c, 0, 0) + side * (10 * c)));
    EXPECT_TRUE(nearPoint(lateral.getConnectionPoint(1), AcGePoint3d(16, 0, 0)));
  }
}

TEST_F(Laterals, InchDataConvertedForAMetricDrawing) {
  LateralsComponent lateral;
  setUpLateral(lateral, 61, sameEnds(3, kPlain));
  lateral.setSystemMeasure(2);
  // Converts the stored values in place: lengths by 25.4, so 6 becomes 152.4, and the weight by
  // its own factor, 7.5 to about 3.40.
  lateral.convertDataIfNeed();
  EXPECT_DOUBLE_EQ(lateral.getCSEND(), 6.0 * 25.4);
  EXPECT_DOUBLE_EQ(lateral.getCBRH(), 10.0 * 25.4);
  // Dimension 5 is the weight, in pounds before.
  EXPECT_DOUBLE_EQ(lateral.getWeight(), 7.5 * 0.45359290943563974);
  EXPECT_DOUBLE_EQ(lateral.getTotalLen(), 10.0 * 25.4);
}

TEST_F(Laterals, ExtendedDataPointsRoundTrip) {
  LateralsComponent lateral;
  setUpLateral(lateral, 61, sameEnds(3, kPlain));
  lateral.setStartPointToDraw(AcGePoint3d(1, 2, 3));
  lateral.setDirection(AcGeVector3d(0, 0, 1));
  lateral.setNormal(AcGeVector3d(1, 0, 0));
  AcGePoint3d p[6];
  lateral.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  // The order is T, far end, branch end, start, T again, and a last point left at the origin.
  EXPECT_TRUE(nearPoint(p[0], lateral.getTurnPoint()));
  EXPECT_TRUE(nearPoint(p[4], p[0]));
  EXPECT_TRUE(nearPoint(p[1], lateral.getConnectionPoint(1)));
  EXPECT_TRUE(nearPoint(p[2], lateral.getConnectionPoint(2)));
  EXPECT_TRUE(nearPoint(p[3], AcGePoint3d(1, 2, 3)));
  EXPECT_EQ(p[5], AcGePoint3d::kOrigin);

  LateralsComponent back;
  setUpLateral(back, 61, sameEnds(3, kPlain));
  // Set to the opposite hand first, so the -1 expected below must come from the points.
  back.setTurnLeft(1);
  back.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5]);
  EXPECT_TRUE(back.getDirection().isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_TRUE(back.getNormal().isEqualTo(AcGeVector3d(1, 0, 0)));
  EXPECT_EQ(back.getTurnLeft(), -1);
  EXPECT_TRUE(nearPoint(back.getStartPointToDraw(), AcGePoint3d(1, 2, 3)));
}

TEST_F(Laterals, NoMaterialBehindConnectionZero) {
  // So short an end that the branch's own end would stand out behind it.
  LateralShape shape;
  // T lies at x = 1, so the branch's square end would reach back to 1 - 2 cos 45, about -0.41, if
  // it were not trimmed at the run's start.
  shape.shortEnd = 1.0;
  LateralsComponent lateral;
  setUpLateral(lateral, 61, sameEnds(3, kPlain), shape);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(lateral.create3DSolid(&body, built));
  EXPECT_TRUE(built);
  const AcDbExtents box = extentsOf(body);
  EXPECT_NEAR(box.minPoint().x, 0.0, 1e-6);
  EXPECT_NEAR(box.maxPoint().x, 11.0, 1e-6);
  // The branch's far rim: 10 along the branch and its radius across it.
  EXPECT_NEAR(box.maxPoint().y, 12 * std::cos(kPi / 4), 1e-6);
  // The two cylinders overlap around T, so the body stays below their sum; more than half the
  // branch must stand clear of the run.
  const double run = cylinderVolume(4, 11), branch = cylinderVolume(4, 10);
  EXPECT_GT(volumeOf(body), run + 0.5 * branch);
  EXPECT_LT(volumeOf(body), run + branch);
}

TEST_F(Laterals, BoresOnlyWhereBothThicknessesAllow) {
  auto volumeWith = [](double mainWall, double reduceWall) {
    LateralsComponent lateral;
    setUpLateral(lateral, 61, sameEnds(3, kPlain));
    std::vector<double> values = valuesOf(lateral);
    // The block of wall thicknesses is appended between two equal markers, the run's value first
    // and the branch's second.
    for (double v : {-1000.0, mainWall, reduceWall, -1000.0})
      values.push_back(v);
    lateral.setGeoData(toArray(values), 1);
    lateral.setEnhancement(true);
    AcDb3dSolid body;
    bool built = false;
    EXPECT_TRUE(lateral.create3DSolid(&body, built));
    return volumeOf(body);
  };
  const double solid = volumeWith(0.0, 0.0);
  EXPECT_NEAR(volumeWith(0.5, 0.0), solid, 1e-6);
  EXPECT_NEAR(volumeWith(0.0, 0.5), solid, 1e-6);
  // The bores take at least the run's bore and at most both bores.
  const double hollow = volumeWith(0.5, 0.5);
  // A wall of 0.5 leaves a bore of 4 - 2 * 0.5 = 3, and the run is 16 long. The two bores overlap
  // near T, so the branch's full cylinder is an upper limit for what it adds.
  EXPECT_LT(hollow, solid - cylinderVolume(3, 16) + 1e-6);
  EXPECT_GT(hollow, solid - cylinderVolume(3, 16) - cylinderVolume(3, 10));
}

TEST_F(Laterals, InsulationEnclosesTheBody) {
  LateralsComponent lateral;
  setUpLateral(lateral, 61, sameEnds(3, kNone));
  AcDb3dSolid insulation, body;
  ASSERT_TRUE(lateral.drawInsulation3D(&insulation, 1.0, 7, 61));
  bool built = false;
  ASSERT_TRUE(lateral.create3DSolid(&body, built));
  // Read before the union, which changes the insulation solid itself.
  const double alone = volumeOf(insulation);
  EXPECT_GT(alone, volumeOf(body));
  // Nothing of the body stands out of it.
  ASSERT_EQ(insulation.booleanOper(AcDb::kBoolUnite, &body), Acad::eOk);
  // A union that adds no volume shows that the body lay wholly inside.
  EXPECT_NEAR(volumeOf(insulation), alone, 1e-3);
}

TEST_F(Laterals, ThreeDCentreLinesDrawPickAndExplode) {
  LateralsComponent lateral;
  setUpLateral(lateral, 61, sameEnds(3, kPlain));
  OutputRun run = expectCentreLines3D(lateral);
  ASSERT_EQ(run.collected.size(), 2u);
  auto *branch = static_cast<AcDbLine *>(run.collected[1].get());
  EXPECT_TRUE(nearPoint(branch->startPoint(), lateral.getConnectionPoint(2)));
  EXPECT_TRUE(nearPoint(branch->endPoint(), AcGePoint3d(6, 0, 0)));
}

TEST_F(Laterals, AnEndOfEndlessLengthBuildsAndDrawsNothing) {
  const End endless{2, std::numeric_limits<double>::infinity()};
  for (int connection = 0; connection < 3; ++connection) {
    SCOPED_TRACE(connection);
    // Rebuilt for each connection, so a single endless end has to stop the build by itself.
    std::vector<End> ends = sameEnds(3, kPlain);
    ends[static_cast<size_t>(connection)] = endless;
    LateralsComponent lateral;
    setUpLateral(lateral, 61, ends);
    expectBuildsAndDrawsNothing(lateral);
  }
}

TEST_F(Laterals, BadShapesBuildAndDrawNothing) {
  // A plain test for zero or less lets NaN pass, since comparisons with it are false, so it has a
  // row of its own.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char *name;
    LateralShape shape;
    AcGeVector3d normal;
  };
  const Case cases[] = {
      {"no run diameter", {0.0, 4.0, 6, 10, 10}, AcGeVector3d::kZAxis},
      {"no branch diameter", {4.0, 0.0, 6, 10, 10}, AcGeVector3d::kZAxis},
      {"a branch of no length", {4.0, 4.0, 6, 10, 0}, AcGeVector3d::kZAxis},
      {"a short end of no length", {4.0, 4.0, 0, 10, 10}, AcGeVector3d::kZAxis},
      {"a length that is no number", {4.0, 4.0, 6, nan, 10}, AcGeVector3d::kZAxis},
      {"the branch along the run", {4.0, 4.0, 6, 10, 10}, AcGeVector3d::kXAxis},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LateralsComponent lateral;
    setUpLateral(lateral, 61, sameEnds(3, kPlain), c.shape);
    // With the normal along the run's own X the side vector has no direction, and so the branch
    // has none either; the other rows keep +Z.
    lateral.setNormal(c.normal);
    expectBuildsAndDrawsNothing(lateral);
  }
}

} // namespace
