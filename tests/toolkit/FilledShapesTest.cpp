/*
 * Tests the shape builders of Create3DSolidFunction, which answer in one of three modes picked by
 * their arguments: a world draw records primitives, a list collects exploded entities, and a pick
 * id returns an entity whose marker matches it. A table of shapes goes through the shared output
 * check first. Later tests then pin exact corners, the movement of the marker counter and the fill
 * type left behind, and a last table feeds in degenerate input that must yield nothing. Entities
 * that come back from a pick or a list belong to the test, which frees them through unique_ptr or
 * delete.
 */
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbLinetypeTable.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "support/OutputContract.h"
#include "support/PointChecks.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using F = Create3DSolidFunction;
using velmora::DrawEntry;
using velmora::DrawEntryKind;
using velmora::RecordingDraw;
using velmora::test::expectOutputContract;
using velmora::test::expectPoints;
using velmora::test::OutputCall;
using velmora::test::OutputExpectation;

using Markers = AcArray<Adesk::Int64>;
using List = AcArray<void *>;

// Stands for a coordinate or length that is no number. NaN compares false with everything, so a
// plain "less than or equal to zero" test on a length would let it through.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const AcGePoint3d kOrigin(0, 0, 0);
const AcGeVector3d kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// The parameter is a fixed type and not a template, so nested braces such as {{-10, 0, 0}, {0, 0,
// 0}} convert straight to points at the call. An empty list gives an empty array.
AcArray<AcGePoint3d> array(std::initializer_list<AcGePoint3d> list) {
  AcArray<AcGePoint3d> a;
  for (const AcGePoint3d &p : list)
    a.append(p);
  return a;
}

// The cast is unchecked: the entity must be non-null and really be an AcDb3dPolyline, as the
// picked legs of the mitred shapes are. The vertices are returned by value, so they do not depend
// on the entity staying alive.
std::vector<AcGePoint3d> vertices(const AcDbEntity *entity) {
  return static_cast<const AcDb3dPolyline *>(entity)->positions();
}

std::vector<std::string> repeated(const char *name, int count) {
  return std::vector<std::string>(count, name);
}

// One row of the shape table. The call must give the same shape whichever mode it is asked for, so
// it takes every mode argument and passes them on unchanged.
struct ShapeCase {
  const char *name;
  OutputCall call;
  // Reads in order as the markers seen while drawing, the classes of the exploded entities, and
  // pairs of pick id and class, where nullptr means that the id must find nothing.
  OutputExpectation expected;
};

