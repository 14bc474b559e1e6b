// Bodies of the fills have the volumes of their formulas.
#include "SolidTestSupport.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"

#include <string>

using namespace solidtest;

namespace {

constexpr double kPi = 3.14159265358979323846;

// One row of the table below. The builder is a plain function pointer, so the lambdas that fill it
// cannot capture anything.
struct PrimitiveCase {
  const char *name;
  Acad::ErrorStatus (*build)(AcDb3dSolid &);
  double volume;
};

// The expected volumes are closed formulas. A frustum of height h holds pi h / 3 (r0^2 + r0 r1 +
// r1^2), here 9 + 4.5 + 2.25 for radii 3 and 1.5. The elliptical one starts at 3 by 2 and shrinks
// by half to the top, so its base product 6 is multiplied by 1 + 0.5 + 0.25. The torus is 2 pi^2 R
// r^2 with R 5 and r 1, and the wedge is half of the 2 by 3 by 4 box.
const PrimitiveCase kPrimitives[] = {
    {"box", [](AcDb3dSolid &s) { return s.createBox(2, 3, 4); }, 24.0},
    {"cylinder", [](AcDb3dSolid &s) { return s.createFrustum(10, 2, 2, 2); }, kPi * 4 * 10},
    {"frustum", [](AcDb3dSolid &s) { return s.createFrustum(10, 3, 3, 1.5); },
     kPi * 10 / 3 * (9 + 4.5 + 2.25)},
    {"cone", [](AcDb3dSolid &s) { return s.createFrustum(6, 2, 2, 0); }, kPi * 4 * 6 / 3},
    {"elliptical frustum", [](AcDb3dSolid &s) { return s.createFrustum(10, 3, 2, 1.5); },
     kPi * 10 / 3 * 6 * (1 + 0.5 + 0.25)},
    {"sphere", [](AcDb3dSolid &s) { return s.createSphere(2); }, 4.0 / 3 * kPi * 8},
    {"torus", [](AcDb3dSolid &s) { return s.createTorus(5, 1); }, 2 * kPi *kPi * 5},
    {"wedge", [](AcDb3dSolid &s) { return s.createWedge(2, 3, 4); }, 12.0},
};

class PrimitiveVolume : public SolidTest, public ::testing::WithParamInterface<PrimitiveCase> {};

// The null checks around the build show that the body comes from the builder and was not there
// before it.
TEST_P(PrimitiveVolume, MatchesItsFormula) {
  AcDb3dSolid solid;
  EXPECT_TRUE(solid.isNull());
  ASSERT_EQ(GetParam().build(solid), Acad::eOk);
  EXPECT_FALSE(solid.isNull());
  EXPECT_TRUE(relativelyNear(volumeOf(solid), GetParam().volume));
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so "elliptical
// frustum" becomes "elliptical_frustum". Only spaces are replaced: a new row's name must hold no
// other punctuation, and it must be unique.
INSTANTIATE_TEST_SUITE_P(Fills, PrimitiveVolume, ::testing::ValuesIn(kPrimitives),
                         [](const auto &info) {
                           std::string name = info.param.name;
                           for (char &c : name)
                             if (c == ' ')
                               c = '_';
                           return name;
                         });

TEST_F(SolidTest, PrimitivesAreCentredOnTheOrigin) {
  AcDb3dSolid solid;
  // Height 10 gives z from -5 to 5 about the origin. The base radii 3 and 2 lie along x and y, so
  // the box reaches -3 in x and 2 in y; the narrower top of 1.5 does not affect it.
  ASSERT_EQ(solid.createFrustum(10, 3, 2, 1.5), Acad::eOk);
  AcDbExtents extents;
  ASSERT_EQ(solid.getGeomExtents(extents), Acad::eOk);
  // Tight: within the kernel's tolerance of the surfaces.
  EXPECT_NEAR(extents.minPoint().x, -3, 1e-6);
  EXPECT_NEAR(extents.maxPoint().y, 2, 1e-6);
  EXPECT_NEAR(extents.minPoint().z, -5, 1e-6);
  EXPECT_NEAR(extents.maxPoint().z, 5, 1e-6);
}

TEST_F(SolidTest, RefusedSizesKeepTheBody) {
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createBox(1, 1, 1), Acad::eOk);
  // Each call has one size out of range: a zero edge, a negative height, a zero radius, and a tube
  // radius of 2 that exceeds the ring radius of 1. All must be refused before the unit box is
  // replaced, which the volume of 1 at the end confirms.
  EXPECT_EQ(solid.createBox(0, 1, 1), Acad::eInvalidInput);
  EXPECT_EQ(solid.createFrustum(-1, 1, 1, 1), Acad::eInvalidInput);
  EXPECT_EQ(solid.createSphere(0), Acad::eInvalidInput);
  EXPECT_EQ(solid.createTorus(1, 2), Acad::eInvalidInput);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), 1.0));
}

