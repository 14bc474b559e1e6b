/*
 * Checks that a grip passes itself and the caller's arguments to its callbacks, and hands back
 * what they return. The callbacks are free functions, so they leave what they receive in the
 * file-wide gCalls, which the test resets first and reads after the calls. A grip given no
 * callbacks is tried last, for its fallback results.
 */
#include "platform/db/AcDbGripData.h"
#include "platform/gi/RecordingDraw.h"

#include <gtest/gtest.h>

namespace {

struct Calls {
  AcDbGripData *grip = nullptr;
  // -1 tells a callback that has not run from one that has, as the test passes 4 and 2.
  int flags = -1;
  int status = -1;
  AcDbGripOperations::DrawType drawType = AcDbGripOperations::kWarmGrip;
  double gripSize = 0.0;
};
Calls gCalls;

AcDbGripOperations::ReturnValue onHot(AcDbGripData *grip, const AcDbObjectId &, int flags) {
  gCalls.grip = grip;
  gCalls.flags = flags;
  return AcDbGripOperations::eOk;
}

AcDbGripOperations::ReturnValue onHover(AcDbGripData *grip, const AcDbObjectId &, int status) {
  gCalls.grip = grip;
  gCalls.status = status;
  return AcDbGripOperations::eGripHotToWarm;
}

bool onDraw(AcDbGripData *grip, AcGiWorldDraw *wd, const AcDbObjectId &,
            AcDbGripOperations::DrawType type, AcGePoint3d *, double size) {
  gCalls.grip = grip;
  gCalls.drawType = type;
  gCalls.gripSize = size;
  // Drawn at the grip's own point, so the test finds (1, 2, 3) as the centre of the one recorded
  // primitive.
  wd->geometry().circle(grip->gripPoint(), size, AcGeVector3d::kZAxis);
  return true;
}

TEST(AcDbGripData, CallsBackWithItselfAndDrawsThroughTheWorldDraw) {
  gCalls = Calls();
  AcDbGripData grip(AcGePoint3d(1, 2, 3), nullptr, onHot);
  grip.setHoverFunc(onHover);
  grip.setWorldDraw(onDraw);
  EXPECT_EQ(grip.hotGripFunc(), &onHot);
  EXPECT_EQ(grip.hoverFunc(), &onHover);
  EXPECT_EQ(grip.worldDraw(), &onDraw);
  EXPECT_EQ(grip.appData(), nullptr);

  AcDbObjectId entity;
  EXPECT_EQ(grip.callHotGrip(entity, 4), AcDbGripOperations::eOk);
  EXPECT_EQ(gCalls.grip, &grip);
  EXPECT_EQ(gCalls.flags, 4);
  EXPECT_EQ(grip.callHover(entity, 2), AcDbGripOperations::eGripHotToWarm);
  EXPECT_EQ(gCalls.status, 2);

  velmora::RecordingDraw rec;
  EXPECT_TRUE(grip.callWorldDraw(&rec, entity, AcDbGripOperations::kHoverGrip, nullptr, 0.5));
  EXPECT_EQ(gCalls.drawType, AcDbGripOperations::kHoverGrip);
  ASSERT_EQ(rec.primitives().size(), 1u);
  EXPECT_EQ(rec.primitives().front()->worldCenter, AcGePoint3d(1, 2, 3));

  // Without callbacks a hot grip still answers eOk, but the world draw answers false.
  AcDbGripData bare;
  EXPECT_EQ(bare.callHotGrip(entity, 0), AcDbGripOperations::eOk);
  EXPECT_FALSE(bare.callWorldDraw(&rec, entity, AcDbGripOperations::kWarmGrip, nullptr, 1.0));
}

} // namespace
