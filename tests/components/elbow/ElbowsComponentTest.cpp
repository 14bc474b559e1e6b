/*
 * Checks what an elbow works out from its stored values: the program code, the weight, converted
 * units, the printed listing and the dimension text. Sample elbows come from an ElbowShape, whose
 * defaults fill in whatever a test leaves unset; bare probes cover missing or short value lists.
 * For units, setGeoData states what the values are in, setSystemMeasure states what is wanted, and
 * convertDataIfNeed then brings the two together.
 */
#include "components/elbow/ElbowSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using velmora::kPi;
using velmora::test::ElbowShape;
using velmora::test::makeElbow;

constexpr double kRadiansPerDegree = kPi / 180.0;

// The stored code is what the elbow holds beforehand, and code is the expected answer. The
// fallback flag is expected where the type, angle and ends have no code of their own and a near
// one stands in.
struct CodeCase {
  int type;
  double degrees;
  int e0, e1; // 0: no end-type block
  int storedCode;
  int code;
  bool fallback;
};

// The angle classes include their upper bound: 16.875 degrees still gives 170 and 16.876 gives
// 169, with further steps after 33.75, 55, 110 and 190. Above 190 the answer returns to 170. A
// stored 200 wins over type and ends, even for the unknown type -1.
TEST(ElbowProgramCode, FollowsTypeAngleClassAndEndPreparations) {
  const CodeCase cases[] = {
      // Angle class boundaries with plain ends.
      {4, 0.0, 0, 0, 0, 170, false},
      {4, 16.875, 1, 1, 0, 170, false},
      {4, 16.876, 1, 1, 0, 169, false},
      {4, 33.75, 55, 55, 0, 169, false},
      {4, 33.76, 55, 1, 0, 5, false},
      {4, 55.0, 1, 1, 0, 5, false},
      {4, 55.0001, 1, 1, 0, 3, false},
      {4, 110.0, 1, 1, 0, 3, false},
      {4, 110.01, 1, 1, 0, 7, false},
      {4, 190.0, 1, 1, 0, 7, false},
      {4, 190.01, 1, 1, 0, 170, false},
      // The weld-end type keeps its own plain codes.
      {5, 10.0, 1, 1, 0, 109, false},
      {5, 22.0, 1, 1, 0, 108, false},
      {5, 45.0, 1, 1, 0, 5, false},
      {5, 90.0, 1, 1, 0, 2, false},
      {5, 180.0, 1, 1, 0, 6, false},
      {4, 22.0, 1, 1, 0, 169, false},
      {6, 180.0, 0, 0, 0, 7, false},
      // End preparations by class.
      {4, 90.0, 14, 14, 0, 29, false},
      {4, 90.0, 15, 15, 0, 43, false},
      {4, 90.0, 2, 2, 0, 126, false},
      {4, 90.0, 14, 15, 0, 144, false},
      {4, 90.0, 2, 1, 0, 144, false},
      {4, 45.0, 14, 14, 0, 32, false},
      {4, 45.0, 15, 15, 0, 46, false},
      {4, 45.0, 2, 2, 0, 127, false},
      {6, 45.0, 56, 56, 0, 146, false},
      {4, 22.0, 14, 14, 0, 169, false},
      {4, 11.0, 2, 2, 0, 170, false},
      {4, 180.0, 14, 14, 0, 7, true},
      {4, 180.0, 2, 2, 0, 7, true},
      {4, 180.0, 2, 14, 0, 7, true},
      {5, 180.0, 15, 15, 0, 7, true},
      {4, 11.0, 14, 14, 0, 170, false},
      {5, 22.0, 15, 15, 0, 169, false},
      // Reducing elbows: approximated away from the quarter class.
      {7, 90.0, 1, 1, 0, 4, false},
      {7, 60.0, 55, 55, 0, 4, false},
      {7, 45.0, 1, 1, 0, 4, true},
      {7, 90.0, 14, 14, 0, 31, false},
      {7, 90.0, 15, 15, 0, 45, false},
      {7, 90.0, 2, 2, 0, 145, false},
      {7, 30.0, 15, 15, 0, 45, true},
      // One engaging end.
      {8, 90.0, 19, 14, 0, 30, false},
      {8, 90.0, 14, 18, 0, 30, false},
      {8, 90.0, 18, 15, 0, 44, false},
      {8, 90.0, 15, 19, 0, 44, false},
      {8, 90.0, 14, 14, 0, 30, true},
      {8, 90.0, 1, 1, 0, 30, true},
      // Mitred elbows and bends.
      {120, 90.0, 1, 55, 0, 200, false},
      {120, 90.0, 0, 0, 0, 200, false},
      // A bend keeps its code whatever its type and ends.
      {5, 90.0, 14, 14, 200, 200, false},
      {4, 45.0, 2, 2, 200, 200, false},
      // Unknown types.
      {9, 90.0, 1, 1, 0, -1, false},
      {-1, 90.0, 1, 1, 200, 200, false},
  };
  for (const CodeCase &c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.degrees << " ends " << c.e0
                                    << "/" << c.e1 << " stored " << c.storedCode);
    ElbowShape shape;
    shape.type = c.type;
    // The boundary angles pass through radians here and still have to land in the lower class, so
    // a change to the comparison must allow for that rounding.
    shape.angle = c.degrees * kRadiansPerDegree;
    shape.programCode = c.storedCode;
    auto elbow = makeElbow(shape, {}, {});
    // Zero leaves the end without a block, which the first row uses to show that a missing end
    // type counts as a plain end.
    if (c.e0 != 0)
      elbow.setEndtypeAt(0, c.e0);
    if (c.e1 != 0)
      elbow.setEndtypeAt(1, c.e1);
    // Starting from the opposite of the expected flag proves that the call writes it in both
    // directions.
    bool fallback = !c.fallback;
    EXPECT_EQ(elbow.getProgramCodeByCompTypeAndEndType(fallback), c.code);
    EXPECT_EQ(fallback, c.fallback);
  }
}

