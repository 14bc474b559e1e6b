// The double-line vertical view of reducing elbows (the view's plane is
// that of the side vector +Y and the normal +Z): the incoming leg end-on,
// the outgoing leg narrowing along the side vector, the end type of
// connection 1 and the centre line.
#include "ElbowDoubleLineTestSupport.h"

#include <functional>

namespace {

using namespace velmora::test::elbow;
using velmora::DrawEntry;
using velmora::RecordingDraw;
using velmora::test::expectOutputContract;
using velmora::test::OutputExpectation;
using velmora::test::PickExpectation;

const char *kPolyline = "AcDb3dPolyline";

// A reducing elbow from 4 to 3 with the centre line shown; `ends` at both
// connections (socket welds of outer diameter 6, flanges of length 1).
ElbowSpec reducingElbow(int code, bool viewSide, int ends = 0, int plant = 0) {
  ElbowSpec s;
  s.code = code;
  s.type = 7;
  s.reduced = 3.0;
  s.viewSide = viewSide;
  s.plant = plant;
  s.centreLine = true;
  s.start.code = s.end.code = ends;
  return s;
}

std::vector<std::string> names(std::initializer_list<const char *> list) {
  return std::vector<std::string>(list.begin(), list.end());
}

OutputExpectation expectation(std::vector<Adesk::LongPtr> drawn, std::vector<std::string> collected,
                              std::vector<PickExpectation> picks, bool endType) {
  OutputExpectation e;
  e.drawnMarkers = drawn;
  e.collected = collected;
  e.picks = picks;
  e.listed.assign(drawn.begin(), drawn.end());
  if (endType) {
    e.drawnMarkers.push_back(100);
    e.collected = e.collected + lines(4);
    e.picks.push_back({100, kPolyline});
    e.listed.push_back(100);
  }
  e.drawnMarkers.push_back(50);
  e.collected.push_back("AcDbLine");
  e.picks.push_back({50, "AcDbLine"});
  e.picks.push_back({5, nullptr});
  e.listed.push_back(50);
  return e;
}

struct Case {
  const char *name;
  ElbowSpec spec;
  Shapes shapes;
  OutputExpectation expected;
  std::function<void(const RecordingDraw &)> check;
};

TEST(ElbowDoubleLineVerticalReducing, DrawsEachCodeAndRendering) {
  ElbowSpec projected = reducingElbow(4, false, 0, 1);
  projected.angle = kPi / 3;
  const double endX = 6 * std::sin(kPi / 3);
  const Case cases[] = {
      {"plain, circle",
       reducingElbow(4, false),
       {"chain4", "circle", "chain2"},
       expectation({1, 2}, lines(3) + names({"AcDbCircle"}), {{1, kPolyline}, {2, "AcDbCircle"}},
                   false),
       [](const RecordingDraw &d) {
         // From the start diameter at the start to the reduced one at the
         // end of the leg.
         const DrawEntry &outline = drawnUnder(d, 1);
         expectPoint(outline.points[0], AcGePoint3d(0, 0, 2));
         expectPoint(outline.points[1], AcGePoint3d(0, 6, 1.5));
         expectPoint(outline.points[2], AcGePoint3d(0, 6, -1.5));
         expectPoint(outline.points[3], AcGePoint3d(0, 0, -2));
         EXPECT_NEAR(drawnUnder(d, 2).radius, 2.0, kTol);
         expectPoint(drawnUnder(d, 50).points[0], AcGePoint3d::kOrigin);
         expectPoint(drawnUnder(d, 50).points[1], AcGePoint3d(0, 6, 0));
       }},
      {"plain, half circle",
       reducingElbow(4, true),
       {"chain4", "arc", "chain2"},
       expectation({1, 2}, lines(3) + names({"AcDbArc"}), {{1, kPolyline}, {2, "AcDbArc"}}, false),
       [](const RecordingDraw &d) {
         expectPoint(drawnUnder(d, 2).points[1], AcGePoint3d(0, -2, 0));
       }},
      {"plain, projected onto the end's line",
       projected,
       {"chain4", "circle", "chain2"},
       expectation({1, 2}, lines(3) + names({"AcDbCircle"}), {{1, kPolyline}, {2, "AcDbCircle"}},
                   false),
       [endX](const RecordingDraw &d) {
         expectPoint(drawnUnder(d, 1).points[0], AcGePoint3d(endX, 0, 2));
         // From the elbow's end to the end of the leg.
         expectPoint(drawnUnder(d, 50).points[0], AcGePoint3d(endX, 3, 0));
         expectPoint(drawnUnder(d, 50).points[1], AcGePoint3d(endX, 6, 0));
       }},
      {"socket weld, two circles",
       reducingElbow(31, true, kSocketWeld),
       {"circle", "circle", "chain2", "chain2", "chain5", "chain2"},
       expectation({1, 2, 3, 4}, lines(2) + names({"AcDbCircle", "AcDbCircle"}),
                   {{1, "AcDbCircle"}, {2, "AcDbCircle"}, {3, "AcDbLine"}, {4, "AcDbLine"}}, true),
       [](const RecordingDraw &d) {
         EXPECT_NEAR(drawnUnder(d, 1).radius, 2.0, kTol);
         EXPECT_NEAR(drawnUnder(d, 2).radius, 3.0, kTol);
         // Connection 1's end type stands at the start, along the side
         // vector.
         expectPoint(drawnUnder(d, 100).points[0], AcGePoint3d(0, 0, -3));
       }},
      {"threaded, end-type circle and half circle",
       reducingElbow(45, false, kThreaded),
       {"circle", "arc", "chain2", "chain2", "chain5", "chain2"},
       expectation({1, 2, 3, 4}, names({"AcDbCircle", "AcDbArc"}) + lines(2),
                   {{1, "AcDbCircle"}, {2, "AcDbArc"}, {3, "AcDbLine"}, {4, "AcDbLine"}}, true),
       [](const RecordingDraw &d) {
         EXPECT_NEAR(drawnUnder(d, 1).radius, 3.0, kTol);
         expectPoint(drawnUnder(d, 3).points[1], AcGePoint3d(0, 6, 1.5));
       }},
      {"other end types, circle",
       reducingElbow(145, false, kFlanged),
       {"chain2", "chain2", "circle", "chain5", "chain2"},
       expectation({1, 2, 3}, lines(2) + names({"AcDbCircle"}),
                   {{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbCircle"}}, true),
       [](const RecordingDraw &d) {
         // The flange of connection 0 starts the body at x = 1.
         expectPoint(drawnUnder(d, 1).points[0], AcGePoint3d(1, 0, 2));
         expectPoint(drawnUnder(d, 2).points[0], AcGePoint3d(1, 6, -1.5));
         expectPoint(drawnUnder(d, 50).points[0], AcGePoint3d::kOrigin);
       }},
      {"other end types, half circle",
       reducingElbow(145, true, kFlanged),
       {"chain2", "chain2", "arc", "chain5", "chain2"},
       expectation({1, 2, 3}, lines(2) + names({"AcDbArc"}),
                   {{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbArc"}}, true),
       nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ElbowsComponent elbow = makeElbow(c.spec);
    auto run = expectOutputContract(
        callOf(elbow, &ElbowsComponent::drawRedElbowsInVerViewInDoubleMode), c.expected);
    EXPECT_EQ(shapesOf(*run.draw), c.shapes);
    if (c.check)
      c.check(*run.draw);
  }
}

} // namespace
