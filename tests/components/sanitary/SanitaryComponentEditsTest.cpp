/*
 * Checks what happens to a sanitary component's data after it is made, for both U-bends and valve
 * assemblies. Placement is written out as six points and read into a second component, which must
 * recover its frame from the points. Unit conversion runs on the flat value array, where lengths
 * and weights scale but codes and angles must not. The printed listing is checked by row, counted
 * from the end of the base class's rows.
 */
#include "SanitarySamples.h"
#include "support/PointChecks.h"

#include "platform/mfc/CStringArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora::test;

constexpr double kPi = 3.141592653589793;

// Copied into a std::vector so that whole arrays can be compared with ==.
std::vector<double> geoData(const PipingCompData &c) {
  AcArray<double> values;
  c.getGeoData(values);
  std::vector<double> copy;
  for (int i = 0; i < values.length(); ++i)
    copy.push_back(values[i]);
  return copy;
}

std::wstring text(const CString &s) { return s.GetString(); }

TEST(SanitaryPlacement, AUBendComesBackFromItsSixPoints) {
  SanitaryComponent u;
  makeUBend(u, {});
  AcGePoint3d p[6];
  u.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  expectPoints({p[0], p[1], p[2], p[3], p[5]},
               {{300, 0, 0}, {0, 0, 0}, {295, 100, 0}, {400, 100, 0}, {50, 200, 0}});
  SanitaryComponent back;
  makeUBend(back, {});
  // Moved and turned away first, so that the start and direction found afterwards can come from
  // nothing but the points.
  back.setStartPointToDraw({5, 5, 5});
  back.setDirection(AcGeVector3d::kYAxis);
  back.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5]);
  EXPECT_TRUE(nearPoint(back.getStartPointToDraw(), {0, 0, 0}));
  EXPECT_TRUE(back.getDirection().isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(back.getVside().isEqualTo(u.getVside()));
  EXPECT_EQ(back.getTurnLeft(), -1);
  // Stored with turnLeft +1, it comes back with the opposite normal.
  SanitaryComponent left;
  makeUBend(left, {});
  // Turning to the other side about Z is the same bend as the usual turn about -Z. The restore
  // settles on turnLeft -1 and lets the normal carry the difference.
  left.setTurnLeft(1);
  left.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  back.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5]);
  EXPECT_EQ(back.getTurnLeft(), -1);
  EXPECT_TRUE(back.getNormal().isEqualTo(-AcGeVector3d::kZAxis));
}

TEST(SanitaryPlacement, AnAssemblyComesBackHorizontalWithTheZNormal) {
  SanitaryComponent a;
  makeAssembly(a, [&](AssemblyShape &s) { s.body1 = 3; });
  // The normal is not recovered from the points: Y goes in and Z comes back.
  a.setNormal(AcGeVector3d::kYAxis);
  AcGePoint3d p[6];
  a.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  // The tail is 100 + 60 = 160 long, the middle of the body lies half of 120 further on at 220,
  // and the side port reaches 70 from there.
  expectPoints({p[0], p[1], p[2], p[3]}, {{220, 0, 0}, {160, 0, 0}, {220, 70, 0}, {220, 0, 0}});
  SanitaryComponent back;
  makeAssembly(back, [&](AssemblyShape &s) { s.body1 = 3; });
  back.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5]);
  EXPECT_TRUE(nearPoint(back.getStartPointToDraw(), {0, 0, 0}));
  EXPECT_TRUE(back.getNormal().isEqualTo(AcGeVector3d::kZAxis));
  EXPECT_EQ(back.getTurnLeft(), -1);
  // Coincident points give no frame: nothing moves.
  back.setLocationFromXdataPoints(p[0], p[0], p[0], p[0], p[0], p[0]);
  EXPECT_TRUE(back.getDirection().isEqualTo(AcGeVector3d::kXAxis));
}

