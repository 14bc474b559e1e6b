/*
 * Checks where a support part puts its tag. CalculateTagLocation takes an origin, a direction and
 * a normal, picks the geometry for the part's type and either writes a point and returns true, or
 * returns false and leaves the caller's point as it was. Expected points are written in the part's
 * own frame, as steps along kX, kY and kZ from kO. The later tests change one value at a time to
 * find what each type refuses, and GetBomTagPoint shows what a whole support does with the answer.
 */
#include "supports/SupportTestParts.h"

#include "support/PointChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using velmora::test::nearPoint;
using velmora::test::supportPart;

// The part frame: X north (the normal), Y = down x north = east, Z down.
const AcGePoint3d kO(1, 2, 3);
const AcGeVector3d kDown(0, 0, -1);
const AcGeVector3d kNorth(0, 1, 0);
// The frame copies the two constants above, so it must be defined after them. With Z down and X
// north, a positive step along kZ lowers the world height.
const AcGeVector3d kX = kNorth;
const AcGeVector3d kY(1, 0, 0);
const AcGeVector3d kZ = kDown;

// A named part, whether it should get a tag, and where. For a refused part the point is kO, the
// value the tag holds before the call.
struct Tag {
  const char *what;
  SupportItemData part;
  bool placed;
  AcGePoint3d at;
};

TEST(SupportPartTags, EachTypePlacesItsTag) {
  // The same values as the upright clamp in the table. Only the flag differs, and it moves the tag
  // from 2.5 along Z to 2.5 against Y.
  SupportItemData flatClamp = supportPart(kPipeClamp, {{0, 4}, {4, 0.5}, {6, 45}});
  flatClamp.isHorizontal = true;
  SupportItemData turnedBeam = supportPart(kBeamClamp, {{2, 3}, {3, 0.5}, {5, 8}});
  // A quarter turn about the part's Z axis takes the beam clamp's sideways step of 4 from -Y to
  // +X.
  turnedBeam.spareDoubles[0] = 0.5 * std::acos(-1.0);
  const double c45 = std::sqrt(0.5);
  // Most steps are halves and differences of the values. The beam clamp goes 3 - 0.5 = 2.5 down
  // and 8 / 2 = 4 aside, and the strap 4 / 2 + 0.5 = 2.5 up. A pipe or rod without length is taken
  // as 0.0001 long, so its middle is at 0.00005. The second saddle is refused because its drop of
  // 3 exceeds the pipe radius of 2.
  const std::vector<Tag> tags = {
      {"beam clamp", supportPart(kBeamClamp, {{2, 3}, {3, 0.5}, {5, 8}}), true,
       kO + 2.5 * kZ - 4.0 * kY},
      {"beam clamp turned a quarter by its steel", turnedBeam, true, kO + 2.5 * kZ + 4.0 * kX},
      {"clevis hanger", supportPart(kClevisHanger, {{1, 12}, {6, 2}}), true, kO + 12.0 * kZ - kY},
      {"flat top with no main size", supportPart(kClevisHangerFlatTop, {{1, 10}, {2, 1}, {4, 1}}),
       true, kO + 10.0 * kZ - 2.2 * kY},
      {"pipe of no length", supportPart(kSupportPipe, {{1, 2}}), true, kO + 0.00005 * kZ},
      {"pipe", supportPart(kSupportPipe, {{1, 2}, {3, 10}}), true, kO + 5.0 * kZ},
      {"upright pipe clamp", supportPart(kPipeClamp, {{0, 4}, {4, 0.5}, {6, 45}}), true,
       kO + 2.5 * kZ},
      {"lying pipe clamp", flatClamp, true, kO - 2.5 * kY},
      {"pipe shoe", supportPart(kPipeShoe, {{2, 6}, {4, 0.5}, {5, 4}}), true,
       kO + 5.5 * kZ - 2.0 * kY},
      {"plate", supportPart(kPlate, {{1, 1}, {2, 8}, {3, 4}}), true, kO + 2.0 * kX},
      {"plate of no thickness", supportPart(kPlate, {{2, 8}, {3, 4}}), false, kO},
      {"empty rod", supportPart(kRod), true, kO + 0.00005 * kZ},
      {"spring hanger", supportPart(kSpringHanger, {{2, 8}}), true, kO + 4.0 * kZ},
      {"saddle", supportPart(kSaddle, {{0, 10}, {2, 1}, {3, 3}, {4, 0.5}, {5, 2}}), true,
       kO + 3.25 * kZ - 5.0 * kY},
      {"saddle dropping past its pipe", supportPart(kSaddle, {{0, 4}, {3, 3}, {4, 0.5}, {5, 2}}),
       false, kO},
      {"split ring", supportPart(kSplitRingHanger, {{0, 4}, {2, 1}}), true,
       kO + 3.0 * (c45 * kZ - c45 * kY)},
      {"strap", supportPart(kStrap, {{0, 4}, {4, 0.5}}), true, kO - 2.5 * kZ},
      {"empty U-bolt", supportPart(kUbolt), true, kO},
      {"U-bolt", supportPart(kUbolt, {{0, 4}, {1, 0.5}}), true, kO - 2.5 * kZ},
      {"custom", supportPart(kCustomPart, {{0, 4}, {4, 2}}), false, kO},
      {"empty hanger", supportPart(kClevisHanger), false, kO},
  };
  for (const Tag &t : tags) {
    SCOPED_TRACE(t.what);
    // Reset for every row, so that a refused part is seen to leave the tag untouched.
    AcGePoint3d tag = kO;
    EXPECT_EQ(t.part.CalculateTagLocation(kO, kDown, kNorth, tag), t.placed);
    EXPECT_TRUE(nearPoint(tag, t.at, 1e-9));
  }
}

