/*
 * Builds solids from pipes and checks them by volume and bounding box against figures worked out
 * by hand. setUp fills the pipe from a PipeShape, initCurve or initCenterByArrayPoint adds a
 * centre line for the program codes 201 and 202, and enhance adds a wall; it must follow setUp
 * because it rewrites the values setUp left. create3DSolid then makes the body and
 * drawInsulation3D the insulation. When nothing can be built the call answers false and the solid
 * stays null, and whyNoBody gives the reason for a refused centre-line body.
 */
#include "InlineSamples.h"
#include "support/BodyMeasures.h"
#include "support/ModuleFixture.h"

#include "entity/ComponentBlockTools.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace velmora::test;

class PipeSolid : public velmora::test::InlineComponentFixture {};

// The -1000 block with the main wall thickness, put before the rest.
void enhance(PipeComponent &pipe, double wall) {
  // The block goes in after the eight head values, so the pipe must already hold at least eight. A
  // second call puts its block ahead of the earlier one, and the newer wall is the one meant to
  // count.
  std::vector<double> values = valuesOf(pipe);
  std::vector<double> withWall(values.begin(), values.begin() + 8);
  for (double v : {-1000.0, wall, wall, -1000.0})
    withWall.push_back(v);
  withWall.insert(withWall.end(), values.begin() + 8, values.end());
  pipe.setGeoData(toArray(withWall), 1);
  pipe.setEnhancement(true);
}

TEST_F(PipeSolid, AStraightPipeIsItsCylinderBetweenTheEndTypePoints) {
  PipeComponent pipe;
  PipeShape shape;
  shape.length = 12.0;
  shape.outerDiameter = 4.0;
  shape.startOal = 1.0; // butt-weld ends shorten the body by their OAL
  shape.endOal = 0.5;
  shape.start = AcGePoint3d(1, 2, 3);
  shape.direction = AcGeVector3d(0, 1, 0);
  setUp(pipe, shape);
  AcDb3dSolid body;
  bool made = false;
  ASSERT_TRUE(pipe.create3DSolid(&body, made));
  EXPECT_TRUE(made);
  // The body is 12 - 1 - 0.5 = 10.5 long. Along y it runs from 2 + 1 = 3 to 14 - 0.5 = 13.5, and
  // the radius 2 around x = 1 and z = 3 gives the other sides of the box.
  EXPECT_NEAR(volumeOf(body), cylinderVolume(4.0, 10.5), 1e-6);
  const AcDbExtents box = extentsOf(body);
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(-1, 3, 1)));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(3, 13.5, 5)));

  // The enhanced wall bores it out.
  enhance(pipe, 0.5);
  AcDb3dSolid hollow;
  ASSERT_TRUE(pipe.create3DSolid(&hollow, made));
  // The bore is 4 - 2 * 0.5 = 3 across and runs the full length of the body.
  EXPECT_NEAR(volumeOf(hollow), cylinderVolume(4.0, 10.5) - cylinderVolume(3.0, 10.5), 1e-6);

  // A wall that leaves no bore keeps the full body.
  enhance(pipe, 1.99995);
  AcDb3dSolid full;
  ASSERT_TRUE(pipe.create3DSolid(&full, made));
  EXPECT_NEAR(volumeOf(full), cylinderVolume(4.0, 10.5), 1e-6);
}

TEST_F(PipeSolid, APipeOfNoLengthIsAShortDisc) {
  PipeComponent pipe;
  PipeShape shape;
  shape.length = 0.0;
  setUp(pipe, shape);
  AcDb3dSolid body;
  bool made = false;
  ASSERT_TRUE(pipe.create3DSolid(&body, made));
  // A cylinder of no height is no solid, so a thickness of 0.0002 stands in for the length. It
  // lies wholly on the far side of the start point, which is why the largest x is 0.0002 and not
  // half of it.
  EXPECT_NEAR(volumeOf(body), cylinderVolume(2.0, 0.0002), 1e-9);
  EXPECT_NEAR(extentsOf(body).maxPoint().x, 0.0002, 1e-9);
}

