// The single-line and double-line drawings of the three-way, four-way,
// angle and relief valves through the output contract: the markers drawn
// and listed per view and side, what explodes, and what a pick finds; the
// end-on circles and the cut arcs where they belong.
#include "PortValveSamples.h"

#include "components/valve/Valve3WayComponent.h"
#include "components/valve/Valve4WayComponent.h"
#include "components/valve/ValveAngleComponent.h"
#include "components/valve/ValveReliefComponent.h"
#include "support/PointChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace velmora::test;

// Draws valves of four classes as single and double lines and compares the result with an
// expectation written out by hand. Tables of cases go through expectDrawings, which sets up a new
// valve for each row, applies the row's view settings and passes the drawing call to
// expectOutputContract. Expectations are chained from bands, part and listed in the order the
// pieces are drawn. Tests that need radii or coordinates keep the returned OutputRun and look the
// pieces up by marker. Others feed in numbers or end lengths that leave no usable shape and expect
// nothing to be drawn.
class PortValveDrawing : public ValveFixture {};

// One entry per port, and the position in the list is the port number, because setUpPorts appends
// the ends in this order. An end length of 0 takes nothing off a leg, so the legs keep the lengths
// given in the head, such as 5, 4 and 3 for the three-way valve.
const std::vector<ValveEnd> kButtweld3 = {{1, 0.0}, {1, 0.0}, {1, 0.0}};
const std::vector<ValveEnd> kButtweld4 = {{1, 0.0}, {1, 0.0}, {1, 0.0}, {1, 0.0}};
const std::vector<ValveEnd> kButtweld2 = {{1, 0.0}, {1, 0.0}};

// A circle or an arc explodes as itself, so its exploded type and its picked type agree. An
// outline differs: it is picked as one AcDb3dPolyline but explodes into three lines, hence
// linesOf(3) beside that name in the tables.
const std::vector<std::string> kCircle = {"AcDbCircle"};
const std::vector<std::string> kArc = {"AcDbArc"};

// One row of a table. In view, 0 is the plan, 1 the horizontal and 2 the vertical view; 3 stands
// for a view that does not exist and must give an empty drawing.
struct Case {
  const char *name;
  bool doubleLine;
  int view;
  bool viewSide;
  // Decides whether markers 50 and 51 appear in the double-line rows. The single-line rows leave
  // it false and the three-way and four-way ones still expect their centre lines, so the flag must
  // not suppress those.
  bool centreLine;
  Drawing expected;
};

// Runs every row against the same shape. The valve is opened inside the loop so that no view, side
// or centre-line setting carries over from the row before, and the trace puts the row's name into
// a failure message.
template <class Valve> void expectDrawings(const PortShape &shape, const std::vector<Case> &cases) {
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Open<Valve> valve;
    setUpPorts(valve, shape);
    // The view is given twice, once to the valve here and once to valveDrawing below; both must
    // come from the same row or the valve would be drawn under a view it was not set to.
    valve.setViewMode(c.view);
    valve.setViewSide(c.viewSide);
    valve.setTurnCenterLine(c.centreLine);
    expectOutputContract(valveDrawing(valve, c.doubleLine, c.view, kPortWidth), c.expected.e);
  }
}

