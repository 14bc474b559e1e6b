// The gate and gage valves: their code tables, lengths and weight index,
// the bodies they build, their drawings' marker lists and the gage's
// listing.
#include "ValveSamples.h"

#include "components/valve/ValveGageComponent.h"
#include "components/valve/ValveGateComponent.h"
#include "support/BodyMeasures.h"

#include "platform/solid/detail/BodyShape.h"

#include <BRepCheck_Analyzer.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace velmora::test;

// Checks gate valves (types 46 and 47) and gage valves (type 50) from end codes through to solids,
// drawings and printed lines. gateShape and gageShape supply the dimensions, setUp passes them to
// the component, and the expected lengths and volumes are worked out by hand from those same
// numbers. A change to either shape's dimensions therefore upsets figures in several tests. The
// drawing tests describe the expected markers, entities, picks and listing in an OutputExpectation
// and compare it with what valveDrawing yields.
class GateAndGage : public ValveFixture {};

// A gate of D 2, L 10 and CFemale 3.
ValveShape gateShape(int type, ValveEnd end0 = {}, ValveEnd end1 = {}) {
  ValveShape shape;
  shape.type = type;
  // The values go by position, and the two kinds of valve differ: the length 10 is the fourth
  // value here but the fifth in gageShape.
  shape.head = {2.0, 2.0, 2.0, 10.0, 3.0, 1.0};
  shape.end0 = end0;
  shape.end1 = end1;
  return shape;
}

// A gage of neck 1, square 2, OAL 10, end port 1.
ValveShape gageShape(ValveEnd end0, ValveEnd end1) {
  ValveShape shape;
  shape.type = 50;
  shape.head = {2.0, 2.0, 1.0, 2.0, 10.0, 1.0, 0.5};
  shape.end0 = end0;
  shape.end1 = end1;
  return shape;
}

TEST_F(GateAndGage, CodeTables) {
  struct Case {
    bool gate;
    int type, end0, end1, code;
    bool nonStandard;
  };
  // For type 46 the order of the ends counts (14/15 gives 71, 15/14 gives 72), for type 47 it does
  // not in the pairs shown both ways (1/15 and 15/1 both give 143). Unlisted pairings of 46, such
  // as 1/2, get 161 without the flag, while those of 47 and 50 fall back to 141 and 99 with it
  // raised. A foreign type gives -1 and a lowered flag.
  const Case cases[] = {
      {true, 46, 1, 1, 70, false},     {true, 46, 2, 2, 70, false},
      {true, 46, 1, 2, 161, false},    {true, 46, 14, 15, 71, false},
      {true, 46, 18, 19, 71, false},   {true, 46, 15, 14, 72, false},
      {true, 46, 19, 18, 72, false},   {true, 46, 55, 55, 161, false},
      {true, 47, 1, 15, 143, false},   {true, 47, 15, 1, 143, false},
      {true, 47, 18, 14, 141, false},  {true, 47, 18, 15, 141, false},
      {true, 47, 19, 15, 142, false},  {true, 47, 15, 19, 142, false},
      {true, 47, 15, 15, 141, true},   {true, 47, 1, 1, 141, true},
      {true, 47, 19, 14, 141, true},   {true, 48, 1, 1, -1, false},
      {false, 50, 18, 1, 99, false},   {false, 50, 18, 14, 99, false},
      {false, 50, 1, 18, 99, false},   {false, 50, 14, 18, 99, false},
      {false, 50, 1, 19, 100, false},  {false, 50, 19, 1, 100, false},
      {false, 50, 19, 15, 100, false}, {false, 50, 15, 19, 100, false},
      {false, 50, 15, 18, 99, true},   {false, 50, 14, 19, 99, true},
      {false, 50, 18, 18, 99, true},   {false, 51, 18, 1, -1, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.end0) + "/" +
                 std::to_string(c.end1));
    // Preset to the wrong answer, so both outcomes of the flag must really be written by the call.
    bool flag = !c.nonStandard;
    if (c.gate) {
      Open<ValveGateComponent> gate;
      setUp(gate, gateShape(c.type, {c.end0}, {c.end1}));
      EXPECT_EQ(gate.getProgramCodeByCompTypeAndEndType(flag), c.code);
    } else {
      Open<ValveGageComponent> gage;
      setUp(gage, gageShape({c.end0}, {c.end1}));
      // gageShape fixes the type at 50, so the row's own type is put in after setUp; the last row
      // needs this to reach -1.
      gage.set_component_type(c.type);
      EXPECT_EQ(gage.getProgramCodeByCompTypeAndEndType(flag), c.code);
    }
    EXPECT_EQ(flag, c.nonStandard);
  }
}

