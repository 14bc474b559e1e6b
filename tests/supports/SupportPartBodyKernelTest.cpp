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
// normal along x.
void expectPartIs(const SupportItemData &part, const TopoDS_Shape &kernel) {
  AcDb3dSolid body;
  ASSERT_TRUE(part.DrawSupportSolid(&body, 3, 1, AcGePoint3d::kOrigin, AcGeVector3d::kZAxis,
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

} // namespace
