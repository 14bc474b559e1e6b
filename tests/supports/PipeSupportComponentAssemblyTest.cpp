/*
 * Checks where a support's parts land along its direction, where the support ends, and which
 * solids it builds. The stack tests place a list of parts from kStart down kDown and compare their
 * starts and end with hand-worked distances. The body tests draw single parts first and then whole
 * supports, measuring volume and extents. Supports made without the stack helper hold one part or
 * stand as an assembly point, and need their start, direction and normal set by hand before they
 * are queried.
 */
#include "supports/SupportTestParts.h"

#include "support/BodyMeasures.h"
#include "support/PointChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using velmora::test::cylinderVolume;
using velmora::test::extentsOf;
using velmora::test::nearPoint;
using velmora::test::supportPart;
using velmora::test::volumeOf;
using velmora::test::VersionedSupport;

const AcGePoint3d kStart(1, 2, 3);
const AcGeVector3d kDown(0, 0, -1);
const AcGeVector3d kNorth(0, 1, 0);

// The offset goes in while the support is built and the layout afterwards. Both default to zero,
// so a test that names neither gets positions that follow from the part values alone.
VersionedSupport stack(std::vector<SupportItemData> parts, int layout = 0, double offset = 0.0) {
  VersionedSupport support =
      velmora::test::stackedSupport(parts, kStart, kDown, kNorth, offset);
  support.setSupportType(layout);
  return support;
}

TEST(PipeSupportStack, EachPartStartsWhereThePreviousOneHandsOver) {
  struct Case {
    const char *what;
    std::vector<SupportItemData> parts;
    int layout;
    // One distance per part, measured from kStart; end is measured the same way. In the first case
    // the hanger hands over at 12 and the rod of length 30 ends at 12 + 30 = 42.
    std::vector<double> starts; // distances along the direction
    double end;
  };
  SupportItemData hanger = supportPart(kClevisHanger, {{0, 6}, {1, 12}});
  // The copy differs in lengthByJig alone. Under layout 1 the plain hanger hands over at 12 + 7 =
  // 19, while the jig-sized copy stays at 12 and so does not take the offset.
  SupportItemData jigHanger = hanger;
  jigHanger.lengthByJig = true;
  const SupportItemData rod = supportPart(kRod, {{1, 1}, {2, 30}});
  // What follows a U-bolt decides the hand-over. A saddle starts at 0 with the bolt and ends at
  // 6/2 + 0.5 = 3.5; a plate starts at half the bolt's size, 6/2 = 3, and ends at 3.75.
  const SupportItemData bolt = supportPart(kUbolt, {{0, 6}});
  const SupportItemData saddle = supportPart(kSaddle, {{0, 6}, {4, 0.5}});
  // Leading a stack, the plate starts at half its own size, 2/2 = 1, and hands over at 1 + 0.75 =
  // 1.75. Behind the U-bolt its own size adds nothing.
  const SupportItemData plate = supportPart(kPlate, {{0, 2}, {1, 0.75}});
  // A shoe starts at half its gap, limited to half its size: 8/2 = 4, but a gap of 12 on size 10
  // gives 10/2 = 5. Its end coincides with its start. A rod without a length value counts as
  // 0.0001 long, so the next part does not share its start.
  const std::vector<Case> cases = {
      {"hanger then rod", {hanger, rod}, 0, {0, 12}, 42},
      {"elbow layout moves the second part", {hanger, rod}, 1, {0, 19}, 49},
      {"a jig length keeps it", {jigHanger, rod}, 1, {0, 12}, 42},
      {"U-bolt on a saddle", {bolt, saddle}, 0, {0, 0}, 3.5},
      {"U-bolt on a plate", {bolt, plate}, 0, {0, 3}, 3.75},
      {"plate first starts half its size on", {plate, rod}, 0, {1, 1.75}, 31.75},
      {"shoe with a web gap", {supportPart(kPipeShoe, {{0, 10}, {3, 1}, {6, 8}})}, 0, {4}, 4},
      {"shoe whose gap reaches its size", {supportPart(kPipeShoe, {{0, 10}, {3, 1}, {6, 12}})},
       0, {5}, 5},
      {"rod of no length still steps on", {supportPart(kRod, {{1, 1}}), rod}, 0, {0, 0.0001},
       30.0001},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The offset 7 is passed in the layout 0 cases too, which proves that layout 0 ignores it.
    VersionedSupport support = stack(c.parts, c.layout, 7.0);
    const std::vector<AcGePoint3d> starts = support.stackedPartStarts();
    // Stops the test on a wrong count, because the loop below indexes the expected starts by the
    // same k.
    ASSERT_EQ(starts.size(), c.starts.size());
    for (size_t k = 0; k < starts.size(); ++k)
      EXPECT_TRUE(nearPoint(starts[k], kStart + c.starts[k] * kDown, 1e-9)) << k;
    EXPECT_TRUE(nearPoint(support.getEndPoint(), kStart + c.end * kDown, 1e-9));
  }
  // With no second part to move, layout 1 shifts the end itself: 12 + 7 = 19.
  VersionedSupport single = stack({hanger}, 1, 7.0);
  EXPECT_TRUE(nearPoint(single.getEndPoint(), kStart + 19.0 * kDown));
  EXPECT_TRUE(nearPoint(stack({}).getEndPoint(), kStart));
  EXPECT_EQ(stack({}).getTotalLen(), 0.0);
  // The total is the distance to the rod's start, 12; the rod's own 30 is not counted.
  EXPECT_EQ(stack({hanger, rod}).getTotalLen(), 12.0);
}

