// The primitive builders measured by what they build: volumes by formula,
// extents, statuses, and targets left alone when a build is refused.
#include "ToolkitSolidTestSupport.h"

#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbPolyline.h"

using namespace toolkittest;

namespace {

const AcGePoint3d O = AcGePoint3d::kOrigin;
const AcGeVector3d X = AcGeVector3d::kXAxis;
const AcGeVector3d Y = AcGeVector3d::kYAxis;
const AcGeVector3d Z = AcGeVector3d::kZAxis;

// The right cone with that apex, axis (unit, into the cone) and half angle,
// cut by a plane through planePoint whose unit normal points away from the
// apex: the section is an ellipse, and the volume follows from its area.
double coneCutVolume(const AcGePoint3d &apex, const AcGeVector3d &axis, double halfAngle,
                     const AcGePoint3d &planePoint, const AcGeVector3d &normal) {
  // h is the distance from the apex to the plane, so a plane on the wrong side of the apex gives a
  // negative volume. The formula also needs the plane to cut every generator, that is cosBeta^2 >
  // s^2; otherwise the power is of a negative number and yields NaN. For a plane square to the
  // axis, cosBeta is 1 and the result reduces to the usual pi h^3 tan^2(halfAngle) / 3.
  const double h = (planePoint - apex).dotProduct(normal);
  const double cosBeta = axis.dotProduct(normal);
  const double s = std::sin(halfAngle);
  return kPi * h * h * h * s * s * std::cos(halfAngle) /
         (3.0 * std::pow(cosBeta * cosBeta - s * s, 1.5));
}

// Equal radii give a cylinder and a zero radius gives a cone. For radii 5 and 3 over a height of
// 20 the sum of squares and product is 49, so the volume is 980 pi / 3.
double frustumVolume(double r1, double r2, double h) {
  return kPi * h / 3.0 * (r1 * r1 + r1 * r2 + r2 * r2);
}

TEST_F(ToolkitSolidTest, PrimitivesHaveTheVolumeAndExtentsOfWhatTheyAre) {
  const double sq = std::sqrt(0.5);
  // The taper argument is split between the two sides: 0.2 passed to the sweep means that the wall
  // leans by 0.1. The expected radius therefore falls from 2 to about 0.997 over a length of 10.
  const double taper = std::tan(0.1);
  // Expected volumes come from closed formulas and not from the builders, and the extents catch a
  // body of the right volume in the wrong place or direction. The two elliptical heads expect the
  // same volume and box for side +1 and -1, so the side factor must not flip the dome to the other
  // side of its base.
  std::vector<BodyCase> cases = {
      {"cylinder along z",
       [](AcDb3dSolid *s) { return F::createCylinder(s, O, AcGePoint3d(0, 0, 10), 4); },
       kPi * 4 * 10, AcGePoint3d(-2, -2, 0), AcGePoint3d(2, 2, 10)},
      {"cylinder along x off the origin",
       [](AcDb3dSolid *s) {
         // The axis runs parallel to x through y = 2, z = 3, and the last argument is a diameter,
         // so the box reaches one unit to each side of that line.
         return F::createCylinder(s, AcGePoint3d(1, 2, 3), AcGePoint3d(11, 2, 3), 2);
       },
       kPi * 10, AcGePoint3d(1, 1, 2), AcGePoint3d(11, 3, 4)},
      {"cylinder from the host's frustum",
       [](AcDb3dSolid *s) { return F::createCylinderByFrustum(s, O, AcGePoint3d(0, 0, 10), 4); },
       kPi * 4 * 10, AcGePoint3d(-2, -2, 0), AcGePoint3d(2, 2, 10)},
      {"frustum cylinder reversed",
       [](AcDb3dSolid *s) {
         // The second point lies on the negative side of the first, so the frustum has to be
         // turned round. The box must still span -5 to 5.
         return F::createCylinderByFrustum(s, AcGePoint3d(5, 0, 0), AcGePoint3d(-5, 0, 0), 2);
       },
       kPi * 10, AcGePoint3d(-5, -1, -1), AcGePoint3d(5, 1, 1)},
      // Pappus: the core (area 16, centroid 4 from the axis) and the quarter
      // round (area pi, centroid 8 + 8 / (3 pi)).
      {"disc with a rounded rim",
       [](AcDb3dSolid *s) { return F::createCirCylinder(s, O, X, Y, 10, 2); },
       2 * kPi * (64 + 8 * kPi + 8.0 / 3), AcGePoint3d(0, -10, -10), AcGePoint3d(2, 10, 10)},
      {"elliptical head, side +1",
       [](AcDb3dSolid *s) { return F::createEllipsoid(s, O, 10, 2.5, X, Z, 1); },
       2.0 / 3 * kPi * 25 * 2.5, AcGePoint3d(-5, -5, 0), AcGePoint3d(5, 5, 2.5)},
      {"elliptical head, side -1",
       [](AcDb3dSolid *s) { return F::createEllipsoid(s, O, 10, 2.5, X, Z, -1); },
       2.0 / 3 * kPi * 25 * 2.5, AcGePoint3d(-5, -5, 0), AcGePoint3d(5, 5, 2.5)},
      {"head taller than its radius",
       [](AcDb3dSolid *s) { return F::createEllipsoid(s, AcGePoint3d(1, 1, 1), 4, 5, Y, -X, 1); },
       2.0 / 3 * kPi * 4 * 5, AcGePoint3d(-4, -1, -1), AcGePoint3d(1, 3, 3)},
      {"cone",
       [](AcDb3dSolid *s) {
         // The arguments are the base centre, a point on the base rim and the apex. The rim point
         // sets both the base radius and, with the centre, the base plane.
         return F::createSymmetricFrustum3Point(s, O, AcGePoint3d(3, 0, 0), AcGePoint3d(0, 0, 6),
                                                false);
       },
       kPi * 9 * 6 / 3, AcGePoint3d(-3, -3, 0), AcGePoint3d(3, 3, 6)},
      {"cone with its apex pushed",
       [](AcDb3dSolid *s) {
         // The flag moves the apex 0.001 further out and leaves the base radius at 3, which is why
         // height 6.001 appears in both the volume and the box.
         return F::createSymmetricFrustum3Point(s, O, AcGePoint3d(3, 0, 0), AcGePoint3d(0, 0, 6),
                                                true);
       },
       kPi * 9 * 6.001 / 3, AcGePoint3d(-3, -3, 0), AcGePoint3d(3, 3, 6.001)},
      {"frustum from four points",
       [](AcDb3dSolid *s) {
         // The points run round the half profile: large centre, large rim, small rim, small
         // centre. Swapping the last two would describe a different outline.
         return F::createSymmetricFrustum4Point(s, O, AcGePoint3d(5, 0, 0), AcGePoint3d(3, 0, 20),
                                                AcGePoint3d(0, 0, 20));
       },
       frustumVolume(5, 3, 20), AcGePoint3d(-5, -5, 0), AcGePoint3d(5, 5, 20)},
      // A torus quarter by Pappus.
      {"circle swept along an arc",
       [sq](AcDb3dSolid *s) {
         // Y is the direction of the arc at its first point, so the circle starts square to its
         // path. The volume is the circle's area, pi, times the arc length, 5 pi.
         return F::createSolidByExtrudingAlongArc(s, AcGePoint3d(10, 0, 0),
                                                  AcGePoint3d(10 * sq, 10 * sq, 0),
                                                  AcGePoint3d(0, 10, 0), Y, 2);
       },
       kPi * 10 * kPi / 2, AcGePoint3d(0, 0, -1), AcGePoint3d(11, 11, 1)},
      {"circle swept along a line with half the taper",
       [](AcDb3dSolid *s) {
         // The path is a plain stack object outside any drawing, so the sweep must work on a curve
         // that has no database.
         const AcDbLine path(O, AcGePoint3d(0, 0, 10));
         return F::extrudeAlongPathSolid(s, &path, O, Z, 4, 0.2);
       },
       frustumVolume(2, 2 - 10 * taper, 10), AcGePoint3d(-2, -2, 0), AcGePoint3d(2, 2, 10)},
      {"sphere into an empty target",
       [](AcDb3dSolid *s) { return F::createSphereSolid(s, AcGePoint3d(1, 2, 3), 2); },
       4.0 / 3 * kPi * 8, AcGePoint3d(-1, 0, 1), AcGePoint3d(3, 4, 5)},
  };
  checkBodies(cases);
}

TEST_F(ToolkitSolidTest, ATaperedSweepAlongAnArcLosesRadiusWithArcLength) {
  // Half the taper passed, 0.1, along a quarter of radius 10.
  const AcDbArc path(O, Z, 10, 0, kPi / 2);
  AcDb3dSolid solid;
  ASSERT_TRUE(F::extrudeAlongPathSolid(&solid, &path, AcGePoint3d(10, 0, 0), Y, 4, 0.2));
  // The radius shrinks by k for each unit of arc length, so over 15.71 units it goes from 2 to
  // about 0.42. Integrating pi r^2 along the path gives (8 - r1^3) / (3 k) times pi. Bending the
  // path doesn't change this, because each section's centroid lies on the path.
  const double k = std::tan(0.1);
  const double length = 10 * kPi / 2;
  const double r1 = 2 - k * length;
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * (8 - r1 * r1 * r1) / (3 * k), 1e-5));
  const AcDbExtents box = extentsOf(solid);
  // The widest section is the first one, a circle of radius 2 about (10, 0, 0) square to Y. It
  // alone fixes the greatest x and both z limits.
  EXPECT_NEAR(box.maxPoint().x, 12, 1e-6);
  EXPECT_NEAR(box.maxPoint().z, 2, 1e-6);
  EXPECT_NEAR(box.minPoint().z, -2, 1e-6);
}

