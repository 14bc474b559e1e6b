// Reducer bodies by volume and extents: ruled, concentric and eccentric
// butt-weld reducers.
#include "ToolkitSolidTestSupport.h"

using namespace toolkittest;

namespace {

const AcGePoint3d O = AcGePoint3d::kOrigin;
const AcGeVector3d X = AcGeVector3d::kXAxis;
const AcGeVector3d Y = AcGeVector3d::kYAxis;

double frustumVolume(double r1, double r2, double h) {
  return kPi * h / 3.0 * (r1 * r1 + r1 * r2 + r2 * r2);
}

TEST_F(ToolkitSolidTest, RuledReducersAreFrustumsWhetherConcentricOrFlatOnOneSide) {
  checkBodies({
      {"concentric",
       [](AcDb3dSolid *s) {
         return F::createEccentricReducer(s, O, 10, AcGePoint3d(20, 0, 0), 6, X);
       },
       frustumVolume(5, 3, 20), AcGePoint3d(0, -5, -5), AcGePoint3d(20, 5, 5)},
      // Cavalieri: every section is a circle, only its centre moves.
      {"flat on -y",
       [](AcDb3dSolid *s) {
         return F::createEccentricReducer(s, O, 10, AcGePoint3d(20, -2, 0), 6, X);
       },
       frustumVolume(5, 3, 20), AcGePoint3d(0, -5, -5), AcGePoint3d(20, 5, 5)},
  });
}

// The concentric butt-weld profile from (2, 5) through (10, 4) to (18, 3):
// two arcs of bulge 0.2 over chords of slope -1/8, the first curved away
// from the axis (outward) or towards it.
double buttweldVolume(bool firstArcOutward) {
  const double collars = kPi * 25 * 2 + kPi * 9 * 2;
  const double underChords = frustumVolume(5, 4, 8) + frustumVolume(4, 3, 8);
  const double chord = std::sqrt(65.0);
  const double theta = 4 * std::atan(0.2);
  const double radius = chord / (2 * std::sin(theta / 2));
  const double area = radius * radius / 2 * (theta - std::sin(theta));
  // The segment's centroid beyond its chord, and how far that is from the
  // axis (the chords' normals lean 8 / chord from the radial direction).
  const double beyond =
      4 * radius * std::pow(std::sin(theta / 2), 3) / (3 * (theta - std::sin(theta))) -
      radius * std::cos(theta / 2);
  const double lean = 8 / chord;
  const double sign = firstArcOutward ? 1 : -1;
  const double first = 2 * kPi * area * (4.5 + sign * lean * beyond);
  const double second = 2 * kPi * area * (3.5 - sign * lean * beyond);
  return collars + underChords + sign * (first - second);
}

TEST_F(ToolkitSolidTest, AConcentricButtweldReducerHasCollarsAndAnS) {
  struct Case {
    const char *name;
    AcGeVector3d radial;
    bool firstArcOutward;
  };
  for (const Case &c : {Case{"radial +y", Y, true}, Case{"radial -y", -Y, false}}) {
    SCOPED_TRACE(c.name);
    AcDb3dSolid solid;
    ASSERT_TRUE(
        F::createEnhanConcReducerButtweld(&solid, O, 10, AcGePoint3d(20, 0, 0), 6, X, c.radial));
    EXPECT_TRUE(relativelyNear(volumeOf(solid), buttweldVolume(c.firstArcOutward)));
    const AcDbExtents box = extentsOf(solid);
    EXPECT_NEAR(box.minPoint().x, 0, 1e-6);
    EXPECT_NEAR(box.maxPoint().x, 20, 1e-6);
  }
  EXPECT_FALSE(F::createEnhanConcReducerButtweld(nullptr, O, 10, AcGePoint3d(20, 0, 0), 6, X, Y));
}

TEST_F(ToolkitSolidTest, AnEccentricButtweldReducerIsALoftBetweenItsCollars) {
  // Flat side straight along -y: p2 = p1 + L x - (d1 - d2) / 2 y.
  const AcGePoint3d p2(20, -2, 0);
  const double collars = kPi * 25 * 2 + kPi * 9 * 2;
  AcDb3dSolid solid;
  ASSERT_TRUE(F::createEnhanEccReducerButtweld(&solid, O, 10, p2, 6, 20, X, Y));
  EXPECT_TRUE(relativelyNear(volumeOf(solid), collars + frustumVolume(5, 3, 16)));
  EXPECT_TRUE(boxIs(solid, AcGePoint3d(0, -5, -5), AcGePoint3d(20, 5, 5)));

  // A loft that fails still leaves the collars, and the answer true.
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kSweep, 1);
  AcDb3dSolid collarsOnly;
  EXPECT_TRUE(F::createEnhanEccReducerButtweld(&collarsOnly, O, 10, p2, 6, 20, X, Y));
  EXPECT_TRUE(relativelyNear(volumeOf(collarsOnly), collars));
  EXPECT_FALSE(F::createEnhanEccReducerButtweld(nullptr, O, 10, p2, 6, 20, X, Y));
}

TEST_F(ToolkitSolidTest, ReducersRefuseDegenerateEnds) {
  const AcGePoint3d end(20, 0, 0);
  checkRefused("ruled of no end diameter",
               [&](AcDb3dSolid *s) { return F::createEccentricReducer(s, O, 10, end, 0, X); });
  checkRefused("ruled of one point",
               [&](AcDb3dSolid *s) { return F::createEccentricReducer(s, O, 10, O, 6, X); });
  checkRefused("ruled with no normal", [&](AcDb3dSolid *s) {
    return F::createEccentricReducer(s, O, 10, end, 6, AcGeVector3d());
  });
  checkRefused("concentric of NaN size", [&](AcDb3dSolid *s) {
    return F::createEnhanConcReducerButtweld(s, O, kNaN, end, 6, X, Y);
  });
  checkRefused("concentric of one point", [&](AcDb3dSolid *s) {
    return F::createEnhanConcReducerButtweld(s, O, 10, O, 6, X, Y);
  });
  checkRefused("eccentric of no length", [&](AcDb3dSolid *s) {
    return F::createEnhanEccReducerButtweld(s, O, 10, end, 6, 0, X, Y);
  });
  checkRefused("eccentric of huge size", [&](AcDb3dSolid *s) {
    return F::createEnhanEccReducerButtweld(s, O, 1e300, end, 6, 20, X, Y);
  });
}

} // namespace
