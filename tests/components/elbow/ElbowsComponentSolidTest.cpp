// Elbow bodies by volume and extents against their formulas.
#include "components/elbow/ElbowSamples.h"

#include "support/BodyMeasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using velmora::kPi;
using velmora::test::cylinderVolume;
using velmora::test::ElbowShape;
using velmora::test::extentsOf;
using velmora::test::makeElbow;
using velmora::test::volumeOf;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Pappus: the disc of the diameter swept along the radius by the angle.
double torusSegment(double diameter, double radius, double angle) {
  // For diameter 4, radius 6 and a quarter turn the disc is 4 pi and its path 3 pi long, which
  // gives 12 pi squared, about 118.4.
  return kPi * diameter * diameter / 4 * radius * angle;
}

// The tolerance scales with the expected volume, so that value has to be positive: at zero it
// would demand an exact match, and below zero the check could not pass.
void expectVolume(const AcDb3dSolid &solid, double expected, double relative = 1e-4) {
  EXPECT_NEAR(volumeOf(solid), expected, expected * relative);
}

// Both diameters get the same value, so nothing reduces along the bend. Fields not set here keep
// the ElbowShape defaults, and tests change them afterwards.
ElbowShape smooth(double diameter, double radius, double angle, int code = 3) {
  ElbowShape shape;
  shape.mainDiameter = shape.reducedDiameter = diameter;
  shape.radius = radius;
  shape.angle = angle;
  shape.programCode = code;
  return shape;
}

// The extents follow from a start at the origin along X with a turn towards +Y. The outside of the
// arc reaches 6 + 2 = 8 in x, the pipe's lower side lies at y = -2, and the flat end face stops at
// y = 6.
TEST(ElbowSolid, SmoothQuarterIsATorusSegment) {
  auto elbow = makeElbow(smooth(4, 6, kPi / 2));
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(elbow.create3DSolid(&body, built));
  EXPECT_TRUE(built);
  expectVolume(body, torusSegment(4, 6, kPi / 2));
  const AcDbExtents box = extentsOf(body);
  EXPECT_NEAR(box.maxPoint().x, 8, 1e-6);
  EXPECT_NEAR(box.minPoint().y, -2, 1e-6);
  EXPECT_NEAR(box.maxPoint().y, 6, 1e-6);
  EXPECT_NEAR(box.maxPoint().z, 2, 1e-6);
}

TEST(ElbowSolid, StraightsAddTheirCylinders) {
  ElbowShape shape = smooth(4, 6, kPi / 4);
  shape.startStraight = 3;
  shape.endStraight = 5;
  auto elbow = makeElbow(shape);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(elbow.create3DSolid(&body, built));
  // Both straights have the pipe's diameter, so they count as one cylinder of 3 + 5 = 8.
  expectVolume(body, torusSegment(4, 6, kPi / 4) + cylinderVolume(4, 8));
}

// The two 0.5 values between the -1000 markers narrow the diameter from 4 to 4 - 2 x 0.5 = 3, and
// the torus of that bore is subtracted from the full one. The existing values are read first and
// written back with the block appended, so the bend's own data stays in front.
TEST(ElbowSolid, BoresAreCutWhenEnhanced) {
  ElbowShape shape = smooth(4, 6, kPi / 2);
  auto elbow = makeElbow(shape);
  AcArray<double> values;
  elbow.getGeoData(values);
  for (double v : {-1000.0, 0.5, 0.5, -1000.0})
    values.append(v);
  elbow.setGeoData(values, 1);
  elbow.setEnhancement(true);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(elbow.create3DSolid(&body, built));
  expectVolume(body, torusSegment(4, 6, kPi / 2) - torusSegment(3, 6, kPi / 2));
}

// Code 200 without a mitre sub code is built as a smooth arc. The two tangents, 2 and 4, add a
// cylinder of length 6.
TEST(ElbowSolid, BendsTakeTheirTangentsAndAStartBore) {
  ElbowShape shape = smooth(4, 8, kPi / 2, 200);
  shape.startStraight = 2;
  shape.endStraight = 4;
  auto bend = makeElbow(shape);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(bend.create3DSolid(&body, built));
  expectVolume(body, torusSegment(4, 8, kPi / 2) + cylinderVolume(4, 6));
}

