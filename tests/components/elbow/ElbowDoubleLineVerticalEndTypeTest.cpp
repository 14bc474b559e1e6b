// The double-line vertical view of socket-weld, threaded and flanged
// elbows: at a right angle the outgoing leg along the side vector with the
// end type of connection 1, short of it the corner end-on and the end type
// of connection 0 foreshortened.
#include "ElbowDoubleLineTestSupport.h"

#include <functional>

namespace {

using namespace velmora::test::elbow;
using velmora::DrawEntry;
using velmora::RecordingDraw;
using velmora::test::expectOutputContract;
using velmora::test::OutputExpectation;

// What a pick returns for a chain of four or five points here; a two-point chain comes back as a
// plain AcDbLine instead.
const char *kPolyline = "AcDb3dPolyline";
// Where a pipe edge at z = 2 meets a face circle of radius 3: y = sqrt(3 * 3 - 2 * 2). It holds
// for pipe diameter 4 with face diameter 6, so a change to either default needs a new value here.
const double kRoot5 = std::sqrt(5.0);

// Flanges of length 1 (the body starts at x = 1 and they take the
// straights of 1) with face diameter `face`; the elbow's is 4.
ElbowSpec flangedElbow(double angle, bool viewSide, double face = 6.0, int plant = 0) {
  ElbowSpec s;
  s.code = 126;
  s.angle = angle;
  s.viewSide = viewSide;
  s.plant = plant;
  // expectation() adds a centre line under marker 50 to whatever it is given, so the builders in
  // this file have to ask for one.
  s.centreLine = true;
  s.startStraight = s.endStraight = 1.0;
  s.start.code = s.end.code = kFlanged;
  // The hub diameter keeps its default of 6, so the narrow rows change the face alone: a face of
  // 3.0 has radius 1.5, inside the pipe's radius of 2.
  s.start.faceDiameter = s.end.faceDiameter = face;
  return s;
}

// Socket-weld ends of length 1 and outer diameter 6 at 45 degrees.
ElbowSpec socketElbow45(bool viewSide) {
  ElbowSpec s;
  s.code = 32;
  s.angle = kPi / 4;
  s.viewSide = viewSide;
  s.centreLine = true;
  // The outer size comes from EndType's default hub diameter of 6, which gives the radius 3
  // checked below; the default face diameter of 7 appears in none of the checks.
  s.start.code = s.end.code = kSocketWeld;
  return s;
}

// Takes what is special to a row's body and appends the shared tail in drawing order: the end type
// under 100 if there is one, then the centre line under 50. Rows therefore list just their body
// markers.
OutputExpectation expectation(std::vector<Adesk::LongPtr> drawn, std::vector<std::string> collected,
                              std::vector<velmora::test::PickExpectation> picks,
                              std::vector<Adesk::Int64> listed, bool endType) {
  OutputExpectation e;
  e.drawnMarkers = drawn;
  e.collected = collected;
  e.picks = picks;
  e.listed = listed;
  if (endType) {
    e.drawnMarkers.push_back(100);
    // The end type is drawn as one chain of 5 points, so it is collected as its 4 segments while a
    // pick on it still gives a single polyline.
    e.collected = e.collected + lines(4);
    e.picks.push_back({100, kPolyline});
    e.listed.push_back(100);
  }
  e.drawnMarkers.push_back(50);
  e.collected.push_back("AcDbLine");
  e.picks.push_back({50, "AcDbLine"});
  // No row in this file draws under marker 6, so picking it has to give nothing.
  e.picks.push_back({6, nullptr});
  e.listed.push_back(50);
  return e;
}

// One row of the table. The shapes are in drawing order and include the end type and centre line,
// which expectation() adds to the other lists by itself. An empty check means the row has no
// coordinates of its own to verify.
struct Case {
  const char *name;
  ElbowSpec spec;
  Shapes shapes;
  OutputExpectation expected;
  std::function<void(const RecordingDraw &)> check;
};

// Gives a braced list a vector type, since a bare brace list cannot stand next to the operator+
// that joins these lists.
std::vector<std::string> names(std::initializer_list<const char *> list) {
  return std::vector<std::string>(list.begin(), list.end());
}

// Builds a fresh elbow per row, runs the routine through expectOutputContract(), then reads the
// recording it hands back for the shapes and the row's coordinates.
TEST(ElbowDoubleLineVerticalEndType, DrawsEachCaseOfAngleAndEndTypeSize) {
  const double c45 = std::cos(kPi / 4);
  // At 45 degrees: the corner, the side vector turned by the angle, and the
  // start end type's face foreshortened along it.
  const AcGePoint3d Kc(6 * std::tan(kPi / 8), 0, 0);
  const AcGeVector3d Sr(-c45, c45, 0);
  // The bend's share along the turned side vector: 6 * (1 - 0.7071), about 1.757 from the corner.
  const AcGePoint3d X0 = Kc + Sr * (6 * (1 - c45));
  // The socket's length of 1 shrinks to 0.707 in this view, which puts the face about 2.464 from
  // the corner.
  const AcGePoint3d Pa = X0 + Sr * c45;
  // Shared by three rows. The 4-point outline is collected as 3 lines, the two contours as one arc
  // apiece.
  const auto rightAngleWide =
      expectation({1, 2, 3}, lines(3) + names({"AcDbArc", "AcDbArc"}),
                  {{1, kPolyline}, {2, "AcDbArc"}, {3, "AcDbArc"}}, {1, 2, 3}, true);
  const Case cases[] = {
      {"right angle, wide end type",
       flangedElbow(kPi / 2, false),
       {"chain4", "arc", "arc", "chain5", "chain2"},
       rightAngleWide,
       [](const RecordingDraw &d) {
         const DrawEntry &outline = drawnUnder(d, 1);
         // x = 1 is past the start flange, z = 2 is the pipe's radius, and the leg then runs the
         // bend radius of 6 along +Y.
         expectPoint(outline.points[0], AcGePoint3d(1, 0, 2));
         expectPoint(outline.points[1], AcGePoint3d(1, 6, 2));
         const DrawEntry &contour = drawnUnder(d, 2);
         expectPoint(contour.points[0], AcGePoint3d(1, kRoot5, 2));
         // points[1] is the arc's middle point: the contour bulges away from the leg by the face
         // radius of 3, the next arc by the pipe radius of 2.
         expectPoint(contour.points[1], AcGePoint3d(1, -3, 0));
         expectPoint(drawnUnder(d, 3).points[1], AcGePoint3d(1, -2, 0));
         // The end type of connection 1 stands at the far end, along the
         // side vector.
         expectPoint(drawnUnder(d, 100).points[0], AcGePoint3d(1, 6, -3));
         // One flange length further on, from y = 6 to 7; the centre line below stops at 6, where
         // the body ends.
         expectPoint(drawnUnder(d, 100).points[1], AcGePoint3d(1, 7, -3));
         expectPoint(drawnUnder(d, 50).points[1], AcGePoint3d(1, 6, 0));
       }},
      {"within the right angle's tolerance",
       flangedElbow(kPi / 2 - 0.0005, false),
       {"chain4", "arc", "arc", "chain5", "chain2"},
       rightAngleWide,
       nullptr},
      {"right angle, wide end type, circles",
       flangedElbow(kPi / 2, true),
       {"chain4", "circle", "circle", "chain5", "chain2"},
       expectation({1, 2, 3}, lines(3) + names({"AcDbCircle", "AcDbCircle"}),
                   {{1, kPolyline}, {2, "AcDbCircle"}, {3, "AcDbCircle"}}, {1, 2, 3}, true),
       [](const RecordingDraw &d) {
         // The outline starts on the end type's circle.
         expectPoint(drawnUnder(d, 1).points[0], AcGePoint3d(1, kRoot5, 2));
         // The smaller circle has marker 2: here that is the pipe, with the face of radius 3 under
         // marker 3.
         EXPECT_NEAR(drawnUnder(d, 2).radius, 2.0, kTol);
         EXPECT_NEAR(drawnUnder(d, 3).radius, 3.0, kTol);
       }},
      {"right angle, narrow end type",
       flangedElbow(kPi / 2, false, 3.0),
       {"chain4", "arc", "chain5", "chain2"},
       expectation({1, 3}, lines(3) + names({"AcDbArc"}), {{1, kPolyline}, {3, "AcDbArc"}}, {1, 3},
                   true),
       nullptr},
      {"right angle, narrow end type, circles",
       flangedElbow(kPi / 2, true, 3.0),
       {"chain4", "circle", "circle", "chain5", "chain2"},
       expectation({1, 2, 3}, lines(3) + names({"AcDbCircle", "AcDbCircle"}),
                   {{1, kPolyline}, {2, "AcDbCircle"}, {3, "AcDbCircle"}}, {1, 2, 3}, true),
       [](const RecordingDraw &d) {
         // Here the end type's circle is marker 2 and the pipe's 3.
         EXPECT_NEAR(drawnUnder(d, 2).radius, 1.5, kTol);
         EXPECT_NEAR(drawnUnder(d, 3).radius, 2.0, kTol);
       }},
      {"right angle from the corner",
       flangedElbow(kPi / 2, false, 6.0, 1),
       {"chain4", "arc", "arc", "chain5", "chain2"},
       rightAngleWide,
       [](const RecordingDraw &d) {
         // Plant 1 moves the view from x = 1 to the corner, at 1 + 6 * tan(45 degrees) = 7.
         expectPoint(drawnUnder(d, 1).points[0], AcGePoint3d(7, 0, 2));
         expectPoint(drawnUnder(d, 50).points[0], AcGePoint3d(7, 0, 0));
       }},
      {"45 degrees, full faces",
       socketElbow45(true),
       {"ellipse", "ellipse", "arc", "chain2", "chain2", "chain2"},
       expectation({1, 2, 3, 4, 5}, names({"AcDbEllipse", "AcDbEllipse", "AcDbArc"}) + lines(2),
                   {{1, "AcDbEllipse"},
                    {2, "AcDbEllipse"},
                    {3, "AcDbArc"},
                    {4, "AcDbLine"},
                    {5, "AcDbLine"}},
                   {1, 2, 3, 4, 5}, false),
       [Pa, X0, Kc, c45](const RecordingDraw &d) {
         const std::vector<const DrawEntry *> found = ellipsesOf(d);
         // Leaves this lambda on a mismatch, so that the indexing below cannot run past the end.
         ASSERT_EQ(found.size(), 2u);
         expectEllipse(found[0], Pa, c45, 0.0, 2 * kPi);
         expectEllipse(found[1], Pa, c45, 0.0, 2 * kPi);
         // Both ellipses share centre and ratio, so their major axes tell them apart: 3 for the
         // socket's outer radius, 2 for the pipe.
         EXPECT_NEAR(found[0]->majorAxis.length(), 3.0, kTol);
         EXPECT_NEAR(found[1]->majorAxis.length(), 2.0, kTol);
         expectPoint(drawnUnder(d, 50).points[0], Kc);
         // The centre line ends at X0, where the body ends, and not at the face at Pa.
         expectPoint(drawnUnder(d, 50).points[1], X0);
       }},
      {"45 degrees, half face",
       socketElbow45(false),
       {"ellipse", "circle", "circle", "chain2", "chain2", "chain2"},
       expectation({1, 2, 3, 4, 5}, names({"AcDbEllipse", "AcDbCircle", "AcDbCircle"}) + lines(2),
                   {{1, "AcDbEllipse"},
                    {2, "AcDbCircle"},
                    {3, "AcDbCircle"},
                    {4, "AcDbLine"},
                    {5, "AcDbLine"}},
                   {1, 2, 3, 4, 5}, false),
       [Pa, Kc, c45](const RecordingDraw &d) {
         // A parameter range of 0 to pi is half an ellipse; at() throws instead of reading past an
         // empty list.
         expectEllipse(ellipsesOf(d).at(0), Pa, c45, 0.0, kPi);
         expectPoint(drawnUnder(d, 2).center, Kc);
         expectPoint(drawnUnder(d, 4).points[1], Pa - AcGeVector3d(0, 0, 3));
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The callable from callOf() keeps a reference to this elbow, so it has to be a named object
    // that outlives the call.
    ElbowsComponent elbow = makeElbow(c.spec);
    auto run = expectOutputContract(
        callOf(elbow, &ElbowsComponent::drawElbowsEndtypeInVerViewInDoubleMode), c.expected);
    EXPECT_EQ(shapesOf(*run.draw), c.shapes);
    if (c.check)
      c.check(*run.draw);
  }
}

// Between the two tolerances there is nothing to draw from: no body, no end
// type, no centre line.
TEST(ElbowDoubleLineVerticalEndType, NearlyRightAngleDrawsNothing) {
  // 0.005 short of a right angle is outside the tolerance that accepts 0.0005, yet still too close
  // to be drawn as an acute elbow.
  ElbowsComponent elbow = makeElbow(flangedElbow(kPi / 2 - 0.005, false));
  OutputExpectation e;
  // Markers for the body, the centre line and the end type are picked to show that none of the
  // three is left behind.
  e.picks = {{1, nullptr}, {50, nullptr}, {100, nullptr}};
  expectOutputContract(callOf(elbow, &ElbowsComponent::drawElbowsEndtypeInVerViewInDoubleMode), e);
}

} // namespace
