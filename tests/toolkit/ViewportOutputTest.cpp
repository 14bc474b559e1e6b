// A routine written against the output path, run on a viewport draw: the
// same contract as on a world draw, and the viewport draw's own traits and
// geometry receive the pieces.
#include "toolkit/ViewportOutput.h"

#include "platform/gi/AcGiSubEntityTraits.h"
#include "toolkit/EntityOutput.h"
#include "support/OutputContract.h"

#include <gtest/gtest.h>

namespace {

using velmora::EntityOutput;

void pieces(EntityOutput &out) {
  out.note(7);
  out.note(8);
  out.line(7, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  if (out.done())
    return;
  out.circle(8, AcGePoint3d(0, 0, 0), 2.0, AcGeVector3d::kZAxis);
}

TEST(ViewportOutput, KeepsTheOutputContract) {
  velmora::test::OutputExpectation expected;
  expected.drawnMarkers = {7, 8};
  expected.collected = {"AcDbLine", "AcDbCircle"};
  expected.picks = {{7, "AcDbLine"}, {8, "AcDbCircle"}, {9, nullptr}};
  expected.listed = {7, 8};
  velmora::test::expectOutputContract(
      [](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list, bool pick,
         Adesk::Int64 id) {
        return velmora::drawOnViewport(wd ? dynamic_cast<AcGiViewportDraw *>(wd) : nullptr,
                                       markers, list, pick, id, pieces);
      },
      expected);
}

TEST(ViewportOutput, AWorldLineIsDrawnOnTheViewportAsATwoPointPolyline) {
  velmora::RecordingDraw rec;
  velmora::ViewportAsWorldDraw asWorld(*rec.asViewportDraw());
  asWorld.subEntityTraits().setSelectionMarker(3);
  const AcGePoint3d ends[2] = {AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)};
  asWorld.geometry().worldLine(ends);
  const auto drawn = rec.primitives();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0]->kind, velmora::DrawEntryKind::Polyline);
  EXPECT_EQ(drawn[0]->traits.marker, 3);
  ASSERT_EQ(drawn[0]->points.size(), 2u);
  EXPECT_TRUE(drawn[0]->points[1].isEqualTo(ends[1]));
}

} // namespace
