// The single line in the plan view: what the dispatcher adds around the
// plan routines, the plain and mitred plan routines and the plain reducing
// elbow, each run in draw, explode and pick against the recording draw.
#include "components/elbow/ElbowSamples.h"

#include "platform/db/entities/AcDbLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using velmora::kPi;
using velmora::test::dotCircles;
using velmora::test::dots;
using velmora::test::ElbowShape;
using velmora::test::expectOutputContract;
using velmora::test::expectPoint;
using velmora::test::joined;
using velmora::test::makeElbow;
using velmora::test::OutputExpectation;
using velmora::test::setEnds;
using velmora::test::singleLineOf;

using Markers = std::vector<Adesk::LongPtr>;
using Classes = std::vector<std::string>;

// Width of the drawn band. The expectations carry half of it, 0.1, which is the distance from the
// line to either edge.
constexpr double kWidth = 0.2;

// One row of the plan table. The codes, the angle and the end types choose the routine and its
// pieces; the straights and diameters are the same for all rows and come from planShape.
struct PlanCase {
  const char *what;
  int code, type, subCode;
  double degrees;
  int start, end; // end types, 0 for none
  bool centreLines;
  OutputExpectation expected;
};

// Sub code 120 gets three segments and other codes none. The straights of 2 and 3 differ so that
// the start and the end of the elbow can be told apart.
ElbowShape planShape(const PlanCase &c) {
  ElbowShape s;
  s.programCode = c.code;
  s.type = c.type;
  s.subProgramCode = c.subCode;
  s.segments = c.subCode == 120 ? 3 : 0;
  s.angle = c.degrees * kPi / 180;
  s.radius = 6;
  s.mainDiameter = 4;
  s.reducedDiameter = 3;
  s.startStraight = 2;
  s.endStraight = 3;
  return s;
}

// The collected form of an elbow's body: the arc first, then the two straight bands. A pick of the
// arc answers a polyline instead, which has the band's width.
const Classes kArcAndBands = {"AcDbArc", "AcDbLine", "AcDbLine"};