TEST(SupportPartTags, SwivelRingTagLiesMidwayToWhereItsLineTouchesTheRing) {
  // Ring radius 3 (MAINSIZE 4 + THK 1); A = (LFC 5, UPPERLENGTH / 2 = 0).
  const SupportItemData ring =
      supportPart(kSwivelRingHanger, {{0, 4}, {1, 5}, {2, 2}, {3, 1}, {4, 0.0001}});
  AcGePoint3d tag;
  ASSERT_TRUE(ring.CalculateTagLocation(kO, kDown, kNorth, tag));
  // A at 5 along Z from O' = O - 1 X; the touching point at 9/5 along and
  // 12/5 aside; the middle of the two.
  const AcGePoint3d corner = kO - 1.0 * kX;
  const double u = 0.5 * (5.0 + 1.8);
  // The tiny term is half the upper length of 0.0001, the least that is accepted. The touching
  // point was worked out as if it were zero, hence the tolerance of 1e-3.
  const double v = 0.5 * (0.00005 + 2.4);
  EXPECT_NEAR(tag.distanceTo(corner + u * kZ + v * kY), 0.0, 1e-3);
  // With a length of 2 the line would begin inside the ring of radius 3. No tangent exists from
  // there, so no tag is placed.
  const SupportItemData inside =
      supportPart(kSwivelRingHanger, {{0, 4}, {1, 2}, {2, 2}, {3, 1}, {4, 1}});
  AcGePoint3d untouched = kO;
  EXPECT_FALSE(inside.CalculateTagLocation(kO, kDown, kNorth, untouched));
  EXPECT_EQ(untouched, kO);
}

// A single rod of length 8 places the tag at its middle, 4 along Z. A custom part places none, and
// two parts are not asked, so both supports fall back to their start point.
TEST(SupportPartTags, SupportTagStandsAtItsStartUnlessItsOnePartPlacesIt) {
  velmora::test::VersionedSupport rod =
      velmora::test::placedSupport(supportPart(kRod, {{2, 8}}), kO, kDown, kNorth);
  AcGePoint3d tag;
  rod.GetBomTagPoint(tag);
  EXPECT_TRUE(nearPoint(tag, kO + 4.0 * kZ));
  velmora::test::VersionedSupport custom =
      velmora::test::placedSupport(supportPart(kCustomPart), kO, kDown, kNorth);
  // The tag still holds the rod's point, so kO here proves that the start point was written and
  // not just left.
  custom.GetBomTagPoint(tag);
  EXPECT_EQ(tag, kO);
  velmora::test::VersionedSupport two(3002);
  two.setStartPointToDraw(kO);
  two.setSupportPartsData({supportPart(kRod, {{2, 8}}), supportPart(kRod)});
  two.GetBomTagPoint(tag);
  EXPECT_EQ(tag, kO);
}