TEST(SanitaryUnits, AUBendInMillimetresBecomesInches) {
  SanitaryComponent u;
  // Blocks: a connection-8 end type with a custom block after it.
  const std::vector<double> blocks = {-14000, 1, 0, 254, -14000, -14000, 0,     0,
                                      0,      0, 0, 0,   0,      1,      -14000};
  makeUBend(
      u,
      [&](UBendShape &s) {
        s.od = 254;
        s.branchOd = 127;
        s.radius = 508;
        s.angle = kPi;
        s.stlen = 254;
        s.etlen = 2540;
        s.prj = 2;
        s.branchPrj = 762;
        s.weight = 10;
        s.tilt = 0.5;
      },
      blocks);
  // The system measure is the target and the geometry units say what the data is in now: 2 is
  // millimetres, 1 inches. Converting also updates the latter, which makes a second call harmless.
  u.setSystemMeasure(1);
  u.setGeometryDataUnits(2);
  u.convertDataIfNeed();
  EXPECT_EQ(u.getGeometryDataUnits(), 1);
  // Lengths are divided by 25.4, also inside the blocks, where 254 becomes 10. The weight is
  // multiplied by 2.20462. The angle, the tilt, the 2 and the large negative entries come through
  // unscaled.
  const std::vector<double> expected = {10,    5,   20,    kPi,    10, 100, 2,  30,     22.0462,
                                        -2000, 0.5, -2000, -14000, 1,  0,   10, -14000, -14000,
                                        0,     0,   0,     0,      0,  0,   0,  1,      -14000};
  const std::vector<double> got = geoData(u);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], expected[i], 1e-9) << i;
  // Equal units leave everything.
  u.convertDataIfNeed();
  EXPECT_EQ(geoData(u), got);
}

TEST(SanitaryUnits, AnAssemblyKeepsItsBodyTypesAndAngles) {
  SanitaryComponent a;
  makeAssembly(a, [&](AssemblyShape &s) {
    s.body1 = 3;
    s.body2 = 5;
    s.angle1 = 0.5;
    s.od = 2;
    s.weight = 1;
  });
  a.setSystemMeasure(2);
  a.setGeometryDataUnits(1);
  a.convertDataIfNeed();
  const std::vector<double> got = geoData(a);
  EXPECT_DOUBLE_EQ(got[0], 50.8);
  EXPECT_DOUBLE_EQ(got[2], 2540.0);
  // Body types share the array with lengths; scaled, a 3 would turn into 76.2 and select no body.
  EXPECT_DOUBLE_EQ(got[8], 3.0);
  EXPECT_DOUBLE_EQ(got[9], 5.0);
  EXPECT_DOUBLE_EQ(got[11], 0.5);
  EXPECT_DOUBLE_EQ(got[14], 0.45359290943563974);
}

TEST(SanitaryListing, RowsFollowTheBaseLines) {
  SanitaryComponent a, u;
  makeAssembly(a, [&](AssemblyShape &s) {
    s.body1 = 9;
    s.body2 = 0;
  });
  makeUBend(u, {});
  a.setSystemMeasure(1);
  CStringArray base, assembly, bend;
  // The qualified call skips the override and gives the base rows alone. Their count n is used for
  // the U-bend as well, so both kinds must print equally many.
  a.PipingCompData::getPrintInfo(base);
  a.getPrintInfo(assembly);
  u.getPrintInfo(bend);
  const int n = static_cast<int>(base.GetSize());
  // These sizes also guard the indexing below. The bend has four rows more, because a block from n
  // + 21 to n + 25 replaces the assembly's single line there.
  ASSERT_EQ(assembly.GetSize(), n + 54);
  ASSERT_EQ(bend.GetSize(), n + 58);
  EXPECT_EQ(text(assembly[n]), L"connections number: 2");
  EXPECT_EQ(text(assembly[n + 10]), L"bodies number: 1");
  EXPECT_EQ(text(assembly[n + 11]), L"BODY1: 9, is valid? :Yes");
  EXPECT_EQ(text(assembly[n + 12]), L"BODY2: 0, is valid? :No");
  EXPECT_EQ(text(assembly[n + 14]), L"BODY1 connections: 0");
  EXPECT_EQ(text(assembly[n + 15]), L"BODY2 connections: 0");
  EXPECT_EQ(text(assembly[n + 17]), L"definite No : 0.375");
  EXPECT_EQ(text(assembly[n + 21]), L"It is not Uben component");
  // The tail of 160, half the body's 120 and the port's 70 add up to 290.
  EXPECT_EQ(text(assembly[n + 22]), L"end pnt for draw (x,y,z): (290.000,0.000,0.000)");
  EXPECT_EQ(text(bend[n + 21]), L"Uben centr pnt (x,y,z): (310.000,100.000,0.000)");
  EXPECT_EQ(text(bend[n + 22]), L"       first/second OD: 50.000, 30.000");
  EXPECT_EQ(text(bend[n + 25]), L"       branch prj     : 90.000");
  EXPECT_EQ(text(bend[n + 57]), L"mid pnt (x,y,z)         : (300.000,100.000,0.000)");
  a.setSystemMeasure(2);
  a.getPrintInfo(assembly);
  // Inches gave 0.375, which is not 10 / 25.4, so the value is chosen by measure and not
  // converted. Finding it at the same index shows that the call refills the array instead of
  // appending.
  EXPECT_EQ(text(assembly[n + 17]), L"definite No : 10.000");
}

} // namespace
