// Flanged-joint items set up as the design application hands them over,
// for the tests of the flanged-joint family.
#pragma once

#include "components/flange/FLangesComponent.h"
#include "components/flange/GasketBoltComponent.h"
#include "components/flange/SpecBLDRingComponent.h"
#include "components/inline/InlineSamples.h"

#include <utility>
#include <vector>

namespace velmora::test {

// A flange's head and enhance block by name; inches, along X from the
// origin with the normal along Z.
struct FlangeShape {
  int componentType = 23;
  double mainOD = 4.5, reduceOD = 4.0, length = 3.0, thickness = 1.0, diameter = 9.0;
  double hubLarge = 5.0, hubSmall = 4.5, engagement = 0.5, socketBack = 0.25, lapLength = 0.0;
  double weight = 20.0;
  double wall = 0.237, reducedWall = 0.2, faceDiameter = 6.2, faceLength = 0.06;
  double holeDiameter = 0.75, boltCircle = 7.5, holes = 8, tapDiameter = 0.0, tapAngle = 0.0;
  double taps = 0, bore = 4.0, fr = 0.1;
  bool enhanceBlock = true;
  int endType0 = -1, endType1 = -1; // -1: no end-type block
  double oal0 = 0.0, oal1 = 0.0;
  std::vector<double> extension; // the -2000 block's values, none when empty
};

inline FlangeShape flangeOfType(int componentType, std::vector<double> extension = {}) {
  FlangeShape shape;
  shape.componentType = componentType;
  shape.extension = std::move(extension);
  return shape;
}

inline std::vector<double> flangeValues(const FlangeShape &f) {
  std::vector<double> v = {f.mainOD,     f.reduceOD, f.length,     f.thickness,
                           f.diameter,   f.hubLarge, f.hubSmall,   f.engagement,
                           f.socketBack, f.lapLength, f.weight};
  if (f.enhanceBlock)
    for (double x : {-1000.0, f.wall, f.reducedWall, f.faceDiameter, f.faceLength,
                     f.holeDiameter, f.boltCircle, f.holes, f.tapDiameter, f.tapAngle, f.taps,
                     f.bore, f.fr, -1000.0})
      v.push_back(x);
  if (!f.extension.empty()) {
    v.push_back(-2000.0);
    v.insert(v.end(), f.extension.begin(), f.extension.end());
    v.push_back(-2000.0);
  }
  if (f.endType0 >= 0)
    appendEndType(v, 0, f.endType0, f.oal0);
  if (f.endType1 >= 0)
    appendEndType(v, 1, f.endType1, f.oal1);
  return v;
}

inline void setUp(FLangesComponent &flange, const FlangeShape &shape) {
  handOver(flange, flangeValues(shape), shape.componentType, 5);
  flange.setDirection(AcGeVector3d::kXAxis);
  flange.setNormal(AcGeVector3d::kZAxis);
  flange.setSystemMeasure(1);
}

// A joint item along X from the origin, normal Z, with the values of its
// head and extension block.
inline void setUpJoint(PipingCompData &item, int componentType, int group,
                       const std::vector<double> &head, const std::vector<double> &extension = {},
                       const std::vector<double> &enhance = {}) {
  std::vector<double> v = head;
  if (!enhance.empty()) {
    v.push_back(-1000.0);
    v.insert(v.end(), enhance.begin(), enhance.end());
    v.push_back(-1000.0);
  }
  if (!extension.empty()) {
    v.push_back(-2000.0);
    v.insert(v.end(), extension.begin(), extension.end());
    v.push_back(-2000.0);
  }
  handOver(item, v, componentType, group);
  item.setDirection(AcGeVector3d::kXAxis);
  item.setNormal(AcGeVector3d::kZAxis);
  item.setSystemMeasure(1);
}

} // namespace velmora::test
