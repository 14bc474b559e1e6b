// Bodies built the way the piping toolkit builds them: regions of circles and
// polygons carried along lines and arcs, ruled reducers, tapered bends, nuts,
// tees; volumes by formula, extents and statuses.
#include "SolidTestSupport.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/ge/AcGeCircArc3d.h"

using namespace solidtest;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The arc from p1 through p2 to p3.
AcDbArc *arcThrough(const AcGePoint3d &p1, const AcGePoint3d &p2, const AcGePoint3d &p3) {
  const AcGeCircArc3d circle(p1, p2, p3);
  const AcGeVector3d normal = circle.normal();
  const AcGeVector3d x = normal.perpVector().normal();
  const AcGeVector3d y = normal.crossProduct(x);
  auto angleOf = [&](const AcGePoint3d &p) {
    const AcGeVector3d w = p - circle.center();
    return std::atan2(w.dotProduct(y), w.dotProduct(x));
  };
  return new AcDbArc(circle.center(), normal, circle.radius(), angleOf(p1), angleOf(p3));
}

// A circle of that diameter at start, carried along the line to end.
Acad::ErrorStatus fillCylinder(AcDb3dSolid &target, const AcGePoint3d &start,
                               const AcGePoint3d &end, double diameter) {
  auto disc = discRegion(start, (end - start).normal(), diameter * 0.5);
  if (disc == nullptr)
    return Acad::eInvalidInput;
  AcDbLine path(start, end);
  return target.extrudeAlongPath(disc.get(), &path, 0.0);
}

Acad::ErrorStatus uniteCylinder(AcDb3dSolid &target, const AcGePoint3d &start,
                                const AcGePoint3d &end, double diameter) {
  AcDb3dSolid piece;
  const Acad::ErrorStatus status = fillCylinder(piece, start, end, diameter);
  if (status != Acad::eOk)
    return status;
  return target.booleanOper(AcDb::kBoolUnite, &piece);
}

Acad::ErrorStatus subtractCylinder(AcDb3dSolid &target, const AcGePoint3d &start,
                                   const AcGePoint3d &end, double diameter) {
  AcDb3dSolid piece;
  const Acad::ErrorStatus status = fillCylinder(piece, start, end, diameter);
  if (status != Acad::eOk)
    return status;
  return target.booleanOper(AcDb::kBoolSubtract, &piece);
}

Acad::ErrorStatus ruledReducer(AcDb3dSolid &target, const AcGePoint3d &p1, double d1,
                               const AcGePoint3d &p2, double d2, const AcGeVector3d &normal) {
  AcDbCircle c1(p1, normal, d1 * 0.5);
  AcDbCircle c2(p2, normal, d2 * 0.5);
  AcDbLine path(p1, p2);
  AcArray<AcDbEntity *> sections;
  sections.append(&c1);
  sections.append(&c2);
  AcArray<AcDbEntity *> guides;
  AcDbLoftOptions options;
  options.setRuled(true);
  return target.createLoftedSolid(sections, guides, &path, options);
}

// A bend: the circle at the arc's start swept along it, narrowing from d1 to
// d2 by the taper that loses the radius difference over the arc length.
Acad::ErrorStatus taperedBend(AcDb3dSolid &target, const AcGePoint3d &p2, const AcGePoint3d &p3,
                              const AcGePoint3d &p4, const AcGeVector3d &normal, double d1,
                              double d2, double bendRadius, double angle) {
  auto disc = discRegion(p2, normal, d1 * 0.5);
  if (disc == nullptr)
    return Acad::eInvalidInput;
  std::unique_ptr<AcDbArc> path(arcThrough(p2, p3, p4));
  const double taper = std::fabs(d1 - d2) < 1e-4 ? 0.0
                                                 : std::atan(((d1 - d2) * 0.5) / (bendRadius * angle));
  return target.extrudeAlongPath(disc.get(), path.get(), taper);
}

// Volume of a tube whose radius runs linearly from r0 to r1 over length l.
double taperedTubeVolume(double r0, double r1, double length) {
  return kPi * length / 3 * (r0 * r0 + r0 * r1 + r1 * r1);
}

AcDbExtents extentsOf(const AcDb3dSolid &solid) {
  AcDbExtents extents;
  EXPECT_EQ(solid.getGeomExtents(extents), Acad::eOk);
  return extents;
}

void expectExtents(const AcDb3dSolid &solid, const AcGePoint3d &low, const AcGePoint3d &high,
                   double tolerance = 1e-6) {
  const AcDbExtents extents = extentsOf(solid);
  EXPECT_NEAR(extents.minPoint().x, low.x, tolerance);
  EXPECT_NEAR(extents.minPoint().y, low.y, tolerance);
  EXPECT_NEAR(extents.minPoint().z, low.z, tolerance);
  EXPECT_NEAR(extents.maxPoint().x, high.x, tolerance);
  EXPECT_NEAR(extents.maxPoint().y, high.y, tolerance);
  EXPECT_NEAR(extents.maxPoint().z, high.z, tolerance);
}

