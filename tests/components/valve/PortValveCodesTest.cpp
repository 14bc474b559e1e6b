// The program codes of the three-way, four-way, angle and relief valves by
// their end types, with the non-standard flag.
#include "PortValveSamples.h"

#include "components/valve/Valve3WayComponent.h"
#include "components/valve/Valve4WayComponent.h"
#include "components/valve/ValveAngleComponent.h"
#include "components/valve/ValveReliefComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora::test;

// Each test is a table: a row gives a valve type, the end type at each connection, and the program
// code and non-standard flag they must lead to. expectCode puts the row into a sample shape, sets
// up the valve and queries it, so a new combination needs only a new row. Where the four-way,
// angle and relief valves are given another type, the expected code is -1 with the flag off.
class PortValveCodes : public ValveFixture {};

struct Case {
  int type;
  // One end type per connection, in connection order.
  std::vector<int> ends;
  int code;
  bool nonStandard;
};

// Gives a failing row a readable trace, such as "type 37 ends 1 1 2".
std::string nameOf(const Case &c) {
  std::string name = "type " + std::to_string(c.type) + " ends";
  for (int e : c.ends)
    name += " " + std::to_string(e);
  return name;
}

// The sample comes by value, so its type and ends can be replaced by the row's while the rest of
// its shape is kept.
template <class Valve> void expectCode(const Case &c, PortShape shape) {
  SCOPED_TRACE(nameOf(c));
  shape.type = c.type;
  shape.ends.clear();
  // A 55 in a row is stored as 0, though the trace still prints 55. All ends get length 0.
  for (int e : c.ends)
    shape.ends.push_back({e == 55 ? 0 : e, 0.0});
  Open<Valve> valve;
  setUpPorts(valve, shape);
  // Starts as the opposite of the expected flag, so a query that leaves it untouched fails in both
  // directions.
  bool flag = !c.nonStandard;
  EXPECT_EQ(valve.getProgramCodeByCompTypeAndEndType(flag), c.code);
  EXPECT_EQ(flag, c.nonStandard);
}

// Three equal ends of 1 or 2 share a code, but mixing them, as in 1, 1, 2, falls to 164. The flag
// stays off even then.
TEST_F(PortValveCodes, ThreeWayByItsThreeEnds) {
  for (const Case &c : {Case{37, {1, 1, 1}, 84, false}, Case{37, {2, 2, 2}, 84, false},
                        Case{37, {14, 14, 14}, 85, false}, Case{37, {15, 15, 15}, 86, false},
                        Case{37, {1, 1, 2}, 164, false}, Case{37, {2, 1, 1}, 164, false},
                        Case{37, {14, 14, 15}, 164, false}, Case{37, {56, 56, 56}, 164, false},
                        Case{37, {55, 55, 55}, 164, false},
                        // The three-way valve does not ask its type.
                        Case{38, {1, 1, 1}, 84, false}})
    expectCode<Valve3WayComponent>(c, threeWay());
}

// Code 88 appears with both flags: four ends of 14 give it as standard, while mixed ends give it
// as non-standard.
TEST_F(PortValveCodes, FourWayFallsBackToSocketWeldAsNonStandard) {
  for (const Case &c :
       {Case{38, {1, 1, 1, 1}, 87, false}, Case{38, {2, 2, 2, 2}, 87, false},
        Case{38, {56, 56, 56, 56}, 87, false}, Case{38, {14, 14, 14, 14}, 88, false},
        Case{38, {15, 15, 15, 15}, 89, false}, Case{38, {1, 1, 1, 2}, 88, true},
        Case{38, {2, 1, 2, 2}, 88, true}, Case{38, {14, 14, 14, 15}, 88, true},
        Case{38, {55, 55, 55, 55}, 88, true}, Case{37, {1, 1, 1, 1}, -1, false}})
    expectCode<Valve4WayComponent>(c, fourWay());
}

// Ends 18 and 14 count as the same joint as 14 and 14, whereas 1 with 2 falls to 165.
TEST_F(PortValveCodes, AngleByItsJoint) {
  for (const Case &c : {Case{39, {1, 1}, 96, false}, Case{39, {2, 2}, 96, false},
                        Case{39, {1, 2}, 165, false}, Case{39, {14, 14}, 97, false},
                        Case{39, {18, 14}, 97, false}, Case{39, {15, 15}, 98, false},
                        Case{39, {56, 56}, 165, false}, Case{39, {55, 55}, 165, false},
                        Case{52, {1, 1}, -1, false}})
    expectCode<ValveAngleComponent>(c, angleValve());
}

// Only the flag tells a true 80 from a fallback: 14 and 14 give 80 with it off, 56 and 2 give 80
// with it on.
TEST_F(PortValveCodes, ReliefHasNoGenericCode) {
  for (const Case &c : {Case{52, {1, 1}, 79, false}, Case{52, {2, 2}, 79, false},
                        Case{52, {56, 56}, 79, false}, Case{52, {56, 2}, 80, true},
                        Case{52, {14, 14}, 80, false}, Case{52, {15, 15}, 81, false},
                        Case{52, {55, 55}, 80, true}, Case{39, {1, 1}, -1, false}})
    expectCode<ValveReliefComponent>(c, reliefValve());
}

// Read from newly constructed valves, so the index must not depend on a type or ends having been
// set.
TEST_F(PortValveCodes, WeightIndices) {
  EXPECT_EQ(Valve3WayComponent().getWeightIndex(), 6);
  EXPECT_EQ(Valve4WayComponent().getWeightIndex(), 5);
  EXPECT_EQ(ValveAngleComponent().getWeightIndex(), 6);
  EXPECT_EQ(ValveReliefComponent().getWeightIndex(), 6);
}

} // namespace