// The target starts with a box that would dominate the volume if it survived. A caller who wants
// to add a cylinder to an existing body must build it separately and unite the two.
TEST_F(ToolkitSolidTest, ACylinderReplacesWhatTheTargetHeld) {
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createBox(50, 50, 50), Acad::eOk);
  ASSERT_TRUE(F::createCylinder(&solid, O, AcGePoint3d(0, 0, 10), 4));
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 40));
}

// Unlike the cylinder, the sphere is united with the target's content, so building one into a used
// solid adds to it. Both behaviours are part of what callers rely on.
TEST_F(ToolkitSolidTest, ASphereJoinsWhatTheTargetHeld) {
  AcDb3dSolid solid;
  ASSERT_TRUE(F::createCylinder(&solid, O, AcGePoint3d(0, 0, 10), 4));
  ASSERT_TRUE(F::createSphereSolid(&solid, AcGePoint3d(0, 0, 10), 3));
  // The sphere's lower half overlaps the cylinder where rho < 2.
  const double overlap = 2 * kPi * (27 - 5 * std::sqrt(5.0)) / 3;
  EXPECT_TRUE(relativelyNear(volumeOf(solid), 40 * kPi + 36 * kPi - overlap));
  EXPECT_TRUE(boxIs(solid, AcGePoint3d(-3, -3, 0), AcGePoint3d(3, 3, 13)));
}

