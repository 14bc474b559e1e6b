/*
 * Measures a support against the solid of the pipe it hangs on or stands under. A line from the
 * support's start along its direction is met with the pipe, the distance to where it leaves the
 * pipe is stored as the offset, and the length is worked out from that. A support that begins with
 * a plate is measured from the plate's own values instead.
 */
#include "supports/SupportTestParts.h"

#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

namespace {

using velmora::test::supportPart;
using velmora::test::VersionedSupport;

// A stack under a 4.5 pipe along X: a rod from 10 below its axis upwards.
VersionedSupport underThePipe(double rodLength, bool byJig) {
  VersionedSupport support(3002);
  // The five values between the -2000 markers are the extension block. Its second value, 3.0, is
  // the offset held beforehand, so the tests can tell a newly written offset from an old one.
  AcArray<double> dims;
  for (double v : {4.5, 0.0, -2000.0, 0.0, 3.0, 0.0, 0.0, 0.0, -2000.0})
    dims.append(v);
  support.setGeoData(dims, 1);
  support.setStartPointToDraw(AcGePoint3d(10, 0, -10));
  support.setDirection(AcGeVector3d(0, 0, 1));
  support.setNormal(AcGeVector3d(1, 0, 0));
  SupportItemData rod = supportPart(kRod, {{1, 1}, {2, rodLength}});
  rod.lengthByJig = byJig;
  support.setSupportPartsData({rod});
  return support;
}

TEST(PipeSupportMeasure, LengthFromWhereItLeavesThePipeToItsEnd) {
  AcDb3dSolid pipe;
  ASSERT_TRUE(Create3DSolidFunction::createCylinder(&pipe, AcGePoint3d(0, 0, 0),
                                                    AcGePoint3d(40, 0, 0), 4.5));
  VersionedSupport through = underThePipe(20.0, false);
  EXPECT_NEAR(through.calcActualPipeSupportLen(&pipe, false), 20.0, 1e-6);
  // The pipe's radius is 2.25 and its axis lies 10 above the start, so the line leaves the pipe at
  // 10 + 2.25 = 12.25.
  EXPECT_NEAR(through.getPipeSupportOffset(), 12.25, 1e-6);
  VersionedSupport jig = underThePipe(20.0, true);
  // With the length set by jig, the part inside and before the pipe is taken off: 20 - 12.25 =
  // 7.75.
  EXPECT_NEAR(jig.calcActualPipeSupportLen(&pipe, false), 7.75, 1e-6);
  // Ending inside the pipe: the support's own length, the offset kept.
  VersionedSupport shortRod = underThePipe(10.0, false);
  // This rod stops on the pipe's axis, short of the 12.25 where the line leaves it.
  EXPECT_NEAR(shortRod.calcActualPipeSupportLen(&pipe, false), 10.0, 1e-6);
  EXPECT_NEAR(shortRod.getPipeSupportOffset(), 12.25, 1e-6);
  // A pipe the line misses: nothing, and no offset.
  AcDb3dSolid far;
  ASSERT_TRUE(Create3DSolidFunction::createCylinder(&far, AcGePoint3d(0, 50, 0),
                                                    AcGePoint3d(40, 50, 0), 4.5));
  VersionedSupport missed = underThePipe(20.0, false);
  EXPECT_EQ(missed.calcActualPipeSupportLen(&far, false), 0.0);
  // The offset of 3 held before is overwritten with 0, not kept.
  EXPECT_EQ(missed.getPipeSupportOffset(), 0.0);
  EXPECT_EQ(missed.calcActualPipeSupportLen(nullptr, false), 0.0);
  EXPECT_EQ(missed.calcActualPipeSupportLen(AcDbObjectId::kNull), 0.0);
}

TEST(PipeSupportMeasure, PlateFirstIsItsReachLessHalfItsSize) {
  VersionedSupport plate(3002);
  plate.setStartPointToDraw(AcGePoint3d::kOrigin);
  plate.setDirection(AcGeVector3d(0, 0, 1));
  plate.setNormal(AcGeVector3d(1, 0, 0));
  // Slot 0 is the size of 2 and slot 1 the thickness of 0.5.
  plate.setSupportPartsData({supportPart(kPlate, {{0, 2}, {1, 0.5}})});
  AcDb3dSolid pipe;
  ASSERT_TRUE(pipe.createBox(1, 1, 1) == Acad::eOk);
  // Starts 1 on (half its size), reaches 0.5 more: 1.5 - 1.
  EXPECT_NEAR(plate.calcActualPipeSupportLen(&pipe, true), 0.5, 1e-12);
}

} // namespace