TEST_F(PortValveDrawing, ThreeWayByViewAndSide) {
  // For the bands, take the first row: bands(6) stands for 12 filled legs under markers 60 to 66
  // and 12 exploded lines, and only picks with 60 and 61 find anything. In the horizontal rows the
  // view side turns the pieces under markers 1 and 2 from full circles into arcs, while the rest
  // of the drawing keeps its markers.
  const std::vector<Case> cases = {
      {"single plan", false, 0, false, false,
       drawing().bands(6).part(50, linesOf(1), "AcDbLine").part(51, linesOf(1), "AcDbLine").listed({50, 51})},
      {"single horizontal, branch towards the viewer", false, 1, false, false,
       drawing().part(1, kCircle, "AcDbCircle").part(2, kCircle, "AcDbCircle").bands(4)
           .part(50, linesOf(1), "AcDbLine").listed({1, 2, 50})},
      {"single horizontal, branch away", false, 1, true, false,
       drawing().part(1, kArc, "AcDbArc").part(2, kArc, "AcDbArc").bands(4)
           .part(50, linesOf(1), "AcDbLine").listed({1, 2, 50})},
      {"single vertical", false, 2, false, false,
       drawing().part(1, kCircle, "AcDbCircle").part(2, kCircle, "AcDbCircle").bands(2)
           .part(50, linesOf(1), "AcDbLine").listed({1, 2, 50})},
      {"single, no such view", false, 3, false, false, drawing().listed({})},
      {"double plan", true, 0, false, true,
       drawing().part(1, linesOf(3), "AcDb3dPolyline").part(2, linesOf(3), "AcDb3dPolyline")
           .part(3, linesOf(3), "AcDb3dPolyline").part(50, linesOf(1), "AcDbLine")
           .part(51, linesOf(1), "AcDbLine").listed({1, 2, 3, 50, 51})},
      {"double plan without centre lines", true, 0, false, false,
       drawing().part(1, linesOf(3), "AcDb3dPolyline").part(2, linesOf(3), "AcDb3dPolyline")
           .part(3, linesOf(3), "AcDb3dPolyline").listed({1, 2, 3})},
      {"double horizontal, branch towards the viewer", true, 1, false, true,
       drawing().part(1, kCircle, "AcDbCircle").part(2, kCircle, "AcDbCircle")
           .part(3, linesOf(3), "AcDb3dPolyline").part(4, linesOf(3), "AcDb3dPolyline")
           .part(50, linesOf(1), "AcDbLine").listed({1, 2, 3, 4, 50})},
      {"double horizontal, branch away", true, 1, true, false,
       drawing().part(1, kArc, "AcDbArc").part(2, kArc, "AcDbArc")
           .part(3, linesOf(3), "AcDb3dPolyline").part(4, linesOf(3), "AcDb3dPolyline")
           .listed({1, 2, 3, 4})},
      {"double vertical", true, 2, false, true,
       drawing().part(1, kCircle, "AcDbCircle").part(2, kCircle, "AcDbCircle")
           .part(3, linesOf(3), "AcDb3dPolyline").part(50, linesOf(1), "AcDbLine")
           .listed({1, 2, 3, 50})},
      {"double, no such view", true, 3, false, true, drawing().listed({})},
  };
  expectDrawings<Valve3WayComponent>(threeWay(kButtweld3), cases);
}