// Not-a-number, infinity and a negative angle fail to fit a class in different ways, yet they all
// give 170 with the flag cleared. An infinite angle thus ends up with the small ones.
TEST(ElbowProgramCode, BadAnglesFallInTheSmallestClass) {
  for (double angle : {std::nan(""), std::numeric_limits<double>::infinity(), -1.0}) {
    ElbowShape shape;
    shape.angle = angle;
    auto elbow = makeElbow(shape);
    bool fallback = true;
    const int code = elbow.getProgramCodeByCompTypeAndEndType(fallback);
    EXPECT_EQ(code, 170);
    EXPECT_FALSE(fallback);
  }
}

struct WeightCase {
  int bentData;
  int measure;
  double angle;
  double expected;
};

// A stored weight belongs to an elbow of a certain angle, chosen by the bent data number, and is
// scaled by the actual angle over that one. Number 3 refers to 90 degrees, so 45 degrees gives 12
// x 45 / 90 = 6; number 5 refers to 45, so 90 gives 24. Number 4 is not scaled. Number 1
// multiplies by the developed length 2 x 2 + 9.42 = 13.42, divided by 12 or 1000 according to the
// measure.
TEST(ElbowWeight, ScalesByTheAngleOfTheElbowItWasGivenFor) {
  // w = 12, R = 6, start straight 2.
  const WeightCase cases[] = {
      {0, 1, kPi / 2, 12.0},
      {3, 1, kPi / 4, 6.0},
      {2, 1, kPi, 24.0},
      {5, 1, kPi / 2, 24.0},
      {6, 2, kPi / 2, 6.0},
      {7, 2, kPi, 12.0},
      {108, 1, kPi / 4, 24.0},
      {109, 1, kPi / 16, 12.0},
      {4, 1, kPi, 12.0},
      // A weight per foot, and per metre, of the developed length.
      {1, 1, kPi / 2, 12.0 / 12 * (2 * 2 + kPi / 2 * 6)},
      {1, 2, kPi / 2, 12.0 / 1000 * (2 * 2 + kPi / 2 * 6)},
  };
  for (const WeightCase &c : cases) {
    SCOPED_TRACE(c.bentData);
    ElbowShape shape;
    shape.weight = 12.0;
    shape.radius = 6.0;
    shape.startStraight = 2.0;
    shape.angle = c.angle;
    auto elbow = makeElbow(shape);
    elbow.setBentDataFromFile(c.bentData);
    elbow.setSystemMeasure(c.measure);
    EXPECT_NEAR(elbow.getWeight(), c.expected, 1e-9);
  }
  // Without values there is no weight to read, and the answer is 0 instead of a read past the end.
  // The index 6 is the weight's place in the value list.
  velmora::test::ElbowProbe empty;
  EXPECT_EQ(empty.getWeight(), 0.0);
  EXPECT_EQ(empty.getWeightIndex(), 6);
}

