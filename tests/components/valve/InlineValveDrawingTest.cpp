// The 2D drawings of the in-line valves through the output contract: the
// markers drawn and listed per valve and view, what explodes, and that a
// pick of each listed marker finds its piece.
#include "ValveSamples.h"

#include "components/valve/ValveBallComponent.h"
#include "components/valve/ValveButterflyComponent.h"
#include "components/valve/ValveControlComponent.h"
#include "components/valve/ValveDiaphragmComponent.h"
#include "components/valve/ValveGlobeComponent.h"
#include "components/valve/ValveNeedleComponent.h"
#include "components/valve/ValvePlugComponent.h"
#include "components/valve/ValveRotaryComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora::test;

// Each test prepares a valve, states in an OutputExpectation what one drawing must give, and hands
// both to expectOutputContract. The expectation holds the markers drawn, the entities collected by
// exploding, the piece a pick of each marker returns, and the markers listed. Single line drawings
// with bands draw more markers than they list: the band markers from 60 up are left out of the
// list. This width goes into every valveDrawing call, and serves as widthAllowance wherever bands
// are expected.
constexpr double kWidth = 0.01;

class InlineValveDrawing : public ValveFixture {};

// Bands from marker 60: n bands draw 2n filled legs, each band one marker
// on; a pick finds only the first band's legs (the counter moves only
// while drawing).
struct Bands {
  // Number of bands, not of legs: a count of 4 stands for eight legs.
  int count;
};

// Appends to the expectation, so a test calls this first and adds its own circle and line markers
// after. Two bands give drawn markers 60, 61, 61, 62 and four lines: neighbouring bands share a
// marker, because the second leg of one has the number of the first leg of the next.
void addBands(OutputExpectation &e, Bands bands) {
  for (int k = 0; k < bands.count; ++k) {
    e.drawnMarkers.push_back(60 + k);
    e.drawnMarkers.push_back(61 + k);
    e.collected.push_back("AcDbLine");
    e.collected.push_back("AcDbLine");
  }
  // Runs one past the last band's first marker, so the highest leg marker is picked too. For four
  // bands that is 60 to 64, of which 60 and 61 return a polyline and 62 to 64 return nothing
  // although they were drawn.
  for (int m = 60; m <= 60 + bands.count; ++m)
    e.picks.push_back({m, m <= 61 ? "AcDb3dPolyline" : nullptr});
}

// Tests assign this to collected, which replaces what is there, so circles, hatches and centre
// lines must be inserted afterwards.
std::vector<std::string> lines(int n) { return std::vector<std::string>(n, "AcDbLine"); }

// Ends and head are changed before setUp, since the valve is set up from the shape; view and
// centre line are then set on the valve itself. The centre line is off unless asked for, so a
// double line drawing prepared without it expects no marker 50.
template <class V> void prepare(Open<V> &valve, int type, int view, bool centreLine = false) {
  ValveShape shape;
  shape.type = type;
  if (type == 49)
    shape.end0.code = shape.end1.code = 14;
  // The fourth value is the length. With no end type lengths the rotary ball's radius is half of
  // it, here 4.
  if (type == 53)
    shape.head = {2.0, 2.0, 0.0, 8.0, 1.0};
  setUp(valve, shape);
  valve.setViewMode(view);
  valve.setTurnCenterLine(centreLine);
}

// Views 0 and 1 must give the same output. The circle adds one drawn marker and one entity to the
// eight legs, and so does the connection line, which appears although the centre line is off.
TEST_F(InlineValveDrawing, BallSingleLineBandsItsCircleAndTheConnectionLine) {
  for (int view : {0, 1}) {
    SCOPED_TRACE(view);
    Open<ValveBallComponent> ball;
    prepare(ball, 40, view);
    OutputExpectation e;
    addBands(e, {4});
    e.drawnMarkers.insert(e.drawnMarkers.end(), {5, 50});
    e.collected.insert(e.collected.end(), {"AcDbCircle", "AcDbLine"});
    e.picks.push_back({5, "AcDbCircle"});
    e.picks.push_back({50, "AcDbLine"});
    e.listed = {5, 50};
    e.widthAllowance = kWidth;
    expectOutputContract(valveDrawing(ball, false, view, kWidth), e);
  }
}