TEST_F(SolidTest, RevolvedProfileIsAThickWalledTube) {
  // Rectangle 3..5 out from the axis, 4 high, turned a full turn about Z.
  auto profile = polygonRegion({{3, 0, 0}, {5, 0, 0}, {5, 0, 4}, {3, 0, 4}});
  ASSERT_NE(profile, nullptr);
  AcDb3dSolid solid;
  AcDbRevolveOptions options;
  ASSERT_EQ(solid.createRevolvedSolid(profile.get(), AcGePoint3d::kOrigin, AcGeVector3d::kZAxis,
                                      2 * kPi, 0.0, options),
            Acad::eOk);
  // The ring between radii 3 and 5 has area 16 pi, and over a height of 4 that makes 64 pi, about
  // 201.06.
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * (25 - 9) * 4));
}

TEST_F(SolidTest, RevolutionRefusesAnAxisThroughTheProfile) {
  // The outline runs from x = -1 to x = 5, so the Z axis cuts through it and a turn would make the
  // body overlap itself.
  auto profile = polygonRegion({{-1, 0, 0}, {5, 0, 0}, {5, 0, 4}, {-1, 0, 4}});
  ASSERT_NE(profile, nullptr);
  AcDb3dSolid solid;
  AcDbRevolveOptions options;
  EXPECT_EQ(solid.createRevolvedSolid(profile.get(), AcGePoint3d::kOrigin, AcGeVector3d::kZAxis,
                                      2 * kPi, 0.0, options),
            Acad::eInvalidInput);
  // A refused call on an empty solid must leave it empty, with no partial body.
  EXPECT_TRUE(solid.isNull());
}

TEST_F(SolidTest, ConeApexOnTheAxisRevolves) {
  // A triangle touching the axis along one side: a cone of radius 2, height 3.
  auto profile = polygonRegion({{0, 0, 0}, {2, 0, 0}, {0, 0, 3}});
  ASSERT_NE(profile, nullptr);
  AcDb3dSolid solid;
  // Touching the axis along an edge is allowed, unlike crossing it as in the test above. This one
  // goes through the shorter revolve call, which takes no options.
  ASSERT_EQ(solid.revolve(profile.get(), AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 2 * kPi),
            Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 4 * 3 / 3));
}

TEST_F(SolidTest, StraightExtrusionAlongAnObliqueLine) {
  auto disc = discRegion(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2);
  ASSERT_NE(disc, nullptr);
  // The path leans: it runs (3, 0, 5) while the disc faces Z. Its length is about 5.83, but only
  // the height of 5 counts towards the volume, because slices parallel to the disc keep their
  // area.
  AcDbLine path(AcGePoint3d(1, 1, 0), AcGePoint3d(4, 1, 5));
  AcDb3dSolid solid;
  ASSERT_EQ(solid.extrudeAlongPath(disc.get(), &path), Acad::eOk);
  // Area times the height across the profile's plane.
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 4 * 5));
  AcDbExtents extents;
  ASSERT_EQ(solid.getGeomExtents(extents), Acad::eOk);
  // The end disc is centred on x = 4 and still lies flat, so it reaches 4 + 2. A profile turned to
  // face the path would reach less far.
  EXPECT_NEAR(extents.maxPoint().x, 4 + 2, 1e-6);
}

