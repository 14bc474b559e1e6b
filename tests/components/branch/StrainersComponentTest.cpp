/*
 * Checks the numbers a strainer derives from its flat record of values: program code, turn point,
 * leg angle and length, connection points, converted units and the points stored as extended data.
 * The turn point comes from the stored distance when that lies on the run, otherwise from the
 * angle, and a leg angle out of range is in turn derived from the leg dimension. The record's
 * layout shifts with the optional pair, so index 7 is an angle in one record and a wall length in
 * another.
 */
#include "StrainerSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace velmora::test;
using velmora::kPi;

const double kQuarter = kPi * 0.5;

TEST(Strainers, ProgramCodeByTheRunsEndTypes) {
  struct Case {
    int type;
    int inlet;
    int outlet;
    int code;
    bool nonStandard;
  };
  // Equal run ends of 1, 2 or 55 give 93, 14 gives 94 and 15 gives 95. Unequal ends give 94 and
  // raise the flag, even 1 with 55, which give 93 when paired with themselves. Type 63 has no code
  // and leaves the flag down.
  const Case cases[] = {
      {64, 1, 1, 93, false},   {64, 2, 2, 93, false},   {64, 55, 55, 93, false},
      {64, 14, 14, 94, false}, {64, 15, 15, 95, false}, {64, 14, 15, 94, true},
      {64, 1, 55, 94, true},   {64, 2, 1, 94, true},    {63, 1, 1, -1, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.inlet) + "/" + std::to_string(c.outlet));
    StrainersComponent strainer = strainerOf(
        {.type = c.type, .inlet = {.code = c.inlet}, .outlet = {.code = c.outlet}, .leg = {.code = 2}});
    // Starts as the opposite of the expected value, so a call that leaves the flag unwritten
    // fails.
    bool nonStandard = !c.nonStandard;
    EXPECT_EQ(strainer.getProgramCodeByCompTypeAndEndType(nonStandard), c.code);
    EXPECT_EQ(nonStandard, c.nonStandard);
  }
}

TEST(Strainers, TheOptionalPairCountsFromIndexEight) {
  struct Case {
    std::vector<double> values;
    bool present;
  };
  // What decides is where the first -1000 stands: at 8 or 9 the pair is there, at 7 it is not,
  // even with a second marker at 10, and without a marker it is not either.
  const Case cases[] = {
      {{2, 1.5, 10, 4, 3, 0, 5, 1.0, -1000, 0, 0, -1000}, true},
      {{2, 1.5, 10, 4, 3, 0, 5, -1000, 0, 0, -1000}, false},
      {{2, 1.5, 10, 4, 3, 0, 5, 1.0}, false},
      {{2, 1.5, 10, 4, 3, 0, 5, 1.0, 7, -1000, 0, -1000}, true},
  };
  for (const Case &c : cases) {
    StrainersComponent strainer;
    strainer.setGeoData(toArray(c.values), 1);
    EXPECT_EQ(strainer.hasAngleAndCMainField(), c.present) << c.values.size();
    EXPECT_EQ(strainer.getCMAIN(), 5.0);
  }
  StrainersComponent shortRecord;
  shortRecord.setGeoData(toArray({2, 1.5, 10, 4, 3, 0}), 1);
  EXPECT_EQ(shortRecord.getCMAIN(), -1.0);
  // A record of six has no index 6: reading gives -1, and writing must not grow the array.
  shortRecord.setCMAIN(5.0);
  EXPECT_EQ(shortRecord.getGeoDataLength(), 6);
}

TEST(Strainers, ALegAngleCountsAboveZeroUpToAQuarterTurn) {
  struct Case {
    double angle;
    bool valid;
  };
  // Both limits carry a margin of 0.0001: a quarter turn plus 0.0001 is still taken, while 0.0001
  // itself counts as zero.
  for (const Case &c : {Case{kQuarter + 0.0001, true}, Case{kQuarter + 0.0002, false},
                        Case{0.0002, true}, Case{0.0001, false}, Case{-0.5, false}}) {
    SCOPED_TRACE(c.angle);
    const StrainersComponent strainer = strainerOf({.pair = TurnAndAngle{20.0, c.angle}});
    EXPECT_EQ(strainer.hasValidLegAngle(), c.valid);
    if (c.valid) {
      EXPECT_EQ(strainer.getAngle(), c.angle);
    }
  }
}

