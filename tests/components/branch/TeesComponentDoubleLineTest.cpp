// The tee's double-line views, along X from the origin with normal Z and
// the branch towards +Y (turnLeft -1): the outline families by view and
// code, the end types and centre lines after them.
#include "TeeWyeSamples.h"

#include "support/PointChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

using namespace velmora::test;
using velmora::DrawEntry;
using velmora::RecordingDraw;

const char *kPolyline = "AcDb3dPolyline";
using Names = std::vector<std::string>;

// The defaults give the plan outline checked first below: a run from x 0 to 10 with walls at y 2
// and -2, and a branch between x 4 and 6 up to y 4.
struct TeeSpec {
  int type = 10;
  int end = kButtweld;
  double oal = 0.0;
  // The outer diameter of every end type (flange face or hub).
  double endDiameter = 0.0;
  double D = 4.0, d = 2.0, CMAIN = 5.0, CEND = 5.0, CBRH = 4.0;
  bool viewSide = false;
  bool centreLines = false;
};

// Buttweld appends no end-type blocks at all; any other end puts the same block on the three
// connections, so a tee here never mixes end types.
void setUp(TeesComponent &tee, const TeeSpec &s) {
  std::vector<double> values = {s.D, s.d, s.CMAIN, s.CEND, s.CBRH, 1.0};
  if (s.end != kButtweld)
    for (int k = 0; k < 3; ++k)
      appendSizedEndType(values, k, s.end, s.oal, s.endDiameter);
  handOver(tee, values, s.type, 14);
  tee.setDirection(AcGeVector3d::kXAxis);
  tee.setNormal(AcGeVector3d::kZAxis);
  tee.setTurnLeft(-1);
  tee.setViewSide(s.viewSide);
  tee.setTurnCenterLine(s.centreLines);
}

// Takes the first primitive under the marker, or no points when nothing was drawn there, so a
// missing outline shows up as a failed comparison instead of a read from an empty list.
std::vector<AcGePoint3d> pointsUnder(const RecordingDraw &draw, Adesk::LongPtr marker) {
  const auto found = draw.primitivesWithMarker(marker);
  return found.empty() ? std::vector<AcGePoint3d>() : found.front()->points;
}

// One row of the outline table: the tee, the view, the program code that shows the row reaches the
// intended family, and the output. check is null for rows whose markers and class names say
// enough.
struct Case {
  const char *name;
  TeeSpec spec;
  int view;
  int code;
  OutputExpectation expected;
  std::function<void(const RecordingDraw &)> check;
};

OutputExpectation expecting(std::vector<Adesk::LongPtr> drawn, std::vector<std::string> collected,
                            std::vector<PickExpectation> picks,
                            std::vector<Adesk::Int64> listed = {}) {
  OutputExpectation e;
  e.drawnMarkers = drawn;
  e.collected = collected;
  e.picks = picks;
  e.listed = listed;
  // Without a list the markers are taken from drawn with neighbouring repeats folded: {1, 1, 2}
  // lists {1, 2}. An empty list therefore cannot be asked for while something is drawn.
  if (listed.empty())
    for (Adesk::LongPtr m : drawn)
      if (e.listed.empty() || e.listed.back() != m)
        e.listed.push_back(m);
  return e;
}

TeeSpec flanged(double arm, double flange) {
  TeeSpec s;
  s.type = 9;
  s.end = kFlanged;
  s.oal = flange;
  s.D = s.d = 4.0;
  s.CMAIN = s.CEND = s.CBRH = arm;
  return s;
}

TeeSpec hubbed(int type, int end, double D, double d, double hub, bool viewSide = false) {
  TeeSpec s;
  s.type = type;
  s.end = end;
  s.endDiameter = hub;
  s.D = D;
  s.d = d;
  s.viewSide = viewSide;
  return s;
}

