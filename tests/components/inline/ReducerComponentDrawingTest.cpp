// The reducer's single- and double-line drawings and its 3D centre line:
// the pieces and markers of every variant and view, exploded and picked as
// drawn, and where the symbol's points lie.
#include "ReducerAndUnionDrawingSupport.h"
#include "ReducerAndUnionTestData.h"

#include "platform/db/entities/AcDb3dPolyline.h"

#include <limits>
#include <string>

using namespace inlinetest;
using velmora::test::expectOutputContract;

namespace {

// Line width handed to every single-line drawing and end symbol here; the allowance for the bands
// is ten times this, 2.0.
constexpr double kWidth = 0.2;
// Body 100 to 60 across, 40 long, tangents 5 at the large and 4 at the
// small end.
const std::vector<double> kHead = {100, 60, 40, 0, 4, 5, 0};

// Sets what the expectations count on: the centre line is switched on, so markers 50 to 52 appear,
// and a weld size of 1.0 gives dots of radius 0.5. A test that wants another look changes the
// returned object before drawing.
Reducer reducerOf(int type, const AcArray<double> &values, int view = 0) {
  Reducer reducer(type, values);
  reducer.setViewMode(view);
  reducer.setTurnCenterLine(true);
  reducer.setWeldSize(1.0);
  reducer.setFittingWidth(0.1);
  return reducer;
}

// The returned call holds the reducer by reference, so the reducer must outlive it, and a setter
// used later changes what the call draws.
OutputCall singleLine(Reducer &reducer) { return singleLineOf(reducer, kWidth); }
OutputCall doubleLine(Reducer &reducer) { return doubleLineOf(reducer); }
// The plane normal is fixed to Z, which fits the plan view that the cases using this helper draw
// in.
OutputCall endSymbol(Reducer &reducer, int connection, const AcGePoint3d &at,
                     const AcGeVector3d &outward, bool flanged, bool mixed) {
  return endSymbolOf(reducer, connection, at, outward, AcGeVector3d::kZAxis, kWidth, flanged,
                     mixed);
}
// The reducer's end outlines know which end they close.
OutputCall endOutline(Reducer &reducer, int connection, const AcGePoint3d &at,
                      const AcGeVector3d &outward) {
  // The connection goes in twice: first to choose the end-type block and the marker range, then as
  // the number of the end being closed.
  return endOutlineOf(reducer, connection, at, outward, AcGeVector3d::kZAxis, connection);
}

// The pieces the reducer draws itself.
OutputExpectation quadrangle() {
  // The fields are, in order, the markers drawn, the classes exploded to, the answer to a pick of
  // each marker, and the markers listed. A side explodes to a plain line but is picked as a
  // polyline, and the quadrangle lists no markers.
  return {
      {1, 2, 3, 4},
      times("AcDbLine", 4),
      {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}, {3, "AcDb3dPolyline"}, {4, "AcDb3dPolyline"}},
      {}};
}
// A tangent after pieces numbered up to the counter.
OutputExpectation tangent(Adesk::LongPtr counter = 1) {
  // Both tangents of a reducer use the same two markers, 2 and 3 by default. Where a quadrangle
  // comes earlier, joined() keeps its answers for these markers, so the picks given here count
  // only when no earlier piece has used them.
  return {{counter + 1, counter + 2},
          times("AcDbLine", 2),
          {{counter + 1, "AcDb3dPolyline"}, {counter + 2, "AcDbLine"}},
          {}};
}
// Twenty circles each, under the marker in force.
OutputExpectation weldDots() { return {times(3, 40), times("AcDbCircle", 40), {}, {}}; }
// All three segments are drawn under marker 50, but 50, 51 and 52 are listed, so each segment can
// be asked for by itself.
OutputExpectation centreLine() {
  return {{50}, times("AcDbLine", 3), {{50, "AcDbLine"}}, {50, 51, 52}};
}

// Generous enough for the mitres of the bands at the sharpest corner.
constexpr double kAllowance = 10 * kWidth;