TEST_F(InlineValveDrawing, ACircleOfNoRadiusIsNeitherDrawnNorListed) {
  // A stored code the ball does not know gives its circle radius 0: the
  // tapers run to the turn point and no circle is drawn.
  Open<ValveBallComponent> ball;
  prepare(ball, 40, 0);
  ball.storeCode(90);
  // Confirms the premise: if the stored code gave a radius, the missing marker 5 below would prove
  // nothing.
  ASSERT_EQ(ball.getRadius(), 0.0);
  OutputExpectation e;
  addBands(e, {4});
  e.drawnMarkers.push_back(50);
  e.collected.push_back("AcDbLine");
  e.picks.push_back({50, "AcDbLine"});
  // Marker 5 is picked on purpose to show that it returns nothing, while the four bands and the
  // connection line stay as in the ordinary single line drawing.
  e.picks.push_back({5, nullptr});
  e.listed = {50};
  e.widthAllowance = kWidth;
  expectOutputContract(valveDrawing(ball, false, 0, kWidth), e);
}

// The centre line is switched on here, which is why 50 follows the three outline markers. Markers
// 1 and 2 are polylines that explode into six lines between them, so four markers give eight
// entities.
TEST_F(InlineValveDrawing, BallDoubleLineHalvesCircleAndCentreLine) {
  Open<ValveBallComponent> ball;
  prepare(ball, 40, 0, true);
  OutputExpectation e;
  e.drawnMarkers = {1, 2, 3, 50};
  e.collected = lines(6);
  e.collected.insert(e.collected.end(), {"AcDbCircle", "AcDbLine"});
  e.picks = {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}, {3, "AcDbCircle"}, {50, "AcDbLine"}};
  e.listed = {1, 2, 3, 50};
  expectOutputContract(valveDrawing(ball, true, 0, kWidth), e);
}

TEST_F(InlineValveDrawing, GlobeCircleIsHatchedWhenExploded) {
  Open<ValveGlobeComponent> globe;
  prepare(globe, 48, 1);
  OutputExpectation e;
  e.drawnMarkers = {1, 2, 3};
  e.collected = lines(6);
  // The hatch comes as an extra entity without a marker of its own: three markers stand against
  // eight entities, and a pick of 3 returns the circle.
  e.collected.insert(e.collected.end(), {"AcDbCircle", "AcDbHatch"});
  e.picks = {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}, {3, "AcDbCircle"}};
  e.listed = {1, 2, 3};
  expectOutputContract(valveDrawing(globe, true, 1, kWidth), e);
}

// One plug is drawn both ways, each time against a fresh expectation. Eight bands give sixteen
// legs with markers 60 to 68. In the outline the diamond is a polyline like the halves, so the ten
// lines are the six of two halves and four for the diamond.
TEST_F(InlineValveDrawing, PlugDiamondBetweenItsHalves) {
  Open<ValvePlugComponent> plug;
  prepare(plug, 51, 0);
  OutputExpectation single;
  addBands(single, {8});
  single.drawnMarkers.push_back(50);
  single.collected.push_back("AcDbLine");
  single.picks.push_back({50, "AcDbLine"});
  single.listed = {50};
  single.widthAllowance = kWidth;
  expectOutputContract(valveDrawing(plug, false, 0, kWidth), single);

  OutputExpectation outline;
  outline.drawnMarkers = {1, 2, 3};
  outline.collected = lines(10);
  outline.picks = {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}, {3, "AcDb3dPolyline"}};
  outline.listed = {1, 2, 3};
  expectOutputContract(valveDrawing(plug, true, 0, kWidth), outline);
}