TEST_F(ToolkitSolidTest, AnObliqueConeStandsOnTheBasePlaneWithItsApexAtC) {
  const AcGePoint3d a(4, 0, 0), b = O, c(0, 0, 10);
  AcDb3dSolid solid;
  ASSERT_TRUE(F::createNonSymmetricFrustum3Point(&solid, a, b, c));
  // The right cone through a and through q (on the axis line, as far from
  // c as a is), its apex pushed 0.001 along its own axis; cut by z = 0.
  const AcGePoint3d q = c - Z * c.distanceTo(a);
  const AcGePoint3d k = q + (a - q) * 0.5;
  const AcGePoint3d apex = c + (c - k).normal() * 0.001;
  const AcGeVector3d axis = (k - apex).normal();
  // Measured from the pushed apex, because the push narrows the cone slightly while its base
  // circle through a and q stays where it was.
  const double half = (q - apex).angleTo(k - apex);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), coneCutVolume(apex, axis, half, b, -Z)));
  const AcDbExtents box = extentsOf(solid);
  EXPECT_NEAR(box.minPoint().z, 0, 1e-6);
  // The push follows the tilted axis, so the top rises by slightly less than 0.001. Comparing with
  // c.z plus 0.001 would miss by more than the tolerance.
  EXPECT_NEAR(box.maxPoint().z, apex.z, 1e-6);
  EXPECT_NEAR(box.maxPoint().x, 4, 1e-6); // the base ellipse passes through a
}

TEST_F(ToolkitSolidTest, AnObliqueFrustumKeepsItsFlatSideStraight) {
  // Large end 10 at the origin, small end 6 at 20 along x, flat on -y.
  const double d1 = 10, d2 = 6, length = 20;
  const AcGePoint3d p1 = O, p2(20, -2, 0);
  AcDb3dSolid solid;
  ASSERT_TRUE(F::createNonSymmetricFrustum4Point(&solid, p1, p2, d1, d2, X, Y, length));
  // The sides of the profile meet at distance x from the large end: 10 * 20 / 4 = 50. Equal
  // diameters would divide by zero and have no apex.
  const double x = d1 * length / (d1 - d2);
  const double s = std::sqrt(d1 * d1 + x * x);
  const AcGePoint3d pa(0, 5, 0), pb(0, -5, 0);
  // The apex lies on the flat side's line, at (50, -5, 0), which is what keeps that side straight.
  // The sloping side then passes y = 1 at x = 20, leaving the required diameter of 6.
  const AcGePoint3d apex = pb + X * x;
  // s is the distance from the apex to pa, so q, placed just behind the large end, is equally far
  // away. As for the oblique cone, the midpoint k of q and pa then lies on the axis.
  const AcGePoint3d q = pb - X * (s - x);
  const AcGePoint3d k = q + (pa - q) * 0.5;
  const AcGeVector3d axis = (k - apex).normal();
  const double half = (q - apex).angleTo(k - apex);
  // The frustum is the part between the two end planes, so the smaller cone beyond p2 is taken
  // from the one beyond p1. Both normals point away from the apex, as the helper requires.
  const double expected =
      coneCutVolume(apex, axis, half, p1, -X) - coneCutVolume(apex, axis, half, p2, -X);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), expected));
  const AcDbExtents box = extentsOf(solid);
  EXPECT_NEAR(box.minPoint().x, 0, 1e-6);
  EXPECT_NEAR(box.maxPoint().x, 20, 1e-6);
  EXPECT_NEAR(box.minPoint().y, -5, 1e-6);
  EXPECT_NEAR(box.maxPoint().y, 5, 1e-6);
}

