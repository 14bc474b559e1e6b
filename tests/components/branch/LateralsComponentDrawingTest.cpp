// The lateral's single-line and double-line figures through the output
// contract. The lateral lies along X from the origin with its side vector
// +Y and normal +Z: the short end 6, the long end 10, the branch 10, so
// T = (6, 0, 0) and the branch end at T + 10 (c, c, 0), c = cos 45.
#include "CrossLateralDrawingSupport.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/AcDbLinetypeTable.h"
#include "platform/db/AcDbLinetypeTableRecord.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/RecordingDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using namespace velmora::test;
using velmora::RecordingDraw;

class LateralDrawing : public InlineComponentFixture {};

constexpr double kWidth = 0.5;
// cos 45 is about 0.7071. In the loops and in run() a Case named c hides this constant, while the
// check functions in the tables still mean the cosine.
const double c = std::cos(kPi / 4), r2 = std::sqrt(2.0);
const char *kLine = "AcDbLine", *kCircle = "AcDbCircle", *kPoly = "AcDb3dPolyline",
           *kEllipse = "AcDbEllipse";
// The second value is the length the end type takes off its arm, 1 here; the third, 6, gives the
// end type's circle its radius of 3 in the view along the run.
const End kPlain{1}, kBareSocket{14, 1.0}, kBareThread{15, 1.0}, kSocket{14, 1.0, 6.0};
// Two ends of one code and one of another, which for type 61 makes a lateral of non-standard code;
// its arms are drawn 1 shorter each, as 5, 9 and 9.
const std::vector<End> kOtherEnds = {kBareSocket, kBareSocket, kBareThread};

// One drawing call and what must come of it. check adds exact geometry to the expected markers and
// class names; nullptr leaves it out.
struct Case {
  const char *name;
  int type;
  std::vector<End> ends;
  LateralShape shape;
  bool doubleLine;
  int view;
  bool viewSide;
  bool centreLine;
  Expected expected;
  std::function<void(const RecordingDraw &, const OutputRun &)> check;
};

void expectPoints(const std::vector<const velmora::DrawEntry *> &under, size_t index,
                  std::initializer_list<AcGePoint3d> points) {
  ASSERT_GT(under.size(), index);
  const velmora::DrawEntry *entry = under[index];
  ASSERT_EQ(entry->points.size(), points.size());
  size_t i = 0;
  for (const AcGePoint3d &p : points)
    EXPECT_TRUE(nearPoint(entry->points[i++], p, 1e-9)) << "point " << i - 1;
}

struct EllipseShape {
  double ratio, start, end;
};

// The exploded ellipses' radius ratios and angles, in order.
void expectEllipses(const OutputRun &out, std::initializer_list<EllipseShape> shapes) {
  // Lines and circles in the collected output are passed over, so shapes is matched against the
  // ellipses alone, in their order of output.
  std::vector<const AcDbEllipse *> ellipses;
  for (const auto &entity : out.collected)
    if (const AcDbEllipse *e = AcDbEllipse::cast(entity.get()))
      ellipses.push_back(e);
  ASSERT_EQ(ellipses.size(), shapes.size());
  size_t i = 0;
  for (const EllipseShape &shape : shapes) {
    SCOPED_TRACE(i);
    const AcDbEllipse *e = ellipses[i++];
    EXPECT_NEAR(e->radiusRatio(), shape.ratio, 1e-12);
    EXPECT_NEAR(e->startAngle(), shape.start, 1e-12);
    EXPECT_NEAR(e->endAngle(), shape.end, 1e-12);
  }
}

// Builds a fresh lateral for the case, so no setting carries over, and puts the call through the
// shared contract before the case's own check looks at what was recorded and exploded.
void run(const Case &c) {
  SCOPED_TRACE(c.name);
  LateralsComponent lateral;
  setUpLateral(lateral, c.type, c.ends, c.shape);
  lateral.setViewMode(c.view);
  lateral.setViewSide(c.viewSide);
  lateral.setTurnCenterLine(c.centreLine);
  OutputRun out = expectOutputContract(drawingCallOf(lateral, c.doubleLine, c.view, kWidth),
                                       expectationOf(c.expected, kWidth));
  if (c.check)
    c.check(*out.draw, out);
}