TEST_F(GateAndGage, GateLengthsWeightAndExchangePoints) {
  Open<ValveGateComponent> gate;
  ValveShape shape = gateShape(46, {2, 1.0}, {15, 1.0});
  shape.includeEndtype = false;
  setUp(gate, shape);
  ASSERT_EQ(gate.getProgramCode(), 161);
  EXPECT_DOUBLE_EQ(gate.getMainLen(), 10.0);
  // The turn point lies at 5.5, not at the middle of the 10 long body.
  EXPECT_DOUBLE_EQ(gate.getTurnLen(), 1.0 + 9.0 * 0.5);
  EXPECT_EQ(gate.getWeightIndex(), 4);

  // Type 47 from (18, 15): 141, the body CFemale long at connection 1.
  Open<ValveGateComponent> female;
  setUp(female, gateShape(47, {18, 1.0}, {15, 1.0}));
  ASSERT_EQ(female.getProgramCode(), 141);
  // Without includeEndtype switched off the main length comes to 9 instead of 10.
  EXPECT_DOUBLE_EQ(female.getMainLen(), 10.0 - 1.0 - 1.0 + 1.0);
  // This gives 7, which is CFemale 3 back from the far end at 10.
  EXPECT_DOUBLE_EQ(female.getTurnLen(), 1.0 + 10.0 - 3.0 - 1.0);
  EXPECT_EQ(female.getWeightIndex(), 5);
  AcGePoint3d q[6];
  female.getConnectionPointsForXdata(q[0], q[1], q[2], q[3], q[4], q[5]);
  // For this gate the third point is the turn point itself, whereas the check valve uses it to
  // carry its side.
  EXPECT_TRUE(nearPoint(q[2], female.getTurnPoint()));
}

TEST_F(GateAndGage, GateBodies) {
  Open<ValveGateComponent> gate;
  setUp(gate, gateShape(46, {1}, {1}));
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(gate.create3DSolid(&body, built));
  // Two cones of radius 1, each 5 high plus the 0.001 its apex runs past the turn point, about
  // 10.474 together. Without that extra the sum would be 0.0021 less and fail.
  EXPECT_NEAR(volumeOf(body), 2.0 * kPi * 5.001 / 3.0, 1e-3);

  // The nipple body: two cones of height h = CF - a1 = 3 about the turn
  // point at 7, and a nipple of the main diameter back to connection 0.
  Open<ValveGateComponent> female;
  setUp(female, gateShape(47, {1}, {15}));
  ASSERT_EQ(female.getProgramCode(), 143);
  AcDb3dSolid nippled;
  ASSERT_TRUE(female.create3DSolid(&nippled, built));
  const AcDbExtents box = extentsOf(nippled);
  EXPECT_NEAR(box.minPoint().x, 0.0, 1e-6);
  EXPECT_NEAR(box.maxPoint().x, 10.0, 1e-6);
  // The cones span 4 to 10, so the nipple fills 0 to 4 at diameter 2: about 6.285 + 12.566 =
  // 18.851.
  EXPECT_NEAR(volumeOf(nippled), 2.0 * kPi * 3.001 / 3.0 + cylinderVolume(2.0, 4.0), 1e-2);
}