TEST(ElbowSingleLinePlan, EveryKindDrawsExplodesAndPicksItsPieces) {
  const Markers body = {1, 2, 3};
  const PlanCase cases[] = {
      {"plain quarter with centre lines: dots, arc, bands, lines to the corner",
       3,
       4,
       0,
       90,
       0,
       0,
       true,
       {joined<Adesk::LongPtr>({dots(0, 2), {1, 2, 3, 50, 51}}),
        joined<std::string>({dotCircles(2), kArcAndBands, {"AcDbLine", "AcDbLine"}}),
        {{0, nullptr},
         {1, "AcDbPolyline"},
         {2, "AcDbLine"},
         {3, "AcDbLine"},
         {50, "AcDbLine"},
         {51, "AcDbLine"}},
        {1, 2, 3, 50, 51, 52},
        kWidth / 2}},
      {"half turn: three centre lines",
       7,
       4,
       0,
       180,
       0,
       0,
       true,
       {joined<Adesk::LongPtr>({dots(0, 2), {1, 2, 3, 50, 51, 52}}),
        joined<std::string>({dotCircles(2), kArcAndBands, {"AcDbLine", "AcDbLine", "AcDbLine"}}),
        {{0, nullptr},
         {1, "AcDbPolyline"},
         {2, "AcDbLine"},
         {3, "AcDbLine"},
         {50, "AcDbLine"},
         {51, "AcDbLine"},
         {52, "AcDbLine"}},
        {1, 2, 3, 50, 51, 52},
        kWidth / 2}},
      {"approximated half turn: no dots, symbols at the end-type points",
       7,
       4,
       0,
       180,
       14,
       14,
       false,
       {{1, 2, 3, 101, 201},
        joined<std::string>({kArcAndBands, Classes(6, "AcDbLine")}),
        {{1, "AcDbPolyline"},
         {2, "AcDbLine"},
         {3, "AcDbLine"},
         {101, "AcDb3dPolyline"},
         {201, "AcDb3dPolyline"}},
        {1, 2, 3, 101, 201},
        kWidth / 2}},
      {"socket weld: bands to the connection points, then symbols",
       29,
       4,
       0,
       90,
       14,
       14,
       false,
       {{1, 2, 3, 1, 1, 101, 201},
        joined<std::string>({kArcAndBands,
                             {"AcDbLine", "AcDbLine"},
                             {"AcDbLine", "AcDbLine", "AcDbLine"},
                             {"AcDbLine", "AcDbLine", "AcDbLine"}}),
        {{1, "AcDbPolyline"},
         {2, "AcDbLine"},
         {3, "AcDbLine"},
         {101, "AcDb3dPolyline"},
         {201, "AcDb3dPolyline"}},
        {1, 2, 3, 101, 201},
        kWidth / 2}},
      {"mitred in three: a band around the broken line",
       200,
       120,
       120,
       90,
       0,
       0,
       false,
       {{1},
        {"AcDbLine", "AcDbLine", "AcDbLine"},
        {{1, "AcDb3dPolyline"}, {2, nullptr}},
        {1},
        kWidth / 2}},
      {"plain reducing elbow: arcs, sections, centre arc, dots, centre lines",
       4,
       7,
       0,
       90,
       0,
       0,
       true,
       {joined<Adesk::LongPtr>({{1, 2, 3, 4, 5}, dots(5, 2), {50, 51}}),
        joined<std::string>({{"AcDbArc", "AcDbArc", "AcDbArc", "AcDbLine", "AcDbLine"},
                             dotCircles(2),
                             {"AcDbLine", "AcDbLine"}}),
        {{1, "AcDbPolyline"},
         {2, "AcDbPolyline"},
         {3, "AcDbPolyline"},
         {4, "AcDbPolyline"},
         {5, "AcDbArc"},
         {50, "AcDbLine"},
         {51, "AcDbLine"}},
        {1, 2, 3, 4, 5, 50, 51, 52},
        kWidth / 2}},
  };
  (void)body;
  for (const PlanCase &c : cases) {
    SCOPED_TRACE(c.what);
    auto elbow = makeElbow(planShape(c));
    // The ends go on after the shape, since planShape does not read them from the row.
    setEnds(elbow, c.start, c.end);
    elbow.setElbowCenterLine(c.centreLines);
    elbow.setWeldSize(0.5);
    elbow.setFittingWidth(1);
    expectOutputContract(singleLineOf(elbow, kWidth), c.expected);
    // The frame flag must be off again after the call. Left on, the point getters would go on
    // answering in the elbow's own frame instead of in world coordinates.
    EXPECT_FALSE(elbow.isLocalFrame());
  }
}

// Picks one piece with no draw, no list and a width of zero. The entity belongs to the caller, who
// has to delete it; null means that the marker found nothing.
AcDbEntity *pick(ElbowsComponent &elbow, int marker) {
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  elbow.drawSingleMode(nullptr, picked, markers, nullptr, 0.0, true, marker);
  return picked;
}

TEST(ElbowSingleLinePlan, TheClosingCentreLineIsPickedAtTheCornerWhereTheEndsAllow) {
  // The expectation stays empty, as only planShape reads this row.
  PlanCase plain{"", 3, 4, 0, 90, 0, 0, true, {}};
  auto elbow = makeElbow(planShape(plain));
  elbow.setElbowCenterLine(true);
  std::unique_ptr<AcDbEntity> closing(pick(elbow, 52));
  auto *line = dynamic_cast<AcDbLine *>(closing.get());
  ASSERT_NE(line, nullptr);
  // Both ends lie on the corner, so marker 52 of a quarter is a line of no length: it can be
  // picked although the drawing shows nothing for it.
  expectPoint(line->startPoint(), elbow.cornerPoint());
  expectPoint(line->endPoint(), elbow.cornerPoint());

  plain.code = 29;
  auto socket = makeElbow(planShape(plain));
  setEnds(socket, 14, 14);
  socket.setElbowCenterLine(true);
  // The same quarter as a socket weld with end types has no such closing piece.
  EXPECT_EQ(pick(socket, 52), nullptr);

  // The reducing elbow's corner piece is picked as a point at the corner.
  plain.code = 4;
  plain.type = 7;
  auto reducing = makeElbow(planShape(plain));
  reducing.setElbowCenterLine(true);
  std::unique_ptr<AcDbEntity> corner(pick(reducing, 52));
  // The check on the type comes first and ends the test on failure, which is what allows the plain
  // static cast below.
  ASSERT_NE(dynamic_cast<AcDbLine *>(corner.get()), nullptr);
  expectPoint(static_cast<AcDbLine *>(corner.get())->startPoint(), reducing.cornerPoint());
}