TEST_F(LateralDrawing, SingleLineByCodeAndView) {
  const LateralShape shape;
  // The expected braces begin with the markers in drawing order, then the classes of the exploded
  // entities, then the class a pick of a marker gives, with nullptr for nothing picked.
  const Case cases[] = {
      {"plain lateral in plan: the run's band, then the branch's", 61, sameEnds(3, kPlain),
       shape, false, 0, false, false, {{1, 1}, times(2, kLine), {{1, kLine}}, {}}, nullptr},
      {"plain lateral from the side: junction and branch end as ellipses, three bands, two lines",
       61, sameEnds(3, kPlain), shape, false, 1, false, false,
       {{1, 1, 1, 1, 1, 6, 7}, times(2, kEllipse) + times(5, kLine),
        {{1, kEllipse}, {6, kLine}, {7, kLine}}, {6, 7}},
       [](const RecordingDraw &d, const OutputRun &out) {
         // The junction's half ellipse is flattened to half the branch end's.
         expectEllipses(out, {{0.5 * c, 0.0, kPi}, {c, 0.0, 2 * kPi}});
         // The half ellipse reaches 2 * 0.5 c = c back from T, so marker 6 covers that gap, from
         // about 5.29 to 6.
         expectPoints(drawnUnder(d, 6), 0, {{6 - c, 0, 0}, {6, 0, 0}});
         // The branch end's centre lies at 6 + 10 c and its radius 2 is seen as 2 c, so the line
         // crosses the ellipse from about 11.66 to 14.49.
         expectPoints(drawnUnder(d, 7), 0, {{6 + 8 * c, 0, 0}, {6 + 12 * c, 0, 0}});
       }},
      {"plain lateral from the other side: half ellipses over one band", 61, sameEnds(3, kPlain),
       shape, false, 1, true, false,
       {{1, 1, 1}, times(2, kEllipse) + times(1, kLine), {{1, kEllipse}}, {}},
       [](const RecordingDraw &, const OutputRun &out) {
         expectEllipses(out, {{0.5 * c, 0.0, kPi}, {c, 0.0, kPi}});
       }},
      {"plain lateral along the run: the run's circle, the branch and its end", 61,
       sameEnds(3, kPlain), shape, false, 2, false, false,
       {{1, 2, 3, 1, 1}, {kCircle, kLine, kLine, kEllipse, kLine},
        {{1, kCircle}, {2, kLine}, {3, kLine}}, {1, 2, 3}},
       [](const RecordingDraw &d, const OutputRun &out) {
         expectEllipses(out, {{c, 0.0, 2 * kPi}});
         expectPoints(drawnUnder(d, 2), 0, {{6, 0, 0}, {6, 2, 0}});
         // From the near edge of the branch end's ellipse, 10 c - 2 c = 8 c or about 5.66, to its
         // centre at about 7.07.
         expectPoints(drawnUnder(d, 3), 0, {{6, 8 * c, 0}, {6, 10 * c, 0}});
       }},
      {"plain lateral along the run, other side: a half ellipse", 61, sameEnds(3, kPlain), shape,
       false, 2, true, false,
       {{1, 2, 1, 1}, {kCircle, kLine, kEllipse, kLine}, {{1, kCircle}, {2, kLine}, {3, nullptr}},
        {1, 2}},
       nullptr},
      {"non-standard lateral from the side: the run band stops below the branch end", 61,
       kOtherEnds, shape, false, 1, false, false, {{1}, {kLine}, {{1, kLine}}, {}},
       [](const RecordingDraw &, const OutputRun &out) {
         // Arms corrected by the end types: T at 5, the branch 9 long.
         auto *line = AcDbLine::cast(out.collected[0].get());
         ASSERT_NE(line, nullptr);
         EXPECT_TRUE(nearPoint(line->endPoint(), AcGePoint3d(5 + 9 * c, 0, 0)));
       }},
      {"no lateral type along the run draws nothing", 13, sameEnds(3, kPlain), shape, false, 2,
       false, false, {{}, {}, {{1, nullptr}}, {}}, nullptr},
      {"no lateral type in plan: the two bands", 13, sameEnds(3, kPlain), shape, false, 0, false,
       false, {{1, 1}, times(2, kLine), {{1, kLine}}, {}}, nullptr},
      {"a view that is none draws nothing", 61, sameEnds(3, kPlain), shape, false, 4, false,
       false, {{}, {}, {{1, nullptr}}, {}}, nullptr},
  };
  for (const Case &c : cases)
    run(c);
}

