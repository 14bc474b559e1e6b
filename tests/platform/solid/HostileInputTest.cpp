// Non-finite, huge and degenerate input answers a status and leaves the body
// as it was: no exception, no crash, no hang.
#include "SolidTestSupport.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/ge/AcGePlane.h"

#include <chrono>
#include <limits>

using namespace solidtest;

namespace {

// Each test here sets up a valid body, region or curve, makes a call with an out-of-range value,
// and then measures again by volume, extents, area or isNull to show that the refused call wrote
// nothing. Primitive sizes run from a table through one parameterized test. Moves, sweeps,
// revolutions and sections have their own tests, because each needs different geometry around the
// bad value. The tests share only the two constants below and can run in any order.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The builder is a plain function pointer, so a table entry's lambda cannot capture; it can still
// use kNan and kInf because they are namespace-scope constants. The name becomes the test's suffix
// and has to be unique and made of letters, digits and underscores.
struct PrimitiveCase {
  const char *name;
  Acad::ErrorStatus (*build)(AcDb3dSolid &);
};

// Most sizes are finite, so a test for NaN and infinity alone would let them through: the cube of
// 1e200 overflows a double, and that of 1e-300 underflows to zero.
const PrimitiveCase kRefusedPrimitives[] = {
    {"huge_box", [](AcDb3dSolid &s) { return s.createBox(1e300, 1, 1); }},
    {"huge_sphere", [](AcDb3dSolid &s) { return s.createSphere(1e200); }},
    {"infinite_sphere", [](AcDb3dSolid &s) { return s.createSphere(kInf); }},
    {"huge_torus", [](AcDb3dSolid &s) { return s.createTorus(1e300, 1); }},
    {"flat_frustum", [](AcDb3dSolid &s) { return s.createFrustum(1, 1, 1e-200, 1); }},
    {"nan_top_radius", [](AcDb3dSolid &s) { return s.createFrustum(1, 1, 1, kNan); }},
    {"tiny_box", [](AcDb3dSolid &s) { return s.createBox(1e-300, 1e-300, 1e-300); }},
};

class RefusedPrimitive : public SolidTest, public ::testing::WithParamInterface<PrimitiveCase> {};

// The solid already holds a box of volume 1 * 2 * 3 = 6, so a builder that cleared or replaced the
// body before refusing would show in the last check.
TEST_P(RefusedPrimitive, KeepsTheBody) {
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createBox(1, 2, 3), Acad::eOk);
  EXPECT_EQ(GetParam().build(solid), Acad::eInvalidInput);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), 6, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(Sizes, RefusedPrimitive, ::testing::ValuesIn(kRefusedPrimitives),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SolidTest, BodyTooLargeToMeasureAnswersAStatus) {
  AcDb3dSolid solid;
  // At radius 1e90 the volume, about 4e270, still fits a double, but moments grow with the fifth
  // power, 1e450, and do not. A volume written before the moments fail would therefore be caught.
  ASSERT_EQ(solid.createSphere(1e90), Acad::eOk);
  // Values no sphere about the origin could give, so an untouched output can be told from a
  // computed one.
  double volume = -1;
  AcGePoint3d centroid(7, 7, 7);
  double moments[3] = {}, products[3] = {}, principal[3] = {}, radii[3] = {};
  AcGeVector3d axes[3];
  AcDbExtents extents;
  // Its moments overflow: a failure, outputs untouched.
  EXPECT_EQ(solid.getMassProp(volume, centroid, moments, products, principal, axes, radii, extents),
            Acad::eGeneralModelingFailure);
  EXPECT_EQ(volume, -1);
  EXPECT_EQ(centroid, AcGePoint3d(7, 7, 7));
}

