// Bolts, nuts and prisms by what they are: the shank's reach by the counts,
// nut sizes across flats and corners, prism corners and volumes.
#include "ToolkitSolidTestSupport.h"

using namespace toolkittest;

namespace {

const AcGePoint3d O = AcGePoint3d::kOrigin;
const AcGeVector3d X = AcGeVector3d::kXAxis;
const AcGeVector3d Y = AcGeVector3d::kYAxis;
const AcGeVector3d Z = AcGeVector3d::kZAxis;

double hexagonArea(double cornerRadius) {
  return 1.5 * std::sqrt(3.0) * cornerRadius * cornerRadius;
}

// Bolt diameter 10 along z from the origin, joint 40 long.
constexpr double kD = 10, kL = 40, kTn = 8, kE = 3, kTw = 2;
const double kNutCorner = 0.8 * kD / std::cos(kPi / 6);

struct BoltCase {
  const char *name;
  int type, nuts, washers;
  double washerThickness;
  int startNuts, endNuts, startWashers, endWashers; // expected split
  double from, to;                                  // expected shank reach along z
};

TEST_F(ToolkitSolidTest, ABoltSplitsItsNutsAndWashersAndReachesWhatTheCountsSay) {
  const BoltCase cases[] = {
      {"stud, three of each", 2, 3, 3, kTw, 2, 1, 2, 1, -(2 * kTn + 2 * kTw + kE),
       kL + kTn + kTw + kE},
      {"headed, two nuts and one washer", 0, 2, 1, kTw, 1, 2, 0, 1, -kTn, kL + kTw + 2 * kTn + kE},
      {"headed, washers of no thickness", 1, 1, 4, 0.0, 1, 1, 0, 0, -kTn, kL + kTn + kE},
      {"stud, no nuts or washers", 2, 0, 0, kTw, 0, 0, 0, 0, -kE, kL + kE},
  };
  for (const BoltCase &c : cases) {
    SCOPED_TRACE(c.name);
    AcDb3dSolid bolt;
    ASSERT_TRUE(F::drawStandardBolt(&bolt, O, Z, kD, kL, c.type, c.nuts, kTn, kE, c.washerThickness,
                                    c.washers, 0));
    // Nuts and washers sit face to face on the shank: the volumes add up
    // less the shank inside them.
    const double shank = kPi * 25 * (c.to - c.from);
    const double nuts = (c.startNuts + c.endNuts) * (hexagonArea(kNutCorner) - kPi * 25) * kTn;
    const double washers =
        (c.startWashers + c.endWashers) * kPi * (11 * 11 - 25) * c.washerThickness;
    EXPECT_TRUE(relativelyNear(volumeOf(bolt), shank + nuts + washers));
    const AcDbExtents box = extentsOf(bolt);
    EXPECT_NEAR(box.minPoint().z, c.from, 1e-6);
    EXPECT_NEAR(box.maxPoint().z, c.to, 1e-6);
    const double across = c.washers > 0 && c.washerThickness > 0
                              ? 11.0
                              : (c.nuts > 0 || c.type != 2 ? kNutCorner : 5.0);
    EXPECT_NEAR(box.maxPoint().y, across, 1e-6);
  }
}

// Its pieces joined in one run make the same bolt; when that run fails the
// shank stays alone.
TEST_F(ToolkitSolidTest, ABoltInOneRunIsTheBoltOfOneUnionAtATime) {
  for (int type : {0, 2})
    for (int washers : {0, 3}) {
      SCOPED_TRACE(type * 10 + washers);
      AcDb3dSolid oneByOne, oneRun;
      ASSERT_TRUE(F::drawStandardBolt(&oneByOne, O, Y, kD, kL, type, 3, kTn, kE, kTw, washers, 0));
      ASSERT_TRUE(
          F::drawStandardBoltInOneRun(&oneRun, O, Y, kD, kL, type, 3, kTn, kE, kTw, washers));
      EXPECT_TRUE(relativelyNear(volumeOf(oneRun), volumeOf(oneByOne), 1e-9));
      const AcDbExtents a = extentsOf(oneRun), b = extentsOf(oneByOne);
      EXPECT_TRUE(a.minPoint().isEqualTo(b.minPoint(), AcGeTol(1e-9, 1e-9)));
      EXPECT_TRUE(a.maxPoint().isEqualTo(b.maxPoint(), AcGeTol(1e-9, 1e-9)));
    }
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kBoolean, 1);
  AcDb3dSolid bolt;
  EXPECT_FALSE(F::drawStandardBoltInOneRun(&bolt, O, Z, kD, kL, 0, 2, kTn, kE, kTw, 1));
  EXPECT_TRUE(relativelyNear(volumeOf(bolt), kPi * 25 * (kTn + kL + kTw + 2 * kTn + kE)));
}