TEST_F(LateralDrawing, DoubleLineByCodeAndView) {
  // The values are run diameter, branch diameter, short end, long end and branch length.
  // wideBranch has a branch wider than its run, so its walls cannot meet the run's circle.
  const LateralShape shape, reducing{4.0, 2.0, 6, 10, 10}, wideBranch{2.0, 4.0, 6, 10, 10};
  const Case cases[] = {
      {"plain lateral in plan: the closed outline and both centre lines", 61,
       sameEnds(3, kPlain), shape, true, 0, false, true,
       {{1, 50, 51}, times(10, kLine),
        {{1, kPoly}, {2, nullptr}, {3, nullptr}, {50, kLine}, {51, kLine}}, {1, 2, 3, 50, 51}},
       [](const RecordingDraw &d, const OutputRun &out) {
         // The branch end's centre (6 + 10 c, 10 c) moved by the radius 2 across the branch, that
         // is by 2 c in X and Y with opposite signs: about (11.66, 8.49) and (14.49, 5.66).
         const AcGePoint3d B1(6 + 8 * c, 12 * c, 0), B2(6 + 12 * c, 8 * c, 0);
         // The branch's axis reaches the wall y = 2 at x = 8, and its walls lie 2 / sin 45 = 2 r2
         // to either side along X, so the corners fall at about 5.17 and 10.83. The first vertex
         // comes again to close the outline.
         expectPoints(drawnUnder(d, 1), 0,
                      {{0, 2, 0}, {8 - 2 * r2, 2, 0}, B1, B2, {8 + 2 * r2, 2, 0}, {16, 2, 0},
                       {16, -2, 0}, {0, -2, 0}, {0, 2, 0}});
         // Exploded: the walls first, then the ends, the branch's first.
         auto *end = AcDbLine::cast(out.collected[5].get());
         // Five wall lines take places 0 to 4, so place 5 is the branch's end.
         ASSERT_NE(end, nullptr);
         EXPECT_TRUE(nearPoint(end->startPoint(), B1));
         EXPECT_TRUE(nearPoint(end->endPoint(), B2));
         expectPoints(drawnUnder(d, 51), 0, {{6, 0, 0}, {6 + 10 * c, 10 * c, 0}});
       }},
      {"non-standard lateral in plan: three open pieces, the last of two vertices", 61,
       kOtherEnds, shape, true, 0, false, false,
       {{1, 2, 3}, times(5, kLine), {{1, kPoly}, {2, kPoly}, {3, kPoly}}, {1, 2, 3}},
       [](const RecordingDraw &d, const OutputRun &) {
         // The corrected run is 5 + 9 = 14 long instead of 16, and the lines across the ends are
         // left out, which leaves five of the plain outline's eight.
         expectPoints(drawnUnder(d, 3), 0, {{14, -2, 0}, {0, -2, 0}});
       }},
      {"plain lateral from the side: the run's outline, two ellipses, the centre line", 61,
       sameEnds(3, kPlain), shape, true, 1, false, true,
       {{1, 1, 1, 50}, times(4, kLine) + times(2, kEllipse) + times(1, kLine),
        {{1, kPoly}, {50, kLine}}, {1, 50}},
       [](const RecordingDraw &d, const OutputRun &) {
         expectPoints(drawnUnder(d, 1), 0,
                      {{0, 0, 2}, {16, 0, 2}, {16, 0, -2}, {0, 0, -2}, {0, 0, 2}});
       }},
      {"reducing lateral from the side: the run narrowing at its end, the branch's walls", 62,
       sameEnds(3, kPlain), reducing, true, 1, true, true,
       {{1, 2, 3, 4, 1, 1, 50}, times(6, kLine) + times(2, kEllipse) + times(1, kLine),
        {{1, kPoly}, {2, kPoly}, {3, kLine}, {4, kLine}, {50, kLine}}, {1, 2, 3, 4, 50}},
       [](const RecordingDraw &d, const OutputRun &) {
         // The run holds its radius 2 up to x = 16 and steps there to 1, which is also the
         // branch's radius.
         expectPoints(drawnUnder(d, 1), 0, {{0, 0, 2}, {16, 0, 2}, {16, 0, 1}});
         expectPoints(drawnUnder(d, 3), 0, {{6, 0, 1}, {6 + 10 * c, 0, 1}});
         // The centre line runs from the start to below the branch end.
         expectPoints(drawnUnder(d, 50), 0, {{0, 0, 0}, {6 + 10 * c, 0, 0}});
       }},
      {"plain lateral along the run: the branch's walls, the run's circle, its end", 61,
       sameEnds(3, kPlain), shape, true, 2, false, false,
       {{1, 2, 3, 1}, {kLine, kLine, kCircle, kEllipse},
        {{1, kLine}, {2, kLine}, {3, kCircle}}, {1, 2, 3}},
       [](const RecordingDraw &d, const OutputRun &) {
         expectPoints(drawnUnder(d, 1), 0, {{6, 0, 2}, {6, 10 * c, 2}});
       }},
      {"socket lateral along the run, end type wider than the run: two circles, six pieces", 61,
       sameEnds(3, kSocket), shape, true, 2, false, false,
       {{1, 2, 3, 4, 1, 1, 1, 5, 6},
        times(2, kCircle) + times(2, kLine) + times(3, kEllipse) + times(2, kLine),
        {{1, kCircle}, {2, kCircle}, {3, kLine}, {4, kLine}, {5, kLine}, {6, kLine}},
        {1, 2, 3, 4, 5, 6}},
       [](const RecordingDraw &d, const OutputRun &out) {
         // The branch end's two full ellipses and the end type's half.
         expectEllipses(out, {{c, 0.0, 2 * kPi}, {c, 0.0, 2 * kPi}, {c, kPi, 2 * kPi}});
         EXPECT_DOUBLE_EQ(drawnUnder(d, 1)[0]->radius, 3.0);
         EXPECT_DOUBLE_EQ(drawnUnder(d, 2)[0]->radius, 2.0);
         // s = sqrt(3^2 - 2^2) off T towards the branch; the socket ends
         // shorten the arms by 1, so T = (5, 0, 0) and the branch is 9.
         const double s = std::sqrt(5.0);
         // The wall at z = 2 leaves the circle of radius 3 at y = s, about 2.24. It meets the
         // branch end's ellipse, with half axes 3 in Z and 3 c in Y, at s c before the centre 9 c,
         // so at about 4.78.
         expectPoints(drawnUnder(d, 5), 0, {{5, s, 2}, {5, 9 * c - s * c, 2}});
       }},
      {"reducing lateral along the run, branch no narrower: its walls start at T", 62,
       sameEnds(3, kPlain), wideBranch, true, 2, false, false,
       {{1, 2, 3, 1}, {kLine, kLine, kCircle, kEllipse},
        {{1, kLine}, {2, kLine}, {3, kCircle}}, {1, 2, 3}},
       [](const RecordingDraw &d, const OutputRun &) {
         // The branch's radius 2 exceeds the run's 1, so no point of the circle lies at z = 2 and
         // the wall begins at T's y = 0.
         expectPoints(drawnUnder(d, 1), 0, {{6, 0, 2}, {6, 10 * c, 2}});
         expectPoints(drawnUnder(d, 2), 0, {{6, 0, -2}, {6, 10 * c, -2}});
       }},
      {"a view that is none draws nothing", 61, sameEnds(3, kPlain), shape, true, 5, false, true,
       {{}, {}, {{1, nullptr}}, {}}, nullptr},
  };
  for (const Case &c : cases)
    run(c);
}