TEST_F(PortValveDrawing, ThreeWayGenericCodeDrawsNoCircleOfNoSize) {
  // Without end types (code 164) the single line's end-on branch takes the
  // size of an end type it has not: no circle, and the run's bands run to
  // the centre (no tangent angle from 0 / 0).
  expectDrawings<Valve3WayComponent>(
      threeWay(),
      {{"single horizontal", false, 1, false, false,
        drawing().bands(4).part(50, linesOf(1), "AcDbLine").listed({50})},
       {"single vertical: the reduced size, no second circle", false, 2, false, false,
        drawing().part(1, kCircle, "AcDbCircle").bands(2).part(50, linesOf(1), "AcDbLine")
            .listed({1, 50})}});
  // The first row is drawn again outside the table, because expectDrawings does not hand back the
  // run and the points themselves are needed here.
  Open<Valve3WayComponent> valve;
  setUpPorts(valve, threeWay());
  valve.setViewMode(1);
  OutputRun run = expectOutputContract(valveDrawing(valve, false, 1, kPortWidth),
                                       drawing().bands(4).part(50, linesOf(1), "AcDbLine")
                                           .listed({50}).e);
  // Markers and entity types would look the same if a tangent angle came out as not a number, so
  // each coordinate of each drawn point is checked as well.
  for (const auto *entry : run.draw->primitives())
    for (const AcGePoint3d &p : entry->points)
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

TEST_F(PortValveDrawing, ThreeWayEndOnCirclesAndArcs) {
  Open<Valve3WayComponent> valve;
  setUpPorts(valve, threeWay(kButtweld3));
  // Set after setUpPorts and different from the body's diameter of 2, so the two circles can be
  // told apart: radius 1 for the body and 3 / 2 = 1.5 for the main size.
  valve.setMainSizeOD(3.0);
  // Horizontal, branch towards the viewer: the body circle (D / 2) and the
  // main size's about the centre, normal along the side vector.
  OutputRun run = expectOutputContract(
      valveDrawing(valve, true, 1, kPortWidth),
      drawing().part(1, kCircle, "AcDbCircle").part(2, kCircle, "AcDbCircle")
          .part(3, linesOf(3), "AcDb3dPolyline").part(4, linesOf(3), "AcDb3dPolyline")
          .listed({1, 2, 3, 4}).e);
  const auto body = run.draw->primitivesWithMarker(1), main = run.draw->primitivesWithMarker(2);
  // The size checks are fatal on purpose: indexing an empty list below would be undefined
  // behaviour instead of a plain test failure.
  ASSERT_EQ(body.size(), 1u);
  ASSERT_EQ(main.size(), 1u);
  EXPECT_DOUBLE_EQ(body[0]->radius, 1.0);
  EXPECT_DOUBLE_EQ(main[0]->radius, 1.5);
  EXPECT_TRUE(nearPoint(body[0]->center, AcGePoint3d(5, 0, 0), 1e-12));
  // isParallelTo also accepts the opposite direction, so the sign of the normal is left open.
  EXPECT_TRUE(body[0]->normal.isParallelTo(AcGeVector3d::kYAxis));
  // The run's outline leaves the circle where the lines from the body's
  // ends touch it: g = atan(1 / 5).
  const auto outline = run.draw->primitivesWithMarker(3);
  ASSERT_EQ(outline.size(), 1u);
  const double g = std::atan(1.0 / 5.0);
  // With g about 0.1974 the point is (4.0194, 0, 0.1961). It lies at distance 1 from the centre
  // (5, 0, 0), so it is on the body circle and not on the larger one.
  EXPECT_TRUE(nearPoint(outline[0]->points.front(),
                        AcGePoint3d(5 - std::cos(g), 0, std::sin(g)), 1e-9));
}

TEST_F(PortValveDrawing, FourWayByView) {
  // All rows keep the view side at false. The double vertical row has two outlines, markers 3 and
  // 4, where the three-way valve has only marker 3, because this valve has a port on both sides of
  // the run.
  const std::vector<Case> cases = {
      {"single plan", false, 0, false, false,
       drawing().bands(4).part(50, linesOf(1), "AcDbLine").part(51, linesOf(1), "AcDbLine").listed({50, 51})},
      {"single horizontal", false, 1, false, false,
       drawing().part(1, kCircle, "AcDbCircle").part(2, kCircle, "AcDbCircle").bands(4)
           .part(50, linesOf(1), "AcDbLine").listed({1, 2, 50})},
      {"single vertical", false, 2, false, false,
       drawing().part(1, kCircle, "AcDbCircle").part(2, kCircle, "AcDbCircle").bands(4)
           .part(50, linesOf(1), "AcDbLine").listed({1, 2, 50})},
      {"double plan", true, 0, false, true,
       drawing().part(1, linesOf(3), "AcDb3dPolyline").part(2, linesOf(3), "AcDb3dPolyline")
           .part(3, linesOf(3), "AcDb3dPolyline").part(4, linesOf(3), "AcDb3dPolyline")
           .part(50, linesOf(1), "AcDbLine").part(51, linesOf(1), "AcDbLine")
           .listed({1, 2, 3, 4, 50, 51})},
      {"double vertical", true, 2, false, true,
       drawing().part(1, kCircle, "AcDbCircle").part(2, kCircle, "AcDbCircle")
           .part(3, linesOf(3), "AcDb3dPolyline").part(4, linesOf(3), "AcDb3dPolyline")
           .part(50, linesOf(1), "AcDbLine").listed({1, 2, 3, 4, 50})},
      {"double, no such view", true, 3, false, true, drawing().listed({})},
  };
  expectDrawings<Valve4WayComponent>(fourWay(kButtweld4), cases);
}

TEST_F(PortValveDrawing, FourWayVerticalDrawsPortsThreeAndTwo) {
  Open<Valve4WayComponent> valve;
  setUpPorts(valve, fourWay(kButtweld4));
  OutputRun run = expectOutputContract(
      valveDrawing(valve, true, 2, kPortWidth),
      drawing().part(1, kCircle, "AcDbCircle").part(2, kCircle, "AcDbCircle")
          .part(3, linesOf(3), "AcDb3dPolyline").part(4, linesOf(3), "AcDb3dPolyline")
          .listed({1, 2, 3, 4}).e);
  // Port 3 (at y -3) on the -x side of the frame (x is the side vector +Y),
  // port 2 (y 3) on the +x side.
  const auto f = run.draw->primitivesWithMarker(3), g = run.draw->primitivesWithMarker(4);
  ASSERT_EQ(f.size(), 1u);
  ASSERT_EQ(g.size(), 1u);
  // An outline of three lines has four points, and the second one lies at the port's end. Its y is
  // therefore the full side length of 3, negative for port 3 and positive for port 2, which fixes
  // the drawing order of the two outlines.
  EXPECT_NEAR(f[0]->points[1].y, -3.0, 1e-12);
  EXPECT_NEAR(g[0]->points[1].y, 3.0, 1e-12);
}

TEST_F(PortValveDrawing, AngleByViewAndSide) {
  // The view side works the other way round in the two end-on views: false shows the circle in
  // front in the horizontal view but the triangle in front in the vertical one.
  const std::vector<Case> cases = {
      {"single plan", false, 0, false, false,
       drawing().bands(6).part(50, linesOf(2), "AcDb3dPolyline").listed({50})},
      {"single horizontal, circle in front", false, 1, false, false,
       drawing().bands(2).part(4, kCircle, "AcDbCircle").part(5, linesOf(1), "AcDbLine")
           .part(6, kCircle, "AcDbCircle").listed({4, 5, 6})},
      {"single horizontal, triangle in front", false, 1, true, false,
       [] {
         // This expectation is filled in by hand because part() adds the drawn marker and the
         // exploded type together. Here the arc (4) is drawn before the line (5), but the exploded
         // list has the line before the arc.
         Drawing d = drawing().bands(3);
         d.e.drawnMarkers.insert(d.e.drawnMarkers.end(), {4, 5});
         d.e.collected.insert(d.e.collected.end(), {"AcDbLine", "AcDbArc"});
         d.e.picks.push_back({4, "AcDbArc"});
         d.e.picks.push_back({5, "AcDbLine"});
         // Marker 1 is listed although no piece is drawn under it, so a pick with it must return
         // null.
         d.e.picks.push_back({1, nullptr});
         return d.listed({1, 4, 5});
       }()},
      {"single vertical, triangle in front", false, 2, false, false,
       [] {
         Drawing d = drawing().bands(3);
         d.e.drawnMarkers.insert(d.e.drawnMarkers.end(), {4, 50});
         d.e.collected.insert(d.e.collected.end(), {"AcDbLine", "AcDbArc"});
         d.e.picks.push_back({4, "AcDbArc"});
         d.e.picks.push_back({50, "AcDbLine"});
         return d.listed({4, 50});
       }()},
      {"single vertical, circle in front", false, 2, true, false,
       drawing().bands(2).part(4, kCircle, "AcDbCircle").part(50, linesOf(1), "AcDbLine")
           .part(5, kCircle, "AcDbCircle").listed({4, 50, 5})},
      {"double plan", true, 0, false, true,
       drawing().part(1, linesOf(3), "AcDb3dPolyline").part(2, linesOf(3), "AcDb3dPolyline")
           .part(50, linesOf(2), "AcDb3dPolyline").listed({1, 2, 50})},
      {"double horizontal, circle in front", true, 1, false, true,
       drawing().part(1, linesOf(3), "AcDb3dPolyline").part(2, kCircle, "AcDbCircle")
           .part(3, kCircle, "AcDbCircle").part(50, linesOf(1), "AcDbLine")
           .listed({1, 2, 3, 50})},
      {"double horizontal, triangle in front", true, 1, true, false,
       drawing().part(1, linesOf(3), "AcDb3dPolyline").part(2, kArc, "AcDbArc").listed({1, 2})},
      {"double vertical, triangle in front", true, 2, false, false,
       drawing().part(1, linesOf(3), "AcDb3dPolyline").part(2, kArc, "AcDbArc").listed({1, 2})},
      {"double, no such view", true, 3, false, true, drawing().listed({})},
  };
  expectDrawings<ValveAngleComponent>(angleValve(kButtweld2), cases);
}

TEST_F(PortValveDrawing, AngleCutArcLiesOutsideTheTriangle) {
  // Vertical, triangle in front: the relief leg (12 long, D 6) whole and
  // of the pressure leg's circle (radius 2) only the arc away from it.
  Open<ValveAngleComponent> valve;
  setUpPorts(valve, angleValve(kButtweld2));
  valve.setViewMode(2);
  // bands(3) has already stored its own picks, and the assignment to picks below throws them away.
  // addBandPicks(d.e, 3) has to follow it to put them back, this time after markers 4 and 50.
  Drawing d = drawing().bands(3);
  d.e.drawnMarkers.insert(d.e.drawnMarkers.end(), {4, 50});
  d.e.collected.insert(d.e.collected.end(), {"AcDbLine", "AcDbArc"});
  d.e.picks = {{4, "AcDbArc"}, {50, "AcDbLine"}};
  addBandPicks(d.e, 3);
  d.e.listed = {4, 50};
  OutputRun run = expectOutputContract(valveDrawing(valve, false, 2, kPortWidth), d.e);
  const auto arc = run.draw->primitivesWithMarker(4);
  ASSERT_EQ(arc.size(), 1u);
  // alpha = atan(3 / 12); R+- = t + x 2 cos(alpha) +- s 2 sin(alpha), R3 =
  // t - 2 x, with t (10, 0, 0), x +Y and s +Z.
  const double alpha = std::atan(3.0 / 12.0);
  ASSERT_EQ(arc[0]->points.size(), 3u);
  // With alpha about 0.245 this is (10, 1.9403, 0.4851), on the circle of radius 2 about the
  // corner.
  EXPECT_TRUE(nearPoint(arc[0]->points[0],
                        AcGePoint3d(10, 2 * std::cos(alpha), 2 * std::sin(alpha)), 1e-9));
  // The middle one of the three points decides which of the two possible arcs is meant. At y -2 it
  // lies opposite the relief leg, which runs along +Y, so the arc is the part that the leg does
  // not cover.
  EXPECT_TRUE(nearPoint(arc[0]->points[1], AcGePoint3d(10, -2, 0), 1e-9));
}

TEST_F(PortValveDrawing, ReliefSecondCircleAtTheReducedSizeEndOn) {
  // Code 79, vertical, circle in front: the pressure leg's circle (Dp / 2)
  // and the reduced size's second circle; no marker before the bands.
  Open<ValveReliefComponent> valve;
  setUpPorts(valve, reliefValve(kButtweld2));
  // The stored code is confirmed first, since the expectations below are those of code 79.
  ASSERT_EQ(valve.getProgramCode(), 79);
  valve.setViewMode(2);
  valve.setViewSide(true);
  OutputRun run = expectOutputContract(
      valveDrawing(valve, false, 2, kPortWidth),
      drawing().bands(2).part(4, kCircle, "AcDbCircle").part(50, linesOf(1), "AcDbLine")
          .part(5, kCircle, "AcDbCircle").listed({4, 50, 5}).e);
  ASSERT_EQ(run.draw->primitivesWithMarker(4).size(), 1u);
  ASSERT_EQ(run.draw->primitivesWithMarker(5).size(), 1u);
  // Both radii come from the sample's head: the pressure diameter 4 gives 2, and the second
  // column, 5, gives 2.5.
  EXPECT_DOUBLE_EQ(run.draw->primitivesWithMarker(4)[0]->radius, 2.0);
  EXPECT_DOUBLE_EQ(run.draw->primitivesWithMarker(5)[0]->radius, 2.5);

  // The same valve is turned to the horizontal view with the triangle in front. Unlike the angle
  // valve in this view, which lists 1, 4 and 5, it lists only 4 and 5.
  valve.setViewMode(1);
  valve.setViewSide(true);
  Drawing d = drawing().bands(3);
  d.e.drawnMarkers.insert(d.e.drawnMarkers.end(), {4, 5});
  d.e.collected.insert(d.e.collected.end(), {"AcDbLine", "AcDbArc"});
  d.e.picks.push_back({4, "AcDbArc"});
  d.e.picks.push_back({5, "AcDbLine"});
  d.e.listed = {4, 5};
  expectOutputContract(valveDrawing(valve, false, 1, kPortWidth), d.e);
}

TEST_F(PortValveDrawing, BadNumbersDrawNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Columns of the three-way head: 2 is the body diameter, 3 the run length to the turn point and
  // 5 the branch length.
  for (int column : {2, 3, 5}) {
    // Both values are needed, because every ordered comparison with a NaN is false and a check for
    // zero or less alone would let it through.
    for (double value : {0.0, nan}) {
      SCOPED_TRACE(column);
      PortShape shape = threeWay(kButtweld3);
      shape.head[column] = value;
      for (bool doubleLine : {false, true})
        for (int view : {0, 1, 2}) {
          Open<Valve3WayComponent> valve;
          setUpPorts(valve, shape);
          valve.setViewMode(view);
          // Centre lines are switched on so that the empty result covers them too: a bad number
          // must not leave lone lines under markers 50 or 51.
          valve.setTurnCenterLine(true);
          expectOutputContract(valveDrawing(valve, doubleLine, view, kPortWidth),
                               drawing().listed({}).e);
        }
    }
  }
  PortShape angle = angleValve(kButtweld2);
  // In the angle valve's column order, column 3 is the relief leg's diameter; in the relief
  // valve's order the same column is the pressure diameter.
  angle.head[3] = 0.0;
  Open<ValveAngleComponent> valve;
  setUpPorts(valve, angle);
  expectOutputContract(valveDrawing(valve, true, 0, kPortWidth), drawing().listed({}).e);
}

TEST_F(PortValveDrawing, CentreLines3DPerLeg) {
  Open<Valve3WayComponent> three;
  setUpPorts(three, threeWay());
  // Wraps centerLine3D in the form expectOutputContract calls. The valve is captured by reference
  // and must outlive the returned call. The check inside is an EXPECT because a fatal ASSERT
  // cannot be used in a function that returns a value.
  auto call = [](PipingCompData &data) -> OutputCall {
    return [&data](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list,
                   bool pick, Adesk::Int64 id) -> AcDbEntity * {
      AcDbEntity *picked = nullptr;
      EXPECT_TRUE(data.centerLine3D(wd, picked, markers, list, pick, static_cast<int>(id)));
      return picked;
    };
  };
  const OutputExpectation legs = drawing().part(20, linesOf(1), "AcDbLine")
                                     .part(21, linesOf(1), "AcDbLine").listed({20, 21}).e;
  OutputRun run = expectOutputContract(call(three), legs);
  const auto branch = run.draw->primitivesWithMarker(21);
  ASSERT_EQ(branch.size(), 1u);
  // The branch's line starts at its port and ends at the turn point, so the order of the two
  // points matters.
  expectPoints(branch[0]->points, {{5, 3, 0}, {5, 0, 0}});
  Open<Valve4WayComponent> four;
  setUpPorts(four, fourWay());
  // The four-way valve is held to the same two markers, 20 and 21, in spite of its four ports.
  expectOutputContract(call(four), legs);
  Open<ValveReliefComponent> relief;
  setUpPorts(relief, reliefValve());
  run = expectOutputContract(call(relief), legs);
  expectPoints(run.draw->primitivesWithMarker(20)[0]->points, {{0, 0, 0}, {10, 0, 0}});
}

} // namespace