TEST_F(SolidTest, CylinderAlongAnObliqueAxis) {
  AcDb3dSolid solid;
  const AcGePoint3d start(1, 2, 3), end(7, 8, 9);
  ASSERT_EQ(fillCylinder(solid, start, end, 4), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 4 * start.distanceTo(end)));
  // A disc across (1,1,1) reaches 2 * sqrt(2/3) along each axis.
  const double reach = 2 * std::sqrt(2.0 / 3);
  expectExtents(solid, AcGePoint3d(1 - reach, 2 - reach, 3 - reach),
                AcGePoint3d(7 + reach, 8 + reach, 9 + reach));
}

TEST_F(SolidTest, FrustumPlacedOntoAnAxisMatchesTheSweptCylinder) {
  const AcGePoint3d start(0, 0, 0), end(0, 0, 10);
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createFrustum(10, 2, 2, 2), Acad::eOk);
  const AcGeVector3d d = (end - start).normal();
  const AcGeVector3d u = d.perpVector().normal();
  const AcGeVector3d v = d.crossProduct(u).normal();
  AcGeMatrix3d place;
  place.setToAlignCoordSys(AcGePoint3d(0, 0, -5), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                           AcGeVector3d::kZAxis, start, u, v, d);
  ASSERT_EQ(solid.transformBy(place), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 4 * 10));
  expectExtents(solid, AcGePoint3d(-2, -2, 0), AcGePoint3d(2, 2, 10));
}

struct ReducerCase {
  const char *name;
  AcGePoint3d smallEnd;
};

class RuledReducer : public SolidTest, public ::testing::WithParamInterface<ReducerCase> {};

TEST_P(RuledReducer, IsAFrustumOfItsTwoEnds) {
  AcDb3dSolid solid;
  const AcGePoint3d p2 = GetParam().smallEnd;
  ASSERT_EQ(ruledReducer(solid, AcGePoint3d::kOrigin, 10, p2, 6, AcGeVector3d::kXAxis),
            Acad::eOk);
  // Parallel ends: a sheared frustum keeps the volume of the right one.
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 20 / 3 * (25 + 15 + 9)));
  expectExtents(solid, AcGePoint3d(0, std::min(-5.0, p2.y - 3), -5),
                AcGePoint3d(20, std::max(5.0, p2.y + 3), 5));
}

INSTANTIATE_TEST_SUITE_P(Ends, RuledReducer,
                         ::testing::Values(ReducerCase{"concentric", AcGePoint3d(20, 0, 0)},
                                           ReducerCase{"eccentric", AcGePoint3d(20, -2, 0)}),
                         [](const auto &info) { return std::string(info.param.name); });

// The oblique frustum of an eccentric reducer's insulation: a right cone
// whose generator through the large end's low rim point runs along the
// flat side, trimmed by a cylinder behind each end plane.
TEST_F(SolidTest, ObliqueFrustumTrimmedFromARightCone) {
  const AcGePoint3d p1(0, 0, 0), p2(20, -2, 0);
  const double d1 = 10, d2 = 6, length = 20;
  const AcGeVector3d va = AcGeVector3d::kXAxis, vs = AcGeVector3d::kYAxis;
  const double t = (d1 - d2) / length, x = d1 / t, s = std::sqrt(d1 * d1 + x * x);
  const double y = std::sqrt((s - x) * (s - x) + d1 * d1);
  const double z = std::sqrt((x - length) * (x - length) + d2 * d2);
  const AcGePoint3d pa = p1 + vs * (d1 * 0.5), pb = p1 - vs * (d1 * 0.5), apex = pb + va * x;
  const AcGePoint3d q = pb - va * (s - x), k = q + (pa - q) * 0.5;
  AcGePoint3dArray corners;
  corners.append(k);
  corners.append(pa);
  corners.append(apex);
  auto region = regionOf({new AcDb3dPolyline(AcDb::k3dSimplePoly, corners, Adesk::kTrue)});
  ASSERT_NE(region, nullptr);
  AcDb3dSolid body;
  AcDbRevolveOptions options;
  ASSERT_EQ(body.createRevolvedSolid(region.get(), k, (apex - k).normal(), 2 * kPi, 0, options),
            Acad::eOk);
  // Base radius |Pa - K|, height |A - K|.
  EXPECT_TRUE(relativelyNear(volumeOf(body), kPi * (pa - k).lengthSqrd() * (apex - k).length() / 3));
  ASSERT_EQ(subtractCylinder(body, p1, p1 - va * y, y), Acad::eOk);
  ASSERT_EQ(subtractCylinder(body, p2, p2 + va * (z * 1.1), z * 1.1), Acad::eOk);
  // Between the end planes, flat along y = -5.
  const AcDbExtents extents = extentsOf(body);
  EXPECT_NEAR(extents.minPoint().x, 0, 1e-6);
  EXPECT_NEAR(extents.maxPoint().x, 20, 1e-6);
  EXPECT_NEAR(extents.minPoint().y, -5, 1e-6);
  EXPECT_NEAR(extents.maxPoint().y, 5, 1e-6);
}