TEST_F(ToolkitSolidTest, ANutMeasuresOnePointSixDiametersAcrossFlats) {
  const AcGePoint3d p(5, 5, 5);
  AcDb3dSolid nut;
  ASSERT_TRUE(F::drawStandardNuts(&nut, p, Z, 10, 8, false));
  // 16 across flats (along x, the perpendicular of z), about 18.48 across
  // corners.
  EXPECT_TRUE(relativelyNear(volumeOf(nut), hexagonArea(kNutCorner) * 8));
  EXPECT_TRUE(boxIs(nut, AcGePoint3d(-3, 5 - kNutCorner, 5), AcGePoint3d(13, 5 + kNutCorner, 13)));
  EXPECT_NEAR(2 * kNutCorner, 18.475, 1e-3);
}

TEST_F(ToolkitSolidTest, PrismsHaveTheirCornersWhereTheTurnsPutThem) {
  checkBodies({
      {"square prism",
       [](AcDb3dSolid *s) { return F::createPolygon4Cylinder(s, O, X, Z, Y, 1, 2); }, 8,
       AcGePoint3d(-1, -1, 0), AcGePoint3d(1, 1, 2)},
      // Sides not square to each other: the corners still turn from x + (x + y).
      {"square prism of slanted sides",
       [](AcDb3dSolid *s) { return F::createPolygon4Cylinder(s, O, X, Z, X + Y, 1, 2); }, 20,
       AcGePoint3d(-2, -2, 0), AcGePoint3d(2, 2, 2)},
      // Along an axis of no unit length, drawn out as far as it reaches.
      {"square prism along a long axis",
       [](AcDb3dSolid *s) { return F::createPolygon4Cylinder(s, O, X, Z * 3, Y, 1, 2); }, 24,
       AcGePoint3d(-1, -1, 0), AcGePoint3d(1, 1, 6)},
      // First corner at -60 degrees from x, last along x: flats at y = +-0.866.
      {"hexagonal prism",
       [](AcDb3dSolid *s) { return F::createPolygon6Cylinder(s, O, X, Z, 1, 3); },
       hexagonArea(1) * 3, AcGePoint3d(-1, -std::sqrt(0.75), 0),
       AcGePoint3d(1, std::sqrt(0.75), 3)},
      // Pappus: the core d1 x (d2 - d1) / 2 and the half round of the rim.
      {"disc with a round rim",
       [](AcDb3dSolid *s) {
         return F::createNuteComponent(s, O, AcGePoint3d(0, 0, 2), Z, X, 2, 10);
       },
       2 * kPi * (2 * 4 * 2 + kPi / 2 * (4 + 4 / (3 * kPi))), AcGePoint3d(-5, -5, 0),
       AcGePoint3d(5, 5, 2)},
  });
}

TEST_F(ToolkitSolidTest, BoltsAndPrismsRefuseWhatIsNoBolt) {
  checkRefused("bolt of no diameter", [](AcDb3dSolid *s) {
    return F::drawStandardBolt(s, O, Z, 0, kL, 0, 1, kTn, kE, kTw, 1, 0);
  });
  checkRefused("bolt of NaN length", [](AcDb3dSolid *s) {
    return F::drawStandardBolt(s, O, Z, kD, kNaN, 0, 1, kTn, kE, kTw, 1, 0);
  });
  checkRefused("bolt with no axis", [](AcDb3dSolid *s) {
    return F::drawStandardBolt(s, O, AcGeVector3d(), kD, kL, 0, 1, kTn, kE, kTw, 1, 0);
  });
  checkRefused("bolt of countless nuts", [](AcDb3dSolid *s) {
    return F::drawStandardBolt(s, O, Z, kD, kL, 2, 1 << 30, kTn, kE, kTw, 1, 0);
  });
  checkRefused("bolt of no length at all", [](AcDb3dSolid *s) {
    return F::drawStandardBolt(s, O, Z, kD, 0, 2, 0, kTn, 0, kTw, 0, 0);
  });
  checkRefused("nut of no thickness",
               [](AcDb3dSolid *s) { return F::drawStandardNuts(s, O, Z, kD, 0, false); });
  checkRefused("nut of infinite diameter",
               [](AcDb3dSolid *s) { return F::drawStandardNuts(s, O, Z, kInf, 8, false); });
  checkRefused("square prism of parallel sides",
               [](AcDb3dSolid *s) { return F::createPolygon4Cylinder(s, O, X, Z, -X, 1, 2); });
  checkRefused("hexagon along its own side",
               [](AcDb3dSolid *s) { return F::createPolygon6Cylinder(s, O, Z, Z, 1, 3); });
  checkRefused("rimmed disc of no thickness",
               [](AcDb3dSolid *s) { return F::createNuteComponent(s, O, O, Z, X, 0, 10); });
}

TEST_F(ToolkitSolidTest, ABoltWhoseUnionFailsAnswersFalse) {
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kBoolean, 2);
  AcDb3dSolid bolt;
  EXPECT_FALSE(F::drawStandardBolt(&bolt, O, Z, kD, kL, 0, 2, kTn, kE, kTw, 1, 0));
  // The shank and the first piece stay.
  EXPECT_FALSE(bolt.isNull());
}

} // namespace