TEST(PipeSupportStack, HorizontalClampsAndStrapsHandOver) {
  // The two clamps differ only in value 6. At 0 the next part starts at half the size, 6/2 = 3; at
  // 90 it starts at value 2, which is 9.
  const SupportItemData flat = supportPart(kPipeClamp, {{0, 6}, {2, 9}, {4, 0.5}, {6, 0}});
  const SupportItemData upright = supportPart(kPipeClamp, {{0, 6}, {2, 9}, {4, 0.5}, {6, 90}});
  const SupportItemData strap = supportPart(kStrap, {{0, 6}, {3, 1}, {6, 0.25}});
  const SupportItemData rod = supportPart(kRod, {{1, 1}, {2, 30}});
  EXPECT_TRUE(nearPoint(stack({flat, rod}).stackedPartStarts()[1], kStart + 3.0 * kDown));
  EXPECT_TRUE(nearPoint(stack({upright, rod}).stackedPartStarts()[1], kStart + 9.0 * kDown));
  // Standing last, the flat clamp ends at 6/2 + 0.5 = 3.5, beyond the 3 at which it would hand
  // over to another part.
  EXPECT_TRUE(nearPoint(stack({flat}).getEndPoint(), kStart + 3.5 * kDown));
  EXPECT_TRUE(nearPoint(stack({strap, rod}).stackedPartStarts()[1], kStart + 3.0 * kDown));
  // The strap follows the same pattern: it hands over at 6/2 = 3 but ends at 3 + 1 + 0.25 = 4.25.
  EXPECT_TRUE(nearPoint(stack({strap}).getEndPoint(), kStart + 4.25 * kDown));
}