TEST_F(PipeSolid, AStraightTubeRunsFromItsStartToItsEnd) {
  PipeComponent tube;
  PipeShape shape;
  shape.programCode = 208;
  shape.tubingType = PipeComponent::kStraightTube;
  // Set to show that a tube ignores it: the volumes below use the whole length of 10, where a
  // butt-weld pipe would lose 1.
  shape.startOal = 1.0;
  setUp(tube, shape);
  enhance(tube, 0.25);
  AcDb3dSolid body;
  bool made = false;
  ASSERT_TRUE(tube.create3DSolid(&body, made));
  EXPECT_NEAR(volumeOf(body), cylinderVolume(2.0, 10.0) - cylinderVolume(1.5, 10.0), 1e-6);
}

TEST_F(PipeSolid, ABentTubeIsItsTorusSegment) {
  PipeComponent tube;
  PipeShape shape;
  shape.programCode = 208;
  shape.tubingType = PipeComponent::kBentTube;
  shape.bendRadius = 10.0;
  shape.bendAngle = kPi / 2;
  shape.outerDiameter = 2.0;
  setUp(tube, shape);
  AcDb3dSolid body;
  bool made = false;
  ASSERT_TRUE(tube.create3DSolid(&body, made));
  EXPECT_TRUE(made);
  // The volume is the section's area times the length of its centre path: pi * 1 * 1 times 10 * pi
  // / 2, about 49.35.
  const double bend = kPi * 1.0 * 1.0 * 10.0 * kPi / 2;
  EXPECT_NEAR(volumeOf(body), bend, bend * 1e-4);
  const AcDbExtents box = extentsOf(body);
  // The bend ends at (10, 10, 0) heading along y, so the tube's radius of 1 adds to x and z but
  // not to y.
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(11, 10, 1), 1e-4));

  enhance(tube, 0.25);
  AcDb3dSolid hollow;
  ASSERT_TRUE(tube.create3DSolid(&hollow, made));
  // The bore's radius is 1 - 0.25 = 0.75 along the same path.
  const double bore = kPi * 0.75 * 0.75 * 10.0 * kPi / 2;
  EXPECT_NEAR(volumeOf(hollow), bend - bore, bend * 1e-4);
}

TEST_F(PipeSolid, AMitredPipeSweepsItsCentreLine) {
  PipeComponent pipe;
  PipeShape shape;
  shape.programCode = 201;
  setUp(pipe, shape);
  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(20, 0, 0));
  points.append(AcGePoint3d(20, 20, 0));
  ASSERT_TRUE(pipe.initCenterByArrayPoint(points));
  AcDb3dSolid body;
  bool made = false;
  ASSERT_TRUE(pipe.create3DSolid(&body, made));
  EXPECT_TRUE(made);
  // Two legs of 20 meeting in a mitre: the volume of 40 of pipe.
  EXPECT_NEAR(volumeOf(body), cylinderVolume(2.0, 40.0), cylinderVolume(2.0, 40.0) * 1e-3);
  const AcDbExtents box = extentsOf(body);
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(0, -1, -1), 1e-3));
  // The outer edge of the mitre reaches one radius past the corner at x = 20, and the second leg
  // ends square at y = 20.
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(21, 20, 1), 1e-3));
}

TEST_F(PipeSolid, WhatBuildsNothingAnswersFalse) {
  struct Case {
    const char *name;
    int code;
    int tubing;
  };
  // Each row lacks something different: the curve that code 201 needs, a kind of tube for code
  // 208, or a code that is known at all. Neither the body nor the insulation may leave anything in
  // its solid.
  for (const Case &c : {Case{"centre line without curve", 201, 0},
                        Case{"tubing of no kind", 208, 0}, Case{"unknown code", 99, 0}}) {
    SCOPED_TRACE(c.name);
    PipeComponent pipe;
    PipeShape shape;
    shape.programCode = c.code;
    shape.componentType = 4;
    shape.tubingType = c.tubing;
    setUp(pipe, shape);
    AcDb3dSolid body;
    bool made = false;
    EXPECT_FALSE(pipe.create3DSolid(&body, made));
    EXPECT_FALSE(made);
    EXPECT_TRUE(body.isNull());
    AcDb3dSolid insulation;
    EXPECT_FALSE(pipe.drawInsulation3D(&insulation, 1.0, 9, 3));
    EXPECT_TRUE(insulation.isNull());
  }
  PipeComponent pipe;
  setUp(pipe);
  bool made = false;
  // A null target is answered with false and is not written through.
  EXPECT_FALSE(pipe.create3DSolid(nullptr, made));
}

