#include "toolkit/ViewFrame.h"

#include <gtest/gtest.h>

namespace {

using velmora::ViewFrame;

const AcGeVector3d kDirection(1, 0, 0), kSide(0, -1, 0), kUp(0, 0, 1);

struct FrameCase {
  int view;
  AcGeVector3d along, across, normal;
  bool inPlane;
};

TEST(ViewFrame, LaysTheRunOutInEachView) {
  const FrameCase cases[] = {
      {velmora::kViewPlan, kDirection, kSide, kUp, true},
      {velmora::kViewHorizontal, kDirection, kUp, kSide, true},
      {velmora::kViewVertical, kSide, kUp, kDirection, false},
      {7, kSide, kUp, kDirection, false},
  };
  for (const FrameCase &c : cases) {
    SCOPED_TRACE(c.view);
    const ViewFrame frame = ViewFrame::of(c.view, kDirection, kSide, kUp);
    EXPECT_EQ(frame.view, c.view);
    EXPECT_TRUE(frame.along.isEqualTo(c.along));
    EXPECT_TRUE(frame.across.isEqualTo(c.across));
    EXPECT_TRUE(frame.normal.isEqualTo(c.normal));
    EXPECT_EQ(frame.inPlane(), c.inPlane);
  }
}

TEST(ViewFrame, NamesEachViewOnce) {
  EXPECT_TRUE(ViewFrame::of(0, kDirection, kSide, kUp).isPlan());
  EXPECT_TRUE(ViewFrame::of(1, kDirection, kSide, kUp).isHorizontal());
  EXPECT_TRUE(ViewFrame::of(2, kDirection, kSide, kUp).isVertical());
  const ViewFrame other = ViewFrame::of(3, kDirection, kSide, kUp);
  EXPECT_FALSE(other.isPlan() || other.isHorizontal() || other.isVertical());
}

} // namespace