// Half of diameter 4 is 2, more than the bend radius 1.5, so a full-size disc would cross the
// turning axis. The profile's radius becomes 0.99 x 1.5 = 1.485, hence the diameter 2.97 in the
// expected volume.
TEST(ElbowSolid, TightSocketWeldElbowsShrinkToFitTheBend) {
  // Code 29 at a radius below the pipe's: a profile of 0.99 x R.
  auto elbow = makeElbow(smooth(4, 1.5, kPi / 2, 29));
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(elbow.create3DSolid(&body, built));
  expectVolume(body, torusSegment(2.97, 1.5, kPi / 2));
  // The plain code at the same size is refused.
  auto plain = makeElbow(smooth(4, 1.5, kPi / 2, 3));
  AcDb3dSolid none;
  // The flag may still be true from the build above, so it is cleared before the call that has to
  // fail.
  built = false;
  EXPECT_FALSE(plain.create3DSolid(&none, built));
  EXPECT_FALSE(built);
  EXPECT_TRUE(none.isNull());
}

// The elbow is measured twice, enhanced and plain, so the disc shows up as the difference in the
// extents. The 0.25 it reaches back is half of the 0.5 in the end-type blocks, and the 1.5 in z is
// half of the main diameter 3.
TEST(ElbowSolid, ReducingSocketWeldElbowTakesAFullSizeDiscAtItsStart) {
  ElbowShape shape = smooth(3, 1, kPi / 2, 31);
  shape.type = 7;
  shape.reducedDiameter = 1.5;
  auto elbow = makeElbow(shape, {14, 0, 0.5}, {14, 0, 0.5});
  AcArray<double> values;
  elbow.getGeoData(values);
  for (double v : {-1000.0, 0.2, 0.2, -1000.0})
    values.append(v);
  elbow.setGeoData(values, 1);
  elbow.setEnhancement(true);
  elbow.setSystemMeasure(2);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(elbow.create3DSolid(&body, built));
  const AcDbExtents box = extentsOf(body);
  // The disc reaches 0.25 behind the body's start, at the full diameter.
  const AcGePoint3d start = elbow.getEndTypeConnectionPoint(0);
  EXPECT_NEAR(box.minPoint().x, start.x - 0.25, 1e-6);
  EXPECT_NEAR(box.maxPoint().z, 1.5, 1e-6);
  AcDb3dSolid plainBody;
  // With the enhancement off the same elbow starts exactly at its connection point again, which
  // ties the disc to that switch.
  elbow.setEnhancement(false);
  ASSERT_TRUE(elbow.create3DSolid(&plainBody, built));
  EXPECT_NEAR(extentsOf(plainBody).minPoint().x, start.x, 1e-6);
}

// The end type's length of 2.0 exceeds the 0.5 tangent. With end types left out the start length
// therefore comes out negative, and the body has to begin at the straight start point instead of
// following that length backwards.
TEST(ElbowSolid, ShortTangentElbowStartsAtTheTangentWhenTheEndTypeIsLonger) {
  ElbowShape shape = smooth(4, 6, kPi / 2, 145);
  shape.type = 7;
  shape.reducedDiameter = 3;
  shape.startStraight = 0.5;
  auto elbow = makeElbow(shape, {1, 0, 2.0}, {});
  elbow.setIncludeEndtype(false);
  // This confirms that the setup really gives the negative length; without it the extents check
  // could pass on an ordinary elbow.
  ASSERT_LT(elbow.getStraightStartLen(), 0.0);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(elbow.create3DSolid(&body, built));
  EXPECT_NEAR(extentsOf(body).minPoint().x, elbow.getStraightStartPoint().x, 1e-6);
}

// The bend angle is divided by the corner count, so a row needs at least 2 segments and 1 corner.
struct MitreCase {
  int segments;
  double angle;
  int corners; // mitre corners of the centre line: segments less one
};

TEST(ElbowSolid, MitredBodiesFollowTheirCentreLine) {
  const MitreCase cases[] = {{2, kPi / 2, 1}, {3, kPi / 2, 2}, {4, kPi / 2, 3}, {3, kPi, 2}};
  for (const MitreCase &c : cases) {
    SCOPED_TRACE(c.segments);
    ElbowShape shape = smooth(4, 6, c.angle, 200);
    shape.subProgramCode = 120;
    shape.type = 120;
    shape.segments = c.segments;
    auto elbow = makeElbow(shape);
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(elbow.create3DSolid(&body, built));
    EXPECT_TRUE(built);
    // Each mitred leg is a cylinder to the mitre plane: the volume is the
    // disc times the centre line's length.
    const double stepAngle = c.angle / c.corners;
    // A corner takes a tangent of R x tan(step / 2) on both sides. Three segments over a quarter
    // turn have steps of 45 degrees and give 2 x 6 x 0.4142 x 2 = 9.94, slightly more than the
    // arc's 9.42. Three segments over a half turn give 24.
    const double length = 2 * 6 * std::tan(stepAngle / 2) * c.corners;
    expectVolume(body, cylinderVolume(4, length), 1e-3);
  }
}

