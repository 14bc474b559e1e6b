// Support parts' bodies against the modelling kernel's own cheapest
// construction of the same shapes: the pipe is its wall ring drawn out, the
// plate a box, the rod a cylinder, the U-bolt one sweep of its round down
// one leg, under the pipe and up the other. Volume, extents and faces are
// the kernel's.
#include "SupportTestParts.h"
#include "support/KernelBody.h"
#include "support/KernelSupportConstructions.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora::test;

// Built as a support builds its parts: up along z from the origin, the
// normal along x, in the solid mode or the one given.
void expectPartIs(const SupportItemData &part, const TopoDS_Shape &kernel, int mode = 3) {
  AcDb3dSolid body;
  ASSERT_TRUE(part.DrawSupportSolid(&body, mode, 1, AcGePoint3d::kOrigin, AcGeVector3d::kZAxis,
                                    AcGeVector3d::kXAxis));
  expectKernelsBody(body, kernel);
}

TEST(SupportPartBodyKernel, APipeIsItsWallRingDrawnOut) {
  expectPartIs(supportPart(kSupportPipe, {{1, 114.3}, {2, 6.02}, {3, 300.0}}),
               kernelSupportPipe(114.3, 6.02, 300.0));
}

TEST(SupportPartBodyKernel, ARodIsACylinderAndAPlateABox) {
  expectPartIs(supportPart(kRod, {{1, 16.0}, {2, 500.0}}), kernelRod(16.0, 500.0));
  // Its length across the normal and the direction, its width along the
  // normal.
  expectPartIs(supportPart(kPlate, {{1, 12.0}, {2, 200.0}, {3, 150.0}}),
               kernelPlate(12.0, 200.0, 150.0));
}

// The round at the top of the second leg (the part's side is the normal
// crossed with the direction, -y) swept down it, under the pipe and up the
// first leg.
TEST(SupportPartBodyKernel, AUboltIsOneSweepOfItsRound) {
  for (double pipe : {60.3, 168.3}) {
    SCOPED_TRACE(pipe);
    expectPartIs(supportPart(kUbolt, {{0, pipe}, {1, 12.0}, {2, 150.0}}),
                 kernelUbolt(pipe, 12.0, 150.0));
  }
}

// Parts whose outline is drawn out across their width, one piece or a few
// united in one go: the beam clamp's two jaws, the clevis hangers' lower
// strap, upper plate and cross bolt, the strap's bent band, the split ring's
// and the pipe clamp's facing bands, the swivel ring's loop.
struct DrawnOutPart {
  const char *name;
  SupportItemData part;
  TopoDS_Shape kernel;
};

// The three clevis hangers of the tests: plates 0.25 thick and 1.5 wide, a
// 0.5 bolt, about a 4.5 pipe; bolted, with the bolts of the enhanced mode.
struct ClevisKinds {
  KernelClevis shouldered, flatTop, vBottom;
};
ClevisKinds clevisKinds(bool bolted) {
  ClevisKinds k;
  k.shouldered = KernelClevis{
      KernelClevis::kShouldered, 4.5, 10.0, 0.25, 1.5, 0.25, 1.5, 2.0, 3.0, 0.5, 0.0, bolted};
  k.flatTop = k.vBottom = k.shouldered;
  k.flatTop.kind = KernelClevis::kFlatTop;
  k.flatTop.top = 12.0;
  k.vBottom.kind = KernelClevis::kVBottom;
  k.vBottom.top = 12.0;
  k.vBottom.largest = 6.625;
  return k;
}

TEST(SupportPartBodyKernel, DrawnOutPartsAreTheirOutlinesDrawnOutAndUnited) {
  const auto [clevis, flatTop, vBottom] = clevisKinds(false);
  const DrawnOutPart parts[] = {
      {"beam clamp",
       supportPart(kBeamClamp, {{1, 4}, {2, 6}, {3, 0.5}, {4, 3}, {5, 8}, {6, 0.75}, {7, 0.5}}),
       kernelBeamClamp({4, 6, 0.5, 3, 8, 0.75, 0.5})},
      {"clevis hanger",
       supportPart(kClevisHanger, {{0, 4.5},
                                   {1, 10.0},
                                   {2, 0.25},
                                   {3, 1.5},
                                   {4, 0.25},
                                   {5, 1.5},
                                   {6, 2.0},
                                   {7, 3.0},
                                   {8, 0.5}}),
       kernelClevis(clevis)},
      {"flat top clevis hanger",
       supportPart(
           kClevisHangerFlatTop,
           {{0, 4.5}, {1, 12.0}, {2, 0.25}, {3, 1.5}, {4, 0.25}, {5, 1.5}, {6, 3.0}, {7, 0.5}}),
       kernelClevis(flatTop)},
      {"V bottom clevis hanger",
       supportPart(kClevisHangerVBottom, {{0, 4.5},
                                          {1, 6.625},
                                          {2, 12.0},
                                          {3, 0.25},
                                          {4, 1.5},
                                          {5, 0.25},
                                          {6, 1.5},
                                          {7, 2.0},
                                          {8, 3.0},
                                          {9, 0.5}}),
       kernelClevis(vBottom)},
      {"strap", supportPart(kStrap, {{0, 6}, {1, 3}, {2, 4}, {3, 2}, {4, 0.5}, {5, 2}, {6, 0}}),
       kernelStrap({6, 3, 4, 2, 0.5, 2})},
      {"split ring hanger",
       supportPart(kSplitRingHanger, {{0, 100}, {1, 20}, {2, 10}, {3, 50}, {4, 5}}),
       kernelSplitRing(100, 20, 10, 50, 5)},
      {"pipe clamp",
       supportPart(kPipeClamp, {{0, 4.5}, {1, 5}, {2, 6}, {3, 0.5}, {4, 0.375}, {5, 2}, {6, 90}}),
       kernelPipeClamp(4.5, 5, 6, 0.5, 0.375, 2)},
      {"swivel ring hanger",
       supportPart(kSwivelRingHanger, {{0, 6}, {1, 10}, {2, 2}, {3, 1}, {4, 4}}),
       kernelSwivelRing(6, 10, 2, 1, 4)},
  };
  for (const DrawnOutPart &c : parts) {
    SCOPED_TRACE(c.name);
    expectPartIs(c.part, c.kernel);
  }
}