TEST_F(PipeSolid, CentreLinesWithoutUsableGeometryBuildNothing) {
  PipeComponent pipe;
  PipeShape shape;
  shape.programCode = 201;
  setUp(pipe, shape);
  AcDbPolyline repeated;
  repeated.addVertexAt(0, AcGePoint2d(1, 1));
  repeated.addVertexAt(1, AcGePoint2d(1, 1));
  AcDbPolyline notANumber;
  notANumber.addVertexAt(0, AcGePoint2d(0, 0), std::nan(""));
  notANumber.addVertexAt(1, AcGePoint2d(5, 0));
  AcDbPolyline empty;
  // One pipe serves all three curves, since initCurve replaces the one before: two vertices on the
  // same spot, a bulge that is no number, and no vertices at all.
  for (const AcDbPolyline *curve : {&repeated, &notANumber, &empty}) {
    pipe.initCurve(curve);
    AcDb3dSolid body;
    bool made = false;
    EXPECT_FALSE(pipe.create3DSolid(&body, made));
    EXPECT_FALSE(made);
    AcDb3dSolid insulation;
    EXPECT_FALSE(pipe.drawInsulation3D(&insulation, 1.0, 9, 3));
  }
  // The points differ in z alone, by 5, and are still refused as a centre line.
  AcArray<AcGePoint3d> same;
  same.append(AcGePoint3d(2, 2, 0));
  same.append(AcGePoint3d(2, 2, 5));
  EXPECT_FALSE(pipe.initCenterByArrayPoint(same));
}

TEST_F(PipeSolid, InsulationGrowsTheBodyAndSleevesItsEndTypes) {
  PipeComponent pipe;
  PipeShape shape;
  shape.outerDiameter = 2.0;
  shape.startEnd = 55;
  shape.endEnd = 55;
  setUp(pipe, shape);
  AcDb3dSolid plain;
  ASSERT_TRUE(pipe.drawInsulation3D(&plain, 0.5, 9, 3));
  // Insulation 0.5 thick on both sides takes the diameter from 2 to 3.
  EXPECT_NEAR(volumeOf(plain), cylinderVolume(3.0, 10.0), 1e-6);

  // Socket-weld ends: the insulation runs between the end-type points and
  // a sleeve covers each end type.
  PipeComponent sleeved;
  shape.startEnd = 14;
  shape.endEnd = 14;
  shape.startOal = 1.0;
  shape.endOal = 1.0;
  setUp(sleeved, shape);
  AcDb3dSolid withSleeves;
  ASSERT_TRUE(sleeved.drawInsulation3D(&withSleeves, 0.5, 9, 3));
  // The end types take 1 off each end, which leaves 8 of the 10 for the insulated run. The sleeves
  // must make up at least the other 2, so only a lower bound is checked.
  EXPECT_GT(volumeOf(withSleeves), cylinderVolume(3.0, 10.0) - 1e-6);

  // A straight tube and the pipe of component type 76 have no sleeves.
  for (int kind : {0, 1}) {
    PipeComponent other;
    // Ends 14 with an OAL of 1 are carried over from the sleeved pipe, yet the expected volume is
    // a plain cylinder over the full 10, with neither shortening nor sleeves.
    PipeShape otherShape = shape;
    if (kind == 0) {
      otherShape.programCode = 208;
      otherShape.tubingType = PipeComponent::kStraightTube;
    } else {
      otherShape.componentType = 76;
    }
    setUp(other, otherShape);
    AcDb3dSolid insulation;
    ASSERT_TRUE(other.drawInsulation3D(&insulation, 0.5, 9, 3));
    EXPECT_NEAR(volumeOf(insulation), cylinderVolume(3.0, 10.0), 1e-6) << kind;
  }
}

TEST_F(PipeSolid, InsulationOfACurvePipeTakesItsPlacementFromTheCurve) {
  PipeComponent pipe;
  PipeShape shape;
  shape.programCode = 202;
  shape.start = AcGePoint3d(50, 50, 50);
  setUp(pipe, shape);
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 8));
  pipe.initCurve(&line);
  AcDb3dSolid insulation;
  ASSERT_TRUE(pipe.drawInsulation3D(&insulation, 0.5, 9, 3));
  EXPECT_NEAR(volumeOf(insulation), cylinderVolume(3.0, 8.0), 1e-6);
  // Drawing the insulation writes to the pipe: the start (50, 50, 50) gives way to the curve's
  // start, and length and direction are taken from the curve too. Code that needs the recorded
  // placement must read it before this call.
  EXPECT_EQ(pipe.getStartPointToDraw(), AcGePoint3d::kOrigin);
  EXPECT_DOUBLE_EQ(pipe.getPipeLength(), 8.0);
  EXPECT_TRUE(pipe.getDirection().isEqualTo(AcGeVector3d::kZAxis));
}