TEST_F(SolidTest, ExtrusionAlongTheNormalWithATaper) {
  auto disc = discRegion(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 2);
  ASSERT_NE(disc, nullptr);
  AcDb3dSolid solid;
  // The taper is an angle whose tangent is the loss of radius per unit of height: 0.2 times 5
  // takes 1 off the radius of 2. A positive angle narrows the body.
  ASSERT_EQ(solid.extrude(disc.get(), 5, std::atan(0.2)), Acad::eOk);
  // Radius 2 narrowing to 1 over 5: a frustum.
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 5 / 3 * (4 + 2 + 1)));
}

TEST_F(SolidTest, TaperedSweepAlongAQuarterArc) {
  const double bendRadius = 15, r0 = 5, r1 = 4;
  // The radius has to fall from 5 to 4 over the arc's own length, about 23.56, so the slope is
  // about 0.0424 and not 1 over the bend radius.
  const double length = bendRadius * kPi / 2;
  const double slope = (r0 - r1) / length;
  // Profile at the arc's start, across its tangent there.
  auto disc = discRegion(AcGePoint3d(bendRadius, 0, 0), AcGeVector3d::kYAxis, r0);
  ASSERT_NE(disc, nullptr);
  AcDbArc path(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, bendRadius, 0, kPi / 2);
  AcDb3dSolid solid;
  ASSERT_EQ(solid.extrudeAlongPath(disc.get(), &path, std::atan(slope)), Acad::eOk);
  // This is the integral of pi (r0 - slope s)^2 along the arc. The bend itself adds nothing,
  // because each disc has its centroid on the path. It equals pi length / 3 (25 + 20 + 16), about
  // 1505.
  const double expected = kPi * (r0 * r0 * length - r0 * slope * length * length +
                                 slope * slope * length * length * length / 3);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), expected));
}

TEST_F(SolidTest, ExtrusionTaperThatClosesTheProfileIsRefused) {
  auto disc = discRegion(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1);
  ASSERT_NE(disc, nullptr);
  AcDb3dSolid solid;
  // A slope of 0.5 uses up the radius of 1 at height 2, well before the full height of 5.
  EXPECT_EQ(solid.extrude(disc.get(), 5, std::atan(0.5)), Acad::eInvalidInput);
  AcDbLine path(AcGePoint3d::kOrigin, AcGePoint3d(0, 0, 5));
  // The same taper along a straight path has to be refused by the path call as well, with the same
  // status.
  EXPECT_EQ(solid.extrudeAlongPath(disc.get(), &path, std::atan(0.5)), Acad::eInvalidInput);
  EXPECT_TRUE(solid.isNull());
}

TEST_F(SolidTest, TaperThatClosesThePipeIsRefused) {
  auto disc = discRegion(AcGePoint3d(10, 0, 0), AcGeVector3d::kYAxis, 1);
  ASSERT_NE(disc, nullptr);
  AcDbArc path(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 10, 0, kPi / 2);
  AcDb3dSolid solid;
  // With a slope of 1 the radius of 1 is gone after a length of 1, while the quarter arc is about
  // 15.7 long. This covers the curved path, where the test above has a straight one.
  EXPECT_EQ(solid.extrudeAlongPath(disc.get(), &path, std::atan(1.0)), Acad::eInvalidInput);
  EXPECT_TRUE(solid.isNull());
}

TEST_F(SolidTest, UntaperedBendIsATorusPiece) {
  auto disc = discRegion(AcGePoint3d(10, 0, 0), AcGeVector3d::kYAxis, 2);
  ASSERT_NE(disc, nullptr);
  AcDbArc path(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 10, 0, kPi / 2);
  AcDb3dSolid solid;
  ASSERT_EQ(solid.extrudeAlongPath(disc.get(), &path), Acad::eOk);
  // The disc's area, 4 pi, times the path of its centre, 10 pi / 2, gives 20 pi^2, about 197.39.
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 4 * 10 * kPi / 2));
}