TEST_F(ToolkitSolidTest, BadInputBuildsNothingAndKeepsTheTarget) {
  // Finite, but its square overflows to infinity, so a check for finite coordinates alone would
  // not stop it.
  const AcGePoint3d far(0, 0, 1e300);
  const AcDbLine line(O, AcGePoint3d(0, 0, 10));
  const AcDbArc arc(O, Z, 10, 0, kPi / 2);
  // Every entry must answer false and leave the target as it was. The NaN cases deserve care when
  // a check is rewritten: a NaN compares false both ways, so a test such as d <= 0 lets it through
  // while !(d > 0) stops it.
  const std::vector<std::pair<std::string, std::function<bool(AcDb3dSolid *)>>> refused = {
      {"cylinder of no diameter",
       [](AcDb3dSolid *s) { return F::createCylinder(s, O, AcGePoint3d(0, 0, 1), 0); }},
      {"cylinder of negative diameter",
       [](AcDb3dSolid *s) { return F::createCylinder(s, O, AcGePoint3d(0, 0, 1), -2); }},
      {"cylinder of NaN diameter",
       [](AcDb3dSolid *s) { return F::createCylinder(s, O, AcGePoint3d(0, 0, 1), kNaN); }},
      {"cylinder of huge diameter",
       [](AcDb3dSolid *s) { return F::createCylinder(s, O, AcGePoint3d(0, 0, 1), 1e300); }},
      {"cylinder between coincident points",
       [](AcDb3dSolid *s) { return F::createCylinder(s, O, O, 2); }},
      {"cylinder to infinity",
       [](AcDb3dSolid *s) { return F::createCylinder(s, O, AcGePoint3d(0, 0, kInf), 2); }},
      {"cylinder far out", [far](AcDb3dSolid *s) { return F::createCylinder(s, O, far, 2); }},
      {"frustum cylinder of no length",
       [](AcDb3dSolid *s) { return F::createCylinderByFrustum(s, O, O, 2); }},
      {"rounded disc of no rim",
       [](AcDb3dSolid *s) { return F::createCirCylinder(s, O, X, Y, 10, 0); }},
      {"rounded disc along parallel vectors",
       [](AcDb3dSolid *s) { return F::createCirCylinder(s, O, X, X, 10, 2); }},
      {"head of no height",
       [](AcDb3dSolid *s) { return F::createEllipsoid(s, O, 10, 0, X, Z, 1); }},
      {"head with its side along its axis",
       [](AcDb3dSolid *s) { return F::createEllipsoid(s, O, 10, 2, Z, Z, 1); }},
      {"head with no side factor",
       [](AcDb3dSolid *s) { return F::createEllipsoid(s, O, 10, 2, X, Z, 0); }},
      {"cone of collinear points",
       [](AcDb3dSolid *s) {
         // The rim point lies on the line from base centre to apex, so the base radius would be
         // zero and the three points span no plane.
         return F::createSymmetricFrustum3Point(s, O, AcGePoint3d(0, 0, 3), AcGePoint3d(0, 0, 6),
                                                false);
       }},
      {"cone of coincident points",
       [](AcDb3dSolid *s) { return F::createSymmetricFrustum3Point(s, O, O, O, true); }},
      {"frustum with a repeated point",
       [](AcDb3dSolid *s) {
         return F::createSymmetricFrustum4Point(s, O, AcGePoint3d(5, 0, 0), AcGePoint3d(5, 0, 0),
                                                AcGePoint3d(0, 0, 20));
       }},
      {"oblique cone of coincident points",
       [](AcDb3dSolid *s) { return F::createNonSymmetricFrustum3Point(s, O, O, O); }},
      {"oblique frustum widening",
       [](AcDb3dSolid *s) {
         // With the small end first, 6 * 20 / (6 - 10) puts the apex at -30, behind the first end.
         // The builder requires the larger diameter first instead of swapping the ends.
         return F::createNonSymmetricFrustum4Point(s, O, AcGePoint3d(20, 0, 0), 6, 10, X, Y, 20);
       }},
      {"oblique frustum of no length",
       [](AcDb3dSolid *s) { return F::createNonSymmetricFrustum4Point(s, O, O, 10, 6, X, Y, 0); }},
      {"oblique frustum of NaN length",
       [](AcDb3dSolid *s) {
         return F::createNonSymmetricFrustum4Point(s, O, O, 10, 6, X, Y, kNaN);
       }},
      {"sweep along collinear points",
       [](AcDb3dSolid *s) {
         return F::createSolidByExtrudingAlongArc(s, O, AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0),
                                                  X, 1);
       }},
      {"sweep along no path",
       [](AcDb3dSolid *s) { return F::extrudeAlongPathSolid(s, nullptr, O, Z, 2, 0); }},
      {"sweep along an empty polyline",
       [](AcDb3dSolid *s) {
         // An empty polyline has no start point to ask for, and one with a single vertex has a
         // point but no length. The two are separate cases because they can fail at different
         // steps.
         const AcDbPolyline empty;
         return F::extrudeAlongPathSolid(s, &empty, O, Z, 2, 0);
       }},
      {"sweep along a polyline of one vertex",
       [](AcDb3dSolid *s) {
         AcDbPolyline single;
         single.addVertexAt(0, AcGePoint2d(0, 0));
         return F::extrudeAlongPathSolid(s, &single, O, Z, 2, 0);
       }},
      {"sweep of no diameter",
       [&line](AcDb3dSolid *s) { return F::extrudeAlongPathSolid(s, &line, O, Z, 0, 0); }},
      {"sweep with a NaN taper",
       [&line](AcDb3dSolid *s) { return F::extrudeAlongPathSolid(s, &line, O, Z, 2, kNaN); }},
      {"sweep tapered to nothing",
       [&arc](AcDb3dSolid *s) {
         // Half the taper is 0.2, which takes about 3.2 off the radius over the quarter turn. The
         // radius is just 1, so the section would vanish before the end of the path.
         return F::extrudeAlongPathSolid(s, &arc, AcGePoint3d(10, 0, 0), Y, 2, 0.4);
       }},
      {"sphere of no radius", [](AcDb3dSolid *s) { return F::createSphereSolid(s, O, 0); }},
      {"sphere at NaN",
       [](AcDb3dSolid *s) { return F::createSphereSolid(s, AcGePoint3d(kNaN, 0, 0), 1); }},
      {"diaphragm cone of coincident points",
       [](AcDb3dSolid *s) { return F::createPartOfDiaphramValve(s, O, O, O); }},
  };
  for (const auto &[name, build] : refused)
    checkRefused(name, build);
}

