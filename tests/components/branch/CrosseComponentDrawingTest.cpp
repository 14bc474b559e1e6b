// The cross's single-line and double-line figures through the output
// contract. The cross lies along X from the origin with its side vector +Y
// and normal +Z: arms of 5, so T = (5, 0, 0) and the ends at (0, 0, 0),
// (10, 0, 0), (5, 5, 0) and (5, -5, 0) unless a case says otherwise.
#include "CrossLateralDrawingSupport.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/RecordingDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>

namespace {

using namespace velmora::test;
using velmora::RecordingDraw;

class CrossDrawing : public InlineComponentFixture {};

// expectationOf turns this width into a widthAllowance of 0.25 for the contract.
constexpr double kWidth = 0.5;
const char *kLine = "AcDbLine", *kCircle = "AcDbCircle", *kPoly = "AcDb3dPolyline";
// The values are type, overall length and outside diameter. Only kSocket has an outside diameter,
// 6 against the run's 4, which gives the socket row its second, larger circle.
const End kPlain{1}, kBareSocket{14, 1.0}, kBareThread{15, 1.0}, kSocket{14, 1.0, 6.0};

// One row of the figure table. The output contract compares markers, classes, picks and the list;
// check adds the coordinates and radii that those do not show, and is null where a row has none to
// add.
struct Case {
  const char *name;
  int type;
  std::vector<End> ends;
  CrossShape shape;
  bool doubleLine;
  int view;
  bool centreLine;
  Expected expected;
  std::function<void(const RecordingDraw &)> check;
};

// Compares points in order and in number, so a closed outline has to repeat its first point. The
// size is asserted before the loop because the loop indexes entry->points by the expected list. A
// failed ASSERT leaves only this helper; the calling check goes on.
void expectPoints(const velmora::DrawEntry *entry, std::initializer_list<AcGePoint3d> points) {
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(entry->points.size(), points.size());
  size_t i = 0;
  for (const AcGePoint3d &p : points)
    EXPECT_TRUE(nearPoint(entry->points[i++], p, 1e-9)) << "point " << i - 1;
}

TEST_F(CrossDrawing, FiguresByCodeAndView) {
  // Where the reducing branch's edge meets the run's circle: radii 2 and 1 give y = sqrt(2 * 2 - 1
  // * 1) = sqrt(3) at z = 1 and z = -1.
  const double r3 = std::sqrt(3.0);
  const CrossShape equal;
  const CrossShape reducing{4.0, 2.0, {5, 5, 5, 5}};
  // The one threaded end keeps type 13 from a standard code. Every end is 1 long, so the drawn
  // arms shrink from 5 to 4 and T moves to (4, 0, 0).
  const std::vector<End> otherEnds = {kBareSocket, kBareSocket, kBareSocket, kBareThread};
  const Case cases[] = {
      {"plain cross in plan: the run's band, then the branch's",
       13, sameEnds(4, kPlain), equal, false, 0, false,
       {{1, 1}, times(2, kLine), {{1, kLine}}, {}},
       [](const RecordingDraw &d) {
         ASSERT_EQ(drawnUnder(d, 1).size(), 2u);
       }},
      {"plain cross from the side: the branch end-on inside the run",
       13, sameEnds(4, kPlain), equal, false, 1, false,
       {{1, 2, 1, 1}, {kCircle, kLine, kLine, kLine}, {{1, kCircle}, {2, kLine}}, {1, 2}},
       [](const RecordingDraw &d) {
         // The circle shares marker 1 with two of the lines but is drawn before them, so it is
         // entry 0.
         const auto endOn = drawnUnder(d, 1);
         EXPECT_TRUE(nearPoint(endOn[0]->center, AcGePoint3d(5, 0, 0)));
         EXPECT_DOUBLE_EQ(endOn[0]->radius, 2.0);
         EXPECT_TRUE(endOn[0]->normal.isEqualTo(AcGeVector3d::kYAxis));
         // The line inside the circle spans T by the branch's radius: 5 - 2 = 3 to 5 + 2 = 7.
         expectPoints(drawnUnder(d, 2)[0], {{3, 0, 0}, {7, 0, 0}});
       }},
      {"non-standard cross seen along the run: one band through the run's circle",
       13, otherEnds, equal, false, 2, false,
       {{1, 2}, {kLine, kCircle}, {{1, kLine}, {2, kCircle}}, {2}},
       [](const RecordingDraw &d) {
         // Arms of 4 once corrected; the ends 1.25 end lengths inside.
         const auto circle = drawnUnder(d, 2)[0];
         EXPECT_DOUBLE_EQ(circle->radius, 2.0);
         EXPECT_TRUE(circle->normal.isEqualTo(AcGeVector3d::kXAxis));
       }},
      {"a view that is none draws nothing", 13, sameEnds(4, kPlain), equal, false, 3, false,
       {{}, {}, {{1, nullptr}}, {}}, nullptr},
      {"plain cross in plan: the closed outline and both centre lines",
       13, sameEnds(4, kPlain), equal, true, 0, true,
       {{1, 50, 51}, times(14, kLine), {{1, kPoly}, {2, nullptr}, {50, kLine}, {51, kLine}},
        {1, 2, 3, 4, 50, 51}},
       [](const RecordingDraw &d) {
         // Twelve corners and the repeated first point. Exploded, that is twelve lines, and the
         // two centre lines make the fourteen collected; a pick answers the whole outline as one
         // polyline.
         expectPoints(drawnUnder(d, 1)[0],
                      {{0, 2, 0}, {3, 2, 0}, {3, 5, 0}, {7, 5, 0}, {7, 2, 0}, {10, 2, 0},
                       {10, -2, 0}, {7, -2, 0}, {7, -5, 0}, {3, -5, 0}, {3, -2, 0}, {0, -2, 0},
                       {0, 2, 0}});
         expectPoints(drawnUnder(d, 51)[0], {{5, 5, 0}, {5, -5, 0}});
       }},
      {"non-standard cross in plan: four open corners", 13, otherEnds, equal, true, 0, false,
       {{1, 2, 3, 4}, times(8, kLine),
        {{1, kPoly}, {2, kPoly}, {3, kPoly}, {4, kPoly}}, {1, 2, 3, 4, 50, 51}},
       [](const RecordingDraw &d) {
         // Arms of 4: the corner between connections 0 and 2.
         expectPoints(drawnUnder(d, 1)[0], {{0, 2, 0}, {2, 2, 0}, {2, 4, 0}});
       }},
      {"reducing cross seen along the run: the branch strip cut by the run's circle",
       14, sameEnds(4, kPlain), reducing, true, 2, false,
       {{1, 2, 3}, times(6, kLine) + times(1, kCircle),
        {{1, kPoly}, {2, kPoly}, {3, kCircle}, {4, nullptr}}, {1, 2, 3, 4, 5}},
       [r3](const RecordingDraw &d) {
         // Each half of the strip stays open towards the run's circle: four points, so three
         // lines, and six for both halves.
         expectPoints(drawnUnder(d, 1)[0],
                      {{5, -r3, 1}, {5, -5, 1}, {5, -5, -1}, {5, -r3, -1}});
         expectPoints(drawnUnder(d, 2)[0], {{5, r3, 1}, {5, 5, 1}, {5, 5, -1}, {5, r3, -1}});
         EXPECT_DOUBLE_EQ(drawnUnder(d, 3)[0]->radius, 2.0);
       }},
      {"reducing cross from the side: the run strip whole round the branch's circle",
       14, sameEnds(4, kPlain), reducing, true, 1, false,
       {{1, 2}, times(4, kLine) + times(1, kCircle), {{1, kPoly}, {2, kCircle}, {3, nullptr}},
        {1, 2, 3}},
       [](const RecordingDraw &d) {
         // Here the run is not cut: five points close its 10 by 4 rectangle, which explodes into
         // four lines.
         expectPoints(drawnUnder(d, 1)[0],
                      {{0, 0, -2}, {10, 0, -2}, {10, 0, 2}, {0, 0, 2}, {0, 0, -2}});
         EXPECT_DOUBLE_EQ(drawnUnder(d, 2)[0]->radius, 1.0);
       }},
      {"plain cross from the side: exploded strip before circle, then the centre line",
       13, sameEnds(4, kPlain), equal, true, 1, true,
       {{1, 2, 50}, times(4, kLine) + times(1, kCircle) + times(1, kLine),
        {{1, kCircle}, {2, kPoly}, {3, nullptr}, {50, kLine}}, {1, 2, 3, 50}},
       nullptr},
      {"socket cross from the side: the end type's circle and the pipe's, socket outlines",
       13, sameEnds(4, kSocket), equal, true, 1, false,
       {{1, 2, 3, 4, 100, 200}, times(6, kLine) + times(2, kCircle) + times(8, kLine),
        {{1, kPoly}, {2, kPoly}, {3, kCircle}, {4, kCircle}, {100, kPoly}, {200, kPoly}},
        {1, 2, 3, 4, 5, 100, 200}},
       [](const RecordingDraw &d) {
         // Half the outside diameter of 6 for the end type, then half the run's 4 for the pipe.
         EXPECT_DOUBLE_EQ(drawnUnder(d, 3)[0]->radius, 3.0);
         EXPECT_DOUBLE_EQ(drawnUnder(d, 4)[0]->radius, 2.0);
       }},
      {"no cross type: the side view shows only the end types (none here)",
       61, sameEnds(4, kPlain), equal, true, 1, false, {{}, {}, {{1, nullptr}}, {}}, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CrosseComponent cross;
    setUpCross(cross, c.type, c.ends, c.shape);
    cross.setViewMode(c.view);
    cross.setTurnCenterLine(c.centreLine);
    OutputRun run = expectOutputContract(drawingCallOf(cross, c.doubleLine, c.view, kWidth),
                                         expectationOf(c.expected, kWidth));
    // Calling an empty std::function throws, and some rows carry nullptr.
    if (c.check)
      c.check(*run.draw);
  }
}

TEST_F(CrossDrawing, PlainEndsTakeWeldDotsThatNoPickAnswers) {
  // In plan four dots, from the side two: each 20 circles of the weld size.
  for (auto [view, dots] : {std::pair{0, 4}, {1, 2}, {2, 2}}) {
    SCOPED_TRACE(view);
    CrosseComponent cross;
    setUpCross(cross, 13, sameEnds(4, kPlain));
    cross.setWeldSize(1.0);
    cross.setViewMode(view);
    RecordingDraw draw;
    AcArray<Adesk::Int64> markers;
    AcDbEntity *picked = nullptr;
    cross.drawSingleMode(draw.asWorldDraw(), picked, markers, nullptr, kWidth, false, 0);
    // Only circles centred on the origin count, which leaves out the side view's branch circle at
    // (5, 0, 0). Seen along the run, no dot lies at connection 0.
    int circles = 0;
    double largest = 0.0;
    for (const velmora::DrawEntry *e : draw.primitives())
      if (e->kind == velmora::DrawEntryKind::Circle && nearPoint(e->center, AcGePoint3d(0, 0, 0))) {
        ++circles;
        largest = std::max(largest, e->radius);
      }
    EXPECT_EQ(circles, view == 2 ? 0 : 20) << "the dot at connection 0";
    // The second call has no draw, so the entities go to the list, and the test has to delete
    // them.
    AcArray<void *> list;
    cross.drawSingleMode(nullptr, picked, markers, &list, kWidth, false, 0);
    // The figure's own entities without dots. The totals are 2 + 20 * 4 = 82 in plan and 4 + 20 *
    // 2 = 44 in the other two views.
    const int own = view == 0 ? 2 : 4;
    EXPECT_EQ(list.length(), own + 20 * dots);
    for (int i = 0; i < list.length(); ++i)
      delete static_cast<AcDbEntity *>(list[i]);
    // The weld size of 1 is a diameter, hence the radius 0.5. In view 2 no circle matched and
    // largest is still 0.
    if (view != 2) {
      EXPECT_DOUBLE_EQ(largest, 0.5);
    }
  }
}

TEST_F(CrossDrawing, PlanCentreLinesAnswerAPickWhenNotShown) {
  CrosseComponent cross;
  setUpCross(cross, 13, sameEnds(4, kPlain));
  cross.setTurnCenterLine(false);
  for (auto [marker, from, to] : {std::tuple{50, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)},
                                  {51, AcGePoint3d(5, 5, 0), AcGePoint3d(5, -5, 0)}}) {
    SCOPED_TRACE(marker);
    AcArray<Adesk::Int64> markers;
    AcDbEntity *picked = nullptr;
    cross.drawDoubleModeByView(0, nullptr, picked, markers, nullptr, true, marker);
    // The picked line belongs to the caller. It is held before the ASSERT so that a failure there
    // still frees it.
    std::unique_ptr<AcDbEntity> held(picked);
    auto *line = AcDbLine::cast(picked);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(nearPoint(line->startPoint(), from));
    EXPECT_TRUE(nearPoint(line->endPoint(), to));
  }
}

TEST_F(CrossDrawing, ThreadedAndSocketEndsMoveTheBandEnds) {
  // Code 36 and 50 in plan: a socket-weld band ends on its connection
  // point, a threaded one reaches out by the end type's length.
  struct Row {
    End end;
    // X at which the run's band ends. Both end types are 1 long and shorten the arms of 5 to 4, so
    // connection 1 lies at 8; the threaded band goes on by 1 to 9.
    double runEnd;
  };
  for (const Row &row : {Row{kBareSocket, 8.0}, Row{kBareThread, 9.0}}) {
    SCOPED_TRACE(row.end.type);
    CrosseComponent cross;
    setUpCross(cross, 13, sameEnds(4, row.end));
    cross.setViewMode(0);
    RecordingDraw draw;
    AcArray<Adesk::Int64> markers;
    AcArray<void *> list;
    AcDbEntity *picked = nullptr;
    cross.drawSingleMode(nullptr, picked, markers, &list, kWidth, false, 0);
    ASSERT_GE(list.length(), 1);
    // The run's band comes first in the list. It is held, and the rest deleted, before the next
    // ASSERT can leave the test.
    std::unique_ptr<AcDbEntity> run(static_cast<AcDbEntity *>(list[0]));
    for (int i = 1; i < list.length(); ++i)
      delete static_cast<AcDbEntity *>(list[i]);
    auto *line = AcDbLine::cast(run.get());
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(nearPoint(line->endPoint(), AcGePoint3d(row.runEnd, 0, 0)));
  }
}

} // namespace
