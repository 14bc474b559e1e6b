// The check valve: its codes for both types, the slanted cone cut flush at
// connection 0, the side its location points keep, and its flow arrow
// picked under a marker of its own.
#include "ValveSamples.h"

#include "components/valve/ValveCheckComponent.h"
#include "support/BodyMeasures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velmora::test;

// Checks what check valves of types 42 and 43 report, build and draw. Each valve is opened, given
// a shape through setUp and only then asked, because the answers depend on its type and end codes.
// Type 42 builds a plain cone and type 43 a slanted one, while type 44 stands for a type the
// component refuses. The codes are walked through a table; the other tests follow single valves.
class CheckValve : public ValveFixture {};

ValveShape checkShape(int type, int end0 = 0, int end1 = 0) {
  ValveShape shape;
  shape.type = type;
  shape.end0.code = end0;
  shape.end1.code = end1;
  return shape;
}

TEST_F(CheckValve, CodesOfBothTypes) {
  struct Case {
    int type, end0, end1, code;
    bool nonStandard;
  };
  // The order of the ends counts: for type 42, 14/15 gives 68 and 15/14 gives 69. Type 43 answers
  // 138 for 14/15 and also, with the flag raised, for 1/2, so the code alone does not tell a
  // standard pair.
  const Case cases[] = {
      {42, 1, 1, 67, false},    {42, 2, 2, 67, false},    {42, 56, 56, 160, false},
      {42, 1, 2, 160, false},   {42, 14, 15, 68, false},  {42, 18, 19, 68, false},
      {42, 15, 14, 69, false},  {42, 19, 18, 69, false},  {43, 1, 1, 140, false},
      {43, 2, 2, 140, false},   {43, 56, 56, 140, false}, {43, 14, 15, 138, false},
      {43, 15, 14, 139, false}, {43, 1, 2, 138, true},    {43, 55, 55, 138, true},
      {44, 1, 1, -1, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.end0) + "/" +
                 std::to_string(c.end1));
    Open<ValveCheckComponent> check;
    setUp(check, checkShape(c.type, c.end0, c.end1));
    // Starts as the opposite of the expected value, so a call that left the flag unwritten would
    // fail below.
    bool flag = !c.nonStandard;
    EXPECT_EQ(check.getProgramCodeByCompTypeAndEndType(flag), c.code);
    EXPECT_EQ(flag, c.nonStandard);
  }
}

TEST_F(CheckValve, PlainBodyIsOneConeAndTheSlantedOneIsCutFlush) {
  Open<ValveCheckComponent> plain;
  setUp(plain, checkShape(42, 1, 1));
  AcDb3dSolid cone;
  bool built = false;
  ASSERT_TRUE(plain.create3DSolid(&cone, built));
  EXPECT_TRUE(built);
  // Radius 1, height 10 plus the 0.001 the apex is pushed on: about 10.473. A height of exactly 10
  // would fall 0.00105 short, just outside the tolerance.
  EXPECT_NEAR(volumeOf(cone), kPi * 1.0 * 10.001 / 3.0, 1e-3);

  Open<ValveCheckComponent> slanted;
  setUp(slanted, checkShape(43, 1, 1));
  AcDb3dSolid body;
  ASSERT_TRUE(slanted.create3DSolid(&body, built));
  const AcDbExtents box = extentsOf(body);
  // Flush at connection 0; the tip 0.05 past connection 1.
  EXPECT_NEAR(box.minPoint().x, 0.0, 1e-6);
  EXPECT_NEAR(box.maxPoint().x, 10.05 + 0.001, 1e-3);
  EXPECT_GT(volumeOf(body), 0.0);
  // Only a loose ceiling, about 105.8; the exact shape is compared in ValveBodyKernelTest.cpp.
  EXPECT_LT(volumeOf(body), kPi * 10.05 * 10.05 / 3.0);

  // Another component type builds nothing and leaves the target alone.
  Open<ValveCheckComponent> other;
  setUp(other, checkShape(44, 1, 1));
  built = false;
  EXPECT_FALSE(other.create3DSolid(&body, built));
  EXPECT_FALSE(built);
  // The target still holds the slanted solid built above, so a refusal that cleared it would show
  // here.
  EXPECT_FALSE(body.isNull());
}

TEST_F(CheckValve, TheSlantedBodyKeepsItsSideThroughTheLocationPoints) {
  Open<ValveCheckComponent> check;
  setUp(check, checkShape(43, 1, 1));
  check.setTurnLeft(1);
  const AcGeVector3d side = check.getVside();
  AcGePoint3d q[6];
  check.getConnectionPointsForXdata(q[0], q[1], q[2], q[3], q[4], q[5]);
  // The offset from q[4] to q[2] is one radius (D 2) along the side; this is how the points carry
  // the side back.
  EXPECT_TRUE(nearPoint(q[2], q[4] + side * 1.0));
  check.setLocationFromXdataPoints(q[0], q[1], q[2], q[3], q[4], q[5]);
  EXPECT_TRUE(check.getVside().isEqualTo(side));
  // The round trip keeps the side vector, not the flag: 1 was set and -1 comes back.
  EXPECT_EQ(check.getTurnLeft(), -1);
  // A q3 on q5 (no side to carry) keeps the direction's default frame.
  check.setLocationFromXdataPoints(q[0], q[1], q[4], q[3], q[4], q[5]);
  EXPECT_TRUE(check.getNormal().isEqualTo(AcGeVector3d::kZAxis));
  // Points that coincide change nothing.
  const AcGeVector3d before = check.getDirection();
  check.setLocationFromXdataPoints(q[0], q[0], q[2], q[3], q[4], q[5]);
  EXPECT_TRUE(check.getDirection().isEqualTo(before));
}

TEST_F(CheckValve, FlowArrowIsPickedUnderItsOwnMarker) {
  Open<ValveCheckComponent> check;
  setUp(check, checkShape(42));
  OutputExpectation outline;
  outline.drawnMarkers = {1, 3};
  outline.collected = {"AcDbLine", "AcDbLine", "AcDbLine", "AcDbLine", "AcDbLine", "AcDbLine"};
  outline.picks = {{1, "AcDb3dPolyline"}, {3, "AcDb3dPolyline"}};
  outline.listed = {1, 3};
  expectOutputContract(valveDrawing(check, true, 0, 0.01), outline);

  Open<ValveCheckComponent> slanted;
  setUp(slanted, checkShape(43, 1, 1));
  // One marker and one line more than type 42 draws: marker 2, picked as a plain line.
  OutputExpectation flow;
  flow.drawnMarkers = {1, 2, 3};
  flow.collected = {"AcDbLine", "AcDbLine", "AcDbLine", "AcDbLine",
                    "AcDbLine", "AcDbLine", "AcDbLine"};
  flow.picks = {{1, "AcDb3dPolyline"}, {2, "AcDbLine"}, {3, "AcDb3dPolyline"}};
  flow.listed = {1, 2, 3};
  // Buttweld ends without length draw no outline of their own.
  expectOutputContract(valveDrawing(slanted, true, 0, 0.01), flow);
}

} // namespace