TEST_F(SolidTest, ReducerWithEqualEndsIsACylinder) {
  AcDb3dSolid solid;
  ASSERT_EQ(ruledReducer(solid, AcGePoint3d::kOrigin, 8, AcGePoint3d(0, 0, 12), 8,
                         AcGeVector3d::kZAxis),
            Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 16 * 12));
}

struct BendCase {
  const char *name;
  AcGeVector3d profileNormal; // at the arc's start
  AcGeVector3d turnNormal;    // the bend turns counter-clockwise about it
};

class TaperedBend : public SolidTest, public ::testing::WithParamInterface<BendCase> {};

TEST_P(TaperedBend, LosesTheRadiusDifferenceOverTheArc) {
  // Quarter bend of radius 15 about the origin, from diameter 10 to 8.
  const double bendRadius = 15, d1 = 10, d2 = 8, angle = kPi / 2;
  const AcGeVector3d n = GetParam().turnNormal;
  const AcGeVector3d out = n.perpVector().normal();
  const AcGeVector3d side = n.crossProduct(out);
  const AcGePoint3d p2 = AcGePoint3d::kOrigin + out * bendRadius;
  const AcGePoint3d p3 =
      AcGePoint3d::kOrigin + (out + side).normal() * bendRadius;
  const AcGePoint3d p4 = AcGePoint3d::kOrigin + side * bendRadius;
  const AcGeVector3d normal = GetParam().profileNormal.x * out + GetParam().profileNormal.y * side +
                              GetParam().profileNormal.z * n;
  AcDb3dSolid solid;
  ASSERT_EQ(taperedBend(solid, p2, p3, p4, normal, d1, d2, bendRadius, angle), Acad::eOk);
  // Round sections centred on the centre line: the volume is the integral
  // of their areas along it.
  EXPECT_TRUE(relativelyNear(volumeOf(solid), taperedTubeVolume(5, 4, bendRadius * angle)));
  // The start face stands where the profile was drawn.
  const AcDbExtents extents = extentsOf(solid);
  if (n == AcGeVector3d::kZAxis) {
    EXPECT_NEAR(extents.maxPoint().x, 20, 1e-6);
    EXPECT_NEAR(extents.minPoint().x, 0, 1e-6);
    EXPECT_NEAR(extents.minPoint().y, 0, 1e-6);
    EXPECT_NEAR(extents.maxPoint().z, 5, 1e-6);
    EXPECT_NEAR(extents.minPoint().z, -5, 1e-6);
  }
}

// Profile normals given in the bend's own frame (out, side, turn normal).
INSTANTIATE_TEST_SUITE_P(
    Frames, TaperedBend,
    ::testing::Values(BendCase{"along_the_flow", AcGeVector3d(0, 1, 0), AcGeVector3d::kZAxis},
                      BendCase{"against_the_flow", AcGeVector3d(0, -1, 0), AcGeVector3d::kZAxis},
                      BendCase{"clockwise_seen_from_z", AcGeVector3d(0, 1, 0),
                               -AcGeVector3d::kZAxis},
                      BendCase{"tilted_plane", AcGeVector3d(0, 1, 0),
                               AcGeVector3d(1, 2, 3).normal()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SolidTest, BendWithStraightTangentsUnitesIntoOneTube) {
  // Quarter bend of radius 10 between a tangent of 6 below and one of 4
  // beyond: area times the centre line's length.
  const double d = 4, bendRadius = 10;
  const AcGePoint3d p1(10, -6, 0), p2(10, 0, 0), p4(0, 10, 0), p5(-4, 10, 0);
  const AcGePoint3d p3 = AcGePoint3d::kOrigin + AcGeVector3d(1, 1, 0).normal() * bendRadius;
  AcDb3dSolid solid;
  ASSERT_EQ(taperedBend(solid, p2, p3, p4, AcGeVector3d::kYAxis, d, d, bendRadius, kPi / 2),
            Acad::eOk);
  ASSERT_EQ(uniteCylinder(solid, p2, p1, d), Acad::eOk);
  ASSERT_EQ(uniteCylinder(solid, p4, p5, d), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 4 * (6 + 4 + bendRadius * kPi / 2)));
  expectExtents(solid, AcGePoint3d(-4, -6, -2), AcGePoint3d(12, 12, 2));
}

TEST_F(SolidTest, BendWhoseProfileAlmostReachesTheAxis) {
  // Diameter 20 on radius 10: the profile is reduced to just inside.
  const double r = 10 - 1e-4;
  AcDb3dSolid solid;
  ASSERT_EQ(taperedBend(solid, AcGePoint3d(10, 0, 0), AcGePoint3d(10 / std::sqrt(2.0),
                                                                  10 / std::sqrt(2.0), 0),
                        AcGePoint3d(0, 10, 0), AcGeVector3d::kYAxis, 2 * r, 2 * r, 10, kPi / 2),
            Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * r * r * 10 * kPi / 2));
}

