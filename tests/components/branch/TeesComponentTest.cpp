/*
 * Checks the tee's figures rather than its drawings: program codes, arm lengths, connection
 * points, placement from extended data points, and the filed record. In setUp the sizes, end types
 * and component type are handed over together and the program code follows from them; tests that
 * ask for points set direction, normal and turn afterwards. Tests about one particular code set it
 * directly with setProgramCode.
 */
#include "TeeWyeSamples.h"

#include "platform/db/MemoryFiler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velmora::test;
using Tee = WithEndTypeSetting<TeesComponent>;

class Tees : public InlineComponentFixture {};

// A tee with run diameter 4, branch 3, CMAIN 5, CEND 6, CBRH 7 and weight 9,
// one end-type block per connection (OAL taken as the depth).
void setUp(TeesComponent &tee, int type, const int (&ends)[3], double depth = 0.0) {
  std::vector<double> values = {4.0, 3.0, 5.0, 6.0, 7.0, 9.0};
  for (int k = 0; k < 3; ++k)
    appendEndType(values, k, ends[k], depth);
  handOver(tee, values, type, 14);
}

TEST_F(Tees, ProgramCodeByTypeAndEndTypes) {
  struct Case {
    int type;
    int ends[3];
    int code;
  };
  // Types 9 and 10 run in parallel: three like ends give a code of their own, a mix gives 147 or
  // 148. Flanges break the pattern, as type 9 has 128 for them while type 10 flanged throughout
  // falls to 148.
  const Case cases[] = {
      {9, {kButtweld, kNone, -1}, 8},
      {9, {kFlanged, kFlanged, kFlanged}, 128},
      {9, {kSocketWeld, kSocketWeld, kSocketWeld}, 33},
      {9, {kThreaded, kThreaded, kThreaded}, 47},
      {9, {kSocketWeld, kSocketWeld, kThreaded}, 147},
      {9, {kFlanged, kFlanged, kButtweld}, 147},
      {10, {kNone, kButtweld, kButtweld}, 9},
      {10, {kSocketWeld, kSocketWeld, kSocketWeld}, 34},
      {10, {kThreaded, kThreaded, kThreaded}, 48},
      {10, {kFlanged, kFlanged, kFlanged}, 148},
      {13, {kButtweld, kButtweld, kButtweld}, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << ": " << c.ends[0] << "/" << c.ends[1] << "/"
                                    << c.ends[2]);
    TeesComponent tee;
    setUp(tee, c.type, c.ends);
    // Starts true so that the check after the call proves the call itself clears it, even in the
    // row that gives -1.
    bool nonStandard = true;
    EXPECT_EQ(tee.getProgramCodeByCompTypeAndEndType(nonStandard), c.code);
    EXPECT_FALSE(nonStandard);
  }
}

TEST_F(Tees, OnlyTheReducingCodesReduceTheBranch) {
  for (int code : {8, 9, 33, 34, 47, 48, 128, 147, 148}) {
    TeesComponent tee;
    tee.setProgramCode(code);
    // These four are the codes type 10 yields in the table above. Connection 2 is the branch;
    // connection 1, on the run, must stay unreduced under them too.
    const bool reducing = code == 9 || code == 34 || code == 48 || code == 148;
    EXPECT_EQ(tee.isReducingConnection(2), reducing) << code;
    EXPECT_FALSE(tee.isReducingConnection(1)) << code;
  }
}

TEST_F(Tees, LengthsFollowTheArmRulePerConnection) {
  // Code 128 (flanged) holds its lengths as stored unless a connection is
  // forced: only connection 0 is here.
  Tee tee;
  std::vector<double> values = {4.0, 3.0, 5.0, 6.0, 7.0, 9.0};
  appendEndType(values, 0, kSocketWeld, 1.0);
  appendForcedWithin(values, 0);
  appendEndType(values, 1, kSocketWeld, 1.0);
  appendEndType(values, 2, kSocketWeld, 1.0);
  tee.setGeoData(toArray(values), 1);
  tee.setProgramCode(128);
  tee.setIncludeEndtype(false);
  // The forced block takes the depth of 1 off connection 0 alone, 5 - 1 = 4, so the main length is
  // 4 + 6 = 10.
  EXPECT_DOUBLE_EQ(tee.getTurnLen(), 4.0);
  EXPECT_DOUBLE_EQ(tee.getTurnToEndLen(), 6.0);
  EXPECT_DOUBLE_EQ(tee.getLeftLen(), 7.0);
  EXPECT_DOUBLE_EQ(tee.getMainLen(), 10.0);
  EXPECT_DOUBLE_EQ(tee.getTotalLen(), 4.0);
  EXPECT_DOUBLE_EQ(tee.getRightLen(), 0.0);
  // A standard code always corrects.
  tee.setProgramCode(33);
  // Connections 1 and 2 have no forced block, yet now lose their depth as well: 6 - 1 = 5 and 7 -
  // 1 = 6.
  EXPECT_DOUBLE_EQ(tee.getTurnToEndLen(), 5.0);
  EXPECT_DOUBLE_EQ(tee.getLeftLen(), 6.0);
}