// The linetypes of the two half ellipses of the side view drawn from the
// other side, as exploded.
std::vector<AcDbObjectId> halfEllipseLinetypes(int type, const LateralShape &shape,
                                               const std::vector<End> &ends) {
  LateralsComponent lateral;
  setUpLateral(lateral, type, ends, shape);
  lateral.setViewSide(true);
  AcArray<Adesk::Int64> markers;
  AcArray<void *> list;
  AcDbEntity *picked = nullptr;
  // With no draw object and a list to fill, the call explodes view 1 instead of drawing it.
  lateral.drawDoubleModeByView(1, nullptr, picked, markers, &list, false, 0);
  std::vector<AcDbObjectId> linetypes;
  for (int i = 0; i < list.length(); ++i) {
    // The exploded entities are the caller's to free, so each is owned here, lines too, and goes
    // at the end of its pass.
    std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity *>(list[i]));
    if (AcDbEllipse::cast(entity.get()) != nullptr)
      linetypes.push_back(entity->linetypeId());
  }
  return linetypes;
}

TEST_F(LateralDrawing, HiddenHalfEllipsesFromTheOtherSide) {
  // The linetype is looked for in the working database, so the drawing made here must be the
  // working one before the laterals are exploded.
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  const LateralShape shape, reducing{4.0, 2.0, 6, 10, 10};
  // Without the linetype in the drawing both take the null id.
  EXPECT_EQ(halfEllipseLinetypes(61, shape, sameEnds(3, kPlain)),
            (std::vector<AcDbObjectId>{AcDbObjectId::kNull, AcDbObjectId::kNull}));
  AcDbObjectId hidden;
  {
    AcDbLinetypeTable *linetypes = nullptr;
    ASSERT_EQ(db.getLinetypeTable(linetypes, AcDb::kForWrite), Acad::eOk);
    // Once added, the record belongs to the table, but it still has to be closed here, as does the
    // table, before the drawing calls below look the linetype up.
    auto *record = new AcDbLinetypeTableRecord();
    record->setName(L"HIDDEN");
    ASSERT_EQ(linetypes->add(hidden, record), Acad::eOk);
    record->close();
    linetypes->close();
  }
  struct Row {
    const char *name;
    int type;
    LateralShape shape;
    std::vector<End> ends;
    std::vector<AcDbObjectId> expected;
  };
  const Row rows[] = {
      {"plain: both hidden", 61, shape, sameEnds(3, kPlain), {hidden, hidden}},
      {"non-standard: the junction's only", 61, shape, kOtherEnds, {hidden, AcDbObjectId::kNull}},
      {"reducing: both hidden", 62, reducing, sameEnds(3, kPlain), {hidden, hidden}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(halfEllipseLinetypes(row.type, row.shape, row.ends), row.expected);
  }
  // db ends with this test, so the host services must not keep its address for the tests that
  // follow.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

} // namespace
