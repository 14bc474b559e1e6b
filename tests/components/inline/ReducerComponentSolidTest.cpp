// The reducer's body and insulation, measured by what they are: frustums,
// cylinders and oblique frustums of known volume and extent.
#include "ReducerAndUnionTestData.h"
#include "toolkit/ToolkitSolidTestSupport.h"

#include "platform/rx/PrintCapture.h"

#include <functional>
#include <string>

using namespace inlinetest;
using toolkittest::boxIs;
using toolkittest::kNaN;
using toolkittest::kPi;
using toolkittest::relativelyNear;
using toolkittest::volumeOf;

namespace {

// Takes radii, while the test data holds diameters. For ends of 100 and 60 over 40: pi * 40 / 3 *
// (2500 + 1500 + 900), about 205251. An oblique frustum has the same volume, since its sections
// have the same areas at each height, so the eccentric cases use this too.
double frustum(double R, double r, double h) { return kPi * h / 3.0 * (R * R + R * r + r * r); }
double cylinder(double r, double h) { return kPi * r * r * h; }

// One reducer and the solid expected of it. The volume is compared relatively, the box corners low
// and high within 1e-6 in drawing coordinates.
struct BodyCase {
  std::string what;
  int type;
  AcArray<double> values;
  bool include;
  bool enhanced;
  double volume;
  AcGePoint3d low, high;
};

// Builds each case into a fresh solid, with both switches set before the build. A failed ASSERT
// leaves only this helper: the remaining cases are skipped, but the calling test carries on after
// the call.
void checkBodies(const std::vector<BodyCase> &cases) {
  for (const BodyCase &c : cases) {
    SCOPED_TRACE(c.what);
    Reducer reducer(c.type, c.values);
    reducer.setIncludeEndtype(c.include);
    reducer.setEnhancement(c.enhanced);
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(reducer.create3DSolid(&body, built));
    EXPECT_TRUE(built);
    EXPECT_TRUE(relativelyNear(volumeOf(body), c.volume));
    EXPECT_TRUE(boxIs(body, c.low, c.high, 1e-6));
  }
}

// Main OD 100, reduced OD 60, body 40 long.
const std::vector<double> kPlain = {100, 60, 40};
// The same with tangents of 4 at the small and 5 at the large end.
const std::vector<double> kTangents = {100, 60, 40, 0, 4, 5, 0};

using ReducerSolid = toolkittest::ToolkitSolidTest;

TEST_F(ReducerSolid, AConcentricReducerIsAFrustumAndAnEccentricOneHasItsVolume) {
  const double taper = frustum(50, 30, 40);
  // The tangents are part of the length of 40, so the taper keeps 40 - 5 - 4 = 31.
  const double withTangents = frustum(50, 30, 31) + cylinder(50, 5) + cylinder(30, 4);
  // The eccentric box equals the concentric one because the small end, though shifted, stays
  // within the outline of the large end. Between weld ends of 2 and 3 the taper is 40 - 2 - 3 = 35
  // long and runs from x = 2 to x = 37.
  checkBodies({
      {"concentric", 15, geoData(kPlain), true, false, taper, {0, -50, -50}, {40, 50, 50}},
      // Every section is a circle whose centre moves towards the flat side.
      {"eccentric", 16, geoData(kPlain), true, false, taper, {0, -50, -50}, {40, 50, 50}},
      {"concentric with tangents",
       17,
       geoData(kTangents),
       true,
       false,
       withTangents,
       {0, -50, -50},
       {40, 50, 50}},
      {"eccentric with tangents",
       18,
       geoData(kTangents),
       true,
       false,
       withTangents,
       {0, -50, -50},
       {40, 50, 50}},
      // The catalogue offset is not read: the ends make the offset.
      {"eccentric of a large catalogue offset",
       16,
       geoData({100, 60, 40, 500}),
       true,
       false,
       taper,
       {0, -50, -50},
       {40, 50, 50}},
      // Butt-welded ends stand inside the body's length.
      {"concentric between weld ends",
       15,
       geoData(kPlain, {1, 2.0}, {1, 3.0}),
       true,
       false,
       frustum(50, 30, 35),
       {2, -50, -50},
       {37, 50, 50}},
  });
}

TEST_F(ReducerSolid, EnhancedBodiesAreBoredByTheirWalls) {
  // Walls 5 at the large and 3 at the small end.
  const AcArray<double> walled = geoData(kTangents, {}, {}, 0, 0, 5, 3);
  // The bore follows the outside section by section. Its radii are 50 - 5 = 45 at the large end
  // and 30 - 3 = 27 at the small end, each kept through the tangent on its side.
  const double bored = frustum(50, 30, 31) - frustum(45, 27, 31) + cylinder(50, 5) -
                       cylinder(45, 5) + cylinder(30, 4) - cylinder(27, 4);
  // The tapered part only; the eccentric case adds its bored tangents below and comes to the same
  // total as the concentric one.
  const double eccentricBore = frustum(50, 30, 31) - frustum(45, 27, 31);
  // Boring a tapered body takes both enhanced mode and a wall at each end. The last two cases lack
  // one of these and expect the full solid volume.
  checkBodies({
      {"concentric", 15, walled, true, true, bored, {0, -50, -50}, {40, 50, 50}},
      {"eccentric",
       16,
       walled,
       true,
       true,
       eccentricBore + cylinder(50, 5) - cylinder(45, 5) + cylinder(30, 4) - cylinder(27, 4),
       {0, -50, -50},
       {40, 50, 50}},
      {"no wall at the small end: nothing bored",
       15,
       geoData(kTangents, {}, {}, 0, 0, 5, 0),
       true,
       true,
       frustum(50, 30, 31) + cylinder(50, 5) + cylinder(30, 4),
       {0, -50, -50},
       {40, 50, 50}},
      {"walls outside enhanced mode",
       15,
       walled,
       true,
       false,
       frustum(50, 30, 31) + cylinder(50, 5) + cylinder(30, 4),
       {0, -50, -50},
       {40, 50, 50}},
  });
}

TEST_F(ReducerSolid, AStraightBodyCoversItsSocketsAndThreads) {
  // Sockets of 3 at both ends: the connections lie 34 apart, the body is
  // the whole 40; its tangents do not count.
  const AcArray<double> sockets = geoData(kTangents, {14, 3.0}, {15, 3.0}, 0, 0, 5, 0);
  // The start connection is at x = 0 and the end one at 40 - 3 - 3 = 34, so the body reaches 3
  // past each, from -3 to 37. The bore runs only between the connections, hence 34 in the second
  // case. It is made although the small end's wall is 0, which would leave a tapered body unbored.
  checkBodies({
      {"straight", 19, sockets, true, false, cylinder(50, 40), {-3, -50, -50}, {37, 50, 50}},
      {"straight, bored by the main wall alone",
       19,
       sockets,
       true,
       true,
       cylinder(50, 40) - cylinder(45, 34),
       {-3, -50, -50},
       {37, 50, 50}},
  });
}

TEST_F(ReducerSolid, BadDimensionsBuildNoBody) {
  struct Refused {
    const char *what;
    int type;
    AcArray<double> values;
  };
  // Some cases turn on sums. Tangents of 20 and 25 need 45 of a body of 40. Flanges of 3 leave 10
  // - 3 - 3 = 4 for tangents that need 6. Sockets of 3 at both ends need 6 of a straight body of
  // 4.
  const Refused cases[] = {
      {"equal ends", 15, geoData({60, 60, 40})},
      {"equal ends, eccentric", 16, geoData({60, 60, 40})},
      {"inverted ends", 15, geoData({60, 100, 40})},
      {"inverted ends, eccentric", 16, geoData({60, 100, 40})},
      {"no small end", 16, geoData({100, 0, 40})},
      {"no length", 15, geoData({100, 60, 0})},
      {"no length, eccentric", 16, geoData({100, 60, 0})},
      {"tangents longer than the body", 15, geoData({100, 60, 40, 0, 20, 25})},
      {"eccentric tangents longer than the body", 16, geoData({100, 60, 40, 0, 20, 25})},
      // Flanges of 3 leave a taper of 4 for tangents of 3 each.
      {"flanged eccentric whose tangents pass each other", 16,
       geoData({100, 60, 10, 0, 3, 3}, {2, 3.0, 120}, {2, 3.0, 80})},
      {"no main size", 19, geoData({0, 60, 40})},
      {"a straight body of no length", 19, geoData({100, 60, 0})},
      {"a straight body shorter than its sockets", 19, geoData({100, 60, 4}, {14, 3.0}, {14, 3.0})},
      {"a dimension that is not a number", 15, geoData({kNaN, 60, 40})},
      {"a short array", 15, toArray({100})},
      {"an empty array", 16, toArray({})},
      {"an unknown type with tangents", 21, geoData(kTangents)},
  };
  for (const Refused &c : cases) {
    SCOPED_TRACE(c.what);
    Reducer reducer(c.type, c.values);
    reducer.setIncludeEndtype(false);
    AcDb3dSolid body;
    // The solid starts as a box of volume 6, so finding 6 again after the refusal shows that the
    // failed call left the caller's solid as it was.
    ASSERT_EQ(body.createBox(1, 2, 3), Acad::eOk);
    bool built = false;
    EXPECT_FALSE(reducer.create3DSolid(&body, built));
    EXPECT_FALSE(built);
    EXPECT_TRUE(relativelyNear(volumeOf(body), 6.0));
    AcDb3dSolid insulation;
    ASSERT_EQ(insulation.createBox(1, 2, 3), Acad::eOk);
    // Type 21 is checked for its body alone; this test expects nothing of its insulation.
    if (c.type != 21) {
      EXPECT_FALSE(reducer.drawInsulation3D(&insulation, 2.0, 10, c.type));
      EXPECT_TRUE(relativelyNear(volumeOf(insulation), 6.0));
    }
  }
  // The dimensions here are good ones, which leaves the null solid as the only ground for refusal.
  Reducer reducer(15, geoData(kPlain));
  bool built = false;
  EXPECT_FALSE(reducer.create3DSolid(nullptr, built));
  EXPECT_FALSE(reducer.drawInsulation3D(nullptr, 2.0, 10, 15));
}

TEST_F(ReducerSolid, AFailedUnionOfATangentFailsTheBody) {
  Reducer reducer(15, geoData(kTangents));
  // Must be armed before the build. The data with tangents is needed because joining the start
  // tangent is the first boolean of the build, the one made to fail.
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kBoolean, 1);
  AcDb3dSolid body;
  bool built = false;
  // The return value and the flag part ways here: built says that a taper was made, the return
  // value whether the whole body succeeded. A caller that looks at built alone would take a
  // partial body for a finished one.
  EXPECT_FALSE(reducer.create3DSolid(&body, built));
  // The taper was made before the start tangent failed to join it.
  EXPECT_TRUE(built);
}