// The shapes the single- and double-line drawings are made of, each in the
// three modes of the output path.
TEST(FilledShapes, EachShapeDrawsExplodesAndPicksAlike) {
  const std::vector<ShapeCase> cases = {
      {"band in a vertical plane",
       [](AcGiWorldDraw *wd, Markers &m, List *list, bool pick, Adesk::Int64 id) {
         // The counter is a local of the lambda, so drawing, exploding and picking all start from
         // the same marker. A shared counter would carry the steps made while drawing into the
         // later modes and shift the pick ids.
         int counter = 5;
         // The segment runs along Y with normal X, so the side direction is Y x X = -Z and the
         // band of width 2 spans z from 2 to 4. Half that width is the 1.0 at the end of the
         // expectation.
         return F::createfillPoly(AcGePoint3d(1, 2, 3), AcGePoint3d(1, 12, 3), kX, 2.0, wd, counter,
                                  m, list, pick, static_cast<int>(id));
       },
       {{5}, {"AcDbLine"}, {{5, "AcDbLine"}, {4, nullptr}, {6, nullptr}}, {}, 1.0}},
      {"mitred band",
       [](AcGiWorldDraw *wd, Markers &m, List *list, bool pick, Adesk::Int64 id) {
         int counter = 7;
         // The legs meet at a right angle, so the mitre point lies half the width times the square
         // root of two from the corner: 1 * 1.414. The two legs take markers 7 and 8, and 9 is
         // already free.
         return F::createFillPolygonal(wd, counter, m, AcGePoint3d(-10, 0, 0), kOrigin,
                                       AcGePoint3d(0, 10, 0), 2.0, list, pick,
                                       static_cast<int>(id));
       },
       {{7, 8},
        repeated("AcDbLine", 2),
        {{7, "AcDb3dPolyline"}, {8, "AcDb3dPolyline"}, {9, nullptr}},
        {},
        std::sqrt(2.0)}},
      // In draw mode the counter moves on per element, so the second leg of
      // one element and the first of the next share a marker; in pick mode
      // it stays, so only the first element answers.
      {"mitred bands of two elements",
       [](AcGiWorldDraw *wd, Markers &m, List *list, bool pick, Adesk::Int64 id) {
         int counter = 3;
         // Element i takes its start, corner and end from entry i of the three lists. The first
         // element draws under 3 and 4, the counter moves to 4, and the second draws under 4 and
         // 5. Picking leaves the counter at 3, so 5 finds nothing. Half of width 1 times the
         // square root of two gives the square root of 0.5.
         return F::createFillPolygonal(wd, counter, m,
                                       array({AcGePoint3d(-10, 0, 0), AcGePoint3d(20, 0, 0)}),
                                       array({kOrigin, AcGePoint3d(30, 0, 0)}),
                                       array({AcGePoint3d(0, 10, 0), AcGePoint3d(30, 10, 0)}), 1.0,
                                       list, pick, static_cast<int>(id));
       },
       {{3, 4, 4, 5},
        repeated("AcDbLine", 4),
        {{3, "AcDb3dPolyline"}, {4, "AcDb3dPolyline"}, {5, nullptr}},
        {},
        std::sqrt(0.5)}},
      {"reducer quadrangle",
       [](AcGiWorldDraw *wd, Markers &m, List *list, bool pick, Adesk::Int64 id) {
         int counter = 20;
         AcGePoint3d p1(0, 0, 0), p2(10, 0, 0);
         AcGeVector3d axis = kX, normal = kZ;
         // The ends are 4 high at p1 and 2 high at p2, which makes a trapezium. Its four sides
         // take the markers from the counter up to the counter plus three, so 19 and 24 lie just
         // outside.
         return F::fillSidesOfQuadrangle(wd, counter, m, list, p1, p2, axis, normal, 1, 4.0, 2.0,
                                         0.25, pick, static_cast<int>(id));
       },
       {{20, 21, 22, 23},
        repeated("AcDbLine", 4),
        {{19, nullptr},
         {20, "AcDb3dPolyline"},
         {21, "AcDb3dPolyline"},
         {22, "AcDb3dPolyline"},
         {23, "AcDb3dPolyline"},
         {24, nullptr}},
        {},
        0.5}},
      {"reducer triangle",
       [](AcGiWorldDraw *wd, Markers &m, List *list, bool pick, Adesk::Int64 id) {
         int counter = 20;
         AcGePoint3d p1(0, 0, 0), p2(10, 0, 0);
         AcGeVector3d axis = kX, normal = kZ;
         // A height of zero at p2 is valid and closes the shape to a point there, yet four sides
         // are still made under four markers. At the apex the half angle has a tangent of 2 / 10 =
         // 0.2, so the reach is 0.25 / 0.196 + 0.25, about 1.52.
         return F::fillSidesOfQuadrangle(wd, counter, m, list, p1, p2, axis, normal, 1, 4.0, 0.0,
                                         0.25, pick, static_cast<int>(id));
       },
       {{20, 21, 22, 23},
        repeated("AcDbLine", 4),
        {{20, "AcDb3dPolyline"},
         {21, "AcDb3dPolyline"},
         {22, "AcDb3dPolyline"},
         {23, "AcDb3dPolyline"},
         {24, nullptr}},
        {},
        // The apex's mitres reach past it by t over the sine of half the
        // angle there.
        0.25 / std::sin(std::atan(0.2)) + 0.25}},
      {"half ellipse of two filled quarters",
       [](AcGiWorldDraw *wd, Markers &m, List *list, bool pick, Adesk::Int64 id) {
         int counter = 30;
         std::unique_ptr<AcDbEntity> first(F::createFillSemiEllipse(
             kOrigin, kX, kZ, 2.0, 2.0, wd, counter, m, 0.5, 1, 1, list, pick, int(id)));
         std::unique_ptr<AcDbEntity> second(F::createFillSemiEllipse(
             kOrigin, kX, kZ, 2.0, 2.0, wd, counter, m, 0.5, 1, -1, list, pick, int(id)));
         // Both quarters share one marker, so a pick of 30 is answered by both. The first is
         // handed to the caller and the second is freed by its own unique_ptr; releasing both
         // would leak one.
         return first ? first.release() : second.release();
       },
       {{30, 30}, repeated("AcDbPolyline", 2), {{30, "AcDbEllipse"}, {31, nullptr}}, {}, 0.0}},
      {"elliptical arc",
       [](AcGiWorldDraw *wd, Markers &m, List *list, bool pick, Adesk::Int64 id) {
         int counter = 40;
         // The major axis vector has length 3 and the ratio is 0.5, so the minor half axis is 1.5.
         // The angles 0 to pi cover half of the ellipse.
         return F::createSemiEllipse(AcGePoint3d(1, 1, 0), kZ, AcGeVector3d(3, 0, 0), 0.5, 0.0,
                                     velmora::kPi, wd, counter, m, list, AcDbObjectId::kNull, pick,
                                     static_cast<int>(id));
       },
       {{40}, {"AcDbEllipse"}, {{40, "AcDbEllipse"}}, {}, 0.0}},
      {"semi-ellipse of lines",
       [](AcGiWorldDraw *wd, Markers &m, List *list, bool pick, Adesk::Int64 id) {
         int counter = 50;
         // This overload hands back no entity, so the lambda returns a null of the type the table
         // needs and a pick of 50 must find nothing. Exploding gives 200 lines, 100 for each half,
         // while drawing records marker 50 just twice.
         F::createSemiEllipse(AcGePoint3d(1, 2, 3), AcGeVector3d(1, 1, 0), 2.0, 3.0, wd, counter, m,
                              1, list, pick, static_cast<int>(id));
         return static_cast<AcDbEntity *>(nullptr);
       },
       {{50, 50}, repeated("AcDbLine", 200), {{50, nullptr}}, {}, 0.0}},
      {"two opposite arcs",
       [](AcGiWorldDraw *wd, Markers &m, List *list, bool pick, Adesk::Int64 id) {
         int counter = 60;
         // The arcs are picked apart by their markers: the first answers to the counter, the
         // second to the counter plus one.
         return F::createTwoCircleArc(AcGePoint3d(5, 5, 0), 5.0, wd, counter, m, kX, kY, list, pick,
                                      static_cast<int>(id));
       },
       {{60, 61},
        repeated("AcDbArc", 2),
        {{60, "AcDbArc"}, {61, "AcDbArc"}, {62, nullptr}},
        {},
        0.0}},
      {"arrow head",
       [](AcGiWorldDraw *wd, Markers &m, List *list, bool pick, Adesk::Int64 id) {
         int counter = 70;
         // The outline explodes into its three edges, while a pick returns one polyline for the
         // whole head under a single marker.
         return F::createArrow(AcGePoint3d(0, 0, 5), 4.0, 1.0, kX, kY, wd, counter, m, list, pick,
                               static_cast<int>(id));
       },
       {{70}, repeated("AcDbLine", 3), {{70, "AcDb3dPolyline"}}, {}, 0.0}},
  };
  for (const ShapeCase &c : cases) {
    // The trace adds the name of the row to failures raised inside the shared check, which would
    // otherwise point at the same line for every shape.
    SCOPED_TRACE(c.name);
    expectOutputContract(c.call, c.expected);
  }
}