// Here the input is good and the modelling operation itself is made to fail. The kind and nth pick
// which call fails, so the oblique frustum is tested at both of its Boolean trims: failing at the
// second must not leave a half-trimmed body in the target.
TEST_F(ToolkitSolidTest, AKernelFailureKeepsTheTarget) {
  struct Failing {
    const char *name;
    velmora::SolidFaultInjection::Kind kind;
    int nth;
    std::function<bool(AcDb3dSolid *)> build;
  };
  using velmora::SolidFaultInjection;
  const Failing cases[] = {
      {"cylinder extrusion", SolidFaultInjection::kSweep, 1,
       [](AcDb3dSolid *s) { return F::createCylinder(s, O, AcGePoint3d(0, 0, 10), 4); }},
      {"cylinder region", SolidFaultInjection::kRegion, 1,
       [](AcDb3dSolid *s) { return F::createCylinder(s, O, AcGePoint3d(0, 0, 10), 4); }},
      {"sphere union", SolidFaultInjection::kBoolean, 1,
       [](AcDb3dSolid *s) { return F::createSphereSolid(s, O, 3); }},
      {"oblique cone trim", SolidFaultInjection::kBoolean, 1,
       [](AcDb3dSolid *s) {
         return F::createNonSymmetricFrustum3Point(s, AcGePoint3d(4, 0, 0), O,
                                                   AcGePoint3d(0, 0, 10));
       }},
      {"oblique frustum first trim", SolidFaultInjection::kBoolean, 1,
       [](AcDb3dSolid *s) {
         return F::createNonSymmetricFrustum4Point(s, O, AcGePoint3d(20, -2, 0), 10, 6, X, Y, 20);
       }},
      {"oblique frustum second trim", SolidFaultInjection::kBoolean, 2,
       [](AcDb3dSolid *s) {
         return F::createNonSymmetricFrustum4Point(s, O, AcGePoint3d(20, -2, 0), 10, 6, X, Y, 20);
       }},
      {"head revolution", SolidFaultInjection::kSweep, 1,
       [](AcDb3dSolid *s) { return F::createEllipsoid(s, O, 10, 2.5, X, Z, 1); }},
  };
  for (const Failing &c : cases) {
    // The fault is armed before the build and cleared after it. Without the reset, a fault that a
    // case never reached would hit the next case instead.
    SolidFaultInjection::failNth(c.kind, c.nth);
    checkRefused(c.name, c.build);
    SolidFaultInjection::reset();
  }
}