TEST(SupportPartTags, VBottomClevisTagStandsUnderItsTop) {
  const SupportItemData v = supportPart(
      kClevisHangerVBottom,
      {{0, 4.5}, {1, 6.625}, {2, 12}, {3, 1}, {4, 1}, {5, 0.25}, {6, 1}, {7, 2}, {8, 1}, {9, 1}});
  // The angle of the sum m + sqrt(2) tl, m half the largest pipe.
  const double m = 6.625 / 2, across = m + std::sqrt(2.0) * 0.25;
  const double sine = m / std::sqrt(m * m + across * across);
  AcGePoint3d tag;
  ASSERT_TRUE(v.CalculateTagLocation(kO, kDown, kNorth, tag));
  EXPECT_TRUE(nearPoint(tag, kO + (12 - 2.5 / sine) * kZ - 1.0 * kY, 1e-9));
  AcGePoint3d same;
  // The type's own method and the general one must agree exactly, since both are public ways to
  // the same point.
  ASSERT_TRUE(v.CalculateClevisHangerVBottomTagLocation(kO, kDown, kNorth, same));
  EXPECT_EQ(same, tag);
}

// Each type with values that place its tag, and the values it refuses:
// each of them missing, negative, short of 0.0001 or not a number leaves
// the tag where it was.
TEST(SupportPartTags, EachTypeRefusesWhatItNeeds) {
  // A good part and the slots to spoil in it. Every index listed must exist in the part's array,
  // because the loops below write to it directly.
  struct Refusal {
    const char *what;
    SupportItemData part;
    std::vector<int> refused;
    // Values the type reads without refusing their size, which must still
    // be numbers.
    std::vector<int> numbers;
  };
  SupportItemData lying = supportPart(kPipeClamp, {{0, 4}, {4, 0.5}, {6, 45}});
  lying.isHorizontal = true;
  const std::vector<Refusal> types = {
      {"beam clamp", supportPart(kBeamClamp, {{2, 3}, {3, 0.5}, {5, 8}}), {2, 3, 5}, {}},
      {"clevis hanger", supportPart(kClevisHanger, {{1, 12}, {6, 2}}), {1, 6}, {}},
      {"flat top",
       supportPart(kClevisHangerFlatTop, {{0, 4}, {1, 10}, {2, 1}, {4, 1}}),
       {1, 2, 4},
       {0}},
      {"V bottom",
       supportPart(kClevisHangerVBottom, {{0, 4.5},
                                          {1, 6.625},
                                          {2, 12},
                                          {3, 1},
                                          {4, 1},
                                          {5, 0.25},
                                          {6, 1},
                                          {7, 2},
                                          {8, 1},
                                          {9, 1}}),
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
       {}},
      {"pipe", supportPart(kSupportPipe, {{1, 2}, {3, 10}}), {1}, {3}},
      {"upright pipe clamp", supportPart(kPipeClamp, {{0, 4}, {4, 0.5}, {6, 45}}), {0, 4}, {}},
      {"lying pipe clamp", lying, {0, 4}, {6}},
      {"pipe shoe", supportPart(kPipeShoe, {{2, 6}, {4, 0.5}, {5, 4}}), {2, 4, 5}, {}},
      {"plate", supportPart(kPlate, {{1, 1}, {2, 8}, {3, 4}}), {1, 2, 3}, {}},
      {"rod", supportPart(kRod, {{2, 8}}), {}, {2}},
      {"saddle",
       supportPart(kSaddle, {{0, 10}, {2, 1}, {3, 3}, {4, 0.5}, {5, 2}}),
       {0, 3, 4, 5},
       {2}},
      {"split ring", supportPart(kSplitRingHanger, {{0, 4}, {2, 1}}), {0, 2}, {}},
      {"spring hanger", supportPart(kSpringHanger, {{2, 8}}), {}, {2}},
      {"strap", supportPart(kStrap, {{0, 4}, {4, 0.5}}), {0, 4}, {}},
      {"swivel ring",
       supportPart(kSwivelRingHanger, {{0, 4}, {1, 5}, {2, 2}, {3, 1}, {4, 1}}),
       {0, 1, 2, 3, 4},
       {}},
      {"U-bolt", supportPart(kUbolt, {{0, 4}, {1, 0.5}}), {}, {0, 1}},
  };
  // A point away from every expected tag, so a changed tag cannot be mistaken for a kept one.
  const AcGePoint3d kept(7, 7, 7);
  for (const Refusal &type : types) {
    SCOPED_TRACE(type.what);
    AcGePoint3d tag = kept;
    // The unspoiled part has to succeed first. A later refusal can then be put down to the one
    // value that was changed.
    ASSERT_TRUE(type.part.CalculateTagLocation(kO, kDown, kNorth, tag));
    EXPECT_NE(tag, kept);
    for (int index : type.refused)
      for (double bad : {0.0, -1.0, 0.00009, std::nan(""), HUGE_VAL}) {
        // A fresh copy for each bad value, so that spoiled slots do not add up. The 0.00009 lies
        // just under the limit of 0.0001.
        SupportItemData p = type.part;
        p.values[index] = bad;
        tag = kept;
        EXPECT_FALSE(p.CalculateTagLocation(kO, kDown, kNorth, tag)) << index << " at " << bad;
        EXPECT_EQ(tag, kept);
      }
    // Zero and negative numbers are left out here because these slots accept them: a pipe of
    // length 0 still gets a tag. Infinity and not-a-number must be refused even so.
    for (int index : type.numbers)
      for (double bad : {std::nan(""), HUGE_VAL}) {
        SupportItemData p = type.part;
        p.values[index] = bad;
        tag = kept;
        EXPECT_FALSE(p.CalculateTagLocation(kO, kDown, kNorth, tag)) << index << " at " << bad;
        EXPECT_EQ(tag, kept);
      }
  }
  // The steel's angle turns the beam clamp's tag: one that is no number
  // places none.
  SupportItemData lost = supportPart(kBeamClamp, {{2, 3}, {3, 0.5}, {5, 8}});
  // The angle is kept outside the value array, so the loops above do not reach it.
  lost.spareDoubles[0] = std::nan("");
  AcGePoint3d tag = kept;
  EXPECT_FALSE(lost.CalculateTagLocation(kO, kDown, kNorth, tag));
  EXPECT_EQ(tag, kept);
  // An upright clamp does not read its angle.
  SupportItemData upright = supportPart(kPipeClamp, {{0, 4}, {4, 0.5}, {6, std::nan("")}});
  EXPECT_TRUE(upright.CalculateTagLocation(kO, kDown, kNorth, tag));
  EXPECT_TRUE(nearPoint(tag, kO + 2.5 * kZ));
}

// The limit is inclusive: 0.0001 passes where 0.00009 was refused. The beam clamp's two depths are
// equal here, so their difference of 0 must be accepted as well.
TEST(SupportPartTags, TheLeastSizePasses) {
  const std::vector<SupportItemData> parts = {
      supportPart(kBeamClamp, {{2, 0.0001}, {3, 0.0001}, {5, 0.0001}}),
      supportPart(kClevisHanger, {{1, 0.0001}, {6, 0.0001}}),
      supportPart(kPlate, {{1, 0.0001}, {2, 0.0001}, {3, 0.0001}}),
      supportPart(kStrap, {{0, 0.0001}, {4, 0.0001}}),
  };
  for (const SupportItemData &p : parts) {
    AcGePoint3d tag;
    EXPECT_TRUE(p.CalculateTagLocation(kO, kDown, kNorth, tag)) << p.partType;
  }
}

} // namespace