// A quarter bend lofted between two circles along its arc, as the tees make
// their crotches: the arc may run from either section's end.
TEST_F(SolidTest, QuarterBendLoftedAlongItsArcEitherWay) {
  const double s = 10, d = 4;
  const AcGePoint3d p(0, 0, 0), a(10, 10, 0), b(20, 0, 0);
  const AcGePoint3d m1 = AcGePoint3d(0, 10, 0) + (AcGePoint3d(5, 5, 0) - AcGePoint3d(0, 10, 0)).normal() * s;
  const AcGePoint3d m2 =
      AcGePoint3d(20, 10, 0) + (AcGePoint3d(15, 5, 0) - AcGePoint3d(20, 10, 0)).normal() * s;
  struct Bend {
    AcGePoint3d from, mid, to;
    AcGeVector3d fromNormal, toNormal;
  };
  for (const Bend &bend : {Bend{p, m1, a, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis},
                           Bend{b, m2, a, -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis}}) {
    SCOPED_TRACE(bend.from.x);
    std::unique_ptr<AcDbArc> path(arcThrough(bend.from, bend.mid, bend.to));
    auto first = discRegion(bend.from, bend.fromNormal, d / 2);
    auto second = discRegion(bend.to, bend.toNormal, d / 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    AcArray<AcDbEntity *> sections;
    sections.append(first.get());
    sections.append(second.get());
    AcArray<AcDbEntity *> guides;
    AcDbLoftOptions options;
    AcDb3dSolid solid;
    ASSERT_EQ(solid.createLoftedSolid(sections, guides, path.get(), options), Acad::eOk);
    EXPECT_TRUE(relativelyNear(volumeOf(solid), kPi * 4 * s * kPi / 2, 1e-5));
  }
}

TEST_F(SolidTest, TeeOfARunAndABranchWithItsBoreRemoved) {
  // Run along X from -10 to 10, branch up Y from the run's axis to 12, both
  // of outer radius 3 and bore radius 2. The branch inside the run is half
  // the two cylinders' common body: 8/3 r^3.
  const double outer = 3, bore = 2, half = 10, branch = 12;
  auto teeVolume = [&](double r) {
    return kPi * r * r * (2 * half + branch) - 8.0 / 3 * r * r * r;
  };
  AcDb3dSolid tee;
  ASSERT_EQ(fillCylinder(tee, AcGePoint3d(-half, 0, 0), AcGePoint3d(half, 0, 0), 2 * outer),
            Acad::eOk);
  ASSERT_EQ(uniteCylinder(tee, AcGePoint3d::kOrigin, AcGePoint3d(0, branch, 0), 2 * outer),
            Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(tee), teeVolume(outer)));
  AcDb3dSolid inside;
  ASSERT_EQ(fillCylinder(inside, AcGePoint3d(-half, 0, 0), AcGePoint3d(half, 0, 0), 2 * bore),
            Acad::eOk);
  ASSERT_EQ(uniteCylinder(inside, AcGePoint3d::kOrigin, AcGePoint3d(0, branch, 0), 2 * bore),
            Acad::eOk);
  ASSERT_EQ(tee.booleanOper(AcDb::kBoolSubtract, &inside), Acad::eOk);
  EXPECT_TRUE(inside.isNull());
  EXPECT_TRUE(relativelyNear(volumeOf(tee), teeVolume(outer) - teeVolume(bore)));
  expectExtents(tee, AcGePoint3d(-half, -outer, -outer), AcGePoint3d(half, branch, outer));
}

// The middle of the arc from a to b whose centre lies along v from a.
AcGePoint3d arcMiddle(const AcGePoint3d &a, const AcGePoint3d &b, const AcGeVector3d &v) {
  const AcGeVector3d u = (b - a).normal();
  const double chord = a.distanceTo(b);
  const double radius = chord * 0.5 / std::cos(u.angleTo(v));
  const AcGePoint3d centre = a + v * radius;
  return centre + ((a + u * chord * 0.5) - centre).normal() * radius;
}