const AcGeVector3d X = AcGeVector3d::kXAxis;

// The expectation is a function because parts of it depend on the finished reducer: end symbols
// are placed at its connection points and observed by drawing them from it.
struct DrawingCase {
  std::string what;
  int type;
  AcArray<double> values;
  std::function<OutputExpectation(Reducer &)> expected;
};

// The parts of each expectation stand in drawing order, since joined() strings their marker
// sequences together. Swapping two parts changes the expected sequence and also which part answers
// for a shared marker.
TEST(ReducerSingleLine, EveryVariantDrawsExplodesAndPicksAlike) {
  const EndType weld{1, 2.0, 0.0};
  // The engagement of 2 is shorter than the length of 3, so the connection point moves out by 1.
  // The thread below uses the same sizes under another code.
  const EndType socket{14, 3.0, 70.0, 2.0};
  const EndType thread{15, 3.0, 70.0, 2.0};
  const EndType flange{2, 3.0, 120.0};
  const std::vector<DrawingCase> cases = {
      {"concentric between plain ends", 15, toArray(kHead),
       [](Reducer &) {
         // The dots come straight after the tangents because they set no marker of their own: they
         // carry 3, the last one a tangent used.
         return joined({quadrangle(), tangent(), tangent(), weldDots(), centreLine()}, kAllowance);
       }},
      {"eccentric between plain ends", 16, toArray(kHead),
       [](Reducer &) {
         return joined({quadrangle(), tangent(), tangent(), weldDots(), centreLine()}, kAllowance);
       }},
      {"concentric between weld ends", 15, geoData(kHead, weld, weld),
       [](Reducer &r) {
         // Each weld end is 2 long and lies within the body, so the symbols stand at 0 + 2 and 40
         // - 2 on the axis, facing outwards.
         return joined({quadrangle(), tangent(), tangent(), weldDots(),
                        observed(endSymbol(r, 0, {2, 0, 0}, -X, false, false)),
                        observed(endSymbol(r, 1, {38, 0, 0}, X, false, false)), centreLine()},
                       kAllowance);
       }},
      {"socket reducer: a triangle", 16, geoData(kHead, socket, socket),
       [](Reducer &r) {
         // No weld dots are expected between socket ends. The symbol positions are read from the
         // reducer, as the engagement shifts them.
         return joined({quadrangle(), tangent(), tangent(),
                        observed(endSymbol(r, 0, r.getEndTypeConnectionPoint(0), -X, false, false)),
                        observed(endSymbol(r, 1, r.getEndTypeConnectionPoint(1), X, false, false)),
                        centreLine()},
                       kAllowance);
       }},
      {"concentric of other ends: a triangle of bands", 17, geoData(kHead, weld, flange),
       [](Reducer &r) {
         // Two mitred bands, 1 and 2, then 2 and 3; the tangents follow.
         OutputExpectation triangle{
             {1, 2, 2, 3},
             times("AcDbLine", 4),
             {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}, {3, "AcDb3dPolyline"}},
             {1, 2, 3, 4}};
         // The bands use markers up to 3, so the counter of 3 gives both tangents 4 and 5. Nothing
         // earlier has claimed these, so their own pick answers apply.
         return joined({triangle, tangent(3), tangent(3),
                        observed(endSymbol(r, 0, r.getEndTypeConnectionPoint(0), -X, false, false)),
                        observed(endSymbol(r, 1, r.getEndTypeConnectionPoint(1), X, false, false)),
                        centreLine()},
                       kAllowance);
       }},
      {"flanged: no body", 15, geoData(kHead, flange, flange),
       [](Reducer &r) {
         // Without a body marker 1 is missing, yet the tangents still begin at 2. Here their own
         // answers show through: 2 picks a polyline and 3 a line.
         return joined({tangent(), tangent(),
                        observed(endSymbol(r, 0, r.getEndTypeConnectionPoint(0), -X, true, false)),
                        observed(endSymbol(r, 1, r.getEndTypeConnectionPoint(1), X, true, false)),
                        centreLine()},
                       kAllowance);
       }},
      {"weld and flange: the symbol moves in", 16, geoData(kHead, weld, flange),
       [](Reducer &r) {
         // Each end of the symbol moves in by a quarter of its end type's length: 2.0 / 4 = 0.5 at
         // the weld and 3.0 / 4 = 0.75 at the flange.
         const AcGePoint3d S = r.getEndTypeConnectionPoint(0) + X * 0.5;
         const AcGePoint3d E = r.getEndTypeConnectionPoint(1) - X * 0.75;
         return joined({quadrangle(), tangent(), tangent(),
                        observed(endSymbol(r, 0, S, -X, false, true)),
                        observed(endSymbol(r, 1, E, X, false, true)), centreLine()},
                       kAllowance);
       }},
      {"straight body of a socket and a thread", 19, geoData(kHead, socket, thread),
       [](Reducer &) {
         // Four lines under three markers, the two in the middle sharing 2. This variant has no
         // tangents, and no end symbols are expected for a socket and a thread.
         OutputExpectation sides{
             {1, 2, 2, 3},
             times("AcDbLine", 4),
             {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}, {3, "AcDb3dPolyline"}},
             {}};
         // The connection is a single line, so only 50 is listed, without the 51 and 52 of a
         // broken centre line.
         OutputExpectation connection{{50}, {"AcDbLine"}, {{50, "AcDbLine"}}, {50}};
         return joined({sides, connection}, kAllowance);
       }},
      {"straight body standing for weld ends", 19, geoData(kHead, weld, weld),
       [](Reducer &r) {
         OutputExpectation sides{
             {1, 2, 2, 3},
             times("AcDbLine", 4),
             {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}, {3, "AcDb3dPolyline"}},
             {}};
         OutputExpectation connection{{50}, {"AcDbLine"}, {{50, "AcDbLine"}}, {50}};
         // With weld ends the same body also draws its end symbols, and these come between the
         // sides and the connection.
         return joined({sides,
                        observed(endSymbol(r, 0, r.getEndTypeConnectionPoint(0), -X, false, false)),
                        observed(endSymbol(r, 1, r.getEndTypeConnectionPoint(1), X, false, false)),
                        connection},
                       kAllowance);
       }},
      {"unknown type: end types and centre line only", 21, toArray(kHead),
       [](Reducer &) { return joined({centreLine()}, kAllowance); }},
  };
  for (const DrawingCase &c : cases) {
    SCOPED_TRACE(c.what);
    Reducer reducer = reducerOf(c.type, c.values);
    // The expectation is observed on the very reducer that is then checked, so both see the same
    // connection points and settings.
    expectOutputContract(singleLine(reducer), c.expected(reducer));
  }
}