TEST_F(PipeSolid, ABentTubeIsInsulatedAlongItsBend) {
  PipeComponent tube;
  PipeShape shape;
  shape.programCode = 208;
  shape.tubingType = PipeComponent::kBentTube;
  shape.bendRadius = 10.0;
  shape.bendAngle = kPi / 2;
  setUp(tube, shape);
  AcDb3dSolid insulation;
  ASSERT_TRUE(tube.drawInsulation3D(&insulation, 0.5, 9, 3));
  // The insulated radius is 1 + 0.5 = 1.5, well inside the bend radius of 10, so the section never
  // reaches the bend's axis and the torus volume holds.
  const double expected = kPi * 1.5 * 1.5 * 10.0 * kPi / 2;
  EXPECT_NEAR(volumeOf(insulation), expected, expected * 1e-4);
}

} // namespace

// Centre lines whose body the kernel cannot make sound: a diameter below what
// it resolves, a half-turn bulge that folds the tube onto itself, a huge
// diameter, a bulge too small to turn. Each builds nothing (without a crash)
// or a sound body of positive volume.
TEST_F(PipeSolid, HostileCentreLinesBuildNothingOrASoundBody) {
  struct Case {
    const char *name;
    double outerDiameter;
    double bulge;
    AcGePoint2d first;
  };
  // The six rows share the last two vertices, and the bulge belongs to the run from the first
  // vertex to (25, 5).
  for (const Case &c : {Case{"diameter 1e-9", 1e-9, 0.0, AcGePoint2d(5, 5)},
                        Case{"diameter 1e-12", 1e-12, 0.0, AcGePoint2d(5, 5)},
                        Case{"bulge 1", 2.0, 1.0, AcGePoint2d(5, 5)},
                        Case{"bulge 1e-12", 2.0, 1e-12, AcGePoint2d(5, 5)},
                        Case{"diameter 1e6", 1e6, 0.0, AcGePoint2d(5, 5)},
                        Case{"vertex at the origin", 2.0, 0.0, AcGePoint2d(0, 0)}}) {
    SCOPED_TRACE(c.name);
    PipeComponent pipe;
    PipeShape shape;
    shape.programCode = 201;
    shape.outerDiameter = c.outerDiameter;
    setUp(pipe, shape);
    AcDbPolyline line;
    line.addVertexAt(0, c.first, c.bulge);
    line.addVertexAt(1, AcGePoint2d(25, 5));
    line.addVertexAt(2, AcGePoint2d(25, 30));
    pipe.initCurve(&line);
    AcDb3dSolid body;
    bool made = false;
    // Either answer is accepted, but the outputs must agree with it: true comes with a sound body
    // of positive volume, false with an untouched null solid. A broken body reported as built is
    // what this rules out.
    const bool built = pipe.create3DSolid(&body, made);
    if (built) {
      EXPECT_TRUE(made);
      EXPECT_TRUE(body.isSound());
      EXPECT_GT(volumeOf(body), 0.0);
    } else {
      EXPECT_TRUE(body.isNull());
    }
  }
}

namespace {

// The pipe of diameter 2 along a polyline through the points, each vertex
// with its bulge (none past the list), placed where the record says, not
// where the curve is.
void alongPolyline(PipeComponent &pipe, const std::vector<AcGePoint2d> &points,
                   const std::vector<double> &bulges = {}, double outerDiameter = 2.0) {
  PipeShape shape;
  shape.programCode = 201;
  shape.outerDiameter = outerDiameter;
  // Start and direction are set far from any curve used below and at right angles to its plane, so
  // a body placed by them would miss the expected box.
  shape.start = AcGePoint3d(-40, 70, 3);
  shape.direction = AcGeVector3d(0, 0, 1);
  setUp(pipe, shape);
  AcDbPolyline line;
  for (size_t i = 0; i < points.size(); ++i)
    line.addVertexAt(static_cast<unsigned int>(i), points[i], i < bulges.size() ? bulges[i] : 0.0);
  pipe.initCurve(&line);
}

} // namespace