Acad::ErrorStatus loftedQuarterBend(AcDb3dSolid &target, const AcDbArc &path,
                                    const AcGePoint3d &p1, const AcGePoint3d &p2,
                                    const AcGeVector3d &n1, const AcGeVector3d &n2, double d1,
                                    double d2) {
  auto first = discRegion(p1, n1, d1 / 2);
  auto second = discRegion(p2, n2, d2 / 2);
  if (first == nullptr || second == nullptr)
    return Acad::eInvalidInput;
  AcArray<AcDbEntity *> sections;
  sections.append(first.get());
  sections.append(second.get());
  AcArray<AcDbEntity *> guides;
  AcDbLoftOptions options;
  return target.createLoftedSolid(sections, guides, const_cast<AcDbArc *>(&path), options);
}

// Slab of thickness a under the arcs p1-p2-p3 and p3-p4-p5, centred on their
// plane.
Acad::ErrorStatus crotchSlab(AcDb3dSolid &target, double a, const AcGePoint3d &p1,
                             const AcGePoint3d &p2, const AcGePoint3d &p3, const AcGePoint3d &p4,
                             const AcGePoint3d &p5, const AcGeVector3d &normal) {
  auto region = regionOf({arcThrough(p1, p2, p3), arcThrough(p3, p4, p5), new AcDbLine(p1, p5)});
  if (region == nullptr)
    return Acad::eInvalidInput;
  const Acad::ErrorStatus moved =
      region->transformBy(AcGeMatrix3d::translation(normal * (a * 0.5)));
  if (moved != Acad::eOk)
    return moved;
  AcDbLine path(p1 + normal * (a * 0.5), p1 - normal * (a * 0.5));
  return target.extrudeAlongPath(region.get(), &path);
}

// Two lofted quarter bends from the run's ends into the branch, the slab
// between them and the run, united in that order.
Acad::ErrorStatus equalLegTee(AcDb3dSolid &target, double d, double s) {
  const AcGePoint3d p = AcGePoint3d::kOrigin;
  const AcGeVector3d vr = AcGeVector3d::kXAxis, vb = AcGeVector3d::kYAxis;
  const AcGePoint3d a = p + (vr + vb) * s, b = p + vr * (2 * s);
  const AcGePoint3d m1 = arcMiddle(p, a, vb), m2 = arcMiddle(b, a, vb);
  std::unique_ptr<AcDbArc> arc1(arcThrough(p, m1, a)), arc2(arcThrough(b, m2, a));
  Acad::ErrorStatus status = loftedQuarterBend(target, *arc1, p, a, vr, vb, d, d);
  if (status != Acad::eOk)
    return status;
  AcDb3dSolid bend;
  if ((status = loftedQuarterBend(bend, *arc2, a, b, vb, vr, d, d)) != Acad::eOk ||
      (status = target.booleanOper(AcDb::kBoolUnite, &bend)) != Acad::eOk)
    return status;
  AcDb3dSolid slab;
  if ((status = crotchSlab(slab, d, p, m1, a, m2, b, AcGeVector3d::kZAxis)) != Acad::eOk ||
      (status = target.booleanOper(AcDb::kBoolUnite, &slab)) != Acad::eOk)
    return status;
  return uniteCylinder(target, p, b, d);
}

TEST_F(SolidTest, EqualLegTeeOfLoftedBendsWithItsInsideRemoved) {
  AcDb3dSolid outer, inner;
  ASSERT_EQ(equalLegTee(outer, 6, 10), Acad::eOk);
  ASSERT_EQ(equalLegTee(inner, 5, 10), Acad::eOk);
  const double outerVolume = volumeOf(outer), innerVolume = volumeOf(inner);
  // Each bend alone is a quarter torus: more than one, less than both plus
  // the run.
  const double bend = kPi * 9 * 10 * kPi / 2;
  EXPECT_GT(outerVolume, bend + kPi * 9 * 20 * 0.5);
  EXPECT_LT(outerVolume, 2 * bend + kPi * 9 * 20);
  expectExtents(outer, AcGePoint3d(0, -3, -3), AcGePoint3d(20, 10, 3));
  ASSERT_EQ(outer.booleanOper(AcDb::kBoolSubtract, &inner), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(outer), outerVolume - innerVolume));
}