// The limit is half the pipe, here 2, and it is exclusive: a radius of exactly 2 is refused while
// 2.0002 builds.
TEST(ElbowSolid, AMitreNeedsARadiusClearOfThePipe) {
  ElbowShape shape = smooth(4, 2, kPi / 2, 200);
  shape.subProgramCode = 120;
  shape.segments = 3;
  auto tight = makeElbow(shape);
  AcDb3dSolid none;
  bool built = false;
  EXPECT_FALSE(tight.create3DSolid(&none, built));
  EXPECT_FALSE(built);
  shape.radius = 2.0002;
  auto clear = makeElbow(shape);
  AcDb3dSolid body;
  EXPECT_TRUE(clear.create3DSolid(&body, built));
  EXPECT_TRUE(built);
  EXPECT_GT(volumeOf(body), 0.0);
}

// A bad bend has to be refused the same way everywhere: the validity query, the body and the
// insulation all answer false, and both solids stay null. Not-a-number and infinite inputs are
// included because they can slip through plain range comparisons.
TEST(ElbowSolid, BadBendsBuildNothing) {
  struct Bad {
    const char *what;
    ElbowShape shape;
  };
  // A case starts from the same good elbow and changes just what its label names, so a refusal can
  // be put down to that change.
  auto with = [](auto change) {
    ElbowShape shape = smooth(4, 6, kPi / 2);
    change(shape);
    return shape;
  };
  const Bad cases[] = {
      {"no angle", with([](ElbowShape &s) { s.angle = 0; })},
      {"a full turn", with([](ElbowShape &s) { s.angle = 2 * kPi; })},
      {"more than a full turn", with([](ElbowShape &s) { s.angle = 7; })},
      {"an angle that is no number", with([](ElbowShape &s) { s.angle = kNaN; })},
      {"an infinite angle", with([](ElbowShape &s) { s.angle = kInfinity; })},
      {"a radius below half the pipe", with([](ElbowShape &s) { s.radius = 1.9; })},
      {"a radius that is no number", with([](ElbowShape &s) { s.radius = kNaN; })},
      {"an infinite straight", with([](ElbowShape &s) { s.startStraight = kInfinity; })},
      {"no diameter", with([](ElbowShape &s) { s.mainDiameter = 0; })},
      {"no mitres", with([](ElbowShape &s) {
         // The segment count matters for mitred elbows, so this case also switches to code 200
         // with sub code 120.
         s.programCode = 200;
         s.subProgramCode = 120;
         s.segments = 0;
       })},
      {"a huge mitre count", with([](ElbowShape &s) {
         s.programCode = 200;
         s.subProgramCode = 120;
         s.segments = 1e9;
       })},
      {"a reducing elbow wider at its end", with([](ElbowShape &s) {
         // The end diameter 5 exceeds the start's 4, and a reducing elbow may not widen towards
         // its end.
         s.programCode = 4;
         s.type = 7;
         s.reducedDiameter = 5;
       })},
  };
  for (const Bad &c : cases) {
    SCOPED_TRACE(c.what);
    auto elbow = makeElbow(c.shape);
    EXPECT_FALSE(elbow.hasValidBend());
    AcDb3dSolid body, insulation;
    bool built = false;
    EXPECT_FALSE(elbow.create3DSolid(&body, built));
    EXPECT_FALSE(built);
    EXPECT_TRUE(body.isNull());
    EXPECT_FALSE(elbow.drawInsulation3D(&insulation, 1.0, 4, 4));
    EXPECT_TRUE(insulation.isNull());
  }
  // This shape builds in the first test, so the refusal here comes from the null target alone.
  auto good = makeElbow(smooth(4, 6, kPi / 2));
  bool built = false;
  EXPECT_FALSE(good.create3DSolid(nullptr, built));
}

// The dimensions are good; code 0 with type 9 is what leaves no body to build.
TEST(ElbowSolid, UnknownCodesBuildNoBody) {
  ElbowShape shape = smooth(4, 6, kPi / 2, 0);
  shape.type = 9;
  auto elbow = makeElbow(shape);
  AcDb3dSolid body;
  bool built = false;
  EXPECT_FALSE(elbow.create3DSolid(&body, built));
  EXPECT_FALSE(built);
}