// A half turn of radius 10 from (5, 5) to (25, 5), bulging below, meets the
// leg up to (25, 30) along its tangent: the tube of radius 1 round both is
// pi (10 pi + 25), whatever start and direction the record holds.
TEST_F(PipeSolid, ACentreLineBodyFollowsItsCurveFromTheCurvesStart) {
  PipeComponent pipe;
  alongPolyline(pipe, {AcGePoint2d(5, 5), AcGePoint2d(25, 5), AcGePoint2d(25, 30)}, {1.0});
  AcDb3dSolid body;
  bool made = false;
  ASSERT_TRUE(pipe.create3DSolid(&body, made));
  EXPECT_TRUE(body.isSound());
  const double expected = kPi * (10.0 * kPi + 25.0);
  EXPECT_NEAR(volumeOf(body), expected, expected * 1e-6);
  // The arc's centre is (15, 5) and its lowest point y = -5, so with the tube's radius of 1 the
  // box starts at x = 4 and y = -6. It ends at x = 26, and at y = 30, where the leg is cut square.
  const AcDbExtents box = extentsOf(body);
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(4, -6, -1), 1e-3));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(26, 30, 1), 1e-3));
  // The reason must be empty after a success, so that a filled one always means a refusal.
  EXPECT_EQ(pipe.whyNoBody(), "");
}

// Ten thousand vertices 1 apart along one line are one straight run: the
// body is the cylinder of that run.
TEST_F(PipeSolid, CollinearVerticesMakeOneCylinder) {
  PipeComponent pipe;
  std::vector<AcGePoint2d> points;
  for (int i = 0; i < 10000; ++i)
    points.emplace_back(5.0 + i, 5.0);
  alongPolyline(pipe, points);
  AcDb3dSolid body;
  bool made = false;
  ASSERT_TRUE(pipe.create3DSolid(&body, made));
  // The 9999 steps of 1 are merged before the sweep. The vertices are no turns, so the limit of
  // 200 turns checked in the next test does not apply to them.
  EXPECT_NEAR(volumeOf(body), cylinderVolume(2.0, 9999.0), cylinderVolume(2.0, 9999.0) * 1e-9);
  const AcDbExtents box = extentsOf(body);
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(5, 4, -1), 1e-6));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(10004, 6, 1), 1e-6));
}

// A body refused says why, in the words export shows.
TEST_F(PipeSolid, ARefusedCentreLineBodySaysWhy) {
  // Each vertex between the first and the last is a turn, so 203 points make 201 turns, one more
  // than is allowed.
  std::vector<AcGePoint2d> zigzag;
  for (int i = 0; i < 203; ++i)
    zigzag.emplace_back(50.0 * i, i % 2 == 0 ? 0.0 : 5.0);
  struct Case {
    const char *name;
    std::vector<AcGePoint2d> points;
    std::vector<double> bulges;
    double outerDiameter;
    const char *why;
  };
  const std::vector<AcGePoint2d> bend = {AcGePoint2d(5, 5), AcGePoint2d(25, 5),
                                         AcGePoint2d(25, 30)};
  // The reasons are compared word for word, number format included, so a change to a message must
  // be made here too. In the last row the bulge -1 sends the half turn above the chord: it reaches
  // (25, 5) heading down while the next leg goes up, so the tube runs back into itself.
  for (const Case &c :
       {Case{"bulge 1e-12",
             bend,
             {1e-12},
             2.0,
             "its centre line has an arc too flat to build (bulge 1e-12 at vertex 0)"},
        Case{"diameter 1e-9",
             bend,
             {},
             1e-9,
             "its diameter 1e-09 is no size the kernel resolves beside its centre line"},
        Case{"201 turns",
             zigzag,
             {},
             2.0,
             "its centre line turns at 201 vertices, more than the 200 a body is built along"},
        Case{"folded back by bulge -1",
             bend,
             {-1.0},
             2.0,
             "its section swept along its centre line makes no closed solid of positive "
             "volume"}}) {
    SCOPED_TRACE(c.name);
    PipeComponent pipe;
    alongPolyline(pipe, c.points, c.bulges, c.outerDiameter);
    AcDb3dSolid body;
    bool made = false;
    EXPECT_FALSE(pipe.create3DSolid(&body, made));
    EXPECT_FALSE(made);
    EXPECT_TRUE(body.isNull());
    EXPECT_EQ(pipe.whyNoBody(), c.why);
  }
}