TEST_F(SolidTest, TeeCrotchSlabBetweenTwoArcsAndTheirChord) {
  // The flat piece of a tee: bounded by two quarter arcs of radius 10 and
  // the chord under them, moved half its thickness off its plane and carried
  // back across it.
  const double a = 4;
  std::vector<AcDbEntity *> curves = {
      arcThrough(AcGePoint3d(0, 0, 0), AcGePoint3d(10 * std::sin(kPi / 4), 10 - 10 * std::cos(kPi / 4), 0),
                 AcGePoint3d(10, 10, 0)),
      arcThrough(AcGePoint3d(10, 10, 0),
                 AcGePoint3d(20 - 10 * std::sin(kPi / 4), 10 - 10 * std::cos(kPi / 4), 0),
                 AcGePoint3d(20, 0, 0)),
      new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0))};
  auto region = regionOf(curves);
  ASSERT_NE(region, nullptr);
  ASSERT_EQ(region->transformBy(AcGeMatrix3d::translation(AcGeVector3d::kZAxis * (a * 0.5))),
            Acad::eOk);
  AcDbLine path(AcGePoint3d(0, 0, a * 0.5), AcGePoint3d(0, 0, -a * 0.5));
  AcDb3dSolid slab;
  ASSERT_EQ(slab.extrudeAlongPath(region.get(), &path), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(slab), (200 - 50 * kPi) * a));
  expectExtents(slab, AcGePoint3d(0, 0, -a / 2), AcGePoint3d(20, 10, a / 2));
}

// The six corners of a nut of bolt diameter D about P, across u.
std::vector<AcGePoint3d> nutCorners(const AcGePoint3d &p, const AcGeVector3d &u, double d) {
  const double apothem = 0.8 * d;
  const double corner = apothem / std::cos(3 * kPi / 18);
  const AcGeVector3d a = u.perpVector().normal();
  const AcGeVector3d b = u.crossProduct(a).normal();
  return {p + a * apothem - b * (corner / 2), p + a * apothem + b * (corner / 2), p + b * corner,
          p - a * apothem + b * (corner / 2), p - a * apothem - b * (corner / 2), p - b * corner};
}

TEST_F(SolidTest, HexagonNutExtrudedFromItsFirstCornerWithTheBoreRemoved) {
  const double d = 10, t = 8;
  const AcGePoint3d p(5, 5, 5);
  const AcGeVector3d u = AcGeVector3d::kZAxis;
  const std::vector<AcGePoint3d> corners = nutCorners(p, u, d);
  AcGePoint3dArray vertices;
  for (const AcGePoint3d &corner : corners)
    vertices.append(corner);
  auto *outline = new AcDb3dPolyline(AcDb::k3dSimplePoly, vertices, Adesk::kTrue);
  auto region = regionOf({outline});
  ASSERT_NE(region, nullptr);
  AcDbLine path(corners[0], corners[0] + u * t);
  AcDb3dSolid nut;
  ASSERT_EQ(nut.extrudeAlongPath(region.get(), &path, 0.0), Acad::eOk);
  const double cornerRadius = 0.8 * d / std::cos(kPi / 6);
  const double hexagon = 1.5 * std::sqrt(3.0) * cornerRadius * cornerRadius;
  EXPECT_TRUE(relativelyNear(volumeOf(nut), hexagon * t));
  // 16 across flats, about 18.48 across corners.
  expectExtents(nut, AcGePoint3d(p.x - 8, p.y - cornerRadius, 5),
                AcGePoint3d(p.x + 8, p.y + cornerRadius, 5 + t));
  ASSERT_EQ(subtractCylinder(nut, p, p + u * t, d), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(nut), (hexagon - kPi * 25) * t));
}

// A nut of bolt diameter d and thickness t on its first face at p, along u.
Acad::ErrorStatus fillNut(AcDb3dSolid &target, const AcGePoint3d &p, const AcGeVector3d &u,
                          double d, double t) {
  const std::vector<AcGePoint3d> corners = nutCorners(p, u, d);
  AcGePoint3dArray vertices;
  for (const AcGePoint3d &corner : corners)
    vertices.append(corner);
  auto region = regionOf({new AcDb3dPolyline(AcDb::k3dSimplePoly, vertices, Adesk::kTrue)});
  if (region == nullptr)
    return Acad::eInvalidInput;
  AcDbLine path(corners[0], corners[0] + u * t);
  return target.extrudeAlongPath(region.get(), &path, 0.0);
}

