// Y-strainers set up as the design application hands them over, for the
// tests of the strainer family.
#pragma once

#include "EndTypeBlocks.h"

#include "components/branch/StrainersComponent.h"

#include <optional>
#include <vector>

namespace velmora::test {

// The catalogue's optional pair: the inlet end to the turn point and the
// leg angle (radians).
struct TurnAndAngle {
  double cmain = 0.0;
  double legAngle = 0.0;
};

// A strainer along X from the origin with normal Z (leg towards +Y).
struct StrainerShape {
  int type = 64;
  double od = 2.0;
  double clen = 10.0;
  double cbrh = 4.0;
  double weight = 3.0;
  std::optional<TurnAndAngle> pair{};
  // The main wall of the enhance block (the block is there with the pair).
  double wall = 0.0;
  EndBlock inlet{};
  EndBlock outlet{};
  EndBlock leg{};
  AcGePoint3d start = AcGePoint3d::kOrigin;
  AcGeVector3d direction = AcGeVector3d::kXAxis;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  int turnLeft = -1;
};

inline std::vector<double> strainerValues(const StrainerShape &shape) {
  std::vector<double> values = {shape.od, 1.5, shape.clen, shape.cbrh, shape.weight, 0.25};
  if (shape.pair) {
    values.push_back(shape.pair->cmain);
    values.push_back(shape.pair->legAngle);
  }
  // The enhance block opens after the head: at 8 with the pair, at 6 without.
  if (shape.pair || shape.wall > 0.0)
    for (double v : {-1000.0, shape.wall, 0.0, -1000.0})
      values.push_back(v);
  appendEndBlock(values, 0, shape.inlet);
  appendEndBlock(values, 1, shape.outlet);
  appendEndBlock(values, 2, shape.leg);
  return values;
}

inline void setUp(StrainersComponent &strainer, const StrainerShape &shape) {
  handOver(strainer, strainerValues(shape), shape.type, 13);
  strainer.setStartPointToDraw(shape.start);
  strainer.setDirection(shape.direction);
  strainer.setNormal(shape.normal);
  strainer.setTurnLeft(shape.turnLeft);
}

inline StrainersComponent strainerOf(const StrainerShape &shape) {
  StrainersComponent strainer;
  setUp(strainer, shape);
  return strainer;
}

} // namespace velmora::test