TEST_F(Tees, ConnectionGeometry) {
  TeesComponent tee;
  setUp(tee, 10, {kButtweld, kButtweld, kButtweld});
  tee.setStartPointToDraw(AcGePoint3d(1, 2, 3));
  tee.setDirection(AcGeVector3d::kXAxis);
  tee.setNormal(AcGeVector3d::kZAxis);
  tee.setTurnLeft(-1);
  // With no end depth the arms count in full: 1 + 5 = 6 to the turn point and 6 + 6 = 12 to the
  // end.
  EXPECT_EQ(tee.getTurnPoint(), AcGePoint3d(6, 2, 3));
  EXPECT_EQ(tee.getEndPoint(), AcGePoint3d(12, 2, 3));
  // turnLeft -1: the side vector is -(X x Z) = +Y.
  EXPECT_EQ(tee.getLeftPoint(), AcGePoint3d(6, 9, 3));
  EXPECT_TRUE(tee.getLeftVector().isEqualTo(AcGeVector3d::kYAxis));
  EXPECT_EQ(tee.getConnectionPoint(2), AcGePoint3d(6, 9, 3));
  EXPECT_DOUBLE_EQ(tee.getWeight(), 9.0);
  tee.setProgramCode(-1);
  EXPECT_TRUE(tee.getLeftVector().isZeroLength());
}

TEST_F(Tees, ExtendedDataPointsPlaceTheTeeAgain) {
  TeesComponent tee;
  setUp(tee, 9, {kFlanged, kFlanged, kFlanged}, 1.25);
  tee.setStartPointToDraw(AcGePoint3d(1, 2, 3));
  tee.setDirection(AcGeVector3d::kXAxis);
  tee.setNormal(AcGeVector3d::kZAxis);
  tee.setTurnLeft(1);
  AcGePoint3d p[6];
  // The branch, connection 2, comes before the outlet, connection 1. The fifth point repeats the
  // turn point and the sixth is the origin.
  tee.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  EXPECT_EQ(p[0], tee.getTurnPoint());
  EXPECT_EQ(p[1], tee.getConnectionPoint(0));
  EXPECT_EQ(p[2], tee.getConnectionPoint(2));
  EXPECT_EQ(p[3], tee.getConnectionPoint(1));
  EXPECT_EQ(p[4], p[0]);
  EXPECT_EQ(p[5], AcGePoint3d::kOrigin);
  // turnLeft 1 puts the branch on -Y.
  EXPECT_EQ(p[2], AcGePoint3d(6, -5, 3));

  TeesComponent placed;
  setUp(placed, 9, {kFlanged, kFlanged, kFlanged}, 1.25);
  // p5 and p6 are not read.
  placed.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], AcGePoint3d(9, 9, 9),
                                    AcGePoint3d(-4, 0, 1));
  // Normal and turn both come back with their signs reversed. The two reversals cancel, as -(X x
  // -Z) is the same -Y as X x Z, so the branch keeps its side and the connection points agree.
  EXPECT_TRUE(placed.getDirection().isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(placed.getNormal().isEqualTo(-AcGeVector3d::kZAxis));
  EXPECT_EQ(placed.getTurnLeft(), -1);
  EXPECT_EQ(placed.getStartPointToDraw(), AcGePoint3d(1, 2, 3));
  EXPECT_EQ(placed.getTurnPoint(), p[0]);
  for (int k : {0, 1, 2})
    EXPECT_EQ(placed.getConnectionPoint(k), tee.getConnectionPoint(k)) << k;
}

TEST_F(Tees, ABranchOnTheRunLeavesNoNormalAndTurnsLeft) {
  TeesComponent tee;
  // The branch point (8, 0, 0) lies on the run from 0 to 10, so the three points span no plane to
  // take a normal from.
  tee.setLocationFromXdataPoints(AcGePoint3d(5, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(8, 0, 0),
                                 AcGePoint3d(10, 0, 0), AcGePoint3d(), AcGePoint3d());
  EXPECT_TRUE(tee.getNormal().isZeroLength());
  EXPECT_EQ(tee.getTurnLeft(), 1);
}

TEST_F(Tees, RecordAndUnitsKeepTheDimensions) {
  TeesComponent tee;
  setUp(tee, 10, {kButtweld, kButtweld, kButtweld});
  velmora::MemoryFiler out;
  ASSERT_EQ(tee.dwgOutFields(&out), Acad::eOk);
  TeesComponent back;
  // Reading has to start again at the first field written; atEnd below then shows that it took in
  // everything that was filed.
  out.rewind();
  ASSERT_EQ(back.dwgInFields(&out), Acad::eOk);
  EXPECT_EQ(valuesOf(back), valuesOf(tee));
  EXPECT_EQ(back.getProgramCode(), 9);
  EXPECT_TRUE(out.atEnd());

  // Inches into millimetres: lengths and diameters by 25.4, the weight as a
  // weight.
  back.setGeometryDataUnits(1);
  back.setSystemMeasure(2);
  back.convertDataIfNeed();
  EXPECT_NEAR(back.getMainSizeOD(), 4.0 * 25.4, 1e-9);
  EXPECT_NEAR(back.getCBRH(), 7.0 * 25.4, 1e-9);
  EXPECT_NEAR(back.getWeight(), 9.0 * 0.45359290943563974, 1e-9);
}

} // namespace