// A headed bolt: head at p, one washer and two nuts beyond the joint; each
// piece meets the next face to face and the shank runs through them all.
TEST_F(SolidTest, HeadedBoltWithWasherAndNutsUnitesFaceToFace) {
  const double d = 10, joint = 30, tn = 8, tw = 2, extension = 3;
  for (const AcGeVector3d &u : {AcGeVector3d::kZAxis, AcGeVector3d(1, 2, 2).normal()}) {
    SCOPED_TRACE(u.x);
    const AcGePoint3d p(1, 2, 3);
    AcDb3dSolid bolt;
    ASSERT_EQ(fillCylinder(bolt, p - u * tn, p + u * (2 * tn + joint + tw + extension), d),
              Acad::eOk);
    AcDb3dSolid head;
    ASSERT_EQ(fillNut(head, p, -u, d, tn), Acad::eOk);
    ASSERT_EQ(bolt.booleanOper(AcDb::kBoolUnite, &head), Acad::eOk);
    ASSERT_EQ(uniteCylinder(bolt, p + u * joint, p + u * (joint + tw), 2.2 * d), Acad::eOk);
    for (int k = 0; k < 2; ++k) {
      AcDb3dSolid nut;
      ASSERT_EQ(fillNut(nut, p + u * (joint + tw + k * tn), u, d, tn), Acad::eOk);
      ASSERT_EQ(bolt.booleanOper(AcDb::kBoolUnite, &nut), Acad::eOk);
    }
    const double cornerRadius = 0.8 * d / std::cos(kPi / 6);
    const double hexagon = 1.5 * std::sqrt(3.0) * cornerRadius * cornerRadius;
    const double shank = kPi * 25;
    EXPECT_TRUE(relativelyNear(volumeOf(bolt), shank * (3 * tn + joint + tw + extension) +
                                                   (hexagon - shank) * 3 * tn +
                                                   (kPi * 121 - shank) * tw));
  }
}

TEST_F(SolidTest, SquarePrismFromFourLines) {
  std::vector<AcDbEntity *> lines;
  const AcGePoint3d corners[4] = {{1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
  for (int i = 0; i < 4; ++i)
    lines.push_back(new AcDbLine(corners[i], corners[(i + 1) % 4]));
  auto region = regionOf(lines);
  ASSERT_NE(region, nullptr);
  AcDbLine path(AcGePoint3d::kOrigin, AcGePoint3d(0, 0, 2));
  AcDb3dSolid prism;
  ASSERT_EQ(prism.extrudeAlongPath(region.get(), &path), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(prism), 8));
  expectExtents(prism, AcGePoint3d(-1, -1, 0), AcGePoint3d(1, 1, 2));
}

TEST_F(SolidTest, DiscWithARoundedRimRevolvedAboutAnEdgeOfItsProfile) {
  // P at the origin, axis X, R = 10, rounding r = 2: the profile has two
  // sides on the axis.
  const AcGePoint3d p(0, 0, 0), q0(0, 0, -8), k(2, 0, -8), q3(2, 0, -10), e(2, 0, 0);
  const AcGePoint3d q2 = k + AcGeVector3d(-2, 0, 0).rotateBy(-kPi / 4, AcGeVector3d::kYAxis);
  auto region = regionOf({new AcDbLine(q0, p), new AcDbLine(p, e), new AcDbLine(e, q3),
                          arcThrough(q0, q2, q3)});
  ASSERT_NE(region, nullptr);
  AcDb3dSolid disc;
  AcDbRevolveOptions options;
  ASSERT_EQ(disc.createRevolvedSolid(region.get(), p, AcGeVector3d::kXAxis, 2 * kPi, 0, options),
            Acad::eOk);
  // A disc of radius 8 and thickness 2 plus a quarter round of radius 2
  // (area pi, centroid 8 + 8 / (3 pi) out) turned about the axis.
  EXPECT_TRUE(relativelyNear(volumeOf(disc), kPi * 64 * 2 + 2 * kPi * kPi * (8 + 8 / (3 * kPi))));
  expectExtents(disc, AcGePoint3d(0, -10, -10), AcGePoint3d(2, 10, 10));
}

TEST_F(SolidTest, HalfEllipsoidFromAQuarterEllipseAndTwoLines) {
  for (double sideFactor : {1.0, -1.0}) {
    SCOPED_TRACE(sideFactor);
    const AcGePoint3d o(0, 0, 0);
    const AcGeVector3d vs = AcGeVector3d::kXAxis, va = AcGeVector3d::kZAxis;
    const double diameter = 10, height = 2.5;
    const AcGeVector3d w = vs.crossProduct(va) * sideFactor;
    const AcGePoint3d rim = o + w * (diameter / 2), apex = o + va * height;
    const AcGeVector3d normal = vs.crossProduct(w).isEqualTo(va) ? vs : -vs;
    auto region = regionOf({new AcDbEllipse(o, normal, rim - o, height / (diameter / 2), 0, kPi / 2),
                            new AcDbLine(rim, o), new AcDbLine(o, apex)});
    ASSERT_NE(region, nullptr);
    AcDb3dSolid head;
    AcDbRevolveOptions options;
    ASSERT_EQ(head.createRevolvedSolid(region.get(), o, va, 2 * kPi, 0, options), Acad::eOk);
    EXPECT_TRUE(relativelyNear(volumeOf(head), 2.0 / 3 * kPi * 25 * height));
    expectExtents(head, AcGePoint3d(-5, -5, 0), AcGePoint3d(5, 5, height));
  }
}

TEST_F(SolidTest, ConeFromATriangleWithItsApexPushedAlong) {
  const AcGePoint3d a(0, 0, 0), b(3, 0, 0), c(0, 0, 4);
  const AcGePoint3d pushed = c + AcGeVector3d::kZAxis * 0.001;
  AcGePoint3dArray vertices;
  vertices.append(a);
  vertices.append(b);
  vertices.append(pushed);
  auto region = regionOf({new AcDb3dPolyline(AcDb::k3dSimplePoly, vertices, Adesk::kTrue)});
  ASSERT_NE(region, nullptr);
  AcDb3dSolid cone;
  AcDbRevolveOptions options;
  ASSERT_EQ(cone.createRevolvedSolid(region.get(), a, AcGeVector3d::kZAxis, 2 * kPi, 0, options),
            Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(cone), kPi * 9 * 4.001 / 3));
}