TEST_F(SolidTest, MitredSweepAlongA3dPolyline) {
  // A round profile keeps its volume through a mitred corner: area times
  // the centre line's length.
  AcGePoint3dArray corners;
  corners.append(AcGePoint3d(0, 0, 0));
  corners.append(AcGePoint3d(0, 0, 10));
  // The second leg is (8, 0, 6) and so 10 long, like the first. The corner is not a right angle,
  // so the mitre plane is oblique to both legs.
  corners.append(AcGePoint3d(8, 0, 16));
  AcDb3dPolyline path(AcDb::k3dSimplePoly, corners);
  auto disc = discRegion(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1);
  ASSERT_NE(disc, nullptr);
  AcDb3dSolid solid;
  ASSERT_EQ(solid.extrudeAlongPath(disc.get(), &path), Acad::eOk);
  // The tolerance is ten times the helper's default, still only about 6e-4 on a volume near 62.83.
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * (10 + 10), 1e-5));
}

TEST_F(SolidTest, TwoCircleRuledLoftIsAnEccentricFrustum) {
  AcDbCircle large(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 3);
  AcDbCircle small(AcGePoint3d(1, 0, 6), AcGeVector3d::kZAxis, 1);
  AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 6));
  AcArray<AcDbEntity *> sections;
  sections.append(&large);
  sections.append(&small);
  AcArray<AcDbEntity *> guides;
  AcDbLoftOptions options;
  // Ruled means straight lines between the two circles, so the radius falls evenly with height.
  // The frustum formula below depends on that.
  options.setRuled(true);
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createLoftedSolid(sections, guides, &path, options), Acad::eOk);
  // The top circle's shift of 1 along x does not matter: each level slice is a circle whose radius
  // depends only on its height. With radii 3 and 1 over 6 the volume is 26 pi, about 81.68.
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 6 / 3 * (9 + 3 + 1)));
}

TEST_F(SolidTest, LoftOfTwoCirclesAlongAnArc) {
  AcDbCircle start(AcGePoint3d(10, 0, 0), AcGeVector3d::kYAxis, 2);
  // Each circle faces the way the arc runs at its own place: +Y at the start and -X after a
  // quarter turn counter-clockwise about Z.
  AcDbCircle end(AcGePoint3d(0, 10, 0), -AcGeVector3d::kXAxis, 2);
  AcDbArc path(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 10, 0, kPi / 2);
  AcArray<AcDbEntity *> sections;
  sections.append(&start);
  sections.append(&end);
  AcArray<AcDbEntity *> guides;
  AcDbLoftOptions options;
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createLoftedSolid(sections, guides, &path, options), Acad::eOk);
  // The result should be the same quarter torus that the untapered sweep makes, here reached from
  // two sections and a path.
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 4 * 10 * kPi / 2, 1e-5));
}

TEST_F(SolidTest, SweepAlongABulgedPolylineKeepsAreaTimesLength) {
  // A U: two straight legs joined by a half circle of radius 5 (bulge 1).
  AcDbPolyline path;
  path.addVertexAt(0, AcGePoint2d(0, 10), 0.0);
  // A bulge belongs to the segment that leaves its vertex and is the tangent of a quarter of the
  // arc's angle. So 1 on vertex 1 makes the segment from (0, 0) to (10, 0) a half circle, and the
  // legs on either side stay straight.
  path.addVertexAt(1, AcGePoint2d(0, 0), 1.0);
  path.addVertexAt(2, AcGePoint2d(10, 0), 0.0);
  path.addVertexAt(3, AcGePoint2d(10, 10), 0.0);
  // The disc sits on the first vertex and faces down the first leg, so it stands across the path
  // where the sweep begins.
  auto disc = discRegion(AcGePoint3d(0, 10, 0), -AcGeVector3d::kYAxis, 1);
  ASSERT_NE(disc, nullptr);
  AcDb3dSolid solid;
  ASSERT_EQ(solid.extrudeAlongPath(disc.get(), &path), Acad::eOk);
  // The legs count 10 each and the half circle 5 pi, about 35.71 in all. The disc has area pi, so
  // the volume is about 112.18.
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * (10 + 10 + 5 * kPi), 1e-5));
}