TEST(ElbowUnits, ConversionScalesLengthsNotTheAngleOrTheSegmentCount) {
  ElbowShape shape;
  shape.mainDiameter = 254.0;
  shape.reducedDiameter = 127.0;
  shape.radius = 381.0;
  shape.angle = kPi / 3;
  shape.startStraight = 25.4;
  shape.endStraight = 50.8;
  shape.weight = 10.0;
  shape.segments = 3.0;
  auto elbow = makeElbow(shape, {1, 0, 25.4, 0, 0, 0, 50.8});
  elbow.setFirstPipeLength(254.0);
  AcArray<double> metric;
  elbow.getGeoData(metric);
  // Writing the same values back with unit 2 marks them as metric. That differs from the measure
  // set next, so the conversion has something to do.
  elbow.setGeoData(metric, 2);
  elbow.setSystemMeasure(1);
  elbow.convertDataIfNeed();
  EXPECT_EQ(elbow.getGeometryDataUnits(), 1);
  EXPECT_NEAR(elbow.getMainSizeOD(), 10.0, 1e-12);
  EXPECT_NEAR(elbow.getReduceSizeOD(), 5.0, 1e-12);
  EXPECT_NEAR(elbow.getRadius(), 15.0, 1e-12);
  EXPECT_NEAR(elbow.getStraightStartLenValue(), 1.0, 1e-12);
  EXPECT_NEAR(elbow.getStraightEndLenValue(), 2.0, 1e-12);
  // The weight uses its own factor, 10 x 2.20462, and not the 25.4 of the lengths.
  EXPECT_NEAR(elbow.getGeoDataValueAt(6), 22.0462, 1e-12);
  // Exact equality is deliberate for the angle and the count, which must not be touched at all.
  // Divided by 25.4, the 3 segments would become about 0.12.
  EXPECT_EQ(elbow.getAngle(), kPi / 3);
  EXPECT_EQ(elbow.getSegment(), 3);
  EXPECT_NEAR(elbow.getFirstPipeLength(), 10.0, 1e-12);
  AcArray<double> block;
  elbow.getEndTypeDataAt(0, block);
  ASSERT_EQ(block.length(), 7);
  // The first entry of an end-type block is its type number and stays 1, while the lengths behind
  // it are scaled.
  EXPECT_EQ(block[0], 1.0);
  EXPECT_NEAR(block[2], 1.0, 1e-12);
  EXPECT_NEAR(block[6], 2.0, 1e-12);

  // Back again, and a second call with equal units changes nothing.
  elbow.setSystemMeasure(2);
  elbow.convertDataIfNeed();
  // The units already agree at this point. If this call converted again, the radius would go from
  // 381 to 9677.4.
  elbow.convertDataIfNeed();
  EXPECT_NEAR(elbow.getRadius(), 381.0, 1e-9);
  // The factor is the reciprocal of 2.20462, so the weight comes back to its original 10.
  EXPECT_NEAR(elbow.getGeoDataValueAt(6), 22.0462 * 0.45359290943563974, 1e-12);
  EXPECT_EQ(elbow.getAngle(), kPi / 3);
  EXPECT_EQ(elbow.getSegment(), 3);
}

// The block starts at index 3 here, before the places a full head would use. Scaled as lengths,
// the -2000 markers would become about -78.7 and no longer mark the block, while the 25.4 between
// them has to turn into 1.
TEST(ElbowUnits, AShortHeadKeepsItsMarkersWhole) {
  velmora::test::ElbowProbe elbow;
  AcArray<double> values;
  for (double v : {100.0, 50.0, 1.0, -2000.0, 25.4, -2000.0})
    values.append(v);
  elbow.setGeoData(values, 2);
  elbow.setSystemMeasure(1);
  elbow.convertDataIfNeed();
  AcArray<double> after;
  elbow.getGeoData(after);
  ASSERT_EQ(after.length(), 6);
  EXPECT_NEAR(after[0], 100.0 / 25.4, 1e-12);
  EXPECT_NEAR(after[2], 1.0 / 25.4, 1e-12); // a radius at index 2 is a length
  EXPECT_EQ(after[3], -2000.0);
  EXPECT_NEAR(after[4], 1.0, 1e-12);
  EXPECT_EQ(after[5], -2000.0);
}

std::wstring text(const CString &s) { return std::wstring(s.GetString()); }

bool hasLine(const CStringArray &lines, const std::wstring &line) {
  for (int i = 0; i < lines.GetSize(); ++i)
    if (text(lines[i]) == line)
      return true;
  return false;
}

bool hasLineStarting(const CStringArray &lines, const std::wstring &start) {
  // Searching backwards from position 0 can match just at the start, so this tests a prefix and
  // ignores the same text further along.
  for (int i = 0; i < lines.GetSize(); ++i)
    if (text(lines[i]).rfind(start, 0) == 0)
      return true;
  return false;
}