// The taper runs from x = 5 to x = 40 - 4 = 36. In plan the flat side stays at y = -50, so the
// small end, 60 across, reaches up to -50 + 60 = 10. Seen from the side both ends are centred, at
// plus and minus 50 and 30.
TEST(ReducerSingleLine, TheTrapezoidIsFlatOnTheNegativeSideInPlanAndSymmetricSideOn) {
  struct Row {
    const char *what;
    int view;
    // The corners at the ends of the taper, from the start of the first side.
    AcGePoint3d q0, q1, q2, q3;
  };
  // Direction X, normal Z, turnLeft -1: the side vector is +Y.
  const Row rows[] = {
      {"plan", 0, {5, 50, 0}, {36, 10, 0}, {36, -50, 0}, {5, -50, 0}},
      {"horizontal", 1, {5, 0, -50}, {36, 0, -30}, {36, 0, 30}, {5, 0, 50}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    Reducer reducer = reducerOf(16, toArray(kHead), row.view);
    Markers markers;
    List list;
    AcDbEntity *none = nullptr;
    // With no world draw and a list given, the pieces are collected as entities. The caller owns
    // them, hence the unique_ptrs that follow.
    reducer.drawSingleMode(nullptr, none, markers, &list, kWidth, false, 0);
    std::vector<std::unique_ptr<AcDbEntity>> owned;
    for (int i = 0; i < list.length(); ++i)
      owned.emplace_back(static_cast<AcDbEntity *>(list[i]));
    const std::vector<Segment> lines = linesOf(owned);
    // Four sides and two lines for each of the two tangents must be there before they are indexed
    // below; the centre line comes after them.
    ASSERT_GE(lines.size(), 8u);
    // The sides of the quadrangle, whichever way round the toolkit starts.
    std::vector<AcGePoint3d> corners = {lines[0].a, lines[1].a, lines[2].a, lines[3].a};
    for (const AcGePoint3d &expected : {row.q0, row.q1, row.q2, row.q3}) {
      bool found = false;
      for (const AcGePoint3d &corner : corners)
        found = found || corner.isEqualTo(expected, AcGeTol(1e-9, 1e-9));
      EXPECT_TRUE(found) << "(" << expected.x << ", " << expected.y << ", " << expected.z << ")";
    }
    // Tangents from the ends of the symbol to the taper, each twice.
    const AcGePoint3d end = row.view == 0 ? AcGePoint3d(40, -20, 0) : AcGePoint3d(40, 0, 0);
    // sameSegment compares start with start and end with end, so the direction counts: both
    // tangents run from the end of the symbol inwards. In plan the second lies at y = -20, the
    // middle of the small end.
    EXPECT_TRUE(sameSegment(lines[4], {0, 0, 0}, {5, 0, 0}));
    EXPECT_TRUE(sameSegment(lines[5], {0, 0, 0}, {5, 0, 0}));
    EXPECT_TRUE(sameSegment(lines[6], end, end - X * 4));
    EXPECT_TRUE(sameSegment(lines[7], end, end - X * 4));
  }
}

TEST(ReducerSingleLine, TheCentreLineBreaksAtTheTangentsAndIsPickedBySegment) {
  // A weld end of 2 and a flange of 3: the centre line's breaks move in by
  // a quarter of each beyond the end types.
  const AcArray<double> values = geoData(kHead, {1, 2.0}, {2, 3.0, 120.0});
  Reducer reducer = reducerOf(15, values);
  reducer.setIncludeEndtype(false);
  // Stops the test if the ends lead to another program code, since the breaks worked out below are
  // checked for this one only.
  ASSERT_EQ(reducer.getProgramCode(), 152);
  const AcGePoint3d c0 = reducer.getConnectionPoint(0);
  const AcGePoint3d c1 = reducer.getConnectionPoint(1);
  // The first break lies 1.25 * 2 + 5 = 7.5 in from the weld end, the second 1.25 * 3 + 4 = 7.75
  // in from the flange.
  const AcGePoint3d As = c0 + X * (1.25 * 2.0 + 5);
  const AcGePoint3d Ae = c1 - X * (1.25 * 3.0 + 4);
  const AcGePoint3d expected[3][2] = {{c0, As}, {As, Ae}, {Ae, c1}};
  for (int k = 0; k < 3; ++k) {
    Markers markers;
    AcDbEntity *picked = nullptr;
    // In pick mode the marker asked for, 50 to 52, selects one segment. The entity handed back
    // belongs to the caller, and the null check has to come before anything is read from it.
    reducer.drawSingleMode(nullptr, picked, markers, nullptr, kWidth, true, 50 + k);
    std::unique_ptr<AcDbEntity> owned(picked);
    const auto *line = AcDbLine::cast(picked);
    ASSERT_NE(line, nullptr) << "segment " << k;
    EXPECT_TRUE(
        sameSegment({line->startPoint(), line->endPoint()}, expected[k][0], expected[k][1]));
    EXPECT_EQ(picked->layerId(), AcDbObjectId::kNull);
  }
  // Without the switch there is none.
  reducer.setTurnCenterLine(false);
  Markers markers;
  AcDbEntity *picked = nullptr;
  reducer.drawSingleMode(nullptr, picked, markers, nullptr, kWidth, true, 50);
  EXPECT_EQ(picked, nullptr);
  // The other pieces may still list their markers; only the three of the centre line must be gone.
  for (int i = 0; i < markers.length(); ++i)
    EXPECT_TRUE(markers[i] < 50 || markers[i] > 52) << markers[i];
}

TEST(ReducerSingleLine, TheWeldDotsAreAsWideAsTheWeld) {
  Reducer reducer = reducerOf(15, toArray(kHead));
  velmora::RecordingDraw rec;
  Markers markers;
  AcDbEntity *none = nullptr;
  reducer.drawSingleMode(rec.asWorldDraw(), none, markers, nullptr, kWidth, false, 0);
  const auto circles = rec.entriesOfKind(velmora::DrawEntryKind::Circle);
  ASSERT_EQ(circles.size(), 40u);
  // Each end has twenty circles, so index 19 is the last at the start and index 20 the first at
  // the small end. The radius there is half the weld size of 1.0.
  EXPECT_NEAR(circles[19]->radius, 0.5, 1e-12);
  EXPECT_TRUE(circles[0]->center.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(circles[20]->center.isEqualTo(AcGePoint3d(40, 0, 0)));
}

// Looking along the axis the reducer is its 3D centre line, never picked.
TEST(ReducerSingleLine, TheVerticalViewShowsTheCentreLineOnly) {
  for (bool doubleMode : {false, true}) {
    SCOPED_TRACE(doubleMode ? "double line" : "single line");
    Reducer reducer = reducerOf(16, toArray(kHead), 2);
    const OutputCall call = doubleMode ? doubleLine(reducer) : singleLine(reducer);
    velmora::RecordingDraw rec;
    Markers drawn;
    delete call(rec.asWorldDraw(), drawn, nullptr, false, 0);
    // One marker covers the whole centre line when drawn, though exploding it gives three separate
    // lines.
    EXPECT_EQ(rec.markerSequence(), std::vector<Adesk::LongPtr>{20});
    ASSERT_EQ(drawn.length(), 1);
    EXPECT_EQ(drawn[0], 20);
    List list;
    Markers none;
    delete call(nullptr, none, &list, false, 0);
    EXPECT_EQ(list.length(), 3);
    for (int i = 0; i < list.length(); ++i)
      delete static_cast<AcDbEntity *>(list[i]);
    Markers picked;
    // Even the marker just drawn picks nothing in this view, and no marker is listed while
    // picking.
    EXPECT_EQ(call(nullptr, picked, nullptr, true, 20), nullptr);
    EXPECT_EQ(picked.length(), 0);
  }
}

TEST(Reducer3DCentreLine, ThreeSegmentsBreakingAtTheTangents) {
  const AcArray<double> values = geoData(kHead, {1, 2.0}, {1, 3.0});
  Reducer reducer = reducerOf(16, values);
  reducer.setCenterColor(3);
  OutputCall call = [&reducer](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, Adesk::Int64 id) {
    AcDbEntity *picked = nullptr;
    // Runs inside the call, so success is checked for each drawing, exploding and picking pass the
    // contract makes.
    EXPECT_TRUE(reducer.centerLine3D(wd, picked, m, l, pick, static_cast<int>(id)));
    return picked;
  };
  // Marker 20 picks the line as one polyline although it explodes to three lines. Asking for 21,
  // which is not drawn, must give nothing.
  const velmora::test::OutputRun run = expectOutputContract(
      call, {{20}, times("AcDbLine", 3), {{20, "AcDb3dPolyline"}, {21, nullptr}}, {20}});
  const AcGePoint3d c0 = reducer.getConnectionPoint(0);
  const AcGePoint3d c1 = reducer.getConnectionPoint(1);
  const std::vector<Segment> lines = linesOf(run.collected);
  ASSERT_EQ(lines.size(), 3u);
  // Weld ends count into the body: the breaks stand past them and the
  // tangents, which include them.
  EXPECT_TRUE(sameSegment(lines[0], c0, c0 + X * 5));
  // The breaks are at 5 and 4 from the ends, not at 2 + 5 = 7 and 3 + 4 = 7.
  EXPECT_TRUE(sameSegment(lines[1], c0 + X * 5, c1 - X * 4));
  EXPECT_TRUE(sameSegment(lines[2], c1 - X * 4, c1));
  for (const auto &entity : run.collected)
    EXPECT_EQ(entity->colorIndex(), 3);
}

TEST(ReducerDoubleLine, EveryVariantDrawsExplodesAndPicksAlike) {
  const EndType weld{1, 2.0, 0.0};
  const EndType socket{14, 3.0, 70.0, 2.0};
  const EndType flange{2, 3.0, 120.0};
  // In the double-line outline each marker stands for exactly one line, which is also what a pick
  // returns. The listed markers are filled in by each case, because they can differ from those
  // drawn.
  auto outline = [](std::vector<Adesk::LongPtr> drawn) {
    OutputExpectation pieces{drawn, times("AcDbLine", static_cast<int>(drawn.size())), {}, {}};
    for (Adesk::LongPtr marker : drawn)
      pieces.picks.push_back({marker, "AcDbLine"});
    return pieces;
  };
  const std::vector<Adesk::Int64> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // Without 9 and 10, the faces across the two ends.
  const std::vector<Adesk::Int64> open = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<DrawingCase> cases = {
      {"without tangents", 15, toArray({100, 60, 40}),
       [&](Reducer &) {
         OutputExpectation pieces = outline({1, 2, 5, 6, 7, 8, 9, 10});
         // Markers 3 and 4 are listed although nothing is drawn under them when there are no
         // tangents.
         pieces.listed = all;
         return joined({pieces, centreLine()}, 1e-9);
       }},
      {"eccentric with tangents", 16, toArray(kHead),
       [&](Reducer &) {
         OutputExpectation pieces = outline({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
         pieces.listed = all;
         return joined({pieces, centreLine()}, 1e-9);
       }},
      {"weld and flange: faces left open", 16, geoData(kHead, weld, flange),
       [&](Reducer &r) {
         // The end types close the body here, so the face markers are neither drawn nor listed,
         // and the outlines of both ends follow instead.
         OutputExpectation pieces = outline({1, 2, 3, 4, 5, 6, 7, 8});
         pieces.listed = open;
         return joined({pieces, observed(endOutline(r, 0, r.getEndTypeConnectionPoint(0), -X)),
                        observed(endOutline(r, 1, r.getEndTypeConnectionPoint(1), X)),
                        centreLine()},
                       1e-9);
       }},
      {"straight body", 19, geoData(kHead, socket, socket),
       [&](Reducer &) {
         // The three sides share one marker and are picked as one polyline, which leaves 2 for the
         // connection line.
         OutputExpectation sides{{1}, times("AcDbLine", 3), {{1, "AcDb3dPolyline"}}, {1}};
         OutputExpectation connection{{2}, {"AcDbLine"}, {{2, "AcDbLine"}}, {2}};
         return joined({sides, connection}, 1e-9);
       }},
  };
  for (const DrawingCase &c : cases) {
    SCOPED_TRACE(c.what);
    Reducer reducer = reducerOf(c.type, c.values);
    expectOutputContract(doubleLine(reducer), c.expected(reducer));
  }
}

// Each corner is the middle of its end plus or minus half its size along the view's across vector.
// In plan the small end gives -20 + 30 = 10 and -20 - 30 = -50; side on it gives 30 and -30.
TEST(ReducerDoubleLine, TheOutlineLiesOnTheBodyAndTheCentreLineTakesItsLook) {
  struct Row {
    const char *what;
    int view;
    AcGeVector3d across;
    AcGePoint3d smallEnd;
  };
  const Row rows[] = {
      {"plan", 0, AcGeVector3d::kYAxis, {36, -20, 0}},
      {"horizontal: symmetric", 1, AcGeVector3d::kZAxis, {36, 0, 0}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    Reducer reducer = reducerOf(16, toArray(kHead), row.view);
    reducer.setCenterColor(5);
    List list;
    Markers markers;
    AcDbEntity *none = nullptr;
    reducer.drawDoubleMode(static_cast<AcGiWorldDraw *>(nullptr), none, markers, &list, false, 0);
    std::vector<std::unique_ptr<AcDbEntity>> owned;
    for (int i = 0; i < list.length(); ++i)
      owned.emplace_back(static_cast<AcDbEntity *>(list[i]));
    const std::vector<Segment> lines = linesOf(owned);
    // Ten outline lines, then three of the centre line. The indices below rely on this order: 8 is
    // the face at the start, and 10 to 12 carry the centre colour.
    ASSERT_EQ(lines.size(), 13u);
    const AcGePoint3d taperStart(5, 0, 0);
    EXPECT_TRUE(
        sameSegment(lines[0], taperStart + row.across * 50, row.smallEnd + row.across * 30));
    EXPECT_TRUE(
        sameSegment(lines[1], taperStart - row.across * 50, row.smallEnd - row.across * 30));
    EXPECT_TRUE(sameSegment(lines[8], AcGePoint3d(0, 0, 0) + row.across * 50,
                            AcGePoint3d(0, 0, 0) - row.across * 50));
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(owned[i]->colorIndex(), 256) << "outline " << i << " takes the entity's look";
    for (int i = 10; i < 13; ++i)
      EXPECT_EQ(owned[i]->colorIndex(), 5) << "centre line " << i;
  }
}

} // namespace

namespace {

// Whatever bad dimensions leave of the drawing still explodes and picks as
// it is drawn; dimensions that are no numbers draw nothing.
TEST(ReducerDrawing, BadDimensionsDrawConsistentlyOrNotAtAll) {
  // A NaN is tried in each kind of dimension, a size, the length and a tangent, and must leave the
  // drawing empty. The finite but odd sizes, even an empty array, may draw something.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    const char *what;
    int type;
    std::vector<double> head;
    bool drawsNothing;
  };
  const Row rows[] = {
      {"equal ends", 16, {60, 60, 40, 0, 4, 5}, false},
      {"inverted ends", 16, {60, 100, 40, 0, 4, 5}, false},
      {"no length", 15, {100, 60, 0}, false},
      {"tangents longer than the body", 15, {100, 60, 40, 0, 30, 30}, false},
      {"a short array", 15, {100}, false},
      {"an empty array", 18, {}, false},
      {"a size that is no number", 15, {nan, 60, 40}, true},
      {"a length that is no number", 16, {100, 60, nan}, true},
      {"a tangent that is no number", 17, {100, 60, 40, 0, nan, 5}, true},
  };
  for (const Row &row : rows) {
    for (int view : {0, 1}) {
      SCOPED_TRACE(std::string(row.what) + (view == 0 ? ", plan" : ", side on"));
      Reducer reducer = reducerOf(row.type, toArray(row.head), view);
      for (const OutputCall &call : {singleLine(reducer), doubleLine(reducer)}) {
        // No fixed pieces are set down for bad sizes. What the call draws once becomes the
        // expectation it is checked against, so this tests that drawing, exploding and picking
        // agree, not that the shape is right.
        const OutputExpectation seen = observed(call);
        if (row.drawsNothing) {
          EXPECT_TRUE(seen.drawnMarkers.empty());
          EXPECT_TRUE(seen.collected.empty());
          continue;
        }
        // Passing the single part through joined() adds the width allowance that the bands of the
        // single-line drawing need.
        expectOutputContract(call, joined({seen}, kAllowance));
      }
    }
  }
}

} // namespace