TEST_F(SolidTest, SweepAroundAFullCircleIsATorus) {
  auto disc = discRegion(AcGePoint3d(10, 0, 0), AcGeVector3d::kYAxis, 1);
  ASSERT_NE(disc, nullptr);
  // This path closes on itself, so the sweep has to join its end to its start instead of finishing
  // with two end faces.
  AcDbCircle path(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 10);
  AcDb3dSolid solid;
  ASSERT_EQ(solid.extrudeAlongPath(disc.get(), &path), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), 2 * kPi * kPi * 10));
}

TEST_F(SolidTest, SweepAlongASplineKeepsAreaTimesLength) {
  AcGePoint3dArray fit;
  fit.append(AcGePoint3d(0, 0, 0));
  fit.append(AcGePoint3d(10, 5, 0));
  fit.append(AcGePoint3d(20, 0, 5));
  fit.append(AcGePoint3d(30, 5, 5));
  AcDbSpline path(fit);
  AcGeVector3d tangent;
  double endParam = 0, length = 0;
  // The disc must stand across the path, and a fitted curve's starting direction is not known
  // beforehand, so its normal is taken from the curve's derivative at parameter 0.
  ASSERT_EQ(path.getFirstDeriv(0.0, tangent), Acad::eOk);
  ASSERT_EQ(path.getEndParam(endParam), Acad::eOk);
  // The distance at the end parameter is the whole length of the curve, which the volume check
  // needs since no simple formula gives it.
  ASSERT_EQ(path.getDistAtParam(endParam, length), Acad::eOk);
  auto disc = discRegion(AcGePoint3d::kOrigin, tangent, 0.5);
  ASSERT_NE(disc, nullptr);
  AcDb3dSolid solid;
  ASSERT_EQ(solid.extrudeAlongPath(disc.get(), &path), Acad::eOk);
  // The area is pi times 0.5 squared. The looser 1e-4 allows for a sweep and a length that are
  // both approximated on a free curve.
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 0.25 * length, 1e-4));
}

TEST_F(SolidTest, SmoothLoftThroughThreeDShapedSections) {
  // Half discs on the XZ, diagonal and YZ planes, sharing the Z axis chord.
  std::vector<std::unique_ptr<AcDbRegion>> sections;
  // The three half planes open at 0, 45 and 90 degrees about Z. Crossing the outward direction
  // with Z gives the normal of the plane that holds both.
  for (double angle : {0.0, kPi / 4, kPi / 2}) {
    const AcGeVector3d out(std::cos(angle), std::sin(angle), 0);
    const AcGeVector3d normal = out.crossProduct(AcGeVector3d::kZAxis);
    // The chord ends at z = -2 and z = 2, just where the rim of radius 2 meets the axis, so the
    // two curves close into one outline.
    auto *chord = new AcDbLine(AcGePoint3d(0, 0, -2), AcGePoint3d(0, 0, 2));
    // Arc from +Z round through the outward side down to -Z.
    auto *rim = new AcDbArc(AcGePoint3d::kOrigin, normal, 2, -kPi / 2, kPi / 2);
    // regionOf deletes the chord and the rim, so neither pointer may be used after this line.
    sections.push_back(regionOf({chord, rim}));
    ASSERT_NE(sections.back(), nullptr);
  }
  // The list only borrows the regions. The vector above owns them and must outlive the loft call.
  AcArray<AcDbEntity *> list;
  for (auto &section : sections)
    list.append(section.get());
  AcArray<AcDbEntity *> guides;
  AcDbLoftOptions options;
  AcDb3dSolid solid;
  // With no path and no guides, the sections alone shape the body.
  ASSERT_EQ(solid.createLoftedSolid(list, guides, nullptr, options), Acad::eOk);
  // Close to a quarter of the ball through the three sections.
  const double quarterBall = 4.0 / 3 * kPi * 8 / 4;
  // The smooth surface only approximates a sphere, so the volume is bracketed instead of matched:
  // the quarter ball is about 8.38, and 6.70 to 8.80 passes.
  EXPECT_GT(volumeOf(solid), 0.8 * quarterBall);
  EXPECT_LT(volumeOf(solid), 1.05 * quarterBall);
}