TEST_F(InlineValveDrawing, TrianglesOfControlDiaphragmAndNeedle) {
  // Expected bands of the single line drawing and outline polylines of the double line one, by
  // valve type.
  struct Case {
    int type;
    int bands;
    int parts;
  };
  for (const Case c : {Case{44, 6, 2}, Case{45, 6, 2}, Case{49, 8, 3}}) {
    SCOPED_TRACE(c.type);
    // Held by the base class so that the checks below serve all three valves. prepare needs the
    // concrete type, so each branch calls it before moving the valve in here.
    std::unique_ptr<PipingCompData> valve;
    if (c.type == 44) {
      auto v = std::make_unique<Open<ValveControlComponent>>();
      prepare(*v, c.type, 0);
      valve = std::move(v);
    } else if (c.type == 45) {
      auto v = std::make_unique<Open<ValveDiaphragmComponent>>();
      prepare(*v, c.type, 0);
      valve = std::move(v);
    } else {
      auto v = std::make_unique<Open<ValveNeedleComponent>>();
      prepare(*v, c.type, 0);
      valve = std::move(v);
    }
    OutputExpectation single;
    addBands(single, {c.bands});
    single.drawnMarkers.push_back(50);
    single.collected.push_back("AcDbLine");
    single.picks.push_back({50, "AcDbLine"});
    single.listed = {50};
    single.widthAllowance = kWidth;
    expectOutputContract(valveDrawing(*valve, false, 0, kWidth), single);

    OutputExpectation outline;
    for (int m = 1; m <= c.parts; ++m) {
      outline.drawnMarkers.push_back(m);
      outline.listed.push_back(m);
      outline.picks.push_back({m, "AcDb3dPolyline"});
    }
    // Two parts explode into six lines; the needle's third part adds only two more, giving 8 and
    // not 9.
    outline.collected = lines(c.parts == 3 ? 8 : 6);
    expectOutputContract(valveDrawing(*valve, true, 0, kWidth), outline);
  }
}

TEST_F(InlineValveDrawing, ButterflyZWithItsFilledDisc) {
  Open<ValveButterflyComponent> butterfly;
  prepare(butterfly, 41, 0);
  OutputExpectation single;
  addBands(single, {2});
  single.drawnMarkers.insert(single.drawnMarkers.end(), {3, 50});
  // The disc gives a circle and a hatch under the single marker 3, ahead of the connection line.
  // With the four legs of two bands that makes seven entities.
  single.collected.insert(single.collected.end(), {"AcDbCircle", "AcDbHatch", "AcDbLine"});
  single.picks.push_back({3, "AcDbCircle"});
  single.picks.push_back({50, "AcDbLine"});
  single.listed = {3, 50};
  single.widthAllowance = kWidth;
  expectOutputContract(valveDrawing(butterfly, false, 0, kWidth), single);
}

// The Z of either code and its disc, each listed once before any end-type
// outline, in both side views.
TEST_F(InlineValveDrawing, ButterflyDoubleLineListsItsOutlineAndDiscOnce) {
  struct Case {
    int endType;
    int code;
    int view;
  };
  // End type 0 at both ends leads to code 159 and end type 2 to code 66; each is tried in views 0
  // and 1 against the same expectation.
  for (const Case &c : {Case{0, 159, 0}, Case{0, 159, 1}, Case{2, 66, 0}, Case{2, 66, 1}}) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " view " << c.view);
    Open<ValveButterflyComponent> butterfly;
    ValveShape shape;
    shape.type = 41;
    shape.end0.code = shape.end1.code = c.endType;
    setUp(butterfly, shape);
    // The code follows from the end types, so this stops a case that would otherwise test the
    // wrong outline.
    ASSERT_EQ(butterfly.getProgramCode(), c.code);
    butterfly.setViewMode(c.view);
    butterfly.setTurnCenterLine(false);
    OutputExpectation outline;
    outline.drawnMarkers = {1, 2};
    outline.collected = {"AcDbLine", "AcDbLine", "AcDbLine", "AcDbCircle", "AcDbHatch"};
    // The disc is marker 2 here, not 3 as in the single line drawing. Picking 3 must return
    // nothing, which shows that no further piece follows the disc.
    outline.picks = {{1, "AcDb3dPolyline"}, {2, "AcDbCircle"}, {3, nullptr}};
    outline.listed = {1, 2};
    expectOutputContract(valveDrawing(butterfly, true, c.view, kWidth), outline);
  }
}

