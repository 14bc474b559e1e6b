/*
 * Checks how a stacked pipe support behaves while one part's length is set by jig, and how its
 * placement, lengths and steel values pass through the exchange calls. Most stacks are laid end to
 * end from kStart along kDown, so an expected point is the start plus the summed part depths times
 * kDown. Jig tests look at the solids on either side of the jig part, the bounds on its length and
 * the outlines offered for jigging. Part values are addressed by slot number, and a slot's meaning
 * depends on the part type: a rod keeps its length in slot 2, a support pipe in slot 3.
 */
#include "supports/SupportTestParts.h"

#include "support/BodyMeasures.h"
#include "support/PointChecks.h"

#include <gtest/gtest.h>

namespace {

using velmora::test::cylinderVolume;
using velmora::test::nearPoint;
using velmora::test::partsOf;
using velmora::test::supportPart;
using velmora::test::volumeOf;
using velmora::test::VersionedSupport;

// The x of 5 exposes a result that leaves out the start point. kDown and kNorth are perpendicular
// unit vectors, so depths multiply straight into points, and kDown x kNorth is +X, the side axis
// used by the corner checks.
const AcGePoint3d kStart(5, 0, 0);
const AcGeVector3d kDown(0, 0, -1);
const AcGeVector3d kNorth(0, 1, 0);

VersionedSupport stack(std::vector<SupportItemData> parts, double offset = 0.0) {
  return velmora::test::stackedSupport(parts, kStart, kDown, kNorth, offset);
}

// Slot 1 is the diameter and slot 2 the length. The lengthByJig flag marks this part as the one
// that takes up a change of the total length.
SupportItemData jigRod(double length) {
  SupportItemData rod = supportPart(kRod, {{1, 1}, {2, length}});
  rod.lengthByJig = true;
  return rod;
}

// Beam clamp 6 deep (2 + 3 + 1), a rod set by jig, a clamp of 4 and LENGTH2 9.
VersionedSupport hung(double rodLength) {
  // With a rod of 100 the stack ends 6 + 100 + 9 = 115 below the start; the 4 in the clamp's slot
  // 0 adds nothing to that depth.
  return stack({supportPart(kBeamClamp, {{2, 2}, {3, 3}, {6, 1}}), jigRod(rodLength),
                supportPart(kPipeClamp, {{0, 4}, {2, 9}, {6, 90}})});
}

TEST(PipeSupportJig, StretchRunsBetweenThePartsAroundTheJigPart) {
  VersionedSupport support = hung(100);
  EXPECT_TRUE(support.hasToSetLengthByJig());
  EXPECT_EQ(support.getStretchPartDiameter(), 1.0);
  EXPECT_TRUE(nearPoint(support.getEndPointForStartSolid(), kStart + 6.0 * kDown));
  // The part after the rod begins at 6 + 100 = 106 below the start.
  EXPECT_TRUE(nearPoint(support.getStartPointForEndSolid(), kStart + 106.0 * kDown));
  // Thirty more on the rod moves the far point from 106 to 136, while the near point stays at 6
  // because nothing above the rod has changed.
  VersionedSupport longer = hung(130);
  EXPECT_TRUE(nearPoint(longer.getEndPointForStartSolid(), kStart + 6.0 * kDown));
  EXPECT_TRUE(nearPoint(longer.getStartPointForEndSolid(), kStart + 136.0 * kDown));
  // With no part after the jig rod, the start of the end solid falls back on the end of the
  // support.
  VersionedSupport last = stack({supportPart(kBeamClamp, {{2, 2}}), jigRod(10)});
  EXPECT_TRUE(nearPoint(last.getStartPointForEndSolid(), last.getEndPoint()));
}

TEST(PipeSupportJig, SolidsBeforeAndAfterTheJigPartAreCarriedOntoTheSupport) {
  // Rod, jig rod, rod: before holds the first, after the last.
  VersionedSupport support = stack({supportPart(kRod, {{1, 2}, {2, 10}}), jigRod(50),
                                    supportPart(kRod, {{1, 3}, {2, 20}})});
  AcDb3dSolid before, after;
  AcGePoint3d at;
  // The jig part itself is in neither solid: the volumes below match the outer rods alone, and the
  // space of 50 between them is left open.
  ASSERT_TRUE(support.drawSupportForJig(&before, &after, at));
  EXPECT_NEAR(volumeOf(before), cylinderVolume(2, 10), 1e-6);
  EXPECT_NEAR(volumeOf(after), cylinderVolume(3, 20), 1e-6);
  // The point handed back is where the second solid begins: 10 of the first rod plus 50 of the jig
  // rod.
  EXPECT_TRUE(nearPoint(at, kStart + 60.0 * kDown));
  const AcDbExtents box = velmora::test::extentsOf(after);
  // The last rod covers depths 60 to 80, and its diameter of 3 puts its side 1.5 from the axis at
  // x = 5. This shows that the solid is already in its place on the support and not at the origin.
  EXPECT_NEAR(box.minPoint().z, -80.0, 1e-6);
  EXPECT_NEAR(box.maxPoint().z, -60.0, 1e-6);
  EXPECT_NEAR(box.minPoint().x, 5 - 1.5, 1e-6);

  // A jig part in first place has nothing before it. That is still a success, with the first solid
  // left null, so a caller has to test isNull before using it.
  VersionedSupport first = stack({jigRod(50), supportPart(kRod, {{1, 3}, {2, 20}})});
  AcDb3dSolid none, tail;
  ASSERT_TRUE(first.drawSupportForJig(&none, &tail, at));
  EXPECT_TRUE(none.isNull());
  EXPECT_NEAR(volumeOf(tail), cylinderVolume(3, 20), 1e-6);
  EXPECT_FALSE(stack({}).drawSupportForJig(&none, &tail, at));
  EXPECT_FALSE(first.drawSupportForJig(nullptr, &tail, at));
  // A rod given no dimensions cannot be built as a solid, and one part that fails makes the whole
  // call answer false.
  AcDb3dSolid failed;
  EXPECT_FALSE(stack({supportPart(kRod), jigRod(5)}).drawSupportForJig(&failed, &tail, at));
}

TEST(PipeSupportJig, TotalLengthMovesTheJigPartWithinItsBounds) {
  // Main length 6 + 50 + 64 = 120 with the rod of 50 set by jig.
  VersionedSupport support =
      stack({supportPart(kBeamClamp, {{2, 6}}), jigRod(50), supportPart(kRod, {{1, 1}, {2, 64}})});
  EXPECT_NEAR(support.getMainLen(), 120.0, 1e-9);
  // Going from 120 to 60 would take 60 off a rod of 50, which leaves -10, so the length is
  // refused. For 100 the rod still has 30 left.
  EXPECT_FALSE(support.updatePipeSupportLengthOk(60));
  EXPECT_TRUE(support.updatePipeSupportLengthOk(100));
  EXPECT_TRUE(support.setTotalSupportLength(100));
  EXPECT_NEAR(partsOf(support)[1].values[2], 30.0, 1e-9);
  // Going from 100 to 10 would take 90 off the remaining 30. The rod is held at 0.0001 and the
  // answer is false, so a false answer does not mean that the part kept its old length.
  EXPECT_FALSE(support.setTotalSupportLength(10));
  EXPECT_EQ(partsOf(support)[1].values[2], 0.0001);

  // Here the jig part comes first and the stack has an offset of 5. The lower bound is then that
  // offset instead of 0.0001.
  VersionedSupport first = stack({jigRod(50), supportPart(kRod, {{1, 1}, {2, 70}})}, 5.0);
  EXPECT_FALSE(first.setTotalSupportLength(60));
  EXPECT_EQ(partsOf(first)[0].values[2], 5.0);
  EXPECT_TRUE(first.adjustLength());
  EXPECT_FALSE(stack({}, 0.1).adjustLength());

  VersionedSupport point;
  // The geometry data has to be set first: a support that is an assembly point has no parts to
  // stretch, so the total length goes into the stored actual length.
  point.setGeoData(velmora::test::supportGeoData(0.0, 0.0), 1);
  point.SetAssemblyComponentPoint(true);
  EXPECT_TRUE(point.setTotalSupportLength(42));
  EXPECT_EQ(point.getActualPipeSupportLength(), 42.0);
}

TEST(PipeSupportJig, SinglePartSettersKeepTheirBounds) {
  VersionedSupport rod = velmora::test::placedSupport(supportPart(kRod, {{1, 1}, {2, 10}}),
                                                     kStart, kDown, kNorth);
  rod.InitConnections();
  // A length of zero is raised to 0.0001, and the end point follows the value that was kept, not
  // the one passed in.
  rod.SetLengthForPipeRodSpringHanger(0.0);
  EXPECT_EQ(partsOf(rod)[0].values[2], 0.0001);
  EXPECT_TRUE(nearPoint(rod.getEndPoint(), kStart + 0.0001 * kDown));
  rod.SetLengthByJig(true);
  EXPECT_TRUE(partsOf(rod)[0].lengthByJig);

  VersionedSupport beam = velmora::test::placedSupport(supportPart(kBeamClamp, {{2, 4}}), kStart,
                                                      kDown, kNorth);
  // A beam clamp has no length to set this way, so slot 2 keeps its 4, and the jig flag is refused
  // as well.
  beam.SetLengthForPipeRodSpringHanger(7.0);
  beam.SetLengthByJig(true);
  EXPECT_EQ(partsOf(beam)[0].values[2], 4.0);
  EXPECT_FALSE(partsOf(beam)[0].lengthByJig);
  EXPECT_FALSE(beam.SetPipeClampAngle(45));

  VersionedSupport plate = velmora::test::placedSupport(
      supportPart(kPlate, {{1, 1}, {2, 8}, {3, 4}}), kStart, kDown, kNorth);
  // Each dimension is bounded by itself: -1 becomes 0.0001 while the width of 6 is taken as given.
  plate.SetPlateLengthWidth(-1.0, 6.0);
  EXPECT_EQ(partsOf(plate)[0].values[2], 0.0001);
  EXPECT_EQ(partsOf(plate)[0].values[3], 6.0);

  VersionedSupport clamp = velmora::test::placedSupport(supportPart(kPipeClamp, {{5, 1}}), kStart,
                                                       kDown, kNorth);
  // The values end at slot 5, so there is no slot 6 for the angle. The setter accepts the part
  // type but does not lengthen the list, and the getter then reads 0.
  EXPECT_TRUE(clamp.SetPipeClampAngle(45));
  EXPECT_EQ(partsOf(clamp)[0].values.length(), 6);
  EXPECT_EQ(clamp.getPipeClampAngle(), 0.0);
}

TEST(PipeSupportJig, ShoeAndPlateProfiles) {
  // Shoe: LENGTH 10, WEBHEIGHT 6, WEBTHK 1, FLANGETHK 0.5, FLANGEWIDTH 4.
  VersionedSupport shoe = velmora::test::placedSupport(
      supportPart(kPipeShoe, {{1, 10}, {2, 6}, {3, 1}, {4, 0.5}, {5, 4}}), AcGePoint3d::kOrigin,
      kDown, kNorth);
  AcArray<AcGePoint3d> profile;
  AcGeVector3d extrusion;
  // The outline is an upside-down T, closed by repeating its first point. The web is 1 wide and
  // runs from 0 to 6 - 0.5 = 5.5 down; the flange is 4 wide and fills the last 0.5. It lies at one
  // end of the shoe, half of 10 back, and the extrusion covers the full length.
  ASSERT_TRUE(shoe.GetMeshPointForJigging(profile, extrusion));
  // U = down x north = (1, 0, 0); b = -5 along north.
  const std::vector<AcGePoint3d> expected = {
      {-0.5, -5, 0},    {-0.5, -5, -5.5}, {-2, -5, -5.5}, {-2, -5, -6},  {2, -5, -6},
      {2, -5, -5.5},    {0.5, -5, -5.5},  {0.5, -5, 0},   {-0.5, -5, 0}};
  std::vector<AcGePoint3d> got(profile.begin(), profile.end());
  velmora::test::expectPoints(got, expected);
  EXPECT_TRUE(extrusion.isEqualTo(AcGeVector3d(0, 10, 0)));

  VersionedSupport plate = velmora::test::placedSupport(
      supportPart(kPlate, {{1, 1}, {2, 8}, {3, 4}}), AcGePoint3d::kOrigin, kDown, kNorth);
  AcArray<AcGePoint3d> rect;
  // The plate's outline is its cross-section, 4 wide and 1 thick, at x = -4. Extruding it by 8
  // along +X gives a plate centred on the start point.
  ASSERT_TRUE(plate.GetMeshPointForJigging(rect, extrusion));
  const std::vector<AcGePoint3d> corners = {
      {-4, -2, 0}, {-4, -2, -1}, {-4, 2, -1}, {-4, 2, 0}, {-4, -2, 0}};
  velmora::test::expectPoints(std::vector<AcGePoint3d>(rect.begin(), rect.end()), corners);
  EXPECT_TRUE(extrusion.isEqualTo(AcGeVector3d(8, 0, 0)));
  AcArray<AcGePoint3d> nothing;
  // A rod has no outline of this kind; the call answers false and adds no points.
  EXPECT_FALSE(velmora::test::placedSupport(supportPart(kRod), kStart, kDown, kNorth)
                   .GetMeshPointForJigging(nothing, extrusion));
  EXPECT_EQ(nothing.length(), 0);
}

TEST(PipeSupportExchange, LocationPointsBothWays) {
  VersionedSupport support = hung(100);
  AcGePoint3d p[6];
  support.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  EXPECT_EQ(p[0], kStart);
  EXPECT_TRUE(nearPoint(p[1], kStart + 115.0 * kDown));
  EXPECT_EQ(p[2], kStart);
  EXPECT_EQ(p[4], p[1]);
  // Type 1 puts the elbow points in the first and last places, where the other type gave the start
  // of the support in the first.
  support.setSupportType(1);
  support.setElbowPoints(AcGePoint3d(1, 1, 1), AcGePoint3d(2, 2, 2));
  support.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  EXPECT_EQ(p[0], AcGePoint3d(1, 1, 1));
  EXPECT_EQ(p[5], AcGePoint3d(2, 2, 2));

  VersionedSupport placed;
  // Direction is p2 - p1 = (2, 0, 0) and normal p3 - p1 = (0, 0, 3), both stored at unit length.
  placed.setLocationFromXdataPoints({1, 1, 1}, {3, 1, 1}, {1, 1, 4}, {}, {}, {});
  EXPECT_TRUE(placed.getDirection().isEqualTo(AcGeVector3d(1, 0, 0)));
  EXPECT_TRUE(placed.getNormal().isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_EQ(placed.getStartPointToDraw(), AcGePoint3d(1, 1, 1));
  EXPECT_EQ(placed.getTurnLeft(), -1);
  // The points the support hands out put p3 on the start: the normal held
  // stays instead of becoming no vector.
  placed.setLocationFromXdataPoints({0, 0, 0}, {0, 0, -5}, {0, 0, 0}, {}, {}, {});
  EXPECT_TRUE(placed.getDirection().isEqualTo(kDown));
  EXPECT_TRUE(placed.getNormal().isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_EQ(placed.getTurnLeft(), 1); // parallel now

  VersionedSupport elbow;
  elbow.setSupportType(1);
  // For type 1 the fourth point is the start, since the first and sixth carry the elbow points.
  // Direction is therefore (0, 5, 0) - (0, 0, 0); measured from (9, 9, 9) it would come out wrong.
  elbow.setLocationFromXdataPoints({9, 9, 9}, {0, 5, 0}, {0, 0, 2}, {0, 0, 0}, {}, {8, 8, 8});
  EXPECT_EQ(elbow.getStartPointToDraw(), AcGePoint3d::kOrigin);
  EXPECT_TRUE(elbow.getDirection().isEqualTo(AcGeVector3d(0, 1, 0)));
  AcGePoint3d e[6];
  elbow.getConnectionPointsForXdata(e[0], e[1], e[2], e[3], e[4], e[5]);
  EXPECT_EQ(e[0], AcGePoint3d(9, 9, 9));
  EXPECT_EQ(e[5], AcGePoint3d(8, 8, 8));
}

TEST(PipeSupportExchange, SegmentLengthsAndCodes) {
  VersionedSupport support = hung(30);
  std::vector<SupportItemData> parts = partsOf(support);
  parts[0].spareInts[0] = 1;
  parts[1].spareInts[0] = 2;
  parts[2].spareInts[0] = 3;
  SupportItemData own = supportPart(505);
  own.extraDoubles[2] = 12.5;
  parts.push_back(own);
  support.setSupportPartsData(parts);
  double l[5];
  long k[10];
  support.getLengthForXdata(l[0], l[1], l[2], l[3], l[4], k[0], k[1], k[2], k[3], k[4], k[5],
                            k[6], k[7], k[8], k[9]);
  // Lengths are packed without gaps, so the clamps are passed over and the rod at index 1 fills
  // l[0]. The part of type 505 supplies its length from extraDoubles[2].
  EXPECT_EQ(l[0], 30.0);
  EXPECT_EQ(l[1], 12.5);
  EXPECT_EQ(l[2], 0.0);
  // Codes go by part position instead: 2000 plus the part's spareInts[0], and plain 2000 where
  // there is no part.
  EXPECT_EQ(k[0], 2001);
  EXPECT_EQ(k[2], 2003);
  EXPECT_EQ(k[4], 2000);
  EXPECT_EQ(k[9], 2000);

  VersionedSupport two = stack({supportPart(kRod, {{1, 1}, {2, 8}}),
                                supportPart(kSupportPipe, {{1, 2}, {2, 0.2}, {3, 9}})});
  // A zero leaves that segment alone, so the rod keeps 8. The 40 belongs to the second segment and
  // lands in slot 3, where a support pipe has its length.
  two.setSegmentLengthFromXdata(0, 40, 0, 0, 0);
  EXPECT_EQ(partsOf(two)[0].values[2], 8.0);
  EXPECT_EQ(partsOf(two)[1].values[3], 40.0);
}

TEST(PipeSupportExchange, SteelValuesGoToALastBeamClamp) {
  VersionedSupport support = stack({supportPart(kRod), supportPart(kBeamClamp, {{3, 0.5}, {7, 0}})});
  support.setBeamClampAngleFromSteel(0.3);
  support.setBeamClampDataFromSteel(8.0, 0.6, 0.4);
  double angle = -1, width = -1, flange = -1, web = -1;
  support.getBeamClampAngleFromSteel(angle);
  support.getBeamClampDataFromSteel(width, flange, web);
  EXPECT_EQ(angle, 0.3);
  EXPECT_EQ(width, 8.0);
  EXPECT_EQ(flange, 0.6);
  EXPECT_EQ(web, 0.4);
  // The clamp's own thickness in slot 3 is separate from the steel's flange and web, so the values
  // written above leave it at 0.5.
  EXPECT_EQ(support.getLastBeamClampThickness(), 0.5);
  VersionedSupport other = stack({supportPart(kRod)});
  angle = -1;
  // With a rod in last place the getter does not touch its argument, so callers should set a
  // default before the call.
  other.getBeamClampAngleFromSteel(angle);
  EXPECT_EQ(angle, -1.0);
  EXPECT_EQ(other.getLastBeamClampThickness(), 0.0);
  AcGePoint3d p1(7, 7, 7), p2, p3, p4;
  EXPECT_FALSE(other.getLastPlateRecPoints(p1, p2, p3, p4));
  EXPECT_EQ(p1, AcGePoint3d(7, 7, 7));
  VersionedSupport plate = stack({supportPart(kPlate, {{2, 8}, {3, 4}})});
  ASSERT_TRUE(plate.getLastPlateRecPoints(p1, p2, p3, p4));
  // Half of 8 along X and half of 4 along Y give the corners; p1 and p3 are diagonally opposite.
  EXPECT_TRUE(nearPoint(p1, kStart + AcGeVector3d(-4, -2, 0)));
  EXPECT_TRUE(nearPoint(p3, kStart + AcGeVector3d(4, 2, 0)));
}

} // namespace