TEST_F(SolidTest, LoftWithoutSectionsIsRefused) {
  AcArray<AcDbEntity *> sections;
  AcArray<AcDbEntity *> guides;
  AcDbLoftOptions options;
  AcDb3dSolid solid;
  EXPECT_EQ(solid.createLoftedSolid(sections, guides, nullptr, options), Acad::eInvalidInput);
}

TEST_F(SolidTest, AlignedSweepMovesTheProfileToThePathStart) {
  auto disc = discRegion(AcGePoint3d(50, 50, 50), AcGeVector3d::kXAxis, 1);
  ASSERT_NE(disc, nullptr);
  // The disc starts far from this path and faces X while the path runs along Z, so the alignment
  // has to both move it and turn it.
  AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 10));
  AcDbSweepOptions options;
  options.setAlign(AcDbSweepOptions::kAlignSweepEntityToPath);
  options.setBank(false);
  // The base point is the point of the profile that lands on the path's start. It is the disc's
  // centre here, so the body ends up centred on the Z axis.
  options.setBasePoint(AcGePoint3d(50, 50, 50));
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createSweptSolid(disc.get(), &path, options), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 10));
  AcDbExtents extents;
  ASSERT_EQ(solid.getGeomExtents(extents), Acad::eOk);
  // Starting at z = 0 and reaching only x = 1 shows that the disc was moved and turned; left in
  // place, it would lie at x = 50.
  EXPECT_NEAR(extents.minPoint().z, 0, 1e-6);
  EXPECT_NEAR(extents.maxPoint().x, 1, 1e-6);
}

TEST_F(SolidTest, FailedSweepKeepsTheBody) {
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createBox(1, 1, 1), Acad::eOk);
  auto disc = discRegion(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1);
  ASSERT_NE(disc, nullptr);
  AcDbLine path(AcGePoint3d::kOrigin, AcGePoint3d(0, 0, 3));
  // This arms a failure of the next sweep. It fires once, so the identical call further down
  // succeeds.
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kSweep, 1);
  EXPECT_EQ(solid.extrudeAlongPath(disc.get(), &path), Acad::eGeneralModelingFailure);
  // The tolerance is tight because the unit box must be the very body from before, not one rebuilt
  // after the failure.
  EXPECT_TRUE(relativelyNear(volumeOf(solid), 1.0, 1e-12));
  EXPECT_EQ(solid.extrudeAlongPath(disc.get(), &path), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 3));
}