// The ball changes both number and place: in a single line it is marker 2 after the connection
// line, in a double line marker 1 before the centre line. There are no bands, so no width
// allowance is set.
TEST_F(InlineValveDrawing, RotaryBallAndConnectionLine) {
  Open<ValveRotaryComponent> rotary;
  prepare(rotary, 53, 0, true);
  OutputExpectation single;
  single.drawnMarkers = {50, 2};
  single.collected = {"AcDbLine", "AcDbCircle"};
  single.picks = {{50, "AcDbLine"}, {2, "AcDbCircle"}};
  single.listed = {50, 2};
  expectOutputContract(valveDrawing(rotary, false, 0, kWidth), single);

  OutputExpectation outline;
  outline.drawnMarkers = {1, 50};
  outline.collected = {"AcDbCircle", "AcDbLine"};
  outline.picks = {{1, "AcDbCircle"}, {50, "AcDbLine"}};
  outline.listed = {1, 50};
  expectOutputContract(valveDrawing(rotary, true, 0, kWidth), outline);
}

TEST_F(InlineValveDrawing, EndOnViewsShowTheLinesAlone) {
  Open<ValveBallComponent> ball;
  prepare(ball, 40, 2);
  OutputExpectation single;
  single.drawnMarkers = {50};
  single.collected = {"AcDbLine"};
  single.picks = {{50, "AcDbLine"}};
  single.listed = {50};
  expectOutputContract(valveDrawing(ball, false, 2, kWidth), single);
  // In a double line seen end on, nothing is left while the centre line is off. Turning it on
  // gives just what the single line drawing gave without it.
  expectOutputContract(valveDrawing(ball, true, 2, kWidth), OutputExpectation{});
  ball.setTurnCenterLine(true);
  expectOutputContract(valveDrawing(ball, true, 2, kWidth), single);

  // The rotary valve draws nothing at all in a single line seen end on.
  Open<ValveRotaryComponent> rotary;
  prepare(rotary, 53, 2);
  expectOutputContract(valveDrawing(rotary, false, 2, kWidth), OutputExpectation{});
}

TEST_F(InlineValveDrawing, NoDiameterDrawsNothing) {
  Open<ValveControlComponent> control;
  prepare(control, 44, 0, true);
  // The centre line was switched on above, so the empty result shows that a zero diameter
  // suppresses even that line, in both drawing styles.
  control.setHubOd(0.0);
  expectOutputContract(valveDrawing(control, false, 0, kWidth), OutputExpectation{});
  expectOutputContract(valveDrawing(control, true, 0, kWidth), OutputExpectation{});
}

TEST_F(InlineValveDrawing, CentreLine3DPicksTheLineBetweenTheConnections) {
  Open<ValveBallComponent> ball;
  prepare(ball, 40, 0);
  OutputExpectation e;
  e.drawnMarkers = {20};
  e.collected = {"AcDbLine"};
  e.picks = {{20, "AcDbLine"}};
  e.listed = {20};
  // centerLine3D returns a success flag and hands the picked entity back by reference, so the
  // lambda turns it into the callable the contract check expects. The flag must be true on each
  // call, picks included.
  expectOutputContract(
      [&](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list, bool pick,
          Adesk::Int64 id) -> AcDbEntity * {
        // Starts as null, so a pick that finds nothing is reported as nothing.
        AcDbEntity *picked = nullptr;
        EXPECT_TRUE(ball.centerLine3D(wd, picked, markers, list, pick, static_cast<int>(id)));
        return picked;
      },
      e);
}

} // namespace