TEST(ToolkitRegions, TheFirstRegionIsHandedOverAndTheRestDeleted) {
  AcDbLine open(O, AcGePoint3d(1, 0, 0));
  AcDbCircle first(O, Z, 1);
  AcDbCircle second(AcGePoint3d(5, 0, 0), Z, 2);
  {
    AcArray<void *> curves;
    // The array holds untyped pointers to objects on the stack, so createRegion must not delete
    // its input curves.
    curves.append(&open);
    AcArray<void *> regions;
    // An open line bounds no area. The code is negative and the output stays empty, so there is
    // nothing for the caller to free.
    EXPECT_EQ(F::createRegion(curves, regions), -5001);
    EXPECT_TRUE(regions.isEmpty());
  }
  {
    AcArray<void *> curves;
    curves.append(&first);
    curves.append(&second);
    AcArray<void *> regions;
    // The circles are disjoint and each bounds a region, yet one region comes back. Its area of
    // pi, not 4 pi, shows that it belongs to the first curve passed.
    ASSERT_EQ(F::createRegion(curves, regions), 5100);
    ASSERT_EQ(regions.length(), 1);
    // The caller owns the returned region and must delete it. The pointer comes back as void*, so
    // the cast has to name the real class.
    std::unique_ptr<AcDbRegion> region(static_cast<AcDbRegion *>(regions[0]));
    double area = 0;
    ASSERT_EQ(region->getArea(area), Acad::eOk);
    EXPECT_TRUE(relativelyNear(area, kPi));
  }
  {
    // A body is no curve.
    AcDb3dSolid box;
    ASSERT_EQ(box.createBox(1, 1, 1), Acad::eOk);
    AcArray<void *> curves;
    curves.append(&box);
    AcArray<void *> regions;
    EXPECT_EQ(F::createRegion(curves, regions), -5001);
    EXPECT_TRUE(regions.isEmpty());
  }
  {
    AcArray<void *> curves;
    // A null element is refused with the same code as an unusable curve.
    curves.append(nullptr);
    AcArray<void *> regions;
    EXPECT_EQ(F::createRegion(curves, regions), -5001);
  }
}