TEST(Strainers, WithoutThePairTheLegFollowsFromItsDimension) {
  // Diameter 2, leg dimension 4: the turn point r tan(pi/8) on, and
  // connection 2 at (4, 4 - r cos(pi/4)).
  StrainersComponent strainer = strainerOf({});
  const double turn = std::tan(kPi / 8);
  EXPECT_NEAR(strainer.getTurnLen(), turn, 1e-12);
  const double across = 4.0 - std::sqrt(0.5);
  // Here turn is about 0.414 and across about 3.293, so the leg covers 3.586 along the run and
  // 3.293 across: a tangent of 0.918 and a length of about 4.868.
  EXPECT_NEAR(std::tan(strainer.getAngle()), across / (4.0 - turn), 1e-12);
  EXPECT_NEAR(strainer.getLeftLen(), std::hypot(4.0 - turn, across), 1e-12);
  EXPECT_TRUE(nearPoint(strainer.getConnectionPoint(2), AcGePoint3d(4.0, across, 0.0), 1e-9));
  EXPECT_TRUE(nearPoint(strainer.getConnectionPoint(1), AcGePoint3d(10.0, 0.0, 0.0), 1e-9));
  EXPECT_EQ(strainer.getMainLen(), 10.0);
  EXPECT_EQ(strainer.getTotalLen(), 10.0);
  EXPECT_EQ(strainer.getRightLen(), 0.0);

  // A leg dimension shorter than the turn length leans the leg back.
  const StrainersComponent stubby = strainerOf({.cbrh = 3.0, .pair = TurnAndAngle{5.0, 0.0}});
  // The stored angle 0 is not valid, so the angle is derived from (3 - 0.707) / (3 - 5), whose
  // negative quotient gives a negative angle.
  EXPECT_LT(stubby.getAngle(), 0.0);
  // Level with the turn point: straight across; nothing at all: the
  // base's angle, never a number of no value.
  StrainersComponent across90 = strainerOf({.od = 0.0, .cbrh = 0.0});
  EXPECT_EQ(across90.getAngle(), kPi * 0.25);
  const StrainersComponent level = strainerOf({.od = 2.0, .cbrh = turn});
  EXPECT_TRUE(std::isfinite(level.getAngle()));
}