namespace {

using namespace velmora::test;

class PortValveDrawingFaults : public ValveFixture {};

TEST_F(PortValveDrawingFaults, ALegWhoseEndTypeReachesTheCornerHasNoCutAngle) {
  // A flanged pressure end as long as the leg: its end-type point lies on
  // the corner, so the cut angle would be taken from a zero vector. The
  // end-on views draw nothing; the plan still draws.
  PortShape shape = angleValve({{2, 10.0}, {1, 0.0}});
  Open<ValveAngleComponent> valve;
  setUpPorts(valve, shape);
  // Guards the premise: if the sample's lengths change and the point moves off the corner, the
  // test stops here instead of checking an ordinary valve.
  ASSERT_TRUE(nearPoint(valve.getEndTypeConnectionPoint(0), valve.getTurnPoint(), 1e-12));
  // The view side chooses between circles and a cut arc, so both ways of drawing the corner are
  // tried.
  for (bool viewSide : {false, true}) {
    SCOPED_TRACE(viewSide);
    valve.setViewSide(viewSide);
    OutputRun run = expectOutputContract(valveDrawing(valve, true, 1, kPortWidth),
                                         drawing().listed({}).e);
    EXPECT_TRUE(run.draw->primitives().empty());
  }
  // The plan keeps both outlines. No centre line is listed, since the test does not switch them
  // on.
  OutputRun plan = expectOutputContract(
      valveDrawing(valve, true, 0, kPortWidth),
      drawing().part(1, linesOf(3), "AcDb3dPolyline").part(2, linesOf(3), "AcDb3dPolyline")
          .listed({1, 2}).e);
  (void)plan;
}

} // namespace
