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

// ---- drawing ---------------------------------------------------------------

#include "support/OutputContract.h"

#include <string>
#include <vector>

namespace velmora::test {

// End-type blocks: butt weld, socket weld, threaded (1 long, engaging 0.5),
// flanged (1 long, face 0.2, outer diameter 8) and wafer.
inline AcArray<double> endTypeBlock(int code) {
  std::vector<double> values;
  switch (code) {
  case 1:
    values = {1, 0, 0.5, 0, 4, 4, 4};
    break;
  case 14:
  case 15:
    values = {double(code), 0, 1.0, 0, 0, 0, 5, 0, 0.5, 4.2, 4.2};
    break;
  case 2:
    values = {2, 0, 1.0, 0.2, 8, 7, 6, 0, 0};
    break;
  case 0:
    break;
  default:
    values = {double(code), 0, 1.0, 0.2, 6, 5, 6, 0, 0.5};
    break;
  }
  AcArray<double> block;
  for (double v : values)
    block.append(v);
  return block;
}

inline void setEnds(ElbowProbe &elbow, int start, int end) {
  elbow.setEndTypeDataAt(0, endTypeBlock(start));
  elbow.setEndTypeDataAt(1, endTypeBlock(end));
}

// The single line as the entity runs it: the width when drawing, 0 when
// exploding or picking.
inline OutputCall singleLineOf(ElbowsComponent &elbow, double width) {
  return [&elbow, width](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list,
                         bool pick, Adesk::Int64 id) -> AcDbEntity * {
    AcDbEntity *picked = nullptr;
    elbow.drawSingleMode(wd, picked, markers, list, wd != nullptr ? width : 0.0, pick,
                         static_cast<int>(id));
    return picked;
  };
}

// Sequences for the expectations: n weld dots under one marker, n circles.
inline std::vector<Adesk::LongPtr> dots(Adesk::LongPtr marker, int count = 1) {
  return std::vector<Adesk::LongPtr>(static_cast<size_t>(20 * count), marker);
}
inline std::vector<std::string> dotCircles(int count = 1) {
  return std::vector<std::string>(static_cast<size_t>(20 * count), "AcDbCircle");
}
template <class T> std::vector<T> joined(std::initializer_list<std::vector<T>> parts) {
  std::vector<T> all;
  for (const auto &part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

} // namespace velmora::test
