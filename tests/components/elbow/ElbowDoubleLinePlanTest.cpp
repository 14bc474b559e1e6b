// The double-line plan views: smooth elbows with their wall arcs, tangents,
// end types and centre lines, and mitred elbows through their corners.
#include "ElbowDoubleLineTestSupport.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"

#include <functional>
#include <memory>

namespace {

using namespace velmora::test::elbow;
using velmora::DrawEntry;
using velmora::EntityOutput;
using velmora::RecordingDraw;
using velmora::test::expectOutputContract;
using velmora::test::OutputExpectation;

// Checks two plan view routines, one for smooth and one for mitred elbows. The smooth cases run
// from a table that joins specs, partly copied from one another, with expectations for the ways
// tangents, end types and centre lines are output. Several other tests set up an EntityOutput by
// hand, as they need to see the exploded entities, a single picked one, or the marker list with
// and without the pick flag.
const char *kPolyline = "AcDb3dPolyline";

struct Case {
  const char *name;
  ElbowSpec spec;
  Shapes shapes;
  OutputExpectation expected;
  std::function<void(const RecordingDraw &)> check;
};

// Radius and diameter stay at ElbowSpec's defaults, 6 and 4, so the walls lie at radii 4 and 8.
ElbowSpec plan(int code, double angle, double startStraight, double endStraight) {
  ElbowSpec s;
  s.code = code;
  s.angle = angle;
  s.startStraight = startStraight;
  s.endStraight = endStraight;
  return s;
}

EndType flange() {
  EndType e;
  e.code = kFlanged;
  return e;
}

// The middle of an arc drawn through three points.
AcGePoint3d middleOf(const DrawEntry &arc) {
  // Falls back to the origin when the entry lacks three points, so the comparison fails instead of
  // reading out of range.
  return arc.points.size() == 3 ? arc.points[1] : AcGePoint3d();
}

TEST(ElbowDoubleLinePlan, DrawsWallsTangentsEndTypesAndCentreLines) {
  const double r45 = std::sqrt(0.5);
  ElbowSpec flanged = plan(126, kPi / 2, 2.0, 0.0);
  flanged.start = flange();
  flanged.end = flange();
  ElbowSpec centred = plan(3, kPi / 2, 1.0, 0.0);
  centred.centreLine = true;
  // Differs from centred by the projected flag alone, and socket below differs from this by its
  // code alone, so each change in the centre line has one cause.
  ElbowSpec projected = centred;
  projected.projectedCentreLine = true;
  ElbowSpec returnBend = plan(7, kPi, 1.0, 0.0);
  returnBend.centreLine = true;
  returnBend.projectedCentreLine = true;
  ElbowSpec socket = projected;
  socket.code = 29;

  OutputExpectation closedTangents;
  closedTangents.drawnMarkers = {1, 2, 3, 4};
  // The end tangent is collected closed across the arc end, here a line of
  // its own over the drawn cross line.
  closedTangents.collected = repeated("AcDbArc", 2) + lines(3) + lines(2);
  closedTangents.picks = {{1, "AcDbArc"}, {2, "AcDbArc"}, {3, kPolyline}, {4, kPolyline}};
  // Markers 3 and 4 are drawn and can be picked but are not listed; open tangents, below, list all
  // their sides.
  closedTangents.listed = {1, 2};

  OutputExpectation openTangents;
  openTangents.drawnMarkers = {1, 2, 3, 4, 5, 6};
  openTangents.collected = repeated("AcDbArc", 2) + lines(4);
  openTangents.picks = {{1, "AcDbArc"},  {2, "AcDbArc"},  {3, "AcDbLine"},
                        {4, "AcDbLine"}, {5, "AcDbLine"}, {6, "AcDbLine"}};
  openTangents.listed = {1, 2, 3, 4, 5, 6};

  OutputExpectation withEndTypes;
  // The outlines of the two connections use 100 and 200 and explode to four lines each, after the
  // tangents.
  withEndTypes.drawnMarkers = {1, 2, 3, 4, 100, 200};
  withEndTypes.collected = repeated("AcDbArc", 2) + lines(3) + lines(2) + lines(4) + lines(4);
  withEndTypes.picks = {{1, "AcDbArc"}, {2, "AcDbArc"},   {3, kPolyline},
                        {4, kPolyline}, {100, kPolyline}, {200, kPolyline}};
  withEndTypes.listed = {1, 2, 100, 200};

  // The centre line: tangent lines to the arc ends (or the corner), the
  // true arc, the closing line of a return bend.
  auto centreExpectation = [](bool closing) {
    OutputExpectation e;
    e.drawnMarkers = {1, 2, 3, 4, 50, 51, 52};
    e.collected = repeated("AcDbArc", 2) + lines(3) + lines(2) +
                  std::vector<std::string>{"AcDbArc"} + lines(2);
    e.picks = {{1, "AcDbArc"},   {2, "AcDbArc"},   {3, kPolyline},  {4, kPolyline},
               {50, "AcDbLine"}, {51, "AcDbLine"}, {52, "AcDbArc"}, {53, nullptr}};
    // 53 is listed in both variants, but drawn, exploded and picked just where the bend closes.
    e.listed = {1, 2, 50, 51, 52, 53};
    if (closing) {
      e.drawnMarkers.push_back(53);
      e.collected.push_back("AcDbLine");
      // Overwrites the {53, nullptr} entry, which therefore has to stay last in picks.
      e.picks.back() = {53, "AcDbLine"};
    }
    return e;
  };

  const Case cases[] = {
      {"quarter bend with a start tangent",
       plan(3, kPi / 2, 1.0, 0.0),
       {"arc", "arc", "chain4", "chain4"},
       closedTangents,
       [r45](const RecordingDraw &d) {
         // Walls at radii 4 and 8 about the centre (1, 6).
         const DrawEntry &inner = drawnUnder(d, 1), &outer = drawnUnder(d, 2);
         expectPoint(inner.points[0], AcGePoint3d(1, 2, 0));
         // 1 + 2.828 and 6 - 2.828, or (3.828, 3.172): the middle shows which way round the arc
         // runs, which its two ends can't.
         expectPoint(middleOf(inner), AcGePoint3d(1 + 4 * r45, 6 - 4 * r45, 0));
         expectPoint(inner.points[2], AcGePoint3d(5, 6, 0));
         expectPoint(outer.points[0], AcGePoint3d(1, -2, 0));
         expectPoint(middleOf(outer), AcGePoint3d(1 + 8 * r45, 6 - 8 * r45, 0));
         expectPoint(outer.points[2], AcGePoint3d(9, 6, 0));
         const DrawEntry &start = drawnUnder(d, 3);
         // Points 1 and 2 are the cross line at the outer end of the tangent, x = 0, one tangent
         // length before the arc.
         expectPoint(start.points[1], AcGePoint3d(0, 2, 0));
         expectPoint(start.points[2], AcGePoint3d(0, -2, 0));
       }},
      {"open tangents",
       plan(144, kPi / 2, 1.0, 2.0),
       {"arc", "arc", "chain2", "chain2", "chain2", "chain2"},
       openTangents,
       [](const RecordingDraw &d) {
         const DrawEntry &endInner = drawnUnder(d, 5);
         expectPoint(endInner.points[0], AcGePoint3d(5, 6, 0));
         expectPoint(endInner.points[1], AcGePoint3d(5, 8, 0));
       }},
      {"flanged ends",
       flanged,
       {"arc", "arc", "chain4", "chain4", "chain5", "chain5"},
       withEndTypes,
       nullptr},
      {"true centre line",
       centred,
       {"arc", "arc", "chain4", "chain4", "chain2", "chain2", "arc"},
       centreExpectation(false),
       [](const RecordingDraw &d) {
         expectPoint(drawnUnder(d, 50).points[1], AcGePoint3d(1, 0, 0));
         expectPoint(drawnUnder(d, 51).points[1], AcGePoint3d(7, 6, 0));
       }},
      {"centre line to the corner",
       projected,
       {"arc", "arc", "chain4", "chain4", "chain2", "chain2", "arc"},
       centreExpectation(false),
       [](const RecordingDraw &d) {
         // The corner is where the two axes meet: 1 + 6 * tan(45 degrees) = 7 on the x axis.
         expectPoint(drawnUnder(d, 50).points[1], AcGePoint3d(7, 0, 0));
         expectPoint(drawnUnder(d, 51).points[0], AcGePoint3d(7, 6, 0));
         expectPoint(drawnUnder(d, 51).points[1], AcGePoint3d(7, 0, 0));
         // The true arc is still drawn between the arc ends.
         expectPoint(drawnUnder(d, 52).points[2], AcGePoint3d(7, 6, 0));
       }},
      {"socket weld keeps the true centre line",
       socket,
       {"arc", "arc", "chain4", "chain4", "chain2", "chain2", "arc"},
       centreExpectation(false),
       [](const RecordingDraw &d) {
         // The projected flag is set here too, yet with code 29 both lines stop at the arc ends.
         expectPoint(drawnUnder(d, 50).points[1], AcGePoint3d(1, 0, 0));
         expectPoint(drawnUnder(d, 51).points[1], AcGePoint3d(7, 6, 0));
       }},
      {"return bend closes its centre lines",
       returnBend,
       {"arc", "arc", "chain4", "chain4", "chain2", "chain2", "arc", "chain2"},
       centreExpectation(true),
       [](const RecordingDraw &d) {
         const DrawEntry &closing = drawnUnder(d, 53);
         // One radius past the arc ends along the direction.
         expectPoint(closing.points[0], AcGePoint3d(7, 0, 0));
         // The two legs of a half turn are parallel and have no corner. The arc ends lie at (1, 0)
         // and (1, 12), and the centre lines go on to x = 1 + 6 = 7, where this line joins them.
         expectPoint(closing.points[1], AcGePoint3d(7, 12, 0));
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ElbowsComponent elbow = makeElbow(c.spec);
    auto run = expectOutputContract(
        callOf(elbow, &ElbowsComponent::createPlanViewOfElbowsInDoubleMode), c.expected);
    EXPECT_EQ(shapesOf(*run.draw), c.shapes);
    if (c.check)
      c.check(*run.draw);
  }
}

// Picked, the end tangent comes back closed across the arc end, and it
// explodes with that closing line: seven lines beside the two arcs.
TEST(ElbowDoubleLinePlan, EndTangentClosesAcrossTheArcEnd) {
  ElbowsComponent elbow = makeElbow(plan(2, kPi / 2, 1.0, 2.0));
  AcArray<Adesk::Int64> markers;
  AcArray<void *> list;
  {
    EntityOutput out(nullptr, markers, &list, false, 0);
    elbow.createPlanViewOfElbowsInDoubleMode(out);
  }
  std::vector<std::unique_ptr<AcDbEntity>> owned;
  std::vector<std::string> classes;
  for (int i = 0; i < list.length(); ++i) {
    // Takes ownership before any assertion can leave the test, so a failure leaks none of the
    // entities.
    owned.emplace_back(static_cast<AcDbEntity *>(list[i]));
    classes.push_back(owned.back()->isA() == AcDbArc::desc() ? "AcDbArc" : "AcDbLine");
  }
  // Three lines of the open start tangent and four of the end tangent: two sides, the cross line
  // and the closing line. In the table an end tangent of length 0 gave two, as its sides have no
  // length.
  EXPECT_EQ(classes, repeated("AcDbArc", 2) + lines(7));
  auto *closing = dynamic_cast<AcDbLine *>(owned.back().get());
  ASSERT_NE(closing, nullptr);
  expectPoint(closing->startPoint(), AcGePoint3d(9, 6, 0));
  expectPoint(closing->endPoint(), AcGePoint3d(5, 6, 0));

  EntityOutput pick(nullptr, markers, nullptr, true, 4);
  elbow.createPlanViewOfElbowsInDoubleMode(pick);
  std::unique_ptr<AcDbEntity> picked(pick.release());
  auto *outline = dynamic_cast<AcDb3dPolyline *>(picked.get());
  ASSERT_NE(outline, nullptr);
  const std::vector<AcGePoint3d> vertices = outline->positions();
  // Five vertices for four corners: the last repeats the first, which closes the outline.
  ASSERT_EQ(vertices.size(), 5u);
  expectPoint(vertices[0], AcGePoint3d(5, 6, 0));
  expectPoint(vertices[1], AcGePoint3d(5, 8, 0));
  expectPoint(vertices[4], vertices[0]);
}

ElbowSpec mitred(double radius, int segments) {
  ElbowSpec s;
  s.code = 200;
  s.type = 120;
  s.subCode = 120;
  s.radius = radius;
  s.segments = segments;
  return s;
}

TEST(ElbowDoubleLinePlan, MitredElbowRunsThroughItsCorners) {
  // Three segments of a quarter turn: the two arc ends and two corners.
  ElbowsComponent elbow = makeElbow(mitred(6.0, 3));
  OutputExpectation e;
  e.drawnMarkers = {1, 2, 3, 4, 5, 6};
  e.collected = repeated(kPolyline, 2) + lines(4);
  e.picks = {{1, kPolyline},  {2, kPolyline},  {3, "AcDbLine"},
             {4, "AcDbLine"}, {5, "AcDbLine"}, {6, "AcDbLine"}};
  // Six pieces are drawn and can be picked, but the list stops at 3.
  e.listed = {1, 2, 3};
  auto run = expectOutputContract(
      callOf(elbow, &ElbowsComponent::createPlanViewOfMiterElbowInDoubleMode), e);
  EXPECT_EQ(shapesOf(*run.draw),
            (Shapes{"chain4", "chain4", "chain2", "chain2", "chain2", "chain2"}));
  // The walls start across the start and end across the end of the arc.
  const DrawEntry &inner = drawnUnder(*run.draw, 1), &outer = drawnUnder(*run.draw, 2);
  expectPoint(inner.points[0], AcGePoint3d(0, 2, 0));
  expectPoint(outer.points[0], AcGePoint3d(0, -2, 0));
  expectPoint(inner.points[3], AcGePoint3d(4, 6, 0));
  expectPoint(outer.points[3], AcGePoint3d(8, 6, 0));
  // The first mitre corner of each wall on the start tangent.
  expectPoint(inner.points[1], AcGePoint3d(4 * std::tan(kPi / 8), 2, 0));
  // Three segments leave two corners that share the 90 degrees, 45 each, so the first lies radius
  // * tan(22.5 degrees) along the tangent: 4 * 0.414 = 1.657 on the inner wall and 3.314 on the
  // outer.
  expectPoint(outer.points[1], AcGePoint3d(8 * std::tan(kPi / 8), -2, 0));
}

// Its centre line is listed only by a pick.
TEST(ElbowDoubleLinePlan, MitredCentreLineIsListedOnlyByAPick) {
  ElbowSpec s = mitred(6.0, 3);
  s.centreLine = true;
  s.startStraight = 1.0;
  ElbowsComponent elbow = makeElbow(s);
  RecordingDraw draw;
  AcArray<Adesk::Int64> drawn, listed;
  {
    EntityOutput out(draw.asWorldDraw(), drawn, nullptr, false, 0);
    elbow.createPlanViewOfMiterElbowInDoubleMode(out);
  }
  EXPECT_EQ(velmora::test::detail::toVector(drawn), (std::vector<Adesk::Int64>{1, 2, 3}));
  const std::vector<const DrawEntry *> centre = draw.primitivesWithMarker(50);
  ASSERT_EQ(centre.size(), 1u);
  // From the start tangent's far end through the two corners to the arc end.
  ASSERT_EQ(centre[0]->points.size(), 4u);
  expectPoint(centre[0]->points[0], AcGePoint3d(0, 0, 0));
  // The line first turns at the corner, 1 + 6 * 0.414 = 3.485; the start tangent adds no vertex of
  // its own at x = 1.
  expectPoint(centre[0]->points[1], AcGePoint3d(1 + 6 * std::tan(kPi / 8), 0, 0));
  expectPoint(centre[0]->points[3], AcGePoint3d(7, 6, 0));
  {
    // The pick flag with marker 0 asks for no single piece, but it is enough to get the centre
    // line's three markers listed.
    EntityOutput out(nullptr, listed, nullptr, true, 0);
    elbow.createPlanViewOfMiterElbowInDoubleMode(out);
  }
  EXPECT_EQ(velmora::test::detail::toVector(listed),
            (std::vector<Adesk::Int64>{1, 2, 3, 50, 51, 52}));
  AcArray<Adesk::Int64> ignored;
  // One pick under 50 returns the centre line as a polyline, not as single lines.
  EntityOutput pick(nullptr, ignored, nullptr, true, 50);
  elbow.createPlanViewOfMiterElbowInDoubleMode(pick);
  std::unique_ptr<AcDbEntity> picked(pick.release());
  EXPECT_NE(dynamic_cast<AcDb3dPolyline *>(picked.get()), nullptr);
}

// A radius no more than half the pipe draws nothing, not even end types; a
// routine called for an elbow that is not mitred draws nothing either.
TEST(ElbowDoubleLinePlan, MitredViewDrawsNothingWithoutAMitredBend) {
  // Radius 2 equals half the diameter of 4, so this tests the limit itself. The flange on each
  // spec would show up as an outline if end types were still drawn.
  ElbowSpec tight = mitred(2.0, 3);
  tight.start = flange();
  ElbowSpec smooth = mitred(6.0, 3);
  // The mitred type and code stay as they are; clearing subCode is enough to stop the routine.
  smooth.subCode = 0;
  smooth.start = flange();
  for (const ElbowSpec &s : {tight, smooth}) {
    ElbowsComponent elbow = makeElbow(s);
    RecordingDraw draw;
    AcArray<Adesk::Int64> markers;
    EntityOutput out(draw.asWorldDraw(), markers, nullptr, false, 0);
    elbow.createPlanViewOfMiterElbowInDoubleMode(out);
    EXPECT_TRUE(draw.primitives().empty());
    EXPECT_EQ(markers.length(), 0);
  }
}

} // namespace