TEST(ToolkitFrustumPoints, SuccessivePointsMustBeTheCalculationEpsilonApart) {
  struct Case {
    const char *name;
    double gap;
    bool valid;
  };
  // The limit is inclusive: a gap of exactly 0.0001 is valid and 0.00009 is not. Each gap is added
  // to a coordinate that is zero, so the measured distance isn't blurred by rounding against a
  // larger number. A NaN gap must count as invalid.
  const Case cases[] = {{"just short", 0.00009, false},
                        {"exactly", 0.0001, true},
                        {"clear", 1.0, true},
                        {"NaN", kNaN, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const AcGePoint3d a = O, b(1, 0, 0), c3(1, 1, 0);
    // The gap between the last two points of each form.
    EXPECT_EQ(F::pointsAreValidForFrustrum(a, b, b + Y * c.gap), c.valid);
    EXPECT_EQ(F::pointsAreValidForFrustrum(a, b, c3, c3 + Z * c.gap), c.valid);
    // In this call the gap lies between the first two points, so the check can't be limited to the
    // end of the list.
    EXPECT_EQ(F::pointsAreValidForFrustrum(a + X * c.gap, a, c3), c.valid);
  }
}

// A drawing holding a closed profile: the rectangle 0 <= x <= 2, 1 <= y <=
// 3 in the XY plane, revolved about the x axis.
class RevolveIntoDrawing : public ToolkitSolidTest {
protected:
  void SetUp() override {
    ToolkitSolidTest::SetUp();
    previous = acdbHostApplicationServices()->workingDatabase();
    // CreatRevolve gets an id but no database argument, so the drawing under test is made the
    // working one for the length of the test.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    auto *profile = new AcDbPolyline();
    const AcGePoint2d corners[] = {{0, 1}, {2, 1}, {2, 3}, {0, 3}};
    for (unsigned i = 0; i < 4; ++i)
      profile->addVertexAt(i, corners[i]);
    // An unclosed polyline would bound no area to revolve.
    profile->setClosed(Adesk::kTrue);
    ASSERT_EQ(velmora::appendToModelSpace(&db, profile, &profileId), Acad::eOk);
  }
  void TearDown() override {
    // The old working database returns before the fixture and its db are destroyed; otherwise the
    // host would keep a pointer to a dead database.
    acdbHostApplicationServices()->setWorkingDatabase(previous);
    ToolkitSolidTest::TearDown();
  }
  // The solids of a space, by their volumes.
  std::vector<double> solidVolumes(const ACHAR *spaceName) {
    std::vector<double> volumes;
    AcDbBlockTable *table = nullptr;
    // EXPECT is used because ASSERT needs a function returning void, so a failed open is reported
    // but doesn't stop the helper.
    EXPECT_EQ(db.getBlockTable(table, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecord *space = nullptr;
    EXPECT_EQ(table->getAt(spaceName, space, AcDb::kForRead), Acad::eOk);
    table->close();
    AcDbBlockTableRecordIterator *it = nullptr;
    space->newIterator(it);
    for (; !it->done(); it->step()) {
      AcDbEntity *entity = nullptr;
      if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk)
        continue;
      // The cast gives null for other entities, so the profile polyline, which is also in model
      // space, isn't counted.
      if (const AcDb3dSolid *solid = AcDb3dSolid::cast(entity))
        volumes.push_back(volumeOf(*solid));
      // Each opened entity is closed again, as one left open for reading would block a later open
      // for writing. The iterator belongs to the caller and is deleted below.
      entity->close();
    }
    delete it;
    space->close();
    return volumes;
  }

  AcDbDatabase db;
  AcDbDatabase *previous = nullptr;
  AcDbObjectId profileId;
};

TEST_F(RevolveIntoDrawing, AHalfTurnInModelSpace) {
  F::CreatRevolve(profileId, Y, O, X, 180);
  const std::vector<double> volumes = solidVolumes(L"*Model_Space");
  ASSERT_EQ(volumes.size(), 1u);
  // The rectangle sweeps a ring of outer radius 3, inner radius 1 and length 2, which is 16 pi for
  // a full turn. The angle is in degrees, so 180 gives half of that.
  EXPECT_TRUE(relativelyNear(volumes[0], kPi * (9 - 1) * 2 / 2));
  EXPECT_TRUE(solidVolumes(L"*Paper_Space").empty());
}

TEST_F(RevolveIntoDrawing, PaperSpaceWhenTheLayoutIsShown) {
  // With tile mode off a layout is current, and the solid goes to paper space although its profile
  // lies in model space.
  ASSERT_EQ(db.setTilemode(false), Acad::eOk);
  F::CreatRevolve(profileId, Y, O, X, 360);
  const std::vector<double> volumes = solidVolumes(L"*Paper_Space");
  ASSERT_EQ(volumes.size(), 1u);
  EXPECT_TRUE(relativelyNear(volumes[0], kPi * (9 - 1) * 2));
}

TEST_F(RevolveIntoDrawing, NothingForAnAxisThroughTheProfileOrAMissingCurve) {
  // The axis at y = 2 runs through the middle of the profile, so the revolved body would cross
  // itself. The call reports nothing to its caller, so the drawing's content is the only evidence.
  F::CreatRevolve(profileId, Y, AcGePoint3d(0, 2, 0), X, 360);
  F::CreatRevolve(AcDbObjectId::kNull, Y, O, X, 360);
  EXPECT_TRUE(solidVolumes(L"*Model_Space").empty());
}

TEST_F(ToolkitSolidTest, TheDiaphragmPieceIsAConeOnTheCircleThroughItsFirstTwoPoints) {
  AcDb3dSolid solid;
  // The first two points are opposite ends of the base circle, not a centre and a rim point. Their
  // midpoint is the origin and half their distance is 3, so with the apex at height 4 the volume
  // is 12 pi.
  ASSERT_TRUE(F::createPartOfDiaphramValve(&solid, AcGePoint3d(-3, 0, 0), AcGePoint3d(3, 0, 0),
                                           AcGePoint3d(0, 0, 4)));
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 9 * 4 / 3));
  EXPECT_TRUE(boxIs(solid, AcGePoint3d(-3, -3, 0), AcGePoint3d(3, 3, 4)));
}

} // namespace