TEST(ElbowSingleLinePlan, HalfTurnCentreLinesCloseBeyondTheEndTangent) {
  PlanCase half{"", 6, 5, 0, 180, 0, 0, true, {}};
  auto elbow = makeElbow(planShape(half));
  elbow.setElbowCenterLine(true);
  std::unique_ptr<AcDbEntity> end(pick(elbow, 51));
  auto *line = dynamic_cast<AcDbLine *>(end.get());
  ASSERT_NE(line, nullptr);
  expectPoint(line->startPoint(), elbow.getStraightEndPoint());
  // After a half turn the pipe runs back along -X, but this line leaves the arc's end along the
  // start direction. From (2, 12) it goes one radius of 6 to (8, 12).
  expectPoint(line->endPoint(), elbow.getStraightEndPoint() + elbow.getDirection() * 6);
}

TEST(ElbowSingleLinePlan, OtherEndElbowsFitTheirArcInsideTheEndTypes) {
  PlanCase special{"", 144, 4, 0, 90, 1, 1, false, {}};
  ElbowShape shape = planShape(special);
  shape.startStraight = 0.25; // shorter than the end type
  auto elbow = makeElbow(shape);
  setEnds(elbow, 56, 56);
  elbow.setIncludeEndtype(false);
  elbow.setFittingWidth(1);
  const AcGePoint3d K = elbow.cornerPoint();
  // A0 is where the start end type stops: the start point moved by the difference between the
  // straight and the end type's length.
  const AcGePoint3d A0 = elbow.getStartPointToDraw() -
                         elbow.getStartVector() * std::fabs(elbow.getStraightStartLen() -
                                                            elbow.getActualLengthOfEndType(0));
  // Guards the set-up. Only when the end type reaches past the arc's own start does the arc have
  // to be fitted anew, so with a longer straight the checks below would prove nothing.
  ASSERT_LT(K.distanceTo(A0), K.distanceTo(elbow.getStraightStartPoint()));
  std::unique_ptr<AcDbEntity> band(pick(elbow, 2));
  auto *line = dynamic_cast<AcDbLine *>(band.get());
  ASSERT_NE(line, nullptr);
  // The fillet's start lies as far from the corner as A0.
  EXPECT_NEAR(line->endPoint().distanceTo(K), K.distanceTo(A0), 1e-9);
  // The band begins where the end type's length is used up, not at the start point itself.
  expectPoint(line->startPoint(), elbow.getStartPointToDraw() +
                                      elbow.getDirection() * elbow.getActualLengthOfEndType(0));
  // A pick of the start symbol finds the end type's piece.
  std::unique_ptr<AcDbEntity> symbol(pick(elbow, 100));
  EXPECT_NE(symbol, nullptr);
}

TEST(ElbowSingleLinePlan, MitresFollowTheSegmentCountAndNeedARadiusClearOfThePipe) {
  PlanCase mitred{"", 200, 120, 120, 90, 0, 0, false, {}};
  // Four segments give four lines, and two give two. A single segment is drawn as two as well,
  // which is where the lower limit in the length check comes from.
  for (double segments : {1.0, 2.0, 4.0}) {
    ElbowShape shape = planShape(mitred);
    shape.segments = segments;
    shape.startStraight = shape.endStraight = 0;
    auto elbow = makeElbow(shape);
    AcArray<Adesk::Int64> markers;
    AcArray<void *> list;
    AcDbEntity *picked = nullptr;
    elbow.drawSingleMode(nullptr, picked, markers, &list, 0.0, false, 0);
    // Straights of no length start the band at the tangent points.
    EXPECT_EQ(list.length(), std::max(2, static_cast<int>(segments)));
    // Collected entities belong to the caller and the list does not delete them.
    for (int i = 0; i < list.length(); ++i)
      delete static_cast<AcDbEntity *>(list[i]);
  }
  ElbowShape tight = planShape(mitred);
  // A radius of 2 is just half the main diameter of 4, so the pipe would reach the centre of the
  // bend. Equality already counts as too tight.
  tight.radius = 2;
  auto elbow = makeElbow(tight);
  AcArray<Adesk::Int64> markers;
  AcArray<void *> list;
  AcDbEntity *picked = nullptr;
  elbow.drawSingleMode(nullptr, picked, markers, &list, 0.0, false, 0);
  EXPECT_EQ(list.length(), 0);
}