TEST_F(SolidTest, TransformsThatLeaveTheKernelsRangeAreRefused) {
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createBox(1, 1, 1), Acad::eOk);
  for (const AcGeVector3d &shift :
       {AcGeVector3d(kNan, 0, 0), AcGeVector3d(0, kInf, 0), AcGeVector3d(0, 0, 1e300)}) {
    SCOPED_TRACE(shift.z);
    EXPECT_EQ(solid.transformBy(AcGeMatrix3d::translation(shift)), Acad::eInvalidInput);
  }
  AcGeMatrix3d nanTurn;
  // One bad entry off the diagonal, with the translation still finite: checking only the shift
  // would miss it.
  nanTurn.entry[0][1] = kNan;
  EXPECT_EQ(solid.transformBy(nanTurn), Acad::eInvalidInput);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), 1, 1e-12));
  AcDbExtents extents;
  ASSERT_EQ(solid.getGeomExtents(extents), Acad::eOk);
  // The volume would be the same after a shift; the corner at 0.5 shows that the unit box is still
  // centred on the origin.
  EXPECT_NEAR(extents.maxPoint().x, 0.5, 1e-9);

  auto disc = discRegion(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1);
  ASSERT_NE(disc, nullptr);
  EXPECT_EQ(disc->transformBy(AcGeMatrix3d::translation(AcGeVector3d(kNan, 0, 0))),
            Acad::eInvalidInput);
  double area = 0;
  ASSERT_EQ(disc->getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 3.14159265358979, 1e-9);
}

// A sphere's reach follows it through its moves: one that would take its
// far side out of the kernel's range is refused, the sphere left where it
// was.
TEST_F(SolidTest, AMovedSphereStaysWithinTheKernelsRange) {
  AcDb3dSolid ball;
  ASSERT_EQ(ball.createSphere(1), Acad::eOk);
  // One such move is accepted, while a second would put the centre at 1.2e99, as would doubling
  // the scale about the origin.
  const AcGeMatrix3d out = AcGeMatrix3d::translation(AcGeVector3d(0, 0, 6e98));
  ASSERT_EQ(ball.transformBy(out), Acad::eOk);
  // The centre lies on the Z axis, so this turn leaves it in place, but the reach has to survive a
  // rotation too.
  ASSERT_EQ(ball.transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis)), Acad::eOk);
  EXPECT_EQ(ball.transformBy(out), Acad::eInvalidInput);
  EXPECT_EQ(ball.transformBy(AcGeMatrix3d::scaling(2.0)), Acad::eInvalidInput);
  AcDbExtents extents;
  ASSERT_EQ(ball.getGeomExtents(extents), Acad::eOk);
  // Adding 1 to 6e98 is lost in rounding, so this checks the position only; the radius is checked
  // after the move back.
  EXPECT_TRUE(relativelyNear(extents.maxPoint().z, 6e98 + 1, 1e-12));
  // Brought back, it is the sphere of radius 1 about the origin.
  ASSERT_EQ(ball.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, -6e98))), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(ball), 4.0 / 3.0 * M_PI, 1e-9));
}

TEST_F(SolidTest, SweepBasePointOutOfRangeIsRefused) {
  auto disc = discRegion(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1);
  ASSERT_NE(disc, nullptr);
  AcDbLine path(AcGePoint3d::kOrigin, AcGePoint3d(0, 0, 1));
  for (double far : {kNan, 1e300}) {
    AcDbSweepOptions options;
    options.setAlign(AcDbSweepOptions::kAlignSweepEntityToPath);
    options.setBasePoint(AcGePoint3d(far, 0, 0));
    AcDb3dSolid solid;
    EXPECT_EQ(solid.createSweptSolid(disc.get(), &path, options), Acad::eInvalidInput);
    // The solid never had a body, so null here means that the refused sweep left no partial one.
    EXPECT_TRUE(solid.isNull());
  }
}

TEST_F(SolidTest, RevolutionAboutAnAxisOutOfRangeIsRefused) {
  // A sound 2 by 4 rectangle in the XZ plane, clear of the Z axis, so that the refusals come from
  // the far axis point or height and not from the profile.
  auto profile = polygonRegion({{3, 0, 0}, {5, 0, 0}, {5, 0, 4}, {3, 0, 4}});
  ASSERT_NE(profile, nullptr);
  AcDbRevolveOptions options;
  AcDb3dSolid solid;
  for (double far : {kNan, 1e300})
    EXPECT_EQ(solid.createRevolvedSolid(profile.get(), AcGePoint3d(far, 0, 0),
                                        AcGeVector3d::kZAxis, 6.28, 0.0, options),
              Acad::eInvalidInput);
  EXPECT_EQ(solid.extrude(profile.get(), 1e300), Acad::eInvalidInput);
  EXPECT_TRUE(solid.isNull());
}

