/*
 * Checks that a grip's draw callback finds the stored grip record at the grip's point and draws
 * its glyph in the plane that the record's direction defines. Each callback is paired with the
 * glyph function it should end in; both draw into recorders of their own, and the two recordings
 * are compared primitive by primitive. The records sit in a static list of PipingCompData, so the
 * fixture empties that list before and after each test.
 */
#include "data/PipeGripData.h"
#include "data/PipingCompData.h"
#include "platform/db/AcDbGripData.h"
#include "platform/gi/RecordingDraw.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using F = Create3DSolidFunction;
using velmora::DrawEntry;
using velmora::RecordingDraw;

using Callback = bool (*)(AcDbGripData *, AcGiWorldDraw *, const AcDbObjectId &,
                          AcDbGripOperations::DrawType, AcGePoint3d *, double);
using Glyph = bool (*)(const AcGePoint3d &, const AcGeVector3d &, const AcGeVector3d &, double,
                       AcGiWorldDraw *);

struct CallbackCase {
  const char *name;
  Callback callback;
  Glyph glyph;
};

// The primitives a draw recorded, by kind, points and traits.
void expectSameDrawing(const RecordingDraw &actual, const RecordingDraw &expected) {
  const auto a = actual.primitives();
  const auto b = expected.primitives();
  ASSERT_EQ(a.size(), b.size());
  // Two empty recordings would compare equal, so a callback that draws nothing has to fail here.
  ASSERT_FALSE(a.empty());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i]->kind, b[i]->kind);
    EXPECT_EQ(a[i]->traits.fill, b[i]->traits.fill);
    EXPECT_EQ(a[i]->traits.color, b[i]->traits.color);
    ASSERT_EQ(a[i]->worldPoints.size(), b[i]->worldPoints.size());
    for (size_t k = 0; k < a[i]->worldPoints.size(); ++k)
      EXPECT_TRUE(a[i]->worldPoints[k].isEqualTo(b[i]->worldPoints[k]));
  }
}

class GripGlyphCallbacks : public ::testing::Test {
protected:
  // The record and the grip share the point (4, 5, 6); that match is what leads a callback from
  // the grip to its direction.
  void SetUp() override {
    PipingCompData::msAppData.clear();
    pipe_grip_data record;
    record.type = 3;
    record.direction = AcGeVector3d(0, 0, 1);
    record.gripPoint = AcGePoint3d(4, 5, 6);
    record.basePoint = record.gripPoint;
    PipingCompData::msAppData.push_back(record);
    grip.setGripPoint(record.gripPoint);
  }
  void TearDown() override { PipingCompData::msAppData.clear(); }
  AcDbGripData grip;
};

TEST_F(GripGlyphCallbacks, EachCallbackDrawsItsGlyphInThePlaneOfItsRecord) {
  const CallbackCase cases[] = {
      {"arrow", &PipingCompData::gripWorldDraw, &F::createArrowAtPoint},
      {"replace", &PipingCompData::gripWorldDraw_Replace, &F::create_replace_at_point},
      {"replace topworks", &PipingCompData::gripWorldDraw_ReplaceTopwork,
       &F::createReplaceTopworkGripPoint},
      {"flip and rotate", &PipingCompData::gripWorldDraw_Flip_Rot_GraphicOverlay,
       &F::createFlip_Rot_GraphicOverlayGripPoint},
  };
  const AcGeVector3d direction(0, 0, 1);
  for (const CallbackCase &c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDraw drawn, expected;
    EXPECT_TRUE(
        c.callback(&grip, &drawn, AcDbObjectId(), AcDbGripOperations::kWarmGrip, nullptr, 0.5));
    // perpVector supplies the glyph's in-plane axis, so the expected glyph is square to the
    // record's direction and has the same size, 0.5, as the one asked of the callback.
    c.glyph(AcGePoint3d(4, 5, 6), direction.perpVector(), direction, 0.5, &expected);
    expectSameDrawing(drawn, expected);

    // No record at the grip, or nowhere to draw: the host's own square.
    AcDbGripData stray;
    // 36 units along X from the only record, so the lookup has nothing to find.
    stray.setGripPoint(AcGePoint3d(40, 5, 6));
    RecordingDraw none;
    EXPECT_FALSE(
        c.callback(&stray, &none, AcDbObjectId(), AcDbGripOperations::kWarmGrip, nullptr, 0.5));
    EXPECT_FALSE(
        c.callback(&grip, nullptr, AcDbObjectId(), AcDbGripOperations::kWarmGrip, nullptr, 0.5));
    EXPECT_FALSE(
        c.callback(nullptr, &none, AcDbObjectId(), AcDbGripOperations::kWarmGrip, nullptr, 0.5));
    // A callback that answers false must also leave the recorder untouched, or the host's square
    // would lie over a partial glyph.
    EXPECT_TRUE(none.entries().empty());
  }
}

} // namespace