TEST(PipeSupportEnd, CurrentSupportsEndAtTheirLastConnection) {
  VersionedSupport bare;
  bare.setStartPointToDraw(kStart);
  bare.setDirection(kDown);
  bare.setSupportPartsData({supportPart(kRod, {{1, 1}, {2, 30}})});
  // Setting the parts creates no connections, so the end falls back to the start point and the end
  // vector to the direction.
  EXPECT_TRUE(nearPoint(bare.getEndPoint(), kStart));
  EXPECT_EQ(bare.getEndVector(), kDown);
  bare.setNormal(kNorth);
  // The connections are placed from the start, direction and normal, so it is called once those
  // are set. The rod's last connection then lies 30 down.
  bare.InitConnections();
  EXPECT_TRUE(nearPoint(bare.getEndPoint(), kStart + 30.0 * kDown));
  EXPECT_TRUE(bare.getEndVector().isEqualTo(kDown));

  // An assembly point has no parts here; its length of 25 comes from the geometry data and carries
  // the end point.
  VersionedSupport point;
  point.setGeoData(velmora::test::supportGeoData(25.0, 0.0), 1);
  point.setStartPointToDraw(kStart);
  point.setDirection(kDown);
  point.SetAssemblyComponentPoint(true);
  EXPECT_EQ(point.getTotalLen(), 25.0);
  EXPECT_TRUE(nearPoint(point.getEndPoint(), kStart + 25.0 * kDown));
}

// ---- bodies -----------------------------------------------------------------------

TEST(SupportPartSolids, PipePlateAndRodByTheirFormulas) {
  struct Body {
    const char *what;
    SupportItemData part;
    bool built;
    double volume;
  };
  // The first argument of cylinderVolume is a diameter: a pipe of diameter 2 and wall 0.25 has a
  // bore of 2 - 2 x 0.25 = 1.5, and a wall of 1 leaves no bore. A missing length becomes 0.0001
  // for pipe and rod, but a plate without its length is refused, as are a pipe without wall and a
  // rod without diameter.
  const std::vector<Body> bodies = {
      {"pipe", supportPart(kSupportPipe, {{1, 2}, {2, 0.25}, {3, 10}}), true,
       cylinderVolume(2, 10) - cylinderVolume(1.5, 10)},
      {"pipe of full wall", supportPart(kSupportPipe, {{1, 2}, {2, 1}, {3, 10}}), true,
       cylinderVolume(2, 10)},
      {"pipe without length", supportPart(kSupportPipe, {{1, 2}, {2, 0.25}}), true,
       (cylinderVolume(2, 1) - cylinderVolume(1.5, 1)) * 0.0001},
      {"pipe without wall", supportPart(kSupportPipe, {{1, 2}, {3, 10}}), false, 0},
      {"plate", supportPart(kPlate, {{1, 0.5}, {2, 8}, {3, 4}}), true, 0.5 * 8 * 4},
      {"plate without length", supportPart(kPlate, {{1, 0.5}, {3, 4}}), false, 0},
      {"rod", supportPart(kRod, {{1, 1}, {2, 20}}), true, cylinderVolume(1, 20)},
      {"rod of no length", supportPart(kRod, {{1, 1}}), true, cylinderVolume(1, 0.0001)},
      {"rod at the least diameter", supportPart(kRod, {{1, 0.0001}, {2, 1}}), true,
       cylinderVolume(0.0001, 1)},
      {"spring hanger", supportPart(kSpringHanger, {{1, 1}, {2, 20}}), true,
       cylinderVolume(1, 20)},
      {"empty rod", supportPart(kRod), false, 0},
      {"unknown type", supportPart(105, {{1, 1}, {2, 20}}), false, 0},
  };
  for (const Body &b : bodies) {
    SCOPED_TRACE(b.what);
    AcDb3dSolid solid;
    EXPECT_EQ(b.part.DrawSupportSolid(&solid, 3, 1, kStart, kDown, kNorth), b.built);
    if (!b.built) {
      EXPECT_TRUE(solid.isNull());
      continue;
    }
    // The tolerance is relative for volumes above 1 and absolute below, so large bodies are not
    // held to an unreachable precision.
    EXPECT_NEAR(volumeOf(solid), b.volume, 1e-6 * std::max(1.0, b.volume));
  }
  // A custom part reports success yet leaves the solid null, so the return value alone does not
  // tell whether there is a body.
  AcDb3dSolid custom;
  EXPECT_TRUE(supportPart(kCustomPart).DrawSupportSolid(&custom, 3, 1, kStart, kDown, kNorth));
  EXPECT_TRUE(custom.isNull());
}