TEST(ElbowSingleLine, OtherViewsAndBadBendsDrawNothing) {
  PlanCase plain{"", 3, 4, 0, 90, 0, 0, false, {}};
  auto elbow = makeElbow(planShape(plain));
  elbow.setViewMode(3);
  // An address that is only compared and must not be dereferenced. Starting from it rather than
  // from null shows that picked is left untouched, not set to null.
  AcDbEntity *sentinel = reinterpret_cast<AcDbEntity *>(&elbow);
  AcArray<Adesk::Int64> markers;
  AcArray<void *> list;
  AcDbEntity *picked = sentinel;
  elbow.drawSingleMode(nullptr, picked, markers, &list, 0.0, false, 0);
  elbow.drawSingleMode(nullptr, picked, markers, nullptr, 0.0, true, 1);
  EXPECT_EQ(picked, sentinel);
  EXPECT_EQ(list.length(), 0);
  EXPECT_EQ(markers.length(), 0);

  // Bends that cannot be drawn: in every view nothing is drawn, collected,
  // listed or picked.
  auto with = [&plain](auto change) {
    // Each bad shape is a copy of the good quarter with a single cause of failure, so a row points
    // to the rule that caught it.
    ElbowShape shape = planShape(plain);
    change(shape);
    return shape;
  };
  // The angle must lie above zero and below a full turn. NaN fails every comparison, so a test
  // that only rejects values outside a range would let it through. A radius of 1.5 is less than
  // half the diameter of 4.
  const ElbowShape bad[] = {
      with([](ElbowShape &s) { s.angle = 0; }),
      with([](ElbowShape &s) { s.angle = 2 * kPi; }),
      with([](ElbowShape &s) { s.angle = 1e300; }),
      with([](ElbowShape &s) { s.angle = std::numeric_limits<double>::quiet_NaN(); }),
      with([](ElbowShape &s) { s.radius = 1.5; }),
      with([](ElbowShape &s) { s.startStraight = std::numeric_limits<double>::infinity(); }),
      with([](ElbowShape &s) {
        s.programCode = 200;
        s.subProgramCode = 120;
        s.segments = 0;
      }),
      with([](ElbowShape &s) {
        s.programCode = 200;
        s.subProgramCode = 120;
        // A count this large has to be refused before any corner is worked out, or the call would
        // try to make a billion of them.
        s.segments = 1e9;
      }),
      with([](ElbowShape &s) {
        s.programCode = 4;
        s.type = 7;
        s.reducedDiameter = 6;
      }),
  };
  // The shapes are refused in each of the views 0, 1 and 2, so the check cannot sit in the plan
  // routine alone.
  for (int view : {0, 1, 2})
    for (size_t k = 0; k < std::size(bad); ++k) {
      SCOPED_TRACE(testing::Message() << "view " << view << ", bad shape " << k);
      auto broken = makeElbow(bad[k]);
      broken.setViewMode(view);
      broken.setElbowCenterLine(true);
      velmora::RecordingDraw rec;
      // Draw, collect and pick in turn. The list, the markers and the picked pointer are shared by
      // all rounds, so anything left by one of them fails the checks from then on.
      broken.drawSingleMode(rec.asWorldDraw(), picked, markers, nullptr, kWidth, false, 0);
      broken.drawSingleMode(nullptr, picked, markers, &list, 0.0, false, 0);
      broken.drawSingleMode(nullptr, picked, markers, nullptr, 0.0, true, 1);
      EXPECT_TRUE(rec.primitives().empty());
      EXPECT_EQ(list.length(), 0);
      EXPECT_EQ(markers.length(), 0);
      EXPECT_EQ(picked, sentinel);
      AcDbEntity *centre = nullptr;
      // The 3D centre line has to refuse the same shapes, and unlike drawSingleMode it says so in
      // its result.
      EXPECT_FALSE(broken.centerLine3D(nullptr, centre, markers, &list, false, 0));
      EXPECT_EQ(list.length(), 0);
    }
}

} // namespace