TEST_F(GateAndGage, GateMarksInEveryCaseAndItsNipplePicked) {
  Open<ValveGateComponent> female;
  setUp(female, gateShape(47, {1}, {15}));
  OutputExpectation single;
  // Neighbouring steps share a marker: 60, 61, then 61, 62, and so on up to 65, 66. That makes
  // twelve entries, one for each of the twelve lines collected below.
  for (int k = 0; k < 6; ++k) {
    single.drawnMarkers.push_back(60 + k);
    single.drawnMarkers.push_back(61 + k);
  }
  single.collected = std::vector<std::string>(12, "AcDbLine");
  // Of the markers 60 to 66 only the first two expect a polyline; the rest carry null, and none of
  // the seven is in the listing.
  for (int m = 60; m <= 66; ++m)
    single.picks.push_back({m, m <= 61 ? "AcDb3dPolyline" : nullptr});
  single.drawnMarkers.insert(single.drawnMarkers.end(), {7, 50});
  single.collected.insert(single.collected.end(), {"AcDbLine", "AcDbLine"});
  single.picks.push_back({7, "AcDbLine"});
  single.picks.push_back({50, "AcDbLine"});
  single.listed = {7, 50};
  single.widthAllowance = 0.01;
  expectOutputContract(valveDrawing(female, false, 0, 0.01), single);

  OutputExpectation outline;
  outline.drawnMarkers = {1, 2, 3};
  outline.collected = std::vector<std::string>(9, "AcDbLine");
  outline.picks = {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}, {3, "AcDb3dPolyline"}};
  outline.listed = {1, 2, 3};
  expectOutputContract(valveDrawing(female, true, 1, 0.01), outline);
}

TEST_F(GateAndGage, GageLengthsAndBody) {
  Open<ValveGageComponent> gage;
  ValveShape shape = gageShape({1, 1.0}, {18, 1.0});
  shape.includeEndtype = false;
  setUp(gage, shape);
  // l0 equals a0 for a buttweld end.
  EXPECT_DOUBLE_EQ(gage.getMainLen(), 10.0);
  EXPECT_DOUBLE_EQ(gage.getTurnLen(), 5.0);
  EXPECT_EQ(gage.getWeightIndex(), 6);
  // Neck 10 - 3 - 1 = 6 back from p1 (at 9), square body 2 x 2 x 3 from
  // p0 (at 1): the neck's last 1 lies inside the body.
  EXPECT_DOUBLE_EQ(gage.getNeckLength(), 6.0);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(gage.create3DSolid(&body, built));
  // The square fills x 1 to 4 and the neck 3 to 9, so only 5 of the neck's 6 count: 12 + 3.927 =
  // 15.927. Adding the full 6 would count the shared piece twice.
  EXPECT_NEAR(volumeOf(body), 2.0 * 2.0 * 3.0 + cylinderVolume(1.0, 5.0), 1e-4);
  EXPECT_NEAR(extentsOf(body).maxPoint().y, 1.0, 1e-6);

  gage.setSQ(0.0);
  // A square of zero size is refused, and the solid built above is gone from the target
  // afterwards, unlike the check valve's refusal, which leaves it in place.
  EXPECT_FALSE(gage.create3DSolid(&body, built));
  EXPECT_TRUE(body.isNull());
}

