// Olets set up as the design application hands them over, for the tests of
// the olet family.
#pragma once

#include "EndTypeBlocks.h"

#include "components/branch/OLetsComponent.h"

#include <optional>
#include <vector>

namespace velmora::test {

// The seating block's entries 1 to 8 by name.
struct Seating {
  double shortCenterline = 0.0;
  double radiusElbow = 0.0;
  double mainDiameter = 0.0;
  double reduceDiameter = 0.0;
  double angleElbow = 0.0;
  double branchOd = 0.0;
  double branchWall = 0.0;
  double connectToPos = -1.0;
};

inline std::vector<double> seatingBlock(const Seating &s) {
  return {-2000.0,       s.shortCenterline, s.radiusElbow, s.mainDiameter, s.reduceDiameter,
          s.angleElbow,  s.branchOd,        s.branchWall,  s.connectToPos, -2000.0};
}

// An olet of the component type on a header of outer diameter PSA, along X
// from the origin with normal Z (side +Y).
struct OletShape {
  int type = 34;
  double mainOd = 4.5;
  double psa = 4.0;
  double hub = 2.0;
  double proj = 3.0;
  double angleDegrees = 45.0;
  double weight = 7.5;
  // The header's nominal size in inches.
  double headerSize = 4.0;
  EndBlock branchEnd{};
  std::optional<Seating> seating{};
  // The reduced wall of the enhance block (no block when 0).
  double wall = 0.0;
  AcGePoint3d start = AcGePoint3d::kOrigin;
  AcGeVector3d direction = AcGeVector3d::kXAxis;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  int turnLeft = -1;
};

inline std::vector<double> oletValues(const OletShape &shape) {
  std::vector<double> values = {shape.mainOd, shape.psa, shape.hub,    shape.proj, shape.angleDegrees,
                                0.5,          0.25,      3.5,          shape.weight};
  if (shape.wall > 0.0)
    for (double v : {-1000.0, 0.0, shape.wall, -1000.0})
      values.push_back(v);
  if (shape.seating) {
    const std::vector<double> block = seatingBlock(*shape.seating);
    values.insert(values.end(), block.begin(), block.end());
  }
  appendEndBlock(values, 1, shape.branchEnd);
  return values;
}

inline void setUp(OLetsComponent &olet, const OletShape &shape) {
  handOver(olet, oletValues(shape), shape.type, 8);
  olet.setReduceSize(shape.headerSize);
  olet.setMainSize(2.0);
  olet.setSystemMeasure(1);
  olet.setStartPointToDraw(shape.start);
  olet.setDirection(shape.direction);
  olet.setNormal(shape.normal);
  olet.setTurnLeft(shape.turnLeft);
}

inline OLetsComponent oletOf(const OletShape &shape) {
  OLetsComponent olet;
  setUp(olet, shape);
  return olet;
}

} // namespace velmora::test
