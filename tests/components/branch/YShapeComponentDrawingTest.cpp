// The wye's drawings, along X from the origin with normal Z: diameter 2,
// arms 10, 8, 8, so that the turn point is (10, 0, 0) and the outlets leave
// it at 45 degrees, connection 1 on the side vector's side.
#include "TeeWyeSamples.h"

#include "support/PointChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace velmora::test;
using velmora::RecordingDraw;
using Names = std::vector<std::string>;

// Picking an outline yields the whole polyline, while exploding the same outline yields separate
// lines. The cases below therefore name different classes for one marker.
const char *kPolyline = "AcDb3dPolyline";
// Both the sine and the cosine of 45 degrees, so an outlet of length 8 ends 8 * kC = 5.657 along X
// and as far to the side.
const double kC = std::sqrt(0.5);

// The defaults describe the plain butt-welded wye; a test changes only the fields it is about. oal
// and endDiameter have no effect while end is kButtweld, because setUp then appends no end-type
// blocks.
struct WyeSpec {
  int end = kButtweld;
  double oal = 0.0;
  double endDiameter = 0.0;
  double D = 2.0, CMain = 10.0, CEnd = 8.0, CBrh = 8.0;
  int turnLeft = -1;
  bool viewSide = false;
  bool centreLines = false;
};

void setUp(YShapeComponent &wye, const WyeSpec &s, int view = 0) {
  // The first two values share one diameter, so the outlets are as wide as the inlet and a bad D
  // spoils both.
  std::vector<double> values = {s.D, s.D, s.CMain, s.CEnd, s.CBrh, 1.0};
  if (s.end != kButtweld)
    for (int k = 0; k < 3; ++k)
      appendSizedEndType(values, k, s.end, s.oal, s.endDiameter);
  handOver(wye, values, 21, 18);
  wye.setDirection(AcGeVector3d::kXAxis);
  wye.setNormal(AcGeVector3d::kZAxis);
  wye.setTurnLeft(s.turnLeft);
  wye.setViewSide(s.viewSide);
  wye.setTurnCenterLine(s.centreLines);
  wye.setViewMode(view);
  wye.setWeldSize(0.5);
}

// Gives only the first primitive under the marker, which matters where end ellipses share marker 1
// with the walls. A marker that was not drawn gives an empty list, so the comparison fails instead
// of front() being called on an empty vector.
std::vector<AcGePoint3d> pointsUnder(const RecordingDraw &draw, Adesk::LongPtr marker) {
  const auto found = draw.primitivesWithMarker(marker);
  return found.empty() ? std::vector<AcGePoint3d>() : found.front()->points;
}

// Drawn markers and collected class names follow output order and repeat for each primitive. In a
// pick, nullptr means that the marker must find nothing.
OutputExpectation expecting(std::vector<Adesk::LongPtr> drawn, Names collected,
                            std::vector<PickExpectation> picks, std::vector<Adesk::Int64> listed,
                            double allowance = 0.0) {
  OutputExpectation e;
  e.drawnMarkers = drawn;
  e.collected = collected;
  e.picks = picks;
  e.listed = listed;
  e.widthAllowance = allowance;
  return e;
}

// The contract covers markers and classes; check adds coordinates for chosen rows and is nullptr
// where the contract is enough.
struct Case {
  const char *name;
  WyeSpec spec;
  int view;
  OutputExpectation expected;
  std::function<void(const RecordingDraw &)> check;
};