namespace {

TEST(ToolkitSolids, EveryBuilderAnswersFalseForANullTarget) {
  const AcGePoint3d O = AcGePoint3d::kOrigin, P(0, 0, 10), Q(10, 10, 0);
  // The midpoint of the quarter arc from O to Q about (0, 10, 0), roughly (7.07, 2.93, 0). It must
  // lie on that arc, since the elbow and sweep builders receive it along with O and Q.
  const AcGePoint3d mid(10 * std::sin(kPi / 4), 10 - 10 * std::cos(kPi / 4), 0);
  const AcGeVector3d X = AcGeVector3d::kXAxis, Y = AcGeVector3d::kYAxis, Z = AcGeVector3d::kZAxis;
  std::unique_ptr<AcDbArc> arc(F::createArcFrom3Points(O, mid, Q));
  const AcDbLine line(O, P);
  // A builder added to the toolkit should get a row here. The lambdas capture the points, arc and
  // path by reference, so they must run while those locals are alive.
  const std::vector<std::pair<const char *, std::function<bool()>>> builders = {
      {"createCylinder", [&] { return F::createCylinder(nullptr, O, P, 4); }},
      {"createCylinderByFrustum", [&] { return F::createCylinderByFrustum(nullptr, O, P, 4); }},
      {"createCirCylinder", [&] { return F::createCirCylinder(nullptr, O, X, Y, 10, 2); }},
      {"createEllipsoid", [&] { return F::createEllipsoid(nullptr, O, 10, 2, X, Z, 1); }},
      {"createSymmetricFrustum3Point",
       [&] { return F::createSymmetricFrustum3Point(nullptr, O, Q, P, true); }},
      {"createSymmetricFrustum4Point",
       [&] { return F::createSymmetricFrustum4Point(nullptr, O, Q, Q + Z * 10, P); }},
      {"createNonSymmetricFrustum3Point",
       [&] { return F::createNonSymmetricFrustum3Point(nullptr, O + X * 4, O, P); }},
      {"createNonSymmetricFrustum4Point",
       [&] {
         return F::createNonSymmetricFrustum4Point(nullptr, O, AcGePoint3d(20, -2, 0), 10, 6, X, Y,
                                                   20);
       }},
      {"createSolidByExtrudingAlongArc",
       [&] { return F::createSolidByExtrudingAlongArc(nullptr, O, mid, Q, X, 2); }},
      {"extrudeAlongPathSolid",
       [&] { return F::extrudeAlongPathSolid(nullptr, &line, O, Z, 2, 0); }},
      {"createSphereSolid", [&] { return F::createSphereSolid(nullptr, O, 2); }},
      {"createPartOfDiaphramValve",
       [&] { return F::createPartOfDiaphramValve(nullptr, O - X * 3, O + X * 3, P); }},
      {"createEccentricReducer",
       [&] { return F::createEccentricReducer(nullptr, O, 10, P, 6, Z); }},
      {"createEnhanConcReducerButtweld",
       [&] {
         return F::createEnhanConcReducerButtweld(nullptr, O, 10, AcGePoint3d(20, 0, 0), 6, X, Y);
       }},
      {"createEnhanEccReducerButtweld",
       [&] {
         // The small end is 2 lower than the large one, half the difference of the diameters,
         // which matches a reducer whose -y side is straight.
         return F::createEnhanEccReducerButtweld(nullptr, O, 10, AcGePoint3d(20, -2, 0), 6, 20, X,
                                                 Y);
       }},
      {"createElbowNonFlange",
       [&] { return F::createElbowNonFlange(nullptr, O, O, mid, Q, Q, X, 4, 4, 10, kPi / 2); }},
      {"CreatEllbow90ByLoft",
       [&] { return F::CreatEllbow90ByLoft(nullptr, arc.get(), O, Q, X, Y, 4, 4); }},
      {"CreatEllbow90BySwept",
       [&] { return F::CreatEllbow90BySwept(nullptr, arc.get(), O, X, 4); }},
      {"CreateApproximateElbowByLoft",
       [&] {
         // This builder takes its target last, unlike the other rows, so the null belongs at the
         // end of the call.
         return F::CreateApproximateElbowByLoft(AcGePoint3d(0, 10, 0), O, Q, mid, X, Y, 16, 3,
                                                kPi / 2, nullptr);
       }},
      {"creatPartOfTeeUseLoft",
       [&] {
         return F::creatPartOfTeeUseLoft(nullptr, 4, 0, O, mid, Q, AcGePoint3d(15, 3, 0),
                                         AcGePoint3d(20, 0, 0), Z);
       }},
      {"creatTeeWithSameLenByLoft",
       [&] { return F::creatTeeWithSameLenByLoft(nullptr, O, X, Y, Z, 6, 6, 10); }},
      {"createTeeStraightCurve",
       [&] {
         return F::createTeeStraightCurve(nullptr, O, Q, AcGePoint3d(20, 0, 0), X, Y, Z, 6, 6, 10);
       }},
      {"drawStandardBolt",
       [&] { return F::drawStandardBolt(nullptr, O, Z, 10, 40, 0, 1, 8, 3, 2, 1, 0); }},
      {"drawStandardNuts", [&] { return F::drawStandardNuts(nullptr, O, Z, 10, 8, false); }},
      {"createPolygon6Cylinder", [&] { return F::createPolygon6Cylinder(nullptr, O, X, Z, 1, 3); }},
      {"createPolygon4Cylinder",
       [&] { return F::createPolygon4Cylinder(nullptr, O, X, Z, Y, 1, 2); }},
      {"createNuteComponent",
       [&] { return F::createNuteComponent(nullptr, O, AcGePoint3d(0, 0, 2), Z, X, 2, 10); }},
  };
  // EXPECT lets the loop go on after a failure, and the name in the message tells which builder
  // gave the wrong answer.
  for (const auto &[name, build] : builders)
    EXPECT_FALSE(build()) << name;
}

} // namespace