TEST_F(SolidTest, SectionPlaneGivenByAFarOrNonFinitePoint) {
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createBox(2, 2, 2), Acad::eOk);
  AcDbRegion *section = nullptr;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(solid.getSection(AcGePlane(AcGePoint3d(kNan, 0, 0), AcGeVector3d::kZAxis), section),
            Acad::eInvalidInput);
  EXPECT_EQ(section, nullptr);
  // Bounds the time as well as the status: a refusal reached only after a long search fails here.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
  // A point far along the plane still cuts the body where the plane does.
  ASSERT_EQ(solid.getSection(AcGePlane(AcGePoint3d(1e7, -3e6, 0.5), AcGeVector3d::kZAxis),
                             section),
            Acad::eOk);
  ASSERT_NE(section, nullptr);
  double area = 0;
  EXPECT_EQ(section->getArea(area), Acad::eOk);
  // With a Z normal only the height 0.5 matters, and the box spans -1 to 1, so the cut is its full
  // 2 by 2 square.
  EXPECT_NEAR(area, 4, 1e-9);
  // The section is a new object that the caller owns.
  delete section;
}

// Curves far out: a region of them is refused, a sweep along them answers a
// status (the kernel's arithmetic overflows or throws there).
TEST_F(SolidTest, CurvesFarOutAnswerAStatus) {
  for (double far : {1e98, 1e150, 1e300}) {
    SCOPED_TRACE(far);
    AcDbVoidPtrArray curves, regions;
    AcDbCircle circle(AcGePoint3d(far, 0, 0), AcGeVector3d::kZAxis, 1);
    curves.append(&circle);
    AcDbRegion::createFromCurves(curves, regions);
    EXPECT_EQ(regions.length(), 0);
    // Runs only when the expectation above has failed, and frees the regions that were made. The
    // circle is on the stack and is not deleted.
    for (int i = 0; i < regions.length(); ++i)
      delete static_cast<AcDbRegion *>(regions[i]);

    auto disc = discRegion(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1);
    ASSERT_NE(disc, nullptr);
    AcDb3dSolid solid;
    AcDbArc arc(AcGePoint3d(-far, 0, 0), AcGeVector3d::kYAxis, far, 0, 1);
    // Only success is ruled out, since the failing status may differ with the path and the
    // distance.
    EXPECT_NE(solid.extrudeAlongPath(disc.get(), &arc), Acad::eOk);
    EXPECT_NE(solid.extrudeAlongPath(disc.get(), &arc, 0.1), Acad::eOk);
    AcDbPolyline bulged;
    // A bulge of 0.5 makes this segment an arc whose radius is 0.625 of its chord, so the radius
    // grows with the distance too.
    bulged.addVertexAt(0, AcGePoint2d(0, 0), 0.5);
    bulged.addVertexAt(1, AcGePoint2d(0, far));
    EXPECT_NE(solid.extrudeAlongPath(disc.get(), &bulged), Acad::eOk);
    AcGePoint3dArray corners;
    corners.append(AcGePoint3d(0, 0, 0));
    corners.append(AcGePoint3d(0, 0, 5));
    // The first leg is an ordinary 5 units; only the leg after the corner runs far out.
    corners.append(AcGePoint3d(far, 0, 5));
    AcDb3dPolyline bent(AcDb::k3dSimplePoly, corners);
    EXPECT_NE(solid.extrudeAlongPath(disc.get(), &bent), Acad::eOk);
    // The same solid went through all four sweeps, so one check covers them.
    EXPECT_TRUE(solid.isNull());
  }
}

} // namespace