TEST(WyeDoubleLine, OutlineFamiliesByViewAndCode) {
  // X of the outlet ends, 10 + 5.657 = 15.657.
  const double a = 10 + 8 * kC;
  WyeSpec mixed;
  mixed.end = kSocketWeld;
  WyeSpec behind;
  behind.viewSide = true;
  WyeSpec turned;
  turned.turnLeft = 1;
  WyeSpec flanges;
  flanges.end = kFlanged;
  flanges.endDiameter = 4.0;
  flanges.oal = 1.0;
  // Flange and pipe are both 2 wide here, so nothing stands out; the vertical view must then drop
  // the flange circles and rims.
  WyeSpec flush = flanges;
  flush.endDiameter = 2.0;
  // Flanges still 4 wide but without length: their faces remain as ellipses and circles, while the
  // rim lines would shrink to points and must not appear.
  WyeSpec thin = flanges;
  thin.oal = 0.0;
  const auto ellipses = [](int n) { return repeatedName("AcDbEllipse", n); };
  const Case cases[] = {
      {"plan, one closed outline", {}, 0,
       expecting({1}, repeatedName("AcDbLine", 9), {{1, kPolyline}}, {1}),
       [a](const RecordingDraw &d) {
         // The tangent of 22.5 degrees, 0.414: inlet wall and outer outlet wall, each 1 from its
         // axis, meet that far before the turn point.
         const double t = std::sqrt(2.0) - 1.0;
         // Starts at the inlet on connection 2's side and goes round past both outlets. The inner
         // walls meet at 10 + 1.414 on the axis. The first point is repeated to close the outline,
         // so ten points explode into nine lines.
         expectPoints(pointsUnder(d, 1),
                      {{0, -1, 0}, {10 - t, -1, 0}, {a - kC, -8 * kC - kC, 0},
                       {a + kC, -8 * kC + kC, 0}, {10 + std::sqrt(2.0), 0, 0},
                       {a + kC, 8 * kC - kC, 0}, {a - kC, 8 * kC + kC, 0}, {10 - t, 1, 0},
                       {0, 1, 0}, {0, -1, 0}},
                      1e-9);
       }},
      {"plan turned the other way: the mirrored outline", turned, 0,
       expecting({1}, repeatedName("AcDbLine", 9), {{1, kPolyline}}, {1}),
       [a](const RecordingDraw &d) {
         // The same corner distance holds; only the sign of Y changes in each point, so the
         // outline now starts on +Y.
         const double t = std::sqrt(2.0) - 1.0;
         expectPoints(pointsUnder(d, 1),
                      {{0, 1, 0}, {10 - t, 1, 0}, {a - kC, 8 * kC + kC, 0},
                       {a + kC, 8 * kC - kC, 0}, {10 + std::sqrt(2.0), 0, 0},
                       {a + kC, -8 * kC + kC, 0}, {a - kC, -8 * kC - kC, 0}, {10 - t, -1, 0},
                       {0, -1, 0}, {0, 1, 0}},
                      1e-9);
       }},
      {"plan, walls left open for the end types", mixed, 0,
       expecting({1, 2, 3}, repeatedName("AcDbLine", 6),
                 {{1, kPolyline}, {2, kPolyline}, {3, kPolyline}}, {1, 2, 3}),
       nullptr},
      {"horizontal, outlets on the inlet axis", {}, 1,
       expecting({1, 1, 1}, Names{"AcDbLine", "AcDbLine", "AcDbLine"} + ellipses(2),
                 {{1, kPolyline}}, {1}),
       [a](const RecordingDraw &d) {
         // One open polyline of three lines: out along one wall, across the inlet end, back along
         // the other. The outlet end is left to the two ellipses that follow under the same
         // marker.
         expectPoints(pointsUnder(d, 1), {{a, 0, 1}, {0, 0, 1}, {0, 0, -1}, {a, 0, -1}});
       }},
      {"horizontal, flange of connection 2", flanges, 1,
       // The inlet's flange follows as a box under its base marker.
       expecting({1, 2, 3, 1, 1, 1, 1, 100},
                 repeatedName("AcDbLine", 5) + ellipses(4) + repeatedName("AcDbLine", 4),
                 {{1, kPolyline}, {2, "AcDbLine"}, {3, "AcDbLine"}, {100, kPolyline}},
                 {1, 2, 3, 100}),
       [a](const RecordingDraw &d) {
         // The walls stop on the flange's back face: 7 cos 45 from the turn
         // point, less its half chord at the wall.
         const double back = 10 + 7 * kC, half = std::sqrt(3.0) * kC;
         // The flange has radius 2 and the wall lies at height 1, so the half chord is the root of
         // 4 - 1, shortened by 45 degrees to 1.225. The walls end at 14.950 - 1.225 = 13.725 and
         // begin at 1, past the inlet's flange.
         expectPoints(pointsUnder(d, 1),
                      {{back - half, 0, 1}, {1, 0, 1}, {1, 0, -1}, {back - half, 0, -1}});
         // The rim at the flange's full radius of 2, from its back face to the outlet end.
         expectPoints(pointsUnder(d, 2), {{back, 0, 2}, {a, 0, 2}});
       }},
      {"vertical, outlets spread, inlet end-on", {}, 2,
       expecting({1, 2, 3, 1, 1}, Names{"AcDbLine", "AcDbLine", "AcDbCircle"} + ellipses(2),
                 {{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbCircle"}}, {1, 2, 3}),
       [](const RecordingDraw &d) {
         // Both outlets share one wall line, flattened to X = 10 through the turn point and spread
         // 5.657 to either side.
         expectPoints(pointsUnder(d, 1), {{10, -8 * kC, 1}, {10, 8 * kC, 1}});
       }},
      {"vertical, half end faces", behind, 2,
       expecting({1, 2, 3, 1, 1}, Names{"AcDbLine", "AcDbLine", "AcDbCircle"} + ellipses(2),
                 {{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbCircle"}}, {1, 2, 3}),
       nullptr},
      {"vertical, flanges: the end faces first", flanges, 2,
       expecting({1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8},
                 ellipses(6) + repeatedName("AcDbLine", 6) + Names{"AcDbCircle", "AcDbCircle"},
                 {{1, "AcDbEllipse"}, {2, "AcDbLine"}, {7, "AcDbCircle"}, {8, "AcDbCircle"},
                  {3, "AcDbLine"}, {4, "AcDbLine"}, {5, "AcDbLine"}, {6, "AcDbLine"}},
                 {1, 2, 3, 4, 5, 6, 7, 8}),
       nullptr},
      {"vertical, flanges no wider than the pipe", flush, 2,
       expecting({1, 2, 1, 1}, Names{"AcDbLine", "AcDbLine"} + ellipses(2),
                 {{1, "AcDbLine"}, {2, "AcDbLine"}}, {1, 2}),
       nullptr},
      {"horizontal, flanges of no length: no rims, nor their markers", thin, 1,
       expecting({1, 1, 1, 1, 1}, repeatedName("AcDbLine", 3) + ellipses(4),
                 {{1, kPolyline}, {2, nullptr}, {3, nullptr}}, {1}),
       [a](const RecordingDraw &d) {
         // The half chord of the flange face as before, but measured back from the outlet end
         // itself: with no flange length the walls reach 15.657 - 1.225 = 14.432 and start at 0.
         const double half = std::sqrt(3.0) * kC;
         expectPoints(pointsUnder(d, 1),
                      {{a - half, 0, 1}, {0, 0, 1}, {0, 0, -1}, {a - half, 0, -1}});
       }},
      {"vertical, flanges of no length: the walls and circles alone", thin, 2,
       expecting({1, 1, 1, 1, 1, 1, 1, 2, 7, 8},
                 ellipses(6) + repeatedName("AcDbLine", 2) + Names{"AcDbCircle", "AcDbCircle"},
                 {{1, "AcDbEllipse"}, {2, "AcDbLine"}, {3, nullptr}, {4, nullptr}, {5, nullptr},
                  {6, nullptr}, {7, "AcDbCircle"}, {8, "AcDbCircle"}},
                 {1, 2, 7, 8}),
       nullptr},
      {"another view", {}, 3, expecting({}, {}, {{1, nullptr}}, {}), nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    YShapeComponent wye;
    // The view mode stays 0 here; each row's view goes in through drawingCallOf.
    setUp(wye, c.spec);
    OutputRun run = expectOutputContract(drawingCallOf(wye, true, c.view, 0.0), c.expected);
    if (c.check)
      c.check(*run.draw);
  }
}

TEST(WyeDoubleLine, CentreLinesComeLastAndLeaveTheTraitsAsTheyWere) {
  WyeSpec s;
  s.centreLines = true;
  YShapeComponent wye;
  setUp(wye, s);
  wye.setCenterColor(3);
  // Nine outline lines and three centre lines make the twelve collected.
  OutputRun run = expectOutputContract(
      drawingCallOf(wye, true, 0, 0.0),
      expecting({1, 50, 51, 52}, repeatedName("AcDbLine", 12),
                {{1, kPolyline}, {50, "AcDbLine"}, {51, "AcDbLine"}, {52, "AcDbLine"}},
                {1, 50, 51, 52}));
  EXPECT_EQ(run.draw->primitivesWithMarker(52).front()->traits.color, 3);
  // Colour 3 belongs to the centre lines alone and must not leak into whatever is drawn next.
  EXPECT_EQ(run.draw->currentTraits().color, 256);
  // Marker 51 is the outlet on -Y, connection 2, unlike marker 21 of the 3D centre lines, which is
  // the one on +Y.
  expectPoints(pointsUnder(*run.draw, 51), {{10, 0, 0}, {10 + 8 * kC, -8 * kC, 0}});
}

TEST(WyeSingleLine, PlanBandsWithDotsAndTheVerticalCircle) {
  YShapeComponent plain;
  setUp(plain, {}, 0);
  std::vector<Adesk::LongPtr> drawn = {1, 1, 1};
  // Twenty circles for the weld dot at each of the three plain ends, under the bands' marker. A
  // pick of 1 still finds a line, since the bands come first.
  drawn.insert(drawn.end(), 60, 1);
  expectOutputContract(drawingCallOf(plain, false, 0, 0.5),
                       expecting(drawn, repeatedName("AcDbLine", 3) + repeatedName("AcDbCircle", 60),
                                 {{1, "AcDbLine"}}, {}, 0.25));

  WyeSpec behind;
  behind.viewSide = true;
  YShapeComponent vertical;
  setUp(vertical, behind, 2);
  // Marker 1 serves two ellipses and a band, and the pick returns the first ellipse. Only 3 is
  // listed, and no weld dots are drawn in this view.
  expectOutputContract(drawingCallOf(vertical, false, 2, 0.5),
                       expecting({1, 1, 3, 1},
                                 Names{"AcDbEllipse", "AcDbEllipse", "AcDbCircle", "AcDbLine"},
                                 {{1, "AcDbEllipse"}, {3, "AcDbCircle"}}, {3}, 0.25));
}

// Holds the wye by reference, so the component must outlive the returned call. centerLine3D has to
// report true even when it produces no line, as the test of bad arms relies on.
velmora::test::OutputCall centreLineCallOf(YShapeComponent &wye) {
  return [&wye](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list,
                bool pick, Adesk::Int64 id) -> AcDbEntity * {
    AcDbEntity *picked = nullptr;
    EXPECT_TRUE(wye.centerLine3D(wd, picked, markers, list, pick, static_cast<int>(id)));
    return picked;
  };
}

TEST(WyeCentreLine3D, EachArmFromTheTurnPoint) {
  YShapeComponent wye;
  setUp(wye, {});
  const auto call = centreLineCallOf(wye);
  // Marker 5 belongs to no arm and must pick nothing.
  OutputExpectation e = expecting({20, 21, 22}, repeatedName("AcDbLine", 3),
                                  {{20, "AcDbLine"}, {21, "AcDbLine"}, {22, "AcDbLine"}, {5, nullptr}},
                                  {20, 21, 22});
  OutputRun run = expectOutputContract(call, e);
  expectPoints(pointsUnder(*run.draw, 21), {{10, 0, 0}, {10 + 8 * kC, 8 * kC, 0}});
}

TEST(WyeCentreLine3D, ArmsThatAreNoNumbersGiveNoLines) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char *what;
    // A pointer to member lets each row name the arm it spoils, with the other two left at their
    // good defaults.
    double WyeSpec::*arm;
    double value;
  };
  // One bad arm suppresses all three lines, not just its own. Infinity needs its own rows because
  // it passes a plain test for being greater than zero.
  for (const Case &c : {Case{"inlet of no number", &WyeSpec::CMain, nan},
                        Case{"endless outlet 1", &WyeSpec::CEnd, inf},
                        Case{"endless outlet 2", &WyeSpec::CBrh, inf},
                        Case{"outlet 2 of no number", &WyeSpec::CBrh, nan}}) {
    SCOPED_TRACE(c.what);
    WyeSpec s;
    s.*c.arm = c.value;
    YShapeComponent wye;
    setUp(wye, s);
    expectOutputContract(centreLineCallOf(wye),
                         expecting({}, {}, {{20, nullptr}, {21, nullptr}, {22, nullptr}}, {}));
  }
}

TEST(WyeDrawing, BadSizesDrawNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN fails every ordered comparison, so a size check written as "not above zero" would let it
  // through; 0 and -1 cover the ordinary bad sizes.
  for (double WyeSpec::*field : {&WyeSpec::D, &WyeSpec::CEnd, &WyeSpec::CMain})
    for (double bad : {0.0, -1.0, nan})
      for (int view : {0, 1, 2}) {
        WyeSpec s;
        // Centre lines are switched on so that they too must vanish with the outline.
        s.centreLines = true;
        s.*field = bad;
        YShapeComponent wye;
        setUp(wye, s, view);
        expectOutputContract(drawingCallOf(wye, true, view, 0.0), expecting({}, {}, {}, {}));
        expectOutputContract(drawingCallOf(wye, false, view, 0.5), expecting({}, {}, {}, {}));
      }
}

} // namespace