TEST_F(SolidTest, SphereMovedOntoItsCentreAndUnitedWithACylinder) {
  AcDb3dSolid target;
  ASSERT_EQ(fillCylinder(target, AcGePoint3d::kOrigin, AcGePoint3d(0, 0, 10), 4), Acad::eOk);
  AcDb3dSolid ball;
  ASSERT_EQ(ball.createSphere(3), Acad::eOk);
  ASSERT_EQ(ball.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 20))), Acad::eOk);
  ASSERT_EQ(target.booleanOper(AcDb::kBoolUnite, &ball), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(target), kPi * 40 + 4.0 / 3 * kPi * 27));
  expectExtents(target, AcGePoint3d(-3, -3, 0), AcGePoint3d(3, 3, 23));
}

} // namespace

// Vertices along one line are one straight run to the sweep: a path of 2,001
// collinear vertices, one repeated, then a right-angle corner and 500 more
// makes the mitred elbow of its two legs, pi r^2 (L1 + L2).
TEST_F(SolidTest, CollinearVerticesOfAPathSweepAsOneRun) {
  AcGePoint3dArray points;
  for (int i = 0; i <= 2000; ++i)
    points.append(AcGePoint3d(0.01 * i, 0, 0));
  points.append(AcGePoint3d(20, 0, 0));
  for (int i = 1; i <= 500; ++i)
    points.append(AcGePoint3d(20, 0.02 * i, 0));
  AcDb3dPolyline path(AcDb::k3dSimplePoly, points);
  auto disc = discRegion(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, 1.0);
  AcDb3dSolid body;
  ASSERT_EQ(body.extrudeAlongPath(disc.get(), &path, 0.0), Acad::eOk);
  EXPECT_NEAR(volumeOf(body), kPi * 30.0, kPi * 30.0 * 1e-6);
}

// A run that turns back on itself is no straight run: it is not taken as
// the shorter line it folds onto.
TEST_F(SolidTest, APathFoldingBackOnItsLineIsNotOneRun) {
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(10, 0, 0));
  points.append(AcGePoint3d(4, 0, 0));
  AcDb3dPolyline path(AcDb::k3dSimplePoly, points);
  auto disc = discRegion(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, 1.0);
  AcDb3dSolid body;
  EXPECT_NE(body.extrudeAlongPath(disc.get(), &path, 0.0), Acad::eOk);
  EXPECT_TRUE(body.isNull());
}

// A ring carried along a path with corners keeps its hole: the mitred tube
// of two legs holds pi (R^2 - r^2) (L1 + L2), and the path's own line runs
// through the hole, outside the body.
TEST_F(SolidTest, ARingSweptAlongCornersKeepsItsHole) {
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(20, 0, 0));
  points.append(AcGePoint3d(20, 10, 0));
  points.append(AcGePoint3d(20, 10, 15));
  AcDb3dPolyline path(AcDb::k3dSimplePoly, points);
  auto ring = discRegion(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, 2.0);
  auto hole = discRegion(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, 1.5);
  ASSERT_EQ(ring->booleanOper(AcDb::kBoolSubtract, hole.get()), Acad::eOk);
  AcDb3dSolid body;
  ASSERT_EQ(body.extrudeAlongPath(ring.get(), &path, 0.0), Acad::eOk);
  const double wall = kPi * (4.0 - 2.25) * 45.0;
  EXPECT_TRUE(relativelyNear(volumeOf(body), wall, 1e-9));
  AcDb3dSolid rod;
  auto disc = discRegion(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, 1.5);
  ASSERT_EQ(rod.extrudeAlongPath(disc.get(), &path, 0.0), Acad::eOk);
  ASSERT_EQ(body.booleanOper(AcDb::kBoolIntersect, &rod), Acad::eOk);
  EXPECT_LT(volumeOf(body), wall * 1e-6);
}