TEST(ElbowInsulation, WrapsTheBendInTheThickness) {
  ElbowShape shape = smooth(4, 6, kPi / 2);
  shape.startStraight = 2;
  auto elbow = makeElbow(shape);
  AcDb3dSolid insulation;
  ASSERT_TRUE(elbow.drawInsulation3D(&insulation, 1.0, 4, 4));
  // Insulation of thickness 1 has the diameter 4 + 2 x 1 = 6. The expected volume is that of a
  // filled body: the pipe's own space is not subtracted.
  expectVolume(insulation, torusSegment(6, 6, kPi / 2) + cylinderVolume(6, 2));
  // Too thick to sweep: the approximated form is the toolkit's.
  AcDb3dSolid tooThick;
  // Thickness 5 gives a diameter of 14, whose half, 7, exceeds the bend radius 6.
  EXPECT_FALSE(elbow.drawInsulation3D(&tooThick, 5.0, 4, 4));
}

TEST(ElbowInsulation, EndTypesAreInsulatedExceptOnBends) {
  // Flanged ends 1 long, outer diameter 8.
  const std::initializer_list<double> flange = {2, 0, 1, 0.2, 8, 8, 8, 0, 0};
  ElbowShape shape = smooth(4, 6, kPi / 2, 126);
  shape.startStraight = shape.endStraight = 1;
  AcDb3dSolid plainInsulation;
  auto plain = makeElbow(shape);
  ASSERT_TRUE(plain.drawInsulation3D(&plainInsulation, 1.0, 4, 4));
  auto flanged = makeElbow(shape, flange, flange);
  AcDb3dSolid withEnds;
  ASSERT_TRUE(flanged.drawInsulation3D(&withEnds, 1.0, 4, 4));
  EXPECT_GT(volumeOf(withEnds), volumeOf(plainInsulation) * 1.01);

  shape.programCode = 200;
  auto bend = makeElbow(shape, flange, flange);
  AcDb3dSolid bendInsulation;
  ASSERT_TRUE(bend.drawInsulation3D(&bendInsulation, 1.0, 4, 4));
  shape.subProgramCode = 120;
  shape.segments = 3;
  auto mitred = makeElbow(shape, flange, flange);
  AcDb3dSolid mitredInsulation;
  ASSERT_TRUE(mitred.drawInsulation3D(&mitredInsulation, 1.0, 4, 4));
  EXPECT_GT(volumeOf(mitredInsulation), volumeOf(bendInsulation) * 1.01);
}

// With an end type present the call answers true although the solid stays null. A true answer is
// therefore no proof that there is a solid to use.
TEST(ElbowInsulation, UnknownCodeAnswersByItsEndTypes) {
  ElbowShape shape = smooth(4, 6, kPi / 2, 0);
  shape.type = 9;
  auto bare = makeElbow(shape);
  AcDb3dSolid nothing;
  EXPECT_FALSE(bare.drawInsulation3D(&nothing, 1.0, 4, 4));
  auto ended = makeElbow(shape, {2, 0, 1, 0.2, 8, 8, 8, 0, 0});
  AcDb3dSolid stillNothing;
  EXPECT_TRUE(ended.drawInsulation3D(&stillNothing, 1.0, 4, 4));
  EXPECT_TRUE(stillNothing.isNull());
}

TEST(ElbowInsulation, StraightTubesJoinTheApproximatedBend) {
  ElbowShape shape = smooth(4, 6, kPi / 2, 200);
  shape.startStraight = 2;
  shape.endStraight = 3;
  auto bend = makeElbow(shape);
  AcDb3dSolid target;
  bool built = false;
  ASSERT_TRUE(bend.create3DSolid(&target, built));
  // The call below changes the target in place, so its volume has to be taken first.
  const double before = volumeOf(target);
  // The tubes have diameter 6 over a length of 2 + 3 = 5. The pipe inside them is already part of
  // the target, so the union gains just the ring, pi / 4 x (36 - 16) x 5, about 78.5.
  EXPECT_EQ(bend.draw_Endtype_when_create3DSolid_false(&target, 1.0, 4, 120), 2);
  // The tubes overlap the body's straights and stand 1 proud of them.
  EXPECT_NEAR(volumeOf(target), before + cylinderVolume(6, 5) - cylinderVolume(4, 5),
              before * 1e-4);
}

} // namespace
