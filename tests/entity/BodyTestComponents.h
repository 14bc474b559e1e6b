// A pipe whose body is known: a cylinder between its end-type connection
// points, with a lug along its side vector when dimension 1 is set (its
// weight is dimension 2), so that
// tests can see where a rebuilt body ends and how often it was built. Its
// length and diameter are filed (dimension 0 and the main size), so it
// reads back from drawings through the data maker below.
#pragma once

#include "data/PipingCompBase_2I.h"
#include "entity/ComponentDataMaker.h"
#include "entity/Velmora_Plant_Component.h"
#include "toolkit/Create3DSolidFunction.h"

#include <memory>
#include <vector>

namespace velmora::test {

class BodyTestPipe : public PipingCompBase_2I {
public:
  static int &builds() {
    static int count = 0;
    return count;
  }
  static bool &failing() {
    static bool fail = false;
    return fail;
  }

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override {
    usedDefault = false;
    return getProgramCode();
  }
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override {
    ++builds();
    if (failing())
      return false;
    flag = true;
    if (!Create3DSolidFunction::createCylinder(solid, getEndTypeConnectionPoint(0),
                                               getEndTypeConnectionPoint(1), getMainSizeOD()))
      return false;
    if (getGeoDataValueAt(1) > 0.0) {
      const AcGePoint3d middle = getTurnPoint();
      AcDb3dSolid lug;
      if (!Create3DSolidFunction::createCylinder(
              &lug, middle, middle + getVside().normal() * (getMainSizeOD() / 2 + 1.0), 0.5) ||
          solid->booleanOper(AcDb::kBoolUnite, &lug) != Acad::eOk)
        return false;
    }
    return true;
  }
  double getMainSizeOD() const override { return getMainSize(); }
  double getReduceSizeOD() const override { return getMainSize(); }
  int getWeightIndex() const override { return 2; }
  double getMainLen() const override { return getGeoDataValueAt(0); }
  // Its length follows its ends, as a pipe's does.
  bool lengthFollowsItsEnds() const override { return true; }
  // Insulated along its run as a pipe is, end types only when non-standard.
  bool insulatesAlongItsRun() const override { return true; }
  bool insulatesStandardEndTypes() const override { return false; }
};

// The test pipe filed as a valve: it carries topworks as every valve does.
class BodyTestValve : public BodyTestPipe {
public:
  bool carriesTopworks() const override { return true; }
};

// Pipes (group 9) are made as the test pipe, valves (group 17) as the test
// valve.
inline PipingCompData *makeBodyTestData(int group, int) {
  if (group == 9)
    return new BodyTestPipe();
  return group == 17 ? new BodyTestValve() : nullptr;
}

struct TestPipePlacement {
  AcGePoint3d start;
  AcGeVector3d direction;
  AcGeVector3d normal;
  int turnLeft;
};

// A test pipe entity in the draw mode, its frame as given.
// Extra values (a topworks block) follow the dimensions.
inline std::unique_ptr<Velmora_Plant_Component>
makeTestPipe(const TestPipePlacement &at, double diameter, double length, bool lug = false,
             int drawMode = 3, int group = 9, const std::vector<double> &extra = {}) {
  setComponentDataMakerForTests(&makeBodyTestData);
  auto component = std::make_unique<Velmora_Plant_Component>(group, CString(L"test pipe"));
  component->createNewGeoParam(0, false);
  PipingCompData *data = component->getComDataForWrite();
  data->setSystemMeasure(2);
  data->setStartPointToDraw(at.start);
  data->setDirection(at.direction);
  data->setNormal(at.normal);
  data->setTurnLeft(at.turnLeft);
  data->setMainSize(diameter);
  data->setDrawMode(drawMode);
  data->setProgramCode(1);
  AcArray<double> dimensions;
  dimensions.append(length);
  dimensions.append(lug ? 1.0 : 0.0);
  dimensions.append(0.0); // the weight
  for (double value : extra)
    dimensions.append(value);
  data->setGeoData(dimensions, 2);
  return component;
}

} // namespace velmora::test