TEST_F(SolidTest, MassPropertiesOfABox) {
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createBox(2, 4, 6), Acad::eOk);
  AcGeMatrix3d move;
  // The box is made about the origin, so this move puts its centre at (1, 2, 3) and its low corner
  // at the origin. With the centroid off every axis, the moments include shift terms.
  move.setToTranslation(AcGeVector3d(1, 2, 3));
  ASSERT_EQ(solid.transformBy(move), Acad::eOk);
  double volume = 0;
  AcGePoint3d centroid;
  double moments[3], products[3], principal[3], radii[3];
  AcGeVector3d axes[3];
  AcDbExtents extents;
  ASSERT_EQ(solid.getMassProp(volume, centroid, moments, products, principal, axes, radii, extents),
            Acad::eOk);
  EXPECT_NEAR(volume, 48, 1e-9);
  EXPECT_NEAR(centroid.x, 1, 1e-9);
  EXPECT_NEAR(centroid.z, 3, 1e-9);
  // About the world X axis: central (b^2 + c^2) m / 12 plus m (cy^2 + cz^2).
  EXPECT_NEAR(moments[0], 48 * (16 + 36) / 12.0 + 48 * (4 + 9), 1e-6);
  // A box has no products of inertia about its own centre, so only the shift counts: 48 times x =
  // 1 times y = 2. The first entry is therefore the xy product.
  EXPECT_NEAR(products[0], 48 * 1 * 2, 1e-6);
  EXPECT_NEAR(extents.maxPoint().y, 4, 1e-9);
  double area = 0;
  ASSERT_EQ(solid.getArea(area), Acad::eOk);
  // The three pairs of faces measure 8, 24 and 12 each, so the area is 88.
  EXPECT_NEAR(area, 2 * (8 + 24 + 12), 1e-9);
}

TEST_F(SolidTest, EmptySolidHasNoMassProperties) {
  AcDb3dSolid solid;
  // The volume starts at a value no body has, so that the check below can tell that a refused
  // query left the output alone.
  double volume = -1;
  AcGePoint3d centroid;
  double moments[3], products[3], principal[3], radii[3];
  AcGeVector3d axes[3];
  AcDbExtents extents;
  EXPECT_EQ(solid.getMassProp(volume, centroid, moments, products, principal, axes, radii, extents),
            Acad::eInvalidExtents);
  EXPECT_EQ(volume, -1);
  EXPECT_EQ(solid.getGeomExtents(extents), Acad::eInvalidExtents);
}

// A tilted ellipse in the XZ plane whose nearest point to the Z axis lies
// the given distance past it (negative: short of it), between any even
// sampling of its outline.
std::unique_ptr<AcDbRegion> ellipseReaching(double past) {
  const double tilt = 0.05, major = 1.0, ratio = 0.5;
  // This is the half width in x of the tilted ellipse, about 0.99906. The end of the major axis
  // reaches only cos(0.05), about 0.99875, so the outermost point lies between the ends of the
  // axes. At a distance of 1e-5 past the axis those ends are still on the near side, and testing
  // them alone would miss the crossing.
  const double reach = std::hypot(major * std::cos(tilt), major * ratio * std::sin(tilt));
  // Placing the centre at reach - past puts the nearest point at x = -past: 1e-5 across the axis
  // for a positive argument, and as far short of it for a negative one.
  return regionOf({new AcDbEllipse(AcGePoint3d(reach - past, 0, 2), AcGeVector3d(0, 1, 0),
                                   AcGeVector3d(std::cos(tilt), 0, std::sin(tilt)) * major,
                                   ratio)});
}

TEST_F(SolidTest, RevolutionFindsAConicReachingJustPastTheAxis) {
  // The half and the full turn are both tried, so the refusal cannot depend on the body closing on
  // itself.
  for (double angle : {kPi, 2 * kPi}) {
    SCOPED_TRACE(angle);
    auto past = ellipseReaching(1e-5);
    ASSERT_NE(past, nullptr);
    AcDb3dSolid solid;
    AcDbRevolveOptions options;
    EXPECT_EQ(solid.createRevolvedSolid(past.get(), AcGePoint3d::kOrigin, AcGeVector3d::kZAxis,
                                        angle, 0.0, options),
              Acad::eInvalidInput);
    EXPECT_TRUE(solid.isNull());
    // Short of the axis by as much, it turns: its area by its centroid's path.
    auto clear = ellipseReaching(-1e-5);
    ASSERT_NE(clear, nullptr);
    ASSERT_EQ(solid.createRevolvedSolid(clear.get(), AcGePoint3d::kOrigin, AcGeVector3d::kZAxis,
                                        angle, 0.0, options),
              Acad::eOk);
    // The centre stands 1e-5 further out than the reach, and the ellipse's area is 0.5 pi. For the
    // half turn this gives about 4.93.
    const double reach = std::hypot(std::cos(0.05), 0.5 * std::sin(0.05)) + 1e-5;
    EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 0.5 * reach * angle, 1e-9));
  }
}