TEST(FilledShapes, TheBandLiesAcrossItsSegmentInThePlaneOfTheNormal) {
  RecordingDraw rec;
  int counter = 1;
  Markers markers;
  F::createfillPoly(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), kZ, 2.0, &rec, counter, markers,
                    nullptr, false, 0);
  const auto polygons = rec.entriesOfKind(DrawEntryKind::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  // side = normalise(X x Z) = -Y.
  expectPoints(polygons[0]->worldPoints, {{0, 1, 0}, {0, -1, 0}, {10, -1, 0}, {10, 1, 0}});
  // The fill type is set to always for the polygon and put back to never afterwards. Without the
  // second step, whatever is drawn next would come out filled as well.
  EXPECT_EQ(polygons[0]->traits.fill, kAcGiFillAlways);
  EXPECT_EQ(rec.currentTraits().fill, kAcGiFillNever);
  // A single band leaves the counter where it was, unlike the mitred band, so a caller drawing
  // several bands must move it on itself to give them separate markers.
  EXPECT_EQ(counter, 1);
  EXPECT_EQ(markers.length(), 0);
}

TEST(FilledShapes, TheDirectFormsDrawTheSamePolygonsUnderNoMarker) {
  RecordingDraw direct, counted;
  // A marker set beforehand shows whether the direct forms touch it. All three polygons must carry
  // 77, which fails as soon as one of these forms sets a marker of its own.
  direct.subEntityTraits().setSelectionMarker(77);
  F::createfillPoly(&direct, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), kZ, 2.0);
  F::createFillPolygonal(&direct, AcGePoint3d(-10, 0, 0), kOrigin, AcGePoint3d(0, 10, 0), 2.0);
  int counter = 1;
  Markers markers;
  F::createfillPoly(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), kZ, 2.0, &counted, counter,
                    markers, nullptr, false, 0);
  F::createFillPolygonal(&counted, counter, markers, AcGePoint3d(-10, 0, 0), kOrigin,
                         AcGePoint3d(0, 10, 0), 2.0, nullptr, false, 0);
  const auto a = direct.entriesOfKind(DrawEntryKind::Polygon);
  const auto b = counted.entriesOfKind(DrawEntryKind::Polygon);
  // One polygon comes from the straight band and two from the legs of the mitred one. The sizes
  // are asserted before the loop because it indexes both results with the same i.
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(b.size(), 3u);
  for (size_t i = 0; i < a.size(); ++i) {
    expectPoints(a[i]->worldPoints, b[i]->worldPoints);
    EXPECT_EQ(a[i]->traits.fill, kAcGiFillAlways);
  }
  EXPECT_EQ(direct.markerSequence(), (std::vector<Adesk::LongPtr>{77, 77, 77}));
  EXPECT_EQ(direct.currentTraits().fill, kAcGiFillNever);
  // Without a world draw there is nothing to draw on.
  F::createfillPoly(nullptr, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), kZ, 2.0);
  F::createFillPolygonal(nullptr, AcGePoint3d(-10, 0, 0), kOrigin, AcGePoint3d(0, 10, 0), 2.0);
}