TEST_F(ReducerSolid, InsulationIsTheBodyGrownByTheThickness) {
  // Thickness 2: diameters 104 and 64.
  struct Row {
    const char *what;
    int type;
    AcArray<double> values;
    double volume;
    AcGePoint3d low, high;
  };
  // The thickness counts on both sides of a diameter, 100 + 2 * 2 = 104 and 60 + 2 * 2 = 64, which
  // gives radii 52 and 32. It is not added along the axis: the boxes still run from 0 to 40.
  const Row rows[] = {
      {"concentric", 15, geoData(kPlain), frustum(52, 32, 40), {0, -52, -52}, {40, 52, 52}},
      {"concentric with tangents",
       15,
       geoData(kTangents),
       frustum(52, 32, 31) + cylinder(52, 5) + cylinder(32, 4),
       {0, -52, -52},
       {40, 52, 52}},
      // Tapered to the reduced size over the whole body although the body is
      // straight and its tangents do not count.
      {"straight body", 19, geoData(kTangents), frustum(52, 32, 40), {0, -52, -52}, {40, 52, 52}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    Reducer reducer(row.type, row.values);
    AcDb3dSolid insulation;
    ASSERT_TRUE(reducer.drawInsulation3D(&insulation, 2.0, 10, row.type));
    EXPECT_TRUE(relativelyNear(volumeOf(insulation), row.volume));
    EXPECT_TRUE(boxIs(insulation, row.low, row.high, 1e-6));
  }
}

// The eccentric body grown by the thickness all round: as wide across the
// flat side as along it, tapered between the tangents only, and holding the
// body inside it.
TEST_F(ReducerSolid, EccentricInsulationEnclosesTheBodyByItsThickness) {
  struct Row {
    const char *what;
    int type;
    AcArray<double> values;
    double volume;
  };
  const Row rows[] = {
      {"plain", 16, geoData(kPlain), frustum(52, 32, 40)},
      {"with tangents", 18, geoData(kTangents),
       frustum(52, 32, 31) + cylinder(52, 5) + cylinder(32, 4)},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    Reducer reducer(row.type, row.values);
    AcDb3dSolid insulation;
    ASSERT_TRUE(reducer.drawInsulation3D(&insulation, 2.0, 10, row.type));
    EXPECT_TRUE(relativelyNear(volumeOf(insulation), row.volume));
    EXPECT_TRUE(boxIs(insulation, {0, -52, -52}, {40, 52, 52}, 1e-6));
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(reducer.create3DSolid(&body, built));
    // Uniting the body with its insulation must leave the volume unchanged. If the body stuck out
    // anywhere, for instance because the two were offset to different sides, the union would be
    // larger.
    ASSERT_EQ(insulation.booleanOper(AcDb::kBoolUnite, &body), Acad::eOk);
    EXPECT_TRUE(relativelyNear(volumeOf(insulation), row.volume));
  }
}

TEST_F(ReducerSolid, EccentricInsulationEnclosesTheBodyWhereverPlaced) {
  struct Frame {
    AcGePoint3d start;
    AcGeVector3d direction, normal;
    int turnLeft;
  };
  // The directions and normals are unit vectors at right angles, for example (1, 2, 3) and (3, 0,
  // -1) with the product 3 + 0 - 3 = 0. The last two frames differ only in the turn side.
  const Frame frames[] = {
      {{120.5, -40, 7.25}, {0, 1, 0}, {1, 0, 0}, -1},
      {{-3, 8, 1000}, AcGeVector3d(1, 2, 3).normal(), AcGeVector3d(3, 0, -1).normal(), -1},
      {{-3, 8, 1000}, AcGeVector3d(1, 2, 3).normal(), AcGeVector3d(3, 0, -1).normal(), 1},
  };
  // Placement does not change a volume, so one value serves all frames. The box is not compared
  // here because it would depend on the slant of the axis.
  const double volume = frustum(52, 32, 31) + cylinder(52, 5) + cylinder(32, 4);
  for (const Frame &at : frames) {
    SCOPED_TRACE(at.turnLeft);
    Reducer reducer(18, geoData(kTangents), at.start, at.direction, at.normal);
    // Set before either solid is drawn, so that insulation and body are offset to the same side.
    reducer.setTurnLeft(at.turnLeft);
    AcDb3dSolid insulation;
    ASSERT_TRUE(reducer.drawInsulation3D(&insulation, 2.0, 10, 18));
    EXPECT_TRUE(relativelyNear(volumeOf(insulation), volume));
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(reducer.create3DSolid(&body, built));
    ASSERT_EQ(insulation.booleanOper(AcDb::kBoolUnite, &body), Acad::eOk);
    EXPECT_TRUE(relativelyNear(volumeOf(insulation), volume));
  }
}

TEST_F(ReducerSolid, EndTypesAddTheirSleevesExceptNoneAndType5) {
  // Socket ends of 3 long and 110 and 70 across, engaged 2 deep.
  const AcArray<double> sockets = geoData(kPlain, {14, 3.0, 110, 2.0}, {14, 3.0, 70, 2.0});
  Reducer withEnds(15, sockets);
  AcDb3dSolid insulation;
  ASSERT_TRUE(withEnds.drawInsulation3D(&insulation, 2.0, 10, 15));
  AcDb3dSolid bodyAlone;
  // The reference is the insulation of the body alone, drawn between the same connection points
  // and with the same thickness. Whatever drawInsulation3D has beyond it comes from the sleeves.
  AcGePoint3d start = withEnds.getEndTypeConnectionPoint(0);
  AcGePoint3d end = withEnds.getEndTypeConnectionPoint(1);
  ASSERT_TRUE(withEnds.draw3DElevationInsulation(&bodyAlone, start, end, 2.0));
  // The margin of 1 percent asks for a real gain in volume, not a rounding difference.
  EXPECT_GT(volumeOf(insulation), volumeOf(bodyAlone) * 1.01);

  // The sizes are those of the sockets above and only the end types change to 5 and 55, so the
  // type alone accounts for the sleeves left out.
  const AcArray<double> skipped = geoData(kPlain, {5, 3.0, 110, 2.0}, {55, 3.0, 70, 2.0});
  Reducer withoutSleeves(15, skipped);
  AcDb3dSolid plain;
  ASSERT_TRUE(withoutSleeves.drawInsulation3D(&plain, 2.0, 10, 15));
  AcDb3dSolid expected;
  start = withoutSleeves.getEndTypeConnectionPoint(0);
  end = withoutSleeves.getEndTypeConnectionPoint(1);
  ASSERT_TRUE(withoutSleeves.draw3DElevationInsulation(&expected, start, end, 2.0));
  EXPECT_TRUE(relativelyNear(volumeOf(plain), volumeOf(expected)));
}

TEST_F(ReducerSolid, AFailedSleeveUnionIsReportedAndTheRestGoesOn) {
  const AcArray<double> sockets = geoData(kPlain, {14, 3.0, 110, 2.0}, {14, 3.0, 70, 2.0});
  Reducer reducer(15, sockets);
  // Has to exist before the drawing starts, since it collects what is printed from then on.
  velmora::PrintCapture capture;
  AcDb3dSolid insulation;
  // The body's frustum takes no boolean and the first sleeve one of its
  // own; joining that sleeve fails.
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kBoolean, 2);
  // A sleeve that fails to join does not fail the insulation: the call still returns true, and the
  // printed message is the only sign of it. The text is compared whole, so a second message would
  // fail the test.
  EXPECT_TRUE(reducer.drawInsulation3D(&insulation, 2.0, 10, 15));
  EXPECT_EQ(capture.text(), L"\nUnite failed.");
  AcDb3dSolid bodyAlone;
  AcGePoint3d start = reducer.getEndTypeConnectionPoint(0);
  AcGePoint3d end = reducer.getEndTypeConnectionPoint(1);
  ASSERT_TRUE(reducer.draw3DElevationInsulation(&bodyAlone, start, end, 2.0));
  // The second sleeve joined.
  EXPECT_GT(volumeOf(insulation), volumeOf(bodyAlone) * 1.001);
}

} // namespace
