// Concrete components over each topology base, with their lengths and
// diameters set by the test, for the data-model tests.
#pragma once

#include "data/PipingCompBase_1.h"
#include "data/PipingCompBase_2C.h"
#include "data/PipingCompBase_2I.h"
#include "data/PipingCompBase_2V.h"
#include "data/PipingCompBase_3T.h"
#include "data/PipingCompBase_3y.h"
#include "data/PipingCompBase_4X.h"

namespace velmora::test {

template <typename Base> class SizedComponent : public Base {
public:
  double mainLen = 10.0;
  double turnLen = 4.0;
  double leftLen = 3.0;
  double rightLen = 2.0;
  double mainOd = 2.0;
  double reduceOd = 1.0;
  int weightIndex = -1;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override {
    usedDefault = false;
    return this->getProgramCode();
  }
  bool create3DSolid(AcDb3dSolid *, bool &) override { return false; }
  double getMainSizeOD() const override { return mainOd; }
  double getReduceSizeOD() const override { return reduceOd; }
  int getWeightIndex() const override { return weightIndex; }
  double getMainLen() const override { return mainLen; }
  double getTurnLen() const override { return turnLen; }
  double getLeftLen() const override { return leftLen; }
  double getRightLen() const override { return rightLen; }
};

using CapLike = SizedComponent<PipingCompBase_1>;
using ElbowLike = SizedComponent<PipingCompBase_2C>;
using PipeLike = SizedComponent<PipingCompBase_2I>;
using AngleValveLike = SizedComponent<PipingCompBase_2V>;
using TeeLike = SizedComponent<PipingCompBase_3T>;
using CrossLike = SizedComponent<PipingCompBase_4X>;

class WyeLike : public SizedComponent<PipingCompBase_3y> {
public:
  double endLen = 5.0;
  double getEndLen() const override { return endLen; }
};

} // namespace velmora::test