// Callers that number several shapes in a row depend on this rule: a mitred band moves the counter
// by one per element when it draws, and leaves it alone when it collects or picks.
TEST(FilledShapes, TheMitredBandMovesTheCounterWhileDrawingOnly) {
  RecordingDraw rec;
  Markers markers;
  List list;
  struct CounterCase {
    const char *name;
    AcGiWorldDraw *draw;
    List *list;
    bool pick;
    int after;
  };
  const CounterCase cases[] = {{"draw", &rec, nullptr, false, 11},
                               {"collect", nullptr, &list, false, 10},
                               {"pick", nullptr, nullptr, true, 10}};
  for (const CounterCase &c : cases) {
    SCOPED_TRACE(c.name);
    int counter = 10;
    // In the pick row the id 10 matches the first leg, so an entity comes back and must be freed.
    // In a row that returns null the delete does nothing.
    delete F::createFillPolygonal(c.draw, counter, markers, AcGePoint3d(-10, 0, 0), kOrigin,
                                  AcGePoint3d(0, 10, 0), 2.0, c.list, c.pick, 10);
    EXPECT_EQ(counter, c.after);
    int arrays = 10;
    // Three equal elements are enough here, as just the steps of the counter are looked at: 10
    // becomes 13 while drawing. The id 99 matches no leg.
    delete F::createFillPolygonal(
        c.draw, arrays, markers, array({{-10, 0, 0}, {-10, 0, 0}, {-10, 0, 0}}),
        array({kOrigin, kOrigin, kOrigin}), array({{0, 10, 0}, {0, 10, 0}, {0, 10, 0}}), 2.0,
        c.list, c.pick, 99);
    EXPECT_EQ(arrays, c.after == 10 ? 10 : 13);
  }
  // The collected entities belong to the test, and the list holds untyped pointers that free
  // nothing themselves. The cast back to the entity base comes first, since deleting through a
  // void pointer is undefined.
  for (int i = 0; i < list.length(); ++i)
    delete static_cast<AcDbEntity *>(list[i]);
}

