// Unit conversion of the valves' dimensions: every length by the length
// factor and the weight, wherever the class keeps it, by the weight factor.
#include "ValveSamples.h"

#include "components/valve/ValveBallComponent.h"
#include "components/valve/ValveGageComponent.h"
#include "components/valve/ValveGateComponent.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace velmora::test;

class ValveUnits : public ValveFixture {};

constexpr double kInch = 25.4;
constexpr double kPound = 0.45359290943563974;

template <class V>
std::vector<double> converted(int type, std::vector<double> head, int end0, int end1) {
  Open<V> valve;
  ValveShape shape;
  shape.type = type;
  shape.head = head;
  shape.end0.code = end0;
  shape.end1.code = end1;
  setUp(valve, shape);
  AcArray<double> values;
  valve.getGeoData(values);
  valve.setGeoData(values, 1);
  valve.setSystemMeasure(2);
  valve.convertDataIfNeed();
  values.setLogicalLength(0);
  valve.getGeoData(values);
  return std::vector<double>(values.begin(), values.begin() + static_cast<int>(head.size()));
}

TEST_F(ValveUnits, TheWeightIsConvertedWhereTheClassKeepsIt) {
  const std::vector<double> ball = converted<ValveBallComponent>(40, {1, 1, 2, 10, 3}, 1, 1);
  EXPECT_DOUBLE_EQ(ball[3], 10 * kInch);
  EXPECT_DOUBLE_EQ(ball[4], 3 * kPound);

  // A type-47 gate keeps CFemale at 4 and its weight at 5.
  const std::vector<double> gate = converted<ValveGateComponent>(47, {1, 1, 2, 10, 3, 4}, 1, 15);
  EXPECT_DOUBLE_EQ(gate[4], 3 * kInch);
  EXPECT_DOUBLE_EQ(gate[5], 4 * kPound);

  const std::vector<double> gage =
      converted<ValveGageComponent>(50, {1, 1, 0.5, 2, 10, 1, 4}, 1, 18);
  EXPECT_DOUBLE_EQ(gage[5], 1 * kInch);
  EXPECT_DOUBLE_EQ(gage[6], 4 * kPound);
}

} // namespace