// Views 0, 1 and 2 look at the tee in plan, along the branch and along the run; view 3 draws
// nothing. Markers number the parts within a row, so marker 1 is a polyline in one row and a
// circle in another.
TEST(TeeDoubleLine, OutlineFamiliesByViewAndCode) {
  const double root3 = std::sqrt(3.0);
  TeeSpec withCentre;
  withCentre.centreLines = true;
  TeeSpec viewSide;
  viewSide.viewSide = true;
  const Case cases[] = {
      {"plan, sharp corners", {}, 0, 9,
       expecting({1}, repeatedName("AcDbLine", 8), {{1, kPolyline}, {2, nullptr}}),
       [](const RecordingDraw &d) {
         expectPoints(pointsUnder(d, 1), {{0, 2, 0}, {4, 2, 0}, {4, 4, 0}, {6, 4, 0}, {6, 2, 0},
                                          {10, 2, 0}, {10, -2, 0}, {0, -2, 0}, {0, 2, 0}});
       }},
      {"plan with centre lines", withCentre, 0, 9,
       expecting({1, 50, 51}, repeatedName("AcDbLine", 10),
                 {{1, kPolyline}, {50, "AcDbLine"}, {51, "AcDbLine"}}),
       [](const RecordingDraw &d) {
         // The centre lines add one line each to the outline's eight: 50 along the run, 51 from
         // the run's axis to the branch's end.
         expectPoints(pointsUnder(d, 50), {{0, 0, 0}, {10, 0, 0}});
         expectPoints(pointsUnder(d, 51), {{5, 0, 0}, {5, 4, 0}});
       }},
      {"plan, flanged crotch arcs", flanged(6.0, 1.0), 0, 128,
       // The flanges reach the crotches here: the run's and branch's ends
       // meet the arcs, and their segments of no length explode to nothing.
       expecting({1, 2, 3, 4}, repeatedName("AcDbArc", 2) + repeatedName("AcDbLine", 3 + 1),
                 {{1, "AcDbArc"}, {2, "AcDbArc"}, {3, kPolyline}, {4, kPolyline}}),
       [](const RecordingDraw &d) {
         // The crotch radius is the arm less the flange less the pipe's radius, 6 - 1 - 2 = 3. The
         // arc about (1, 5) goes from (1, 2) to (4, 5), and m, about 2.879, is the height of its
         // middle. In the next row 3 - 1 - 2 leaves no radius, and nothing is drawn.
         const double m = 2 + 3 * (1 - std::sqrt(0.5));
         expectPoints(pointsUnder(d, 1), {{1, 2, 0}, {1 + 3 * std::sqrt(0.5), m, 0}, {4, 5, 0}},
                      1e-6);
         expectPoints(pointsUnder(d, 2), {{11, 2, 0}, {11 - 3 * std::sqrt(0.5), m, 0}, {8, 5, 0}},
                      1e-6);
         expectPoints(pointsUnder(d, 3),
                      {{1, 2, 0}, {1, 2, 0}, {1, -2, 0}, {11, -2, 0}, {11, 2, 0}, {11, 2, 0}});
         expectPoints(pointsUnder(d, 4), {{8, 5, 0}, {8, 5, 0}, {4, 5, 0}, {4, 5, 0}});
       }},
      {"plan, flanged arm no longer than the run's radius", flanged(3.0, 1.0), 0, 128,
       expecting({}, {}, {{1, nullptr}}), nullptr},
      {"horizontal, branch circle over the run", viewSide, 1, 9,
       expecting({1, 2}, Names{"AcDbCircle"} + repeatedName("AcDbLine", 4),
                 {{1, "AcDbCircle"}, {2, kPolyline}}),
       [](const RecordingDraw &d) {
         EXPECT_DOUBLE_EQ(d.primitivesWithMarker(1).front()->radius, 1.0);
         expectPoints(pointsUnder(d, 2),
                      {{0, 0, 2}, {10, 0, 2}, {10, 0, -2}, {0, 0, -2}, {0, 0, 2}});
       }},
      {"horizontal, hub in front", hubbed(9, kSocketWeld, 4, 4, 5), 1, 33,
       expecting({1, 2, 3, 4}, Names{"AcDbCircle", "AcDbCircle"} + repeatedName("AcDbLine", 6),
                 {{1, "AcDbCircle"}, {2, "AcDbCircle"}, {3, kPolyline}, {4, kPolyline}}),
       [](const RecordingDraw &d) {
         // The hub's circle of radius 2.5 covers the run's walls at z 2 for sqrt(6.25 - 4) = 1.5
         // to either side of x 5, so the run breaks off at 3.5 and resumes at 6.5.
         expectPoints(pointsUnder(d, 3), {{3.5, 0, 2}, {0, 0, 2}, {0, 0, -2}, {3.5, 0, -2}});
         expectPoints(pointsUnder(d, 4), {{6.5, 0, 2}, {10, 0, 2}, {10, 0, -2}, {6.5, 0, -2}});
         EXPECT_DOUBLE_EQ(d.primitivesWithMarker(1).front()->radius, 2.5);
       }},
      {"horizontal, hub behind", hubbed(9, kSocketWeld, 4, 4, 5, true), 1, 33,
       expecting({1, 2, 3, 4},
                 Names{"AcDbArc", "AcDbArc"} + repeatedName("AcDbLine", 4) + Names{"AcDbCircle"},
                 {{1, "AcDbArc"}, {2, "AcDbArc"}, {3, kPolyline}, {4, "AcDbCircle"}}),
       [](const RecordingDraw &d) {
         // Seen from the other side the run hides the hub except where it bulges past the walls:
         // from 3.5 to 6.5, up to 2.5 at the middle.
         expectPoints(pointsUnder(d, 1), {{3.5, 0, 2}, {5, 0, 2.5}, {6.5, 0, 2}});
         expectPoints(pointsUnder(d, 2), {{3.5, 0, -2}, {5, 0, -2.5}, {6.5, 0, -2}});
       }},
      {"horizontal, hub no wider than the branch", hubbed(9, kThreaded, 4, 4, 4, true), 1, 47,
       expecting({1, 2, 3}, repeatedName("AcDbLine", 4) + Names{"AcDbCircle", "AcDbCircle"},
                 {{1, kPolyline}, {2, "AcDbCircle"}, {3, "AcDbCircle"}}),
       nullptr},
      {"horizontal, reducing with its hub", hubbed(10, kSocketWeld, 4, 2, 3), 1, 34,
       expecting({1, 2, 3}, repeatedName("AcDbLine", 4) + Names{"AcDbCircle", "AcDbCircle"},
                 {{1, kPolyline}, {2, "AcDbCircle"}, {3, "AcDbCircle"}}),
       [](const RecordingDraw &d) {
         // A hub of radius 1.5 stays within the run's half width of 2, so the run's outline is not
         // cut and the hub is a plain circle.
         EXPECT_DOUBLE_EQ(d.primitivesWithMarker(3).front()->radius, 1.5);
       }},
      {"vertical, equal walls", hubbed(9, kButtweld, 4, 2, 0), 2, 8,
       expecting({1, 2}, Names{"AcDbCircle"} + repeatedName("AcDbLine", 3),
                 {{1, "AcDbCircle"}, {2, kPolyline}}),
       [](const RecordingDraw &d) {
         // d is 2, yet the walls stand at z 2 and -2 and start on the run's axis: code 8 draws the
         // branch as wide as the run.
         expectPoints(pointsUnder(d, 2), {{5, 0, 2}, {5, 4, 2}, {5, 4, -2}, {5, 0, -2}});
       }},
      {"vertical, reduced walls on the run circle", {}, 2, 9,
       expecting({1, 2}, repeatedName("AcDbLine", 3) + Names{"AcDbCircle"},
                 {{1, "AcDbCircle"}, {2, kPolyline}}),
       [root3](const RecordingDraw &d) {
         // The walls at z 1 and -1 start where they meet the run's circle of radius 2, at sqrt(4 -
         // 1) = 1.732.
         expectPoints(pointsUnder(d, 2),
                      {{5, root3, 1}, {5, 4, 1}, {5, 4, -1}, {5, root3, -1}}, 1e-9);
       }},
      {"vertical, walls on the hub", hubbed(10, kSocketWeld, 4, 2, 5), 2, 34,
       expecting({1, 2, 3},
                 repeatedName("AcDbLine", 3) + Names{"AcDbCircle", "AcDbCircle"},
                 {{1, "AcDbCircle"}, {2, "AcDbCircle"}, {3, kPolyline}}),
       [](const RecordingDraw &d) {
         // With the hub's circle of radius 2.5 outside the run's, the walls start there instead:
         // sqrt(6.25 - 1), about 2.291.
         const double s = std::sqrt(6.25 - 1.0);
         expectPoints(pointsUnder(d, 3), {{5, s, 1}, {5, 4, 1}, {5, 4, -1}, {5, s, -1}}, 1e-9);
         EXPECT_DOUBLE_EQ(d.primitivesWithMarker(1).front()->radius, 2.5);
       }},
      {"vertical, no hub wider than the branch", hubbed(10, kThreaded, 4, 2, 0), 2, 48,
       expecting({1, 2}, {"AcDbCircle", "AcDbLine"}, {{1, "AcDbCircle"}, {2, "AcDbLine"}}),
       [](const RecordingDraw &d) { expectPoints(pointsUnder(d, 2), {{5, 4, 1}, {5, 4, -1}}); }},
      {"another view", {}, 3, 9, expecting({}, {}, {{1, nullptr}}), nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TeesComponent tee;
    setUp(tee, c.spec);
    bool nonStandard = false;
    // Stops the test when the code is off, since the outline expectations would then describe
    // another family.
    ASSERT_EQ(tee.getProgramCodeByCompTypeAndEndType(nonStandard), c.code);
    OutputRun run = expectOutputContract(drawingCallOf(tee, true, c.view, 0.0), c.expected);
    if (c.check)
      c.check(*run.draw);
  }
}

TEST(TeeDoubleLine, FlangedEndsFollowTheOutlineAndAPickStopsBeforeThem) {
  TeeSpec s = flanged(6.0, 1.0);
  // Wider than the pipe's 4, so the flanges become visible boxes; in the table's flanged rows the
  // diameter is 0 and none is drawn.
  s.endDiameter = 6.0;
  s.centreLines = true;
  TeesComponent tee;
  setUp(tee, s);
  // Each flange a closed box under its connection's base marker.
  const auto boxes = repeatedName("AcDbLine", 4);
  // Connection k puts its flange under 100 * (k + 1), after the outline and before the centre
  // lines.
  OutputRun run = expectOutputContract(
      drawingCallOf(tee, true, 0, 0.0),
      expecting({1, 2, 3, 4, 100, 200, 300, 50, 51},
                repeatedName("AcDbArc", 2) + repeatedName("AcDbLine", 3 + 1) + boxes + boxes + boxes +
                    repeatedName("AcDbLine", 2),
                {{1, "AcDbArc"}, {2, "AcDbArc"}, {3, kPolyline}, {4, kPolyline},
                 {100, kPolyline}, {200, kPolyline}, {300, kPolyline}, {50, "AcDbLine"},
                 {51, "AcDbLine"}}));
  // A pick matched by the outline lists the outline's markers alone: the end
  // types and centre lines are not visited.
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  tee.drawDoubleModeByView(0, nullptr, picked, markers, nullptr, true, 3);
  // The picked entity belongs to the caller; holding it here frees it when the test ends.
  std::unique_ptr<AcDbEntity> held(picked);
  EXPECT_NE(picked, nullptr);
  EXPECT_EQ(std::vector<Adesk::Int64>(markers.begin(), markers.end()),
            (std::vector<Adesk::Int64>{1, 2, 3, 4}));
  // The flange of connection 2 stands on the branch's end, across it.
  expectPoints(pointsUnder(*run.draw, 300),
               {{9, 5, 0}, {9, 6, 0}, {3, 6, 0}, {3, 5, 0}, {9, 5, 0}});
}

TEST(TeeDoubleLine, BadSizesDrawNothingInAnyView) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Pointers to members let one loop spoil a single field at a time, from a fresh spec on each
  // pass, so a failure points to that field alone.
  for (double TeeSpec::*field : {&TeeSpec::D, &TeeSpec::d, &TeeSpec::CBRH, &TeeSpec::CMAIN})
    for (double bad : {0.0, -2.0, nan})
      for (int view : {0, 1, 2}) {
        TeeSpec s;
        // Switched on so that the centre lines have to vanish together with the outline.
        s.centreLines = true;
        s.*field = bad;
        TeesComponent tee;
        setUp(tee, s);
        expectOutputContract(drawingCallOf(tee, true, view, 0.0), expecting({}, {}, {}));
        expectOutputContract(drawingCallOf(tee, false, view, 0.5), expecting({}, {}, {}));
      }
}

} // namespace
