// Elbows for the tests: placed at a point along X turning in the XY plane,
// with the dimensions and end types each test names.
#pragma once

#include "components/elbow/ElbowsComponent.h"
#include "toolkit/ToolkitConstants.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace velmora::test {

// Opens the protected fields the tests set.
class ElbowProbe : public ElbowsComponent {
public:
  void setIncludeEndtype(bool value) { includeEndtype = value; }
  int componentType() const { return component_type; }
};

struct ElbowShape {
  double mainDiameter = 4.0;
  double reducedDiameter = 4.0;
  double radius = 6.0;
  double angle = velmora::kPi / 2;
  double startStraight = 0.0;
  double endStraight = 0.0;
  double weight = 0.0;
  double segments = 0.0;
  int programCode = 3;
  int subProgramCode = 0;
  int type = 4;
};

// The dimensions, then the end-type blocks of connections 0 and 1 (empty:
// none) and an extension block.
inline ElbowProbe makeElbow(const ElbowShape &shape, std::initializer_list<double> startEnd = {},
                            std::initializer_list<double> endEnd = {},
                            const AcGePoint3d &at = AcGePoint3d::kOrigin) {
  ElbowProbe elbow;
  elbow.setStartPointToDraw(at);
  elbow.setDirection(AcGeVector3d(1, 0, 0));
  elbow.setNormal(AcGeVector3d(0, 0, 1));
  elbow.setTurnLeft(-1);
  elbow.setProgramCode(shape.programCode);
  elbow.setSubProgramCode(shape.subProgramCode);
  elbow.set_component_type(shape.type);
  AcArray<double> values;
  for (double v : {shape.mainDiameter, shape.reducedDiameter, shape.radius, shape.angle,
                   shape.startStraight, shape.endStraight, shape.weight, 0.0, shape.segments})
    values.append(v);
  for (double v : {-2000.0, 0.0, 0.0, 0.0, -2000.0})
    values.append(v);
  for (int k = 0; k < 2; ++k) {
    const double marker = -3000.0 - 1000.0 * k;
    values.append(marker);
    for (double v : k == 0 ? startEnd : endEnd)
      values.append(v);
    values.append(marker);
  }
  elbow.setGeoData(values, 1);
  return elbow;
}

inline void expectPoint(const AcGePoint3d &actual, const AcGePoint3d &expected,
                        double tolerance = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace velmora::test
