// The double-line horizontal view of socket-weld, threaded and flanged
// elbows: the outgoing leg end-on or foreshortened with its end type's
// contour, the end type of connection 0 and the centre line.
#include "ElbowDoubleLineTestSupport.h"

#include <functional>
#include <memory>

namespace {

using namespace velmora::test::elbow;
using velmora::DrawEntry;
using velmora::EntityOutput;
using velmora::RecordingDraw;
using velmora::test::expectOutputContract;
using velmora::test::OutputExpectation;

// Runs a table of elbows through the horizontal view routine for end types, then two cases that
// the table's shared expectation can't state. Helpers build an elbow and the markers, entity
// classes and picks it should give; the loop checks these first and then the shapes and
// coordinates on the recording that comes back. The numbers rest on a bend radius of 6 and a pipe
// radius of 2, with the incoming leg along x and the height along z.
const char *kPolyline = "AcDb3dPolyline";
// Half the chord that a contour of radius 3 has at the height of the pipe wall, 2: sqrt(3 * 3 - 2
// * 2), about 2.236. The walls meet a wide contour this far before its centre.
const double kRoot5 = std::sqrt(5.0);

// Socket-weld ends of length 1 whose outer diameter is `hub` (the elbow's
// is 4), with the centre line shown.
ElbowSpec socketElbow(int code, double angle, bool viewSide, double hub = 6.0) {
  // Both ends get the same hub, so a size below 4 makes the contour narrower than the pipe. Code
  // 31 also gets a reduced diameter of 3, which gives its outgoing leg a radius of 1.5.
  ElbowSpec s;
  s.code = code;
  s.angle = angle;
  s.viewSide = viewSide;
  s.centreLine = true;
  s.start.code = s.end.code = kSocketWeld;
  s.start.hubDiameter = s.end.hubDiameter = hub;
  if (code == 31) {
    s.type = 7;
    s.reduced = 3.0;
  }
  return s;
}

// The pieces' markers (ellipses of the semi-ellipse routine under 1), the
// end type of connection 0 (100) and the centre line (50).
OutputExpectation expectation(std::vector<Adesk::LongPtr> body, std::vector<std::string> collected,
                              std::vector<velmora::test::PickExpectation> picks,
                              std::vector<Adesk::Int64> listed) {
  // Callers supply just the body. The closed outline of connection 0 adds four lines and the
  // centre line one, both after the body. Marker 7 belongs to no piece of these cases, so picking
  // it must return nothing.
  OutputExpectation e;
  e.drawnMarkers = body;
  e.drawnMarkers.push_back(100);
  e.drawnMarkers.push_back(50);
  e.collected = collected + lines(4) + lines(1);
  e.picks = picks;
  e.picks.push_back({100, kPolyline});
  e.picks.push_back({50, "AcDbLine"});
  e.picks.push_back({7, nullptr});
  e.listed = listed;
  e.listed.push_back(100);
  e.listed.push_back(50);
  return e;
}

// Flanged ends of length 1 and face diameter 6, which reach out of the
// body by their length.
ElbowSpec flangedElbow(double angle, bool viewSide) {
  ElbowSpec s = socketElbow(127, angle, viewSide);
  s.start.code = s.end.code = kFlanged;
  s.start.faceDiameter = s.end.faceDiameter = 6.0;
  return s;
}

struct Case {
  const char *name;
  ElbowSpec spec;
  Shapes shapes;
  OutputExpectation expected;
  // May be null; the loop then relies on the shapes and the output contract alone.
  std::function<void(const RecordingDraw &)> check;
};

TEST(ElbowDoubleLineHorizontalEndType, DrawsEachCaseOfAngleAndEndTypeSize) {
  const double c45 = std::cos(kPi / 4);
  const auto circles = std::vector<std::string>{"AcDbCircle", "AcDbCircle"};
  const auto arcs = std::vector<std::string>{"AcDbArc", "AcDbArc"};
  const auto ellipses = repeated("AcDbEllipse", 3);
  const Case cases[] = {
      {"right angle, wide end type",
       socketElbow(29, kPi / 2, false),
       {"chain4", "circle", "circle", "chain5", "chain2"},
       expectation({1, 2, 3}, lines(3) + circles,
                   {{1, kPolyline}, {2, "AcDbCircle"}, {3, "AcDbCircle"}}, {1, 2, 3}),
       [](const RecordingDraw &d) {
         // The sides stop where they meet the end type's circle.
         const DrawEntry &outline = drawnUnder(d, 1);
         // With the contour's centre at x = 6 the wall ends at 6 - 2.236 = 3.764. Points 0 and 3
         // are the open ends: the outline has three lines and the contour closes it.
         expectPoint(outline.points[0], AcGePoint3d(6 - kRoot5, 0, 2));
         expectPoint(outline.points[1], AcGePoint3d(0, 0, 2));
         expectPoint(outline.points[3], AcGePoint3d(6 - kRoot5, 0, -2));
         const DrawEntry &contour = drawnUnder(d, 3);
         expectPoint(contour.center, AcGePoint3d(6, 0, 0));
         EXPECT_NEAR(contour.radius, 3.0, kTol);
         expectPoint(AcGePoint3d::kOrigin + contour.normal, AcGePoint3d(0, 1, 0));
         expectPoint(drawnUnder(d, 50).points[1], AcGePoint3d(6, 0, 0));
       }},
      {"just within a right angle",
       socketElbow(29, kPi / 2 - 0.00005, false),
       {"chain4", "circle", "circle", "chain5", "chain2"},
       expectation({1, 2, 3}, lines(3) + circles,
                   {{1, kPolyline}, {2, "AcDbCircle"}, {3, "AcDbCircle"}}, {1, 2, 3}),
       nullptr},
      {"right angle, half circles",
       socketElbow(29, kPi / 2, true),
       {"chain4", "arc", "arc", "chain5", "chain2"},
       expectation({1, 2, 3}, lines(3) + arcs, {{1, kPolyline}, {2, "AcDbArc"}, {3, "AcDbArc"}},
                   {1, 2, 3}),
       [](const RecordingDraw &d) {
         const DrawEntry &contour = drawnUnder(d, 2);
         // Here the contour is an arc that begins on the wall and passes through x = 6 + 3 = 9,
         // while the outline runs on to the end of the bend at x = 6.
         expectPoint(contour.points[0], AcGePoint3d(6 - kRoot5, 0, 2));
         expectPoint(contour.points[1], AcGePoint3d(9, 0, 0));
         expectPoint(drawnUnder(d, 1).points[0], AcGePoint3d(6, 0, 2));
       }},
      {"right angle, narrow end type",
       socketElbow(29, kPi / 2, true, 3.0),
       {"chain4", "arc", "chain5", "chain2"},
       expectation({1, 3}, lines(3) + std::vector<std::string>{"AcDbArc"},
                   {{1, kPolyline}, {3, "AcDbArc"}}, {1, 2, 3}),
       nullptr},
      {"tapered reducing elbow",
       socketElbow(31, kPi / 2, false),
       {"chain4", "circle", "circle", "chain5", "chain2"},
       expectation({1, 2, 3}, lines(3) + circles,
                   {{1, kPolyline}, {2, "AcDbCircle"}, {3, "AcDbCircle"}}, {1, 2, 3}),
       [](const RecordingDraw &d) {
         const DrawEntry &outline = drawnUnder(d, 1);
         expectPoint(outline.points[0], AcGePoint3d(6, 0, 1.5));
         expectPoint(outline.points[1], AcGePoint3d(0, 0, 2));
         // Marker 2 is the reduced pipe, 3 / 2 = 1.5; in the next case, with viewSide set, the
         // same marker carries the hub contour of radius 3.
         EXPECT_NEAR(drawnUnder(d, 2).radius, 1.5, kTol);
       }},
      {"tapered reducing elbow, full contour",
       socketElbow(31, kPi / 2, true),
       {"chain4", "circle", "arc", "chain5", "chain2"},
       expectation({1, 2, 3}, lines(3) + std::vector<std::string>{"AcDbCircle", "AcDbArc"},
                   {{1, kPolyline}, {2, "AcDbCircle"}, {3, "AcDbArc"}}, {1, 2, 3}),
       [](const RecordingDraw &d) { EXPECT_NEAR(drawnUnder(d, 2).radius, 3.0, kTol); }},
      {"45 degrees, wide end type",
       flangedElbow(kPi / 4, false),
       {"chain4", "chain2", "chain2", "ellipse", "ellipse", "ellipse", "chain5", "chain2"},
       expectation({1, 2, 3, 1, 1, 1}, lines(5) + ellipses,
                   {{1, kPolyline}, {2, "AcDbLine"}, {3, "AcDbLine"}}, {1, 2, 3}),
       [c45](const RecordingDraw &d) {
         // The flange of connection 0 puts the body's start at x = 1.
         const AcGePoint3d W(1 + 6 * c45, 0, 0), Q(1 + 7 * c45, 0, 0);
         // The ellipses share marker 1 with the outline, so they are found by kind and told apart
         // by their order.
         const std::vector<const DrawEntry *> found = ellipsesOf(d);
         ASSERT_EQ(found.size(), 3u);
         // Q is W moved on by the flange length 1, foreshortened to 0.707: x = 5.243 becomes
         // 5.950. Two full ellipses lie at Q and a half one at W.
         expectEllipse(found[0], Q, c45, 0.0, 2 * kPi);
         expectEllipse(found[1], Q, c45, 0.0, 2 * kPi);
         expectEllipse(found[2], W, c45, 0.0, kPi);
         EXPECT_NEAR(found[0]->majorAxis.length(), 3.0, kTol);
         EXPECT_NEAR(found[1]->majorAxis.length(), 2.0, kTol);
         // The half chord is foreshortened with the leg: 1 + (6 - 2.236) * 0.707, about 3.66.
         expectPoint(drawnUnder(d, 1).points[0], AcGePoint3d(1 + (6 - kRoot5) * c45, 0, 2));
         expectPoint(drawnUnder(d, 50).points[1], AcGePoint3d(1 + 7 * c45, 0, 0));
       }},
      {"45 degrees, wide end type, half faces",
       flangedElbow(kPi / 4, true),
       {"chain4", "chain2", "chain2", "ellipse", "ellipse", "ellipse", "chain5", "chain2"},
       expectation({1, 2, 3, 4, 1, 1}, lines(5) + ellipses,
                   {{1, kPolyline}, {2, "AcDbLine"}, {3, "AcDbLine"}, {4, "AcDbEllipse"}},
                   {1, 2, 3, 4}),
       [c45](const RecordingDraw &d) {
         // Angle at the ellipse's centre between the major axis and the point where a wall meets
         // the contour: 1.581 along x against 2 in height, about 0.669. The contour sweeps pi + 2
         // * beta, more than half, and its end is given past 2 * pi so that the range keeps
         // increasing.
         const double beta = std::atan(2 * kRoot5 * c45 / 4);
         const std::vector<const DrawEntry *> found = ellipsesOf(d);
         ASSERT_EQ(found.size(), 3u);
         const AcGePoint3d W(1 + 6 * c45, 0, 0), Q(1 + 7 * c45, 0, 0);
         expectEllipse(found[0], W, c45, 2 * kPi - beta, 3 * kPi + beta);
         expectEllipse(found[1], W, c45, kPi, 2 * kPi);
         expectEllipse(found[2], Q, c45, kPi, 2 * kPi);
         // The end type's length is not foreshortened here.
         expectPoint(drawnUnder(d, 50).points[1], W + AcGeVector3d(1, 0, 0));
       }},
      {"45 degrees, narrow end type",
       socketElbow(32, kPi / 4, true, 3.0),
       {"chain4", "ellipse", "chain5", "chain2"},
       expectation({1, 2}, lines(3) + std::vector<std::string>{"AcDbEllipse"},
                   {{1, kPolyline}, {2, "AcDbEllipse"}}, {1, 2}),
       [c45](const RecordingDraw &d) {
         // No flange moves the body here, so the centre is at 6 * 0.707 = 4.243; at() throws if no
         // ellipse was drawn.
         expectEllipse(ellipsesOf(d).at(0), AcGePoint3d(6 * c45, 0, 0), c45, 0.0, kPi);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ElbowsComponent elbow = makeElbow(c.spec);
    auto run = expectOutputContract(
        callOf(elbow, &ElbowsComponent::drawEndytpeElbowsInHorViewInDoubleMode), c.expected);
    EXPECT_EQ(shapesOf(*run.draw), c.shapes);
    if (c.check)
      c.check(*run.draw);
  }
}

// A pick asks for the contour arc without the size test that leaves it
// undrawn.
TEST(ElbowDoubleLineHorizontalEndType, NarrowContourIsStillPicked) {
  ElbowsComponent elbow = makeElbow(socketElbow(29, kPi / 2, true, 3.0));
  AcArray<Adesk::Int64> markers;
  // With no draw, no list and the pick flag set, the routine is asked for the one entity under
  // marker 2: the contour of radius 1.5, inside the pipe's 2.
  EntityOutput pick(nullptr, markers, nullptr, true, 2);
  elbow.drawEndytpeElbowsInHorViewInDoubleMode(pick);
  std::unique_ptr<AcDbEntity> picked(pick.release());
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(velmora::test::detail::classNameOf(picked.get()), "AcDbArc");
}

// Between a right angle and the acute case's margin there is no body: only
// the end type of connection 0.
TEST(ElbowDoubleLineHorizontalEndType, NearlyRightAngleDrawsOnlyTheStartEndType) {
  // 0.005 short of a right angle is too far for the end-on case, which still took 0.00005 in the
  // table. The spec asks for a centre line, yet marker 50 is expected to be absent along with the
  // body.
  ElbowsComponent elbow = makeElbow(socketElbow(29, kPi / 2 - 0.005, false));
  OutputExpectation e;
  e.drawnMarkers = {100};
  e.collected = lines(4);
  e.picks = {{100, kPolyline}, {1, nullptr}, {50, nullptr}};
  e.listed = {100};
  expectOutputContract(callOf(elbow, &ElbowsComponent::drawEndytpeElbowsInHorViewInDoubleMode), e);
}

} // namespace