TEST(Strainers, TheTurnPointFromTheStoredDistanceOrTheAngle) {
  // Socket-weld ends: the actual lengths 0.5 and 0.75 count, the inner
  // ones are 0.
  const EndBlock socket0{.code = 14, .oal = 0.5}, socket1{.code = 14, .oal = 0.75};
  struct Case {
    const char *what;
    double cmain;
    double angle;
    double turn;
  };
  const double angle = 1.0;
  const double t = std::tan(kQuarter - angle) * 2.0;
  // The positive root of x^2 + t x - 1 = 0 for radius 1, which is tan(angle / 2), about 0.5463.
  const double byAngle = (std::sqrt(t * t + 4.0) - t) * 0.5;
  // A stored distance is measured from the catalogue's inlet, so the inlet's 0.5 comes off it: 4.0
  // gives 3.5. It counts from 0.5 to 9.25, both included; a thousandth outside, the angle decides,
  // or tan(pi/8) when there is no valid angle.
  const Case cases[] = {
      {"stored", 4.0, angle, 4.0 - 0.5},
      {"stored at the inlet", 0.5, angle, 0.0},
      {"behind the inlet", 0.5 - 0.001, angle, byAngle},
      {"past the outlet", 10.0 - 0.75 + 0.001, angle, byAngle},
      {"just inside the outlet", 10.0 - 0.75, angle, 10.0 - 0.75 - 0.5},
      {"behind the inlet without an angle", 0.2, 0.0, std::tan(kPi / 8)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const StrainersComponent strainer = strainerOf(
        {.pair = TurnAndAngle{c.cmain, c.angle}, .inlet = socket0, .outlet = socket1});
    EXPECT_NEAR(strainer.getTurnLen(), c.turn, 1e-12);
  }
  // The run is always the catalogue's less what the end types take.
  const StrainersComponent flanged =
      strainerOf({.inlet = {.code = 2, .oal = 0.5}, .outlet = {.code = 14, .oal = 0.75}});
  // The flange's 0.5 is taken off and added back, so just the socket weld's 0.75 shortens the run,
  // to 9.25.
  EXPECT_NEAR(flanged.getMainLen(), 10.0 - 0.5 - 0.75 + 0.5, 1e-12);
}

TEST(Strainers, AValidAngleGivesTheLegsLength) {
  const StrainersComponent strainer = strainerOf({.pair = TurnAndAngle{5.0, 1.0}});
  // The leg dimension reaches to the far edge of the leg's end disc: length * sin(angle) + r
  // cos(angle) = 4, so angle 1 gives about 4.111.
  EXPECT_NEAR(strainer.getLeftLen(), (4.0 - std::cos(1.0)) / std::sin(1.0), 1e-12);
  StrainersComponent square = strainerOf({.pair = TurnAndAngle{5.0, kQuarter}});
  EXPECT_TRUE(nearPoint(square.getConnectionPoint(2), AcGePoint3d(5, 4, 0), 1e-9));
  // The other side.
  StrainersComponent mirrored = strainerOf({.pair = TurnAndAngle{5.0, kQuarter}, .turnLeft = 1});
  EXPECT_TRUE(nearPoint(mirrored.getConnectionPoint(2), AcGePoint3d(5, -4, 0), 1e-9));
}

TEST(Strainers, UnitConversionKeepsTheLegAngle) {
  StrainersComponent strainer = strainerOf({.pair = TurnAndAngle{5.0, 1.0}, .wall = 0.2,
                                            .inlet = {.code = 14, .oal = 12.0}});
  strainer.setGeometryDataUnits(2);
  strainer.setSystemMeasure(1);
  const std::vector<double> before = valuesOf(strainer);
  strainer.convertDataIfNeed();
  const std::vector<double> after = valuesOf(strainer);
  ASSERT_EQ(after.size(), before.size());
  // Millimetres to inches, 1 / 25.4; the weight at index 4 has its own factor, and markers, end
  // codes and the angle must pass unscaled.
  const double inch = 0.03937007874015748;
  EXPECT_DOUBLE_EQ(after[0], 2.0 * inch);
  EXPECT_DOUBLE_EQ(after[4], 3.0 * 2.20462);
  EXPECT_DOUBLE_EQ(after[6], 5.0 * inch);
  EXPECT_EQ(after[7], 1.0);
  EXPECT_DOUBLE_EQ(after[9], 0.2 * inch);
  EXPECT_EQ(after[12], -3000.0);
  EXPECT_EQ(after[13], 14.0);
  EXPECT_DOUBLE_EQ(after[15], 12.0 * inch);
  // Without the pair, index 7 lies in the enhance block and is a length.
  StrainersComponent plain = strainerOf({.wall = 0.2});
  plain.setGeometryDataUnits(2);
  plain.setSystemMeasure(1);
  plain.convertDataIfNeed();
  EXPECT_DOUBLE_EQ(valuesOf(plain)[7], 0.2 * inch);
}

TEST(Strainers, ExtendedDataPointsPlaceTheStrainerAgainAlongEveryAxis) {
  struct Case {
    const char *what;
    AcGeVector3d direction, normal;
    int turnLeft;
  };
  const Case cases[] = {
      {"along X", AcGeVector3d::kXAxis, AcGeVector3d::kZAxis, -1},
      {"along Y", AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, -1},
      {"along Z", AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, -1},
      {"along Z, turned", AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    StrainersComponent strainer = strainerOf({.start = AcGePoint3d(1, 2, 3),
                                              .direction = c.direction,
                                              .normal = c.normal,
                                              .turnLeft = c.turnLeft});
    AcGePoint3d p[6];
    strainer.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
    EXPECT_TRUE(nearPoint(p[0], strainer.getConnectionPoint(0)));
    EXPECT_TRUE(nearPoint(p[1], strainer.getConnectionPoint(1)));
    EXPECT_TRUE(nearPoint(p[3], strainer.getTurnPoint()));
    EXPECT_TRUE(nearPoint(p[4], strainer.getTurnPoint()));
    EXPECT_TRUE(nearPoint(p[5], strainer.getConnectionPoint(2)));
    EXPECT_GT(p[2].distanceTo(p[0]), 0.1) << "point 3 stands off the inlet";

    StrainersComponent placed = strainerOf({});
    // The last three points are left at their defaults: inlet, outlet and point 2 must be enough
    // to place the strainer again.
    placed.setLocationFromXdataPoints(p[0], p[1], p[2], AcGePoint3d(), AcGePoint3d(),
                                      AcGePoint3d());
    EXPECT_TRUE(nearPoint(placed.getStartPointToDraw(), AcGePoint3d(1, 2, 3)));
    EXPECT_TRUE(placed.getDirection().isEqualTo(c.direction));
    EXPECT_TRUE(placed.getVside().isEqualTo(strainer.getVside()));
    // The side comes back through the direction of Vside, so turnLeft returns as -1 even for the
    // case that began with 1.
    EXPECT_EQ(placed.getTurnLeft(), -1);
    EXPECT_TRUE(nearPoint(placed.getConnectionPoint(2), strainer.getConnectionPoint(2)));
  }
}

} // namespace