// Part turns of profiles of lines, of a ring of circles and of a half disc
// of an ellipse: each its area by the path of its centroid.
TEST_F(SolidTest, PartTurnsHoldTheirProfilesAreaByItsCentroidsPath) {
  // Here reach is the distance of the profile's centroid from the Z axis, so area times reach
  // times angle is the volume. For the half ellipse, the centroid lies 4 / (3 pi), about 0.42,
  // beyond its flat side at x = 2.
  struct Case {
    const char *name;
    std::unique_ptr<AcDbRegion> profile;
    double area, reach;
  };
  std::vector<Case> cases;
  cases.push_back({"rectangle", polygonRegion({{3, 0, 0}, {5, 0, 0}, {5, 0, 4}, {3, 0, 4}}), 8, 4});
  auto ring = discRegion(AcGePoint3d(3, 0, 1), AcGeVector3d(0, 1, 0), 1);
  auto hole = discRegion(AcGePoint3d(3, 0, 1), AcGeVector3d(0, 1, 0), 0.5);
  ASSERT_NE(ring, nullptr);
  ASSERT_NE(hole, nullptr);
  // The hole shares the disc's centre, so the centroid stays at 3 while the area drops from pi to
  // 0.75 pi.
  ASSERT_EQ(ring->booleanOper(AcDb::kBoolSubtract, hole.get()), Acad::eOk);
  cases.push_back({"ring", std::move(ring), kPi * 0.75, 3});
  // The half ellipse right of x = 2, semi-axes 1 (along x) and 3.
  cases.push_back({"half ellipse",
                   regionOf({new AcDbEllipse(AcGePoint3d(2, 0, 0), AcGeVector3d(0, 1, 0),
                                             AcGeVector3d(0, 0, 3), 1.0 / 3, 0.0, kPi),
                             new AcDbLine(AcGePoint3d(2, 0, 3), AcGePoint3d(2, 0, -3))}),
                   kPi * 1.5, 2 + 4.0 / (3 * kPi)});
  // The angles lie below, at and above a half turn, which exercises the part turn where its end
  // faces stand at different angles to each other.
  for (const Case &c : cases)
    for (double angle : {kPi / 3, kPi, 1.5 * kPi}) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(angle));
      ASSERT_NE(c.profile, nullptr);
      AcDb3dSolid solid;
      AcDbRevolveOptions options;
      ASSERT_EQ(solid.createRevolvedSolid(c.profile.get(), AcGePoint3d::kOrigin,
                                          AcGeVector3d::kZAxis, angle, 0.0, options),
                Acad::eOk);
      // For the rectangle turned by pi / 3 this is 8 * 4 * pi / 3, about 33.51. The profiles have
      // exact areas and centroids, so 1e-9 is enough room.
      EXPECT_TRUE(relativelyNear(volumeOf(solid), c.area * c.reach * angle, 1e-9));
    }
}

// A sliver along the axis turned part way sweeps next to nothing: no body.
TEST_F(SolidTest, PartTurnOfASliverAlongTheAxisIsRefused) {
  // The strip is 2e-6 wide and 1000 high, so its area is 0.002 and its centroid lies 1e-6 from the
  // axis. A half turn sweeps only about 6.3e-9.
  auto sliver = polygonRegion({{0, 0, 0}, {2e-6, 0, 0}, {2e-6, 0, 1000}, {0, 0, 1000}});
  ASSERT_NE(sliver, nullptr);
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createBox(1, 1, 1), Acad::eOk);
  AcDbRevolveOptions options;
  // Any error status will do here. What matters is that the call fails and the unit box made
  // before it survives.
  EXPECT_NE(solid.createRevolvedSolid(sliver.get(), AcGePoint3d::kOrigin, AcGeVector3d::kZAxis,
                                      kPi, 0.0, options),
            Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), 1.0));
}

} // namespace