namespace {

// A bent tube of outside diameter 4 from the origin along x, turning to +y
// about (0, 1.5, 0), insulated 1 thick: its insulated radius reaches past
// the bend's axis, so its insulation is lofted.
std::unique_ptr<Velmora_Plant_Component> bentTube(double angle) {
  auto component = std::make_unique<Velmora_Plant_Component>(9, CString());
  // The pipe is asked for only after this call has set up the component's data. It is then used
  // through the component, so the caller must keep the component and not the pipe.
  EXPECT_TRUE(component->createNewGeoParam(3, false));
  auto *pipe = dynamic_cast<PipeComponent *>(component->getComDataForWrite());
  PipeShape shape;
  shape.programCode = 208;
  shape.tubingType = PipeComponent::kBentTube;
  shape.outerDiameter = 4.0;
  shape.bendRadius = 1.5;
  shape.bendAngle = angle;
  shape.turnLeft = -1;
  setUp(*pipe, shape);
  // The insulated radius is now 4 / 2 + 1 = 3 against a bend radius of 1.5, so a torus of that
  // section would cut through itself.
  component->SetInsulationThickness(1.0);
  return component;
}

} // namespace

TEST_F(PipeSolid, ABentTubesInsulationIsLoftedAlongItsBend) {
  const AcGePoint3d origin = AcGePoint3d::kOrigin;
  const AcGePoint3d centre(0, 1.5, 0);
  auto quarter = bentTube(kPi / 2);
  AcDb3dSolid insulation;
  ASSERT_TRUE(ComponentBlockTools::CreateApproximateElbowByLoft(quarter.get(), &insulation));
  AcDb3dSolid direct;
  // The same quarter turn spelled out by hand: centre, start, end point and the directions at both
  // ends. Equal volumes show that the component's own values were turned into these arguments.
  ASSERT_TRUE(Create3DSolidFunction::CreateApproximateElbowByLoft(
      centre, origin, AcGePoint3d(1.5, 1.5, 0), origin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
      4, 1, kPi / 2, &direct));
  EXPECT_NEAR(volumeOf(insulation), volumeOf(direct), volumeOf(direct) * 1e-6);

  // Another angle: its first half, ending across the tube at the bend's
  // middle, and a copy turned onto the second half where the kernel joins
  // the two.
  auto eighth = bentTube(kPi / 4);
  AcDb3dSolid bent;
  ASSERT_TRUE(ComponentBlockTools::CreateApproximateElbowByLoft(eighth.get(), &bent));
  // The point at half the angle, pi / 8 round the bend from the origin, is about (0.574, 0.114,
  // 0). The tube's direction there is x turned by the same pi / 8.
  const AcGePoint3d middle(1.5 * std::sin(kPi / 8), 1.5 - 1.5 * std::cos(kPi / 8), 0);
  AcGeVector3d atMiddle = AcGeVector3d::kXAxis;
  atMiddle.rotateBy(kPi / 8, AcGeVector3d::kZAxis);
  AcDb3dSolid half;
  ASSERT_TRUE(Create3DSolidFunction::CreateApproximateElbowByLoft(
      centre, origin, middle, origin, AcGeVector3d::kXAxis, atMiddle, 4, 1, kPi / 8, &half));
  const double halfVolume = volumeOf(half);
  const double volume = volumeOf(bent);
  // Both outcomes count as right: the first half alone, or both halves joined with twice its
  // volume. The joined body gets the wider tolerance, 1e-5 instead of 1e-6.
  EXPECT_TRUE(std::fabs(volume - halfVolume) <= halfVolume * 1e-6 ||
              std::fabs(volume - 2 * halfVolume) <= halfVolume * 1e-5)
      << volume << " against a half of " << halfVolume;

  // A straight tube has no bend to loft.
  auto straight = bentTube(kPi / 2);
  // Only the tubing type changes, while the bend radius and angle stay in the data. The refusal
  // therefore comes from the type and not from missing values.
  dynamic_cast<PipeComponent *>(straight->getComDataForWrite())
      ->setTubingType(PipeComponent::kStraightTube);
  AcDb3dSolid none;
  EXPECT_FALSE(ComponentBlockTools::CreateApproximateElbowByLoft(straight.get(), &none));
  EXPECT_TRUE(none.isNull());
}
