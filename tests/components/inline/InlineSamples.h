// Pipes, caps and couplings set up as the design application hands them
// over, for the tests of the in-line components.
#pragma once

#include "components/inline/CapsComponent.h"
#include "components/inline/CouplingsComponent.h"
#include "components/inline/PipeComponent.h"
#include "support/ModuleFixture.h"
#include "support/OutputContract.h"
#include "toolkit/Create3DSolidFunction.h"

#include <initializer_list>
#include <vector>

namespace velmora::test {

inline AcArray<double> arrayOf(std::initializer_list<double> values) {
  AcArray<double> array;
  for (double v : values)
    array.append(v);
  return array;
}

inline std::vector<double> valuesOf(const PipingCompData &data) {
  AcArray<double> array;
  data.getGeoData(array);
  return std::vector<double>(array.begin(), array.end());
}

// An end-type block of connection k: its code, OAL and pipe engagement.
inline void appendEndType(std::vector<double> &values, int connection, int code, double oal = 0.0,
                          double engagement = 0.0) {
  const double marker = -3000.0 - 1000.0 * connection;
  for (double v :
       {marker, double(code), 0.0, oal, 0.0, 0.0, 0.0, 0.0, 0.0, engagement, 0.0, 0.0, marker})
    values.push_back(v);
}

inline AcArray<double> toArray(const std::vector<double> &values) {
  AcArray<double> array;
  for (double v : values)
    array.append(v);
  return array;
}

// The module with the tolerances the in-line components' tests draw and
// build with.
class InlineComponentFixture : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Create3DSolidFunction::m_tol.setEqualPoint(0.01);
    Create3DSolidFunction::m_tol.setEqualVector(0.001);
  }
};

// Hands the values, type and group over as the design application does,
// with the program code they call for.
inline void handOver(PipingCompData &data, const std::vector<double> &values, int type, int group) {
  data.setGeoData(toArray(values), 1);
  data.set_component_type(type);
  data.set_component_group(group);
  bool fallback = false;
  data.setProgramCode(data.getProgramCodeByCompTypeAndEndType(fallback));
}

// The single-line drawing of the given width, or the double-line drawing
// in the view, as an output call.
inline OutputCall drawingCallOf(PipingCompData &data, bool doubleLine, int view, double width) {
  return [&data, doubleLine, view, width](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers,
                                          AcArray<void *> *list, bool pick,
                                          Adesk::Int64 id) -> AcDbEntity * {
    AcDbEntity *picked = nullptr;
    if (doubleLine)
      data.drawDoubleModeByView(view, wd, picked, markers, list, pick, static_cast<int>(id));
    else
      data.drawSingleMode(wd, picked, markers, list, width, pick, static_cast<int>(id));
    return picked;
  };
}

// A pipe from the start along the direction: outer diameter 2, the pipe
// length, butt-weld ends (no OAL) unless given.
struct PipeShape {
  int programCode = 1;
  int componentType = 3;
  double length = 10.0;
  double outerDiameter = 2.0;
  int tubingType = 0;
  double bendRadius = 0.0;
  double bendAngle = 0.0;
  int startEnd = 1;
  int endEnd = 1;
  double startOal = 0.0;
  double endOal = 0.0;
  AcGePoint3d start = AcGePoint3d::kOrigin;
  AcGeVector3d direction = AcGeVector3d::kXAxis;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  int turnLeft = -1;
};

inline void setUp(PipeComponent &pipe, const PipeShape &shape = {}) {
  std::vector<double> values = {
      shape.outerDiameter, shape.outerDiameter, 0.0, 0.0, 19.0, 0.0, 0.0, 0.0};
  for (double v : {-2000.0, shape.length, 0.0, 0.0, shape.bendRadius, shape.bendAngle, -2000.0})
    values.push_back(v);
  appendEndType(values, 0, shape.startEnd, shape.startOal);
  appendEndType(values, 1, shape.endEnd, shape.endOal);
  pipe.setGeoData(toArray(values), 1);
  pipe.setProgramCode(shape.programCode);
  pipe.set_component_type(shape.componentType);
  pipe.set_component_group(9);
  pipe.setTubingType(shape.tubingType);
  pipe.setStartPointToDraw(shape.start);
  pipe.setDirection(shape.direction);
  pipe.setNormal(shape.normal);
  pipe.setTurnLeft(shape.turnLeft);
}

} // namespace velmora::test