TEST(FilledShapes, TheMitredLegsShareTheirMitreAndArePickedByCounterAndCounterPlusOne) {
  Markers markers;
  // The counter is shared by all the picks below through the reference capture. That works because
  // a pick leaves it at 4; if it moved, the later ids would be compared with the wrong markers.
  int counter = 4;
  auto pick = [&](int id) {
    return std::unique_ptr<AcDbEntity>(
        F::createFillPolygonal(nullptr, counter, markers, AcGePoint3d(-10, 0, 0), kOrigin,
                               AcGePoint3d(0, 10, 0), 2.0, nullptr, true, id));
  };
  // The right-angled corner: outer mitre point (1, -1), inner (-1, 1).
  expectPoints(vertices(pick(4).get()), {{-10, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {-10, 1, 0}});
  // The second leg is listed from its far end back to the corner, so both legs hold the outer and
  // the inner mitre point as their second and third vertices. That common edge leaves neither gap
  // nor overlap at the corner.
  expectPoints(vertices(pick(5).get()), {{1, 10, 0}, {1, -1, 0}, {-1, 1, 0}, {-1, 10, 0}});
  EXPECT_EQ(pick(6), nullptr);
  EXPECT_EQ(pick(3), nullptr);
  // The outline is an open polyline of four vertices: the fourth edge is not part of the entity
  // and the first vertex is not repeated.
  EXPECT_FALSE(static_cast<AcDb3dPolyline *>(pick(4).get())->isClosed());
}

TEST(FilledShapes, EqualEndsMakeAQuadrangleOfRightAngledBands) {
  Markers markers;
  // The bands are centred on the edges of the quadrangle and reach t to either side. At Q0 (0, -2)
  // the outer mitre point is (-0.5, -2.5) and the inner one (0.5, -1.5), so each band is 1 wide.
  const double t = 0.5;
  auto pick = [&](int id) {
    int counter = 8;
    AcGePoint3d p1(0, 0, 0), p2(10, 0, 0);
    AcGeVector3d axis = kX, normal = kZ;
    return std::unique_ptr<AcDbEntity>(F::fillSidesOfQuadrangle(
        nullptr, counter, markers, nullptr, p1, p2, axis, normal, 1, 4.0, 4.0, t, true, id));
  };
  // across = Z x X = Y; corners Q0 (0,-2), Q1 (10,-2), Q2 (10,2), Q3 (0,2).
  expectPoints(vertices(pick(8).get()),
               {{-t, -2 - t, 0}, {10 + t, -2 - t, 0}, {10 - t, -2 + t, 0}, {t, -2 + t, 0}});
  // The sides follow the corners round from Q0: id 8 is the side at y = -2, 9 the end at p2, 10
  // the side at y = 2 and 11 the end at p1. Changing the order changes which id picks which side.
  expectPoints(vertices(pick(9).get()),
               {{10 + t, -2 - t, 0}, {10 + t, 2 + t, 0}, {10 - t, 2 - t, 0}, {10 - t, -2 + t, 0}});
  expectPoints(vertices(pick(10).get()),
               {{10 + t, 2 + t, 0}, {-t, 2 + t, 0}, {t, 2 - t, 0}, {10 - t, 2 - t, 0}});
  expectPoints(vertices(pick(11).get()),
               {{-t, 2 + t, 0}, {-t, -2 - t, 0}, {t, -2 + t, 0}, {t, 2 - t, 0}});
  EXPECT_EQ(pick(7), nullptr);
  EXPECT_EQ(pick(12), nullptr);
  // Side -1 mirrors the quadrangle about the axis.
  int counter = 8;
  AcGePoint3d p1(0, 0, 0), p2(10, 0, 0);
  AcGeVector3d axis = kX, normal = kZ;
  // With side -1 the across direction becomes -Y, so Q0 moves to (0, 2) and id 8 now answers with
  // the band along y = 2. The order of the ids round the shape is kept.
  std::unique_ptr<AcDbEntity> mirrored(F::fillSidesOfQuadrangle(
      nullptr, counter, markers, nullptr, p1, p2, axis, normal, -1, 4.0, 4.0, t, true, 8));
  expectPoints(vertices(mirrored.get()),
               {{-t, 2 + t, 0}, {10 + t, 2 + t, 0}, {10 - t, 2 - t, 0}, {t, 2 - t, 0}});
}

TEST(FilledShapes, TheReducerBandsAreDrawnFilledOneAfterAnother) {
  RecordingDraw rec;
  Markers markers;
  int counter = 1;
  AcGePoint3d p1(0, 0, 0), p2(10, 0, 0);
  AcGeVector3d axis = kX, normal = kZ;
  F::fillSidesOfQuadrangle(&rec, counter, markers, nullptr, p1, p2, axis, normal, 1, 4.0, 2.0, 0.25,
                           false, 0);
  const auto polygons = rec.entriesOfKind(DrawEntryKind::Polygon);
  ASSERT_EQ(polygons.size(), 4u);
  for (const DrawEntry *polygon : polygons)
    EXPECT_EQ(polygon->traits.fill, kAcGiFillAlways);
  EXPECT_EQ(rec.currentTraits().fill, kAcGiFillNever);
  // Four markers are used, yet the counter stays at its first value. A caller that goes on
  // numbering must step past all four itself.
  EXPECT_EQ(counter, 1);
}

TEST(FilledShapes, TheQuarterEllipsesDrawTheHalfOnThePlusUSideThatAPickAnswers) {
  // a = 2, b = 3: q = 1.5 along u (world X), b along normalise(u x w) = -Y.
  RecordingDraw rec;
  Markers markers;
  int counter = 12;
  for (int s2 : {1, -1})
    F::createFillSemiEllipse(kOrigin, kX, kZ, 2.0, 3.0, &rec, counter, markers, 0.4, 1, s2, nullptr,
                             false, 0);
  const auto plines = rec.entriesOfKind(DrawEntryKind::Pline);
  ASSERT_EQ(plines.size(), 2u);
  // These are the half axes the points are checked against: 1.5 along X and 3 along Y. The value b
  // = 3 is also the length of the major axis of the picked ellipse, which is written there as 2 *
  // q.
  const double q = 1.5, b = 3.0;
  for (const DrawEntry *pline : plines) {
    EXPECT_EQ(pline->traits.marker, 12);
    ASSERT_EQ(pline->worldPoints.size(), 5u);
    for (const AcGePoint3d &p : pline->worldPoints) {
      EXPECT_GE(p.x, -1e-9);
      // The five vertices must lie on the ellipse to rounding error. The arcs between them merely
      // approximate it, hence the looser limit of 0.01 in the check of the outline further down.
      EXPECT_NEAR(p.x * p.x / (q * q) + p.y * p.y / (b * b), 1.0, 1e-9);
    }
    for (double width : pline->startWidths)
      EXPECT_DOUBLE_EQ(width, 0.4);
    // Every point of the arcs stays within 1% of b of the ellipse.
    for (const velmora::OutlinePath &path : velmora::outlineOf(*pline).paths)
      for (const AcGePoint3d &p : path.points)
        EXPECT_NEAR(std::sqrt(p.x * p.x / (q * q) + p.y * p.y / (b * b)), 1.0, 0.01);
  }
  // With s2 = 1 the quarter starts on the b axis, at (0, -3), and ends on the u axis at (1.5, 0).
  // With s2 = -1 it starts at the mirrored point (0, 3), so the two together make up the half with
  // positive x.
  expectPoints({plines[0]->worldPoints.front(), plines[0]->worldPoints.back()},
               {{0, -b, 0}, {q, 0, 0}});
  expectPoints({plines[1]->worldPoints.front()}, {{0, b, 0}});
  EXPECT_EQ(counter, 12);

  // Either quarter answers a pick with the same whole half ellipse, not with the quarter it drew,
  // so the sign s2 must have no effect on the result.
  for (int s2 : {1, -1}) {
    std::unique_ptr<AcDbEntity> picked(F::createFillSemiEllipse(
        kOrigin, kX, kZ, 2.0, 3.0, nullptr, counter, markers, 0.4, 1, s2, nullptr, true, 12));
    auto *ellipse = AcDbEllipse::cast(picked.get());
    ASSERT_NE(ellipse, nullptr);
    EXPECT_TRUE(ellipse->majorAxis().isEqualTo(AcGeVector3d(0, -2 * q, 0)));
    EXPECT_TRUE(ellipse->minorAxis().isEqualTo(AcGeVector3d(q, 0, 0)));
    EXPECT_NEAR(ellipse->startAngle(), 0.0, 1e-12);
    // With these axes angle 0 is (0, -3), pi / 2 is (1.5, 0) and pi is (0, 3). The range from 0 to
    // pi therefore covers exactly the side the two quarters draw on; a flipped minor axis would
    // put it on the other side.
    EXPECT_NEAR(ellipse->endAngle(), velmora::kPi, 1e-12);
  }
}

// The band width of 0.5 belongs to the drawing alone: the exploded polyline has width zero.
TEST(FilledShapes, TheQuarterEllipseExplodesThinAndAPickWithADrawDrawsToo) {
  Markers markers;
  List list;
  int counter = 2;
  F::createFillSemiEllipse(kOrigin, kX, kZ, 2.0, 2.0, nullptr, counter, markers, 0.5, 1, 1, &list,
                           false, 0);
  ASSERT_EQ(list.length(), 1);
  std::unique_ptr<AcDbPolyline> exploded(static_cast<AcDbPolyline *>(list[0]));
  // Starting from a value no width can have shows that the zero below was written by the call and
  // was not there before.
  double width = -1.0;
  EXPECT_EQ(exploded->getConstantWidth(width), Acad::eOk);
  EXPECT_EQ(width, 0.0);

  RecordingDraw rec;
  // Given a draw and a pick together, this shape does both: it records its polyline and returns
  // the ellipse. The straight band behaves differently and draws nothing in that case.
  std::unique_ptr<AcDbEntity> picked(F::createFillSemiEllipse(
      kOrigin, kX, kZ, 2.0, 2.0, &rec, counter, markers, 0.5, 1, 1, nullptr, true, 2));
  EXPECT_NE(AcDbEllipse::cast(picked.get()), nullptr);
  EXPECT_EQ(rec.entriesOfKind(DrawEntryKind::Pline).size(), 1u);
}

TEST(FilledShapes, TheTwoArcsLeaveGapsOf38DegreesAboutPlusAndMinusU) {
  Markers markers;
  List list;
  int counter = 0;
  const AcGePoint3d centre(1, 2, 3);
  F::createTwoCircleArc(centre, 5.0, nullptr, counter, markers, kX, kY, &list, false, 0);
  ASSERT_EQ(list.length(), 2);
  std::unique_ptr<AcDbArc> top(static_cast<AcDbArc *>(list[0]));
  std::unique_ptr<AcDbArc> bottom(static_cast<AcDbArc *>(list[1]));
  const double degree = velmora::kPi / 180.0;
  for (const AcDbArc *arc : {top.get(), bottom.get()}) {
    EXPECT_NEAR(arc->radius(), 5.0, 1e-9);
    EXPECT_TRUE(arc->center().isEqualTo(centre, AcGeTol(1e-9, 1e-9)));
    // A gap of 38 degrees is 19 on either side of the u axis, which leaves 180 - 38 = 142 degrees
    // for each arc.
    EXPECT_NEAR(arc->totalAngle(), 142 * degree, 1e-9);
  }
  // Each end lies 19 degrees off the u axis, on either side.
  AcGePoint3d ends[4];
  top->getStartPoint(ends[0]);
  top->getEndPoint(ends[1]);
  bottom->getStartPoint(ends[2]);
  bottom->getEndPoint(ends[3]);
  for (const AcGePoint3d &end : ends) {
    const AcGeVector3d v = end - centre;
    // Taking the absolute value of x folds the left side onto the right, and that of the angle
    // folds the lower half onto the upper. One check of 19 degrees then serves all four ends.
    EXPECT_NEAR(std::fabs(std::atan2(v.y, std::fabs(v.x))), 19 * degree, 1e-9);
  }
  AcGePoint3d mid;
  // Going half the total angle on from the start stays right when the arc passes through angle
  // zero, where the mean of start and end angle would point to the opposite side.
  top->getPointAtParam(top->startAngle() + top->totalAngle() / 2, mid);
  EXPECT_TRUE(mid.isEqualTo(centre + kY * 5.0, AcGeTol(1e-9, 1e-9)));
}

// Unlike the bands, the arrow head does not put the fill type back, so code that draws after it on
// the same world draw has to set the type it needs.
TEST(FilledShapes, TheArrowHeadLeavesTheFillTypeAtAlways) {
  RecordingDraw rec;
  Markers markers;
  int counter = 3;
  F::createArrow(AcGePoint3d(10, 0, 0), 4.0, 1.0, kX, kY, &rec, counter, markers, nullptr, false,
                 0);
  const auto polygons = rec.entriesOfKind(DrawEntryKind::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  // The tip lies at the given point and the base 4 behind it along the axis, at x = 10 - 4 = 6.
  // The value 1.0 is measured to each side, so the base is 2 wide.
  expectPoints(polygons[0]->worldPoints, {{10, 0, 0}, {6, 1, 0}, {6, -1, 0}});
  EXPECT_EQ(rec.currentTraits().fill, kAcGiFillAlways);
}

TEST(FilledShapes, ABandWithAWorldDrawAndAPickSetsTheFillTypeAndDrawsNothing) {
  RecordingDraw rec;
  Markers markers;
  int counter = 3;
  std::unique_ptr<AcDbEntity> picked(F::createfillPoly(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0),
                                                       kZ, 2.0, &rec, counter, markers, nullptr,
                                                       true, 3));
  EXPECT_NE(AcDbLine::cast(picked.get()), nullptr);
  // The fill type has been changed although no polygon follows, and it is not put back. Leaving
  // the traits alone in this mode would change what a caller sees after the pick.
  EXPECT_EQ(rec.currentTraits().fill, kAcGiFillAlways);
  EXPECT_TRUE(rec.primitives().empty());
}

TEST(FilledShapes, TheLinesOfTheSemiEllipseExplodeUpperAndLowerInTurn) {
  Markers markers;
  List list;
  int counter = 0;
  const AcGePoint3d centre(0, 0, 2);
  // dir along Y: theta = 90 degrees; a * b = 6 along Y, b = 3 across.
  F::createSemiEllipse(centre, kY, 2.0, 3.0, nullptr, counter, markers, 1, &list, false, 0);
  ASSERT_EQ(list.length(), 200);
  // Moving the pointers into unique_ptr gives each line one owner; the list still holds them but
  // frees nothing.
  std::vector<std::unique_ptr<AcDbLine>> lines;
  for (int i = 0; i < list.length(); ++i)
    lines.emplace_back(static_cast<AcDbLine *>(list[i]));
  for (int i = 0; i < 100; ++i) {
    // Each step adds an upper and then a lower line, so even places hold the upper half and odd
    // ones the lower.
    const AcDbLine &upper = *lines[2 * i];
    const AcDbLine &lower = *lines[2 * i + 1];
    // Upper points lie on the -X side (local y turned by 90 degrees).
    EXPECT_LE(upper.startPoint().x, 1e-9);
    EXPECT_GE(lower.startPoint().x, -1e-9);
    // The 100 steps are equal along the axis and not along the curve: 6 / 100 = 0.06 each, so line
    // pair 50 starts at y = 3.
    EXPECT_NEAR(upper.startPoint().y, 0.06 * i, 1e-9);
    // Each upper line must end where the next one starts. The index is evaluated even for the last
    // line, where 2 * 99 + 2 = 200 would run past the end, so it is held at 198 and that line is
    // excused here. Its end is compared with the tip after the loop.
    EXPECT_TRUE(upper.endPoint().isEqualTo(lines[std::min(2 * i + 2, 198)]->startPoint()) ||
                i == 99);
    for (const AcGePoint3d &p : {upper.startPoint(), lower.endPoint()}) {
      EXPECT_NEAR(p.z, 2.0, 1e-12);
      EXPECT_NEAR(p.x * p.x / 9.0 + p.y * p.y / 36.0, 1.0, 1e-9);
    }
  }
  EXPECT_TRUE(lines[198]->endPoint().isEqualTo(AcGePoint3d(0, 6, 2), AcGeTol(1e-9, 1e-9)));
  // Nothing to pick.
  F::createSemiEllipse(centre, kY, 2.0, 3.0, nullptr, counter, markers, 1, nullptr, true, 0);
}

TEST(FilledShapes, TheEllipticalArcTakesTheLinetypeWhenDrawnAndExplodedOnly) {
  AcDbDatabase db;
  AcDbObjectId linetype;
  {
    // The table is opened just to look up the id and is closed before any shape is built. The id
    // is a value of its own and stays usable for as long as the database lives.
    AcDbLinetypeTable *table = nullptr;
    ASSERT_EQ(db.getLinetypeTable(table, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(table->getAt(L"Continuous", linetype), Acad::eOk);
    table->close();
  }
  Markers markers;
  List list;
  int counter = 4;
  F::createSemiEllipse(kOrigin, kZ, AcGeVector3d(2, 0, 0), 0.5, 0.0, velmora::kPi, nullptr, counter,
                       markers, &list, linetype, false, 0);
  ASSERT_EQ(list.length(), 1);
  std::unique_ptr<AcDbEntity> exploded(static_cast<AcDbEntity *>(list[0]));
  EXPECT_EQ(exploded->linetypeId(), linetype);
  std::unique_ptr<AcDbEntity> picked(F::createSemiEllipse(kOrigin, kZ, AcGeVector3d(2, 0, 0), 0.5,
                                                          0.0, velmora::kPi, nullptr, counter,
                                                          markers, nullptr, linetype, true, 4));
  ASSERT_NE(picked, nullptr);
  // The picked entity stands for the hit alone, so it must not carry the linetype. The same
  // arguments gave it to the exploded one above.
  EXPECT_NE(picked->linetypeId(), linetype);
}

// Here the call is held in a std::function because the lambdas capture the points of the test by
// reference. The rows must not outlive those points.
struct BadCase {
  const char *name;
  std::function<AcDbEntity *(AcGiWorldDraw *, Markers &, List *, bool, int)> call;
};

// Shapes of no extent: nothing drawn, nothing built, nothing picked, in any
// mode, and never a crash.
TEST(FilledShapes, ShapesOfNoExtentGiveNothing) {
  const AcGePoint3d p(1, 1, 0), q(5, 1, 0), nanPoint(kNaN, 0, 0);
  const std::vector<BadCase> cases = {
      {"band of no length",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         return F::createfillPoly(p, p, kZ, 1.0, wd, c, m, l, pick, id);
       }},
      {"band along its normal",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         // The side direction is the segment crossed with the normal. Both are Z here, so the
         // product is zero and there is no direction to give the band its width.
         return F::createfillPoly(p, p + kZ, kZ, 1.0, wd, c, m, l, pick, id);
       }},
      {"band of no number",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         return F::createfillPoly(nanPoint, q, kZ, 1.0, wd, c, m, l, pick, id);
       }},
      {"band of negative width",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         return F::createfillPoly(p, q, kZ, -1.0, wd, c, m, l, pick, id);
       }},
      {"mitre of collinear points",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         // The path goes straight on at the corner, so the two legs are parallel and no single
         // mitre point is fixed by them. Such a path is refused rather than drawn as one long
         // band.
         return F::createFillPolygonal(wd, c, m, p, q, q + kX, 1.0, l, pick, id);
       }},
      {"mitre folding back",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         // Here the second leg returns along the first. As the angle between the legs closes, the
         // mitre point moves off without limit.
         return F::createFillPolygonal(wd, c, m, p, q, p, 1.0, l, pick, id);
       }},
      {"mitre at a coincident corner",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         return F::createFillPolygonal(wd, c, m, q, q, p, 1.0, l, pick, id);
       }},
      {"mitre lists of unequal length",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         // The lists hold two, none and one entry. Nothing may be drawn, not even for the entries
         // that exist, and reading by the longest list would run past the end of the others.
         return F::createFillPolygonal(wd, c, m, array({p, p}), array({}), array({q}), 1.0, l, pick,
                                       id);
       }},
      {"quadrangle of no width",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         AcGePoint3d a = p, b = q;
         AcGeVector3d axis = kX, normal = kZ;
         // Zero is refused for the height at the first end, while the triangle in the shape table
         // has zero at the second end and is valid. The two heights are not interchangeable.
         return F::fillSidesOfQuadrangle(wd, c, m, l, a, b, axis, normal, 1, 0.0, 2.0, 0.1, pick,
                                         id);
       }},
      {"quadrangle across its normal",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         AcGePoint3d a = p, b = q;
         AcGeVector3d axis = kZ, normal = kZ;
         return F::fillSidesOfQuadrangle(wd, c, m, l, a, b, axis, normal, 1, 2.0, 2.0, 0.1, pick,
                                         id);
       }},
      {"quadrangle of coincident ends",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         AcGePoint3d a = p, b = p;
         AcGeVector3d axis = kX, normal = kZ;
         return F::fillSidesOfQuadrangle(wd, c, m, l, a, b, axis, normal, 1, 2.0, 2.0, 0.1, pick,
                                         id);
       }},
      {"quarter ellipse of no axis",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         // The zero is the first of the two size values; the other one is a valid 1.0, so a check
         // of just one of them would not be enough.
         return F::createFillSemiEllipse(p, kX, kZ, 0.0, 1.0, wd, c, m, 0.1, 1, 1, l, pick, id);
       }},
      {"quarter ellipse in no plane",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         return F::createFillSemiEllipse(p, kX, kX, 2.0, 1.0, wd, c, m, 0.1, 1, 1, l, pick, id);
       }},
      {"elliptical arc of ratio above one",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         // The ratio is minor to major axis and may not exceed one. An ellipse that is wider the
         // other way has to be given with its axes exchanged.
         return F::createSemiEllipse(p, kZ, kX, 2.0, 0.0, 1.0, wd, c, m, l, AcDbObjectId::kNull,
                                     pick, id);
       }},
      {"elliptical arc of no axis",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         return F::createSemiEllipse(p, kZ, AcGeVector3d(0, 0, 0), 0.5, 0.0, 1.0, wd, c, m, l,
                                     AcDbObjectId::kNull, pick, id);
       }},
      {"semi-ellipse of lines along nothing",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         // The null returned by the lambda is fixed, so for this shape the proof lies in the empty
         // recording and the empty list.
         F::createSemiEllipse(p, AcGeVector3d(0, 0, 0), 2.0, 1.0, wd, c, m, 1, l, pick, id);
         return static_cast<AcDbEntity *>(nullptr);
       }},
      {"semi-ellipse of lines of no axis",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         F::createSemiEllipse(p, kX, 0.0, 1.0, wd, c, m, 1, l, pick, id);
         return static_cast<AcDbEntity *>(nullptr);
       }},
      {"arcs of no radius",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         return F::createTwoCircleArc(p, 0.0, wd, c, m, kX, kY, l, pick, id);
       }},
      {"arcs in no plane",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         // Both directions of the plane are X, so they span no plane and leave no normal for the
         // arcs.
         return F::createTwoCircleArc(p, 1.0, wd, c, m, kX, kX, l, pick, id);
       }},
      {"arrow of no length",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         return F::createArrow(p, 0.0, 1.0, kX, kY, wd, c, m, l, pick, id);
       }},
      {"arrow of no number",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         // The length is not a number, so the arrow has to be refused by a test that NaN fails as
         // well.
         return F::createArrow(p, kNaN, 1.0, kX, kY, wd, c, m, l, pick, id);
       }},
      {"arrow with its barbs along its axis",
       [&](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, int id) {
         int c = 1;
         return F::createArrow(p, 1.0, 1.0, kX, kX, wd, c, m, l, pick, id);
       }},
  };
  for (const BadCase &c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDraw rec;
    Markers markers;
    List list;
    EXPECT_EQ(c.call(&rec, markers, nullptr, false, 0), nullptr);
    // This looks at recorded primitives and not at the traits, so a refused shape may have touched
    // the fill type without failing here.
    EXPECT_TRUE(rec.primitives().empty());
    EXPECT_EQ(c.call(nullptr, markers, &list, false, 0), nullptr);
    EXPECT_EQ(list.length(), 0);
    // The counter is 1 in every row, so the ids 0 to 3 cover the value before it, the marker
    // itself and the ones a second or third part would take.
    for (int id = 0; id < 4; ++id)
      EXPECT_EQ(c.call(nullptr, markers, nullptr, true, id), nullptr);
    EXPECT_EQ(markers.length(), 0);
  }
}

} // namespace