// Its neck on whichever end is not engaged, inside the square or wider
// than it: the body of the square and the neck's part outside it, sound.
TEST_F(GateAndGage, GageBodyIsSoundWithItsNeckOnEitherEnd) {
  struct Case {
    const char *name;
    ValveEnd end0, end1;
    double neck;
    double volume, from, to;
  };
  // Engaged at 1: the square 3 long from p0 at 1, the neck 6 back from p1
  // at 9 (its last 1 inside the square). Engaged at 0: the neck 6 from p0
  // at 1 to the square, 3 long on to 10. A neck of 3 holds the square's
  // whole section over the 1 they share.
  const Case cases[] = {
      {"engaged at 1", {1, 1.0}, {18, 1.0}, 1.0, 12.0 + cylinderVolume(1.0, 5.0), 1.0, 9.0},
      {"engaged at 0", {18, 1.0}, {1, 1.0}, 1.0, 12.0 + cylinderVolume(1.0, 6.0), 1.0, 10.0},
      {"neck wider than the square", {1, 1.0}, {18, 1.0}, 3.0, 8.0 + cylinderVolume(3.0, 6.0), 1.0,
       9.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Open<ValveGageComponent> gage;
    ValveShape shape = gageShape(c.end0, c.end1);
    // The third value is the neck's diameter. At 3 its radius of 1.5 exceeds the square's half
    // diagonal of 1.414, so the corners lie inside it and only 2 x 2 x 2 = 8 of the square
    // remains. A neck of 2.5 would be wider than the side yet leave the corners out, and that
    // volume would no longer hold.
    shape.head[2] = c.neck;
    shape.includeEndtype = false;
    setUp(gage, shape);
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(gage.create3DSolid(&body, built));
    // Volume and extents can come out right on a solid whose topology is broken, so the kernel's
    // own check is run as well.
    EXPECT_TRUE(BRepCheck_Analyzer(body.body().shape()).IsValid());
    // The tolerance scales with the volume: about 0.00005 for the widest case, whose volume is
    // near 50.41.
    EXPECT_NEAR(volumeOf(body), c.volume, 1e-6 * c.volume);
    const AcDbExtents box = extentsOf(body);
    EXPECT_NEAR(box.minPoint().x, c.from, 1e-6);
    EXPECT_NEAR(box.maxPoint().x, c.to, 1e-6);
    // The wider part sets the extent: the square's half side of 1 for a neck of 1, the neck's
    // radius of 1.5 for a neck of 3.
    const double half = std::max(1.0, c.neck / 2);
    EXPECT_NEAR(box.maxPoint().y, half, 1e-6);
    EXPECT_NEAR(box.minPoint().z, -half, 1e-6);
  }
}

TEST_F(GateAndGage, GageDrawingsListTheirPartsAndTheNeck) {
  Open<ValveGageComponent> gage;
  setUp(gage, gageShape({1}, {18}));
  OutputExpectation single;
  for (int k = 0; k < 4; ++k) {
    single.drawnMarkers.push_back(60 + k);
    single.drawnMarkers.push_back(61 + k);
  }
  single.collected = std::vector<std::string>(8, "AcDbLine");
  for (int m = 60; m <= 64; ++m)
    single.picks.push_back({m, m <= 61 ? "AcDb3dPolyline" : nullptr});
  // Marker 8 is drawn last, after 9, and can be picked, but it is left out of the listing below.
  single.drawnMarkers.insert(single.drawnMarkers.end(), {5, 6, 7, 9, 8});
  single.collected.insert(single.collected.end(),
                          {"AcDbLine", "AcDbLine", "AcDbLine", "AcDbLine", "AcDbLine"});
  for (int m : {5, 6, 7, 9, 8})
    single.picks.push_back({m, "AcDbLine"});
  single.listed = {5, 6, 7, 9};
  single.widthAllowance = 0.01;
  expectOutputContract(valveDrawing(gage, false, 0, 0.01), single);

  OutputExpectation outline;
  outline.drawnMarkers = {1, 2, 3, 4, 5, 6};
  outline.collected = std::vector<std::string>(9, "AcDbLine");
  outline.picks = {{1, "AcDb3dPolyline"}, {2, "AcDbLine"}, {3, "AcDbLine"},
                   {4, "AcDbLine"},       {5, "AcDbLine"}, {6, "AcDbLine"}};
  outline.listed = {1, 2, 3, 4, 5, 6};
  expectOutputContract(valveDrawing(gage, true, 0, 0.01), outline);

  // Seen end on: the centre line under marker 1 alone.
  gage.setViewMode(2);
  // The view mode stays set on the gage, which all three drawings share, so this case has to come
  // after the other two.
  OutputExpectation vertical;
  vertical.drawnMarkers = {1};
  vertical.collected = {"AcDbLine"};
  vertical.picks = {{1, "AcDbLine"}};
  vertical.listed = {1};
  expectOutputContract(valveDrawing(gage, false, 2, 0.01), vertical);
}

TEST_F(GateAndGage, GageListing) {
  Open<ValveGageComponent> gage;
  setUp(gage, gageShape({1}, {18}));
  // Set apart from the 2 that gageShape gives, since the main and red sizes also print as 2.000
  // and could not be told from it.
  gage.setSQ(12.5);
  CStringArray lines;
  gage.getPrintInfo(lines);
  // The lines are counted back from the end, so that others may precede them; with fewer than six,
  // n - 6 would be a negative index, and the test must stop here.
  ASSERT_GE(lines.GetSize(), 6);
  const int n = static_cast<int>(lines.GetSize());
  EXPECT_STREQ(lines[n - 6].GetString(), L"valve gage actual main size: 2.000");
  EXPECT_STREQ(lines[n - 5].GetString(), L"           actual red size : 2.000");
  EXPECT_STREQ(lines[n - 4].GetString(), L"           diameter of main: 12.500");
  EXPECT_STREQ(lines[n - 3].GetString(), L"           end port length : 1.000");
  EXPECT_STREQ(lines[n - 2].GetString(), L"                        OAL: 10.000");
  EXPECT_STREQ(lines[n - 1].GetString(), L"                       OdIn: 1.000");
}

} // namespace
