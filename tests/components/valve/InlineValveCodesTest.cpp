// The program codes of the in-line valves, by component type and end types.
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

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace velmora::test;

// Picks the valve class in codeOf. The trace prints it as a number, so Plug shows as kind 2.
enum Kind { Ball, Globe, Plug, Butterfly, Control, Diaphragm, Needle, Rotary };

// One row of the table: the inputs, the expected code, and the expected state of the flag the
// valve writes back.
struct Case {
  Kind kind;
  int type;
  int end0, end1;
  int code;
  bool nonStandard;
};

// Sets up a valve of class V with the row's type and end codes, leaving the rest of the shape at
// its defaults, and returns its program code.
template <class V> int codeOf(const Case &c, bool &flag) {
  Open<V> valve;
  ValveShape shape;
  shape.type = c.type;
  shape.end0.code = c.end0;
  shape.end1.code = c.end1;
  setUp(valve, shape);
  // Starts as the opposite of the expected answer, so a valve that never writes the flag fails
  // whether the row expects true or false.
  flag = !c.nonStandard;
  return valve.getProgramCodeByCompTypeAndEndType(flag);
}

// Turns the run-time kind into the matching template instance, which a table of mixed valve
// classes needs.
int codeOf(const Case &c, bool &flag) {
  switch (c.kind) {
  case Ball:
    return codeOf<ValveBallComponent>(c, flag);
  case Globe:
    return codeOf<ValveGlobeComponent>(c, flag);
  case Plug:
    return codeOf<ValvePlugComponent>(c, flag);
  case Butterfly:
    return codeOf<ValveButterflyComponent>(c, flag);
  case Control:
    return codeOf<ValveControlComponent>(c, flag);
  case Diaphragm:
    return codeOf<ValveDiaphragmComponent>(c, flag);
  case Needle:
    return codeOf<ValveNeedleComponent>(c, flag);
  case Rotary:
    return codeOf<ValveRotaryComponent>(c, flag);
  }
  // Reached only for a kind without a case. It differs from -1, which the table expects from
  // valves given a type they do not handle, so the two failures cannot be confused.
  return -2;
}

class InlineValveCodes : public ValveFixture {};

TEST_F(InlineValveCodes, ByComponentTypeAndEndTypes) {
  // The order of the ends matters. For plug, control, diaphragm, needle and rotary, 14 or 18 first
  // gives one code and 15 or 19 first the next: plug 14/15 is 77 and 15/14 is 78. Pairs that fit
  // no rule split two ways: ball, globe, plug and butterfly have a code of their own with the flag
  // false (plug 1/2 is 163), while control, diaphragm, needle and rotary reuse a code and set the
  // flag (control 1/2 is 91). An unhandled type gives -1 with the flag false.
  const Case cases[] = {
      // The ball tests no component type.
      {Ball, 40, 1, 1, 63, false},         {Ball, 40, 2, 2, 63, false},
      {Ball, 40, 14, 15, 64, false},       {Ball, 40, 18, 15, 65, false},
      {Ball, 40, 1, 2, 158, false},        {Ball, 40, 1, 55, 158, false},
      {Ball, 40, 55, 55, 158, false},      {Ball, 48, 1, 1, 63, false},
      {Globe, 48, 1, 1, 73, false},        {Globe, 40, 1, 1, -1, false},
      {Globe, 48, 14, 19, 74, false},      {Globe, 48, 19, 19, 75, false},
      {Globe, 48, 2, 15, 162, false},      {Plug, 51, 1, 1, 76, false},
      {Plug, 51, 2, 2, 76, false},         {Plug, 51, 1, 2, 163, false},
      {Plug, 51, 14, 15, 77, false},       {Plug, 51, 18, 19, 77, false},
      {Plug, 51, 15, 14, 78, false},       {Plug, 51, 19, 18, 78, false},
      {Plug, 51, 55, 55, 163, false},      {Plug, 50, 1, 1, -1, false},
      {Butterfly, 41, 1, 1, 66, false},    {Butterfly, 41, 2, 2, 66, false},
      {Butterfly, 41, 1, 2, 159, false},   {Butterfly, 41, 14, 14, 159, false},
      {Butterfly, 41, 15, 15, 159, false}, {Butterfly, 41, 56, 56, 159, false},
      {Butterfly, 41, 55, 55, 159, false}, {Butterfly, 40, 1, 1, -1, false},
      {Control, 44, 1, 1, 90, false},      {Control, 44, 2, 2, 90, false},
      {Control, 44, 56, 56, 90, false},    {Control, 44, 1, 2, 91, true},
      {Control, 44, 2, 1, 91, true},       {Control, 44, 14, 15, 91, false},
      {Control, 44, 18, 19, 91, false},    {Control, 44, 15, 14, 92, false},
      {Control, 44, 19, 18, 92, false},    {Control, 44, 55, 55, 91, true},
      {Control, 48, 1, 1, -1, false},      {Diaphragm, 45, 1, 1, 134, false},
      {Diaphragm, 45, 2, 2, 134, false},   {Diaphragm, 45, 56, 56, 134, false},
      {Diaphragm, 45, 1, 2, 132, true},    {Diaphragm, 45, 14, 15, 132, false},
      {Diaphragm, 45, 18, 19, 132, false}, {Diaphragm, 45, 15, 14, 133, false},
      {Diaphragm, 45, 19, 18, 133, false}, {Diaphragm, 44, 1, 1, -1, false},
      {Needle, 49, 14, 14, 82, false},     {Needle, 49, 18, 15, 82, false},
      {Needle, 49, 14, 19, 82, false},     {Needle, 49, 15, 19, 83, false},
      {Needle, 49, 19, 14, 83, false},     {Needle, 49, 15, 18, 83, false},
      {Needle, 49, 14, 1, 82, true},       {Needle, 49, 1, 14, 82, true},
      {Needle, 49, 2, 2, 82, true},        {Needle, 49, 55, 55, 82, true},
      {Needle, 48, 14, 14, -1, false},     {Rotary, 53, 1, 1, 137, false},
      {Rotary, 53, 2, 2, 137, false},      {Rotary, 53, 56, 56, 137, false},
      {Rotary, 53, 1, 2, 135, true},       {Rotary, 53, 2, 56, 135, true},
      {Rotary, 53, 55, 55, 135, true},     {Rotary, 53, 14, 15, 135, false},
      {Rotary, 53, 18, 19, 135, false},    {Rotary, 53, 14, 18, 135, false},
      {Rotary, 53, 15, 14, 136, false},    {Rotary, 53, 19, 18, 136, false},
      {Rotary, 40, 1, 1, -1, false},
  };
  for (const Case &c : cases) {
    // Many rows share a kind and a code, so the trace names the type and both ends to show which
    // one failed.
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " type " + std::to_string(c.type) + " ends " +
                 std::to_string(c.end0) + "/" + std::to_string(c.end1));
    // The value here does not matter, because codeOf overwrites it before asking the valve.
    bool flag = false;
    EXPECT_EQ(codeOf(c, flag), c.code);
    EXPECT_EQ(flag, c.nonStandard);
  }
}

} // namespace