TEST(SupportPartSolids, PlateLiesAcrossTheFrame) {
  AcDb3dSolid solid;
  // Direction down, normal north: the plate is long along east-west
  // (direction x normal) and wide along north.
  ASSERT_TRUE(supportPart(kPlate, {{1, 0.5}, {2, 8}, {3, 4}})
                  .DrawSupportSolid(&solid, 3, 1, kStart, kDown, kNorth));
  // The thickness runs from the start point along the direction, not centred on it: z goes from 3
  // down to 2.5, while length and width spread evenly to both sides.
  const AcDbExtents box = extentsOf(solid);
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(1 - 4, 2 - 2, 3 - 0.5), 1e-6));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(1 + 4, 2 + 2, 3), 1e-6));
}

TEST(PipeSupportBody, StackIsUnitedAndCurrentSupportsBuildTheirOnePart) {
  const SupportItemData rod = supportPart(kRod, {{1, 1}, {2, 20}});
  // Size 0 makes the leading plate start right at kStart, so the rod begins at 0.5 and ends at
  // 20.5.
  const SupportItemData plate = supportPart(kPlate, {{0, 0}, {1, 0.5}, {2, 8}, {3, 4}});
  VersionedSupport stacked = stack({plate, rod});
  AcDb3dSolid body;
  bool flag = false;
  ASSERT_TRUE(stacked.create3DSolid(&body, flag));
  EXPECT_TRUE(flag);
  // The bodies touch at a face without overlapping, so the united volume is the plain sum, with
  // 0.5 x 8 x 4 = 16 for the plate.
  EXPECT_NEAR(volumeOf(body), 16.0 + cylinderVolume(1, 20), 1e-6);
  EXPECT_NEAR(extentsOf(body).minPoint().z, 3 - 20.5, 1e-6);

  // The second rod has no values and cannot be built. The call fails, but the body built so far
  // remains in the caller's solid.
  AcDb3dSolid failed;
  EXPECT_FALSE(stack({rod, supportPart(kRod)}).create3DSolid(&failed, flag));
  EXPECT_NEAR(volumeOf(failed), cylinderVolume(1, 20), 1e-6); // the first part stays
  AcDb3dSolid nothing;
  EXPECT_FALSE(stack({}).create3DSolid(&nothing, flag));
  EXPECT_TRUE(stack({supportPart(kCustomPart)}).create3DSolid(&nothing, flag));

  VersionedSupport current;
  current.setStartPointToDraw(kStart);
  current.setDirection(kDown);
  current.setNormal(kNorth);
  current.setSupportPartsData({rod});
  AcDb3dSolid one;
  ASSERT_TRUE(current.create3DSolid(&one, flag));
  EXPECT_NEAR(volumeOf(one), cylinderVolume(1, 20), 1e-6);
  // A second part makes this kind of support refuse outright, leaving the solid null rather than
  // holding the first part.
  current.setSupportPartsData({rod, rod});
  AcDb3dSolid two;
  EXPECT_FALSE(current.create3DSolid(&two, flag));
  EXPECT_TRUE(two.isNull());
}

TEST(PipeSupportBody, AssemblyPointHasATokenBodyAtItsStart) {
  VersionedSupport point;
  point.setStartPointToDraw(kStart);
  point.SetAssemblyComponentPoint(true);
  AcDb3dSolid body;
  bool flag = false;
  ASSERT_TRUE(point.create3DSolid(&body, flag));
  // The token is a sphere of radius 0.001, whose cube gives the 1e-9. The tolerance is far below
  // that volume, so an empty body would not pass.
  EXPECT_NEAR(volumeOf(body), 4.0 / 3.0 * velmora::test::kPi * 1e-9, 1e-11);
  const AcDbExtents box = extentsOf(body);
  EXPECT_TRUE(nearPoint(box.minPoint() + (box.maxPoint() - box.minPoint()) * 0.5, kStart, 1e-6));
}

} // namespace