TEST(ElbowListing, ListsTheBendAndTheSegmentsOnlyWhenThereAreSome) {
  ElbowShape shape;
  shape.radius = 2.0;
  shape.startStraight = 1.0;
  shape.endStraight = 3.0;
  shape.weight = 5.5;
  auto elbow = makeElbow(shape);
  CStringArray lines;
  lines.Add(CString(L"stale"));
  elbow.getPrintInfo(lines);
  // The listing replaces what the array held, so a caller cannot use it to add to earlier lines.
  EXPECT_FALSE(hasLine(lines, L"stale"));
  EXPECT_TRUE(hasLine(lines, L"program code: 3"));
  EXPECT_TRUE(hasLine(lines, L"straight start pnt (x,y,z): (1.000,0.000,0.000)"));
  EXPECT_TRUE(hasLine(lines, L"straight end pnt (x,y,z)  : (3.000,2.000,0.000)"));
  EXPECT_TRUE(hasLine(lines, L"center pnt (x,y,z)        : (1.000,2.000,0.000)"));
  EXPECT_TRUE(hasLine(lines, L"end pnt (x,y,z)           : (3.000,5.000,0.000)"));
  // The end vector's zero parts may print with a sign.
  EXPECT_TRUE(hasLineStarting(lines, L"end vector (Vx,Vy,Vz)     : ("));
  EXPECT_TRUE(hasLine(lines, L"connections number        : 2"));
  EXPECT_TRUE(hasLine(lines, L"main/reduced sizes        : 4.000/4.000"));
  EXPECT_TRUE(hasLine(lines, L"start/end sizes\t\t     : 0.000/0.000"));
  EXPECT_TRUE(hasLine(lines, L"st/et lengths             : 1.000/3.000"));
  // The main length runs from the start to the corner, 1 + 2 = 3, and the left length from the
  // corner to the end, 2 + 3 = 5. This agrees with the corner (3, 0, 0) and the end (3, 5, 0).
  EXPECT_TRUE(hasLine(lines, L"main length               : 3.000"));
  EXPECT_TRUE(hasLine(lines, L"left length               : 5.000"));
  EXPECT_TRUE(hasLine(lines, L"angle (deg)               : 90.000"));
  EXPECT_TRUE(hasLine(lines, L"radius                    : 2.000"));
  EXPECT_TRUE(hasLine(lines, L"weight                    : 5.500"));
  EXPECT_TRUE(hasLine(lines, L"corner pnt (x,y,z)        : (3.000,0.000,0.000)"));
  EXPECT_TRUE(hasLine(lines, L"center line pnts counter  : 0"));
  EXPECT_TRUE(hasLine(lines, L"start/end enhanced conn dia: 0.000/0.000"));
  EXPECT_FALSE(hasLineStarting(lines, L"miter elbow segments"));
  const int withoutSegments = lines.GetSize();

  shape.segments = 3.0;
  auto mitred = makeElbow(shape);
  // The array still holds the first listing. The count below grows by one line because the old
  // lines are dropped first.
  mitred.getPrintInfo(lines);
  EXPECT_TRUE(hasLine(lines, L"miter elbow segments      : 3"));
  EXPECT_EQ(lines.GetSize(), withoutSegments + 1);
}

// The angle text arrives through the last argument, so the call works without a drawing target.
TEST(ElbowDimension, WritesTheBendAngleInDegrees) {
  for (double degrees : {90.0, 45.0, 30.0, 135.0}) {
    ElbowShape shape;
    shape.angle = degrees * kRadiansPerDegree;
    auto elbow = makeElbow(shape);
    CString out;
    AcGeVector3d unused;
    EXPECT_TRUE(elbow.DrawDimension(nullptr, unused, out));
    CString expected;
    expected.Format(L"%.2f", degrees);
    EXPECT_EQ(text(out), text(expected));
  }
  // No bend: start and end coincide, or lie on one line.
  for (double straight : {0.0, 2.0}) {
    ElbowShape shape;
    shape.angle = 0.0;
    shape.startStraight = straight;
    auto elbow = makeElbow(shape);
    CString out;
    AcGeVector3d unused;
    // A missing bend is no failure: the call answers true and writes 0.00, even when start and end
    // coincide and give no direction between them.
    EXPECT_TRUE(elbow.DrawDimension(nullptr, unused, out));
    EXPECT_EQ(text(out), L"0.00");
  }
}

} // namespace