// The enhanced mode's parts: the plain bodies with their headed bolts and
// nuts (the pipe clamp's with a washer under each) through the jaws, the
// legs and plate of the clevis hangers, the ears and the wings, each bolt
// the kernel's union of its pieces; the U-bolt with its nuts either side of
// the plate on both legs.
TEST(SupportPartBodyKernel, EnhancedPartsAreThePlainBodiesWithTheirBoltsUnited) {
  const auto [clevis, flatTop, vBottom] = clevisKinds(true);
  // One bolt of 0.5 across each row of ears, half way along its reach past
  // the pipe (5 and 6 from the centre of a 4.5 pipe).
  const double r = 2.25;
  const DrawnOutPart parts[] = {
      {"beam clamp",
       supportPart(
           kBeamClamp,
           {{1, 4}, {2, 6}, {3, 0.5}, {4, 3}, {5, 8}, {6, 0.75}, {7, 0.5}, {8, 2}, {9, 0.75}}),
       kernelBeamClampBolted({4, 6, 0.5, 3, 8, 0.75, 0.5}, 2, 0.75)},
      {"clevis hanger",
       supportPart(kClevisHanger, {{0, 4.5},
                                   {1, 10.0},
                                   {2, 0.25},
                                   {3, 1.5},
                                   {4, 0.25},
                                   {5, 1.5},
                                   {6, 2.0},
                                   {7, 3.0},
                                   {8, 0.5}}),
       kernelClevis(clevis)},
      {"flat top clevis hanger",
       supportPart(
           kClevisHangerFlatTop,
           {{0, 4.5}, {1, 12.0}, {2, 0.25}, {3, 1.5}, {4, 0.25}, {5, 1.5}, {6, 3.0}, {7, 0.5}}),
       kernelClevis(flatTop)},
      {"V bottom clevis hanger",
       supportPart(kClevisHangerVBottom, {{0, 4.5},
                                          {1, 6.625},
                                          {2, 12.0},
                                          {3, 0.25},
                                          {4, 1.5},
                                          {5, 0.25},
                                          {6, 1.5},
                                          {7, 2.0},
                                          {8, 3.0},
                                          {9, 0.5}}),
       kernelClevis(vBottom)},
      {"split ring hanger",
       supportPart(kSplitRingHanger, {{0, 100}, {1, 20}, {2, 10}, {3, 50}, {4, 5}}),
       kernelSplitRingBolted(100, 20, 10, 50, 5)},
      {"pipe clamp",
       supportPart(kPipeClamp, {{0, 4.5},
                                {1, 5},
                                {2, 6},
                                {3, 0.5},
                                {4, 0.375},
                                {5, 2},
                                {6, 90},
                                {7, 1},
                                {8, 0.5},
                                {10, 1},
                                {11, 0.5},
                                {13, 1}}),
       kernelPipeClampBolted(4.5, 5, 6, 0.5, 0.375, 2, 0.5, {-(r + (5 - r) / 2), r + (6 - r) / 2})},
      {"U-bolt",
       supportPart(kUbolt, {{0, 114.3}, {1, 12}, {2, 150}, {3, -2000}, {4, 10}, {5, -2000}}),
       kernelUboltWithNuts(114.3, 12, 150, 10)},
  };
  for (const DrawnOutPart &c : parts) {
    SCOPED_TRACE(c.name);
    expectPartIs(c.part, c.kernel, 5);
  }
}

// The worked shoe: pipe 100, 300 long, web 100 high and 10 thick, flange
// 150 by 12, five openings 40 by 30 every 60 from 20 below the top, end
// plates 120 wide below the flange and 60 at the pipe.
TEST(SupportPartBodyKernel, APipeShoeIsItsHoledWebAndPlatesUnitedWithItsFlange) {
  expectPartIs(supportPart(kPipeShoe, {{0, 100},
                                       {1, 300},
                                       {2, 100},
                                       {3, 10},
                                       {4, 12},
                                       {5, 150},
                                       {6, 0},
                                       {7, 40},
                                       {8, 30},
                                       {9, 20},
                                       {10, 20},
                                       {11, 120},
                                       {12, 60},
                                       {13, 12},
                                       {14, 0}}),
               kernelPipeShoeUnitedOnce({100, 300, 100, 10, 12, 150, 40, 30, 20, 20, 120, 60, 12}));
}

// The same shoe on two webs 100 apart, the openings through both.
TEST(SupportPartBodyKernel, APipeShoeOfTwoWebsIsBothHoledWebsAndPlatesUnitedWithItsFlange) {
  KernelPipeShoe shoe{100, 300, 100, 10, 12, 150, 40, 30, 20, 20, 120, 60, 12};
  shoe.dw = 100;
  expectPartIs(supportPart(kPipeShoe, {{0, 100},
                                       {1, 300},
                                       {2, 100},
                                       {3, 10},
                                       {4, 12},
                                       {5, 150},
                                       {6, 100},
                                       {7, 40},
                                       {8, 30},
                                       {9, 20},
                                       {10, 20},
                                       {11, 120},
                                       {12, 60},
                                       {13, 12},
                                       {14, 0}}),
               kernelPipeShoeUnitedOnce(shoe));
}

} // namespace
