// Valves set up as the design application hands them over, for the tests
// of the valve family.
#pragma once

#include "support/ModuleFixture.h"
#include "support/OutputContract.h"
#include "toolkit/Create3DSolidFunction.h"

#include "data/PipingCompData.h"

#include <vector>

namespace velmora::test {

// The end-type block of one connection: its code, OAL and, when forced
// within the component length, the custom block that says so.
struct ValveEnd {
  int code = 0;
  double oal = 0.0;
  bool forced = false;
  double face = 0.0;
};

// The head of GeoData (sizes, then the class's columns) and both ends.
struct ValveShape {
  int type = 40;
  std::vector<double> head = {2.0, 2.0, 2.0, 10.0, 1.5};
  ValveEnd end0, end1;
  bool includeEndtype = true;
};

// A valve class with the entity's settings reachable.
template <class Valve> struct Open : Valve {
  void setIncludeEndtype(bool value) { this->includeEndtype = value; }
  void storeCode(int code) { this->programCode = code; }
};

inline void appendValveEnd(std::vector<double> &values, int connection, const ValveEnd &end) {
  if (end.code == 0)
    return;
  const double marker = -3000.0 - 1000.0 * connection;
  for (double v : {marker, double(end.code), 0.0, end.oal, end.face, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                   0.0, marker})
    values.push_back(v);
  if (end.forced)
    for (double v : {marker, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, marker})
      values.push_back(v);
}

// Along X from the origin, normal Z, with the program code its ends call for.
template <class Valve> void setUp(Open<Valve> &valve, const ValveShape &shape) {
  std::vector<double> values = shape.head;
  appendValveEnd(values, 0, shape.end0);
  appendValveEnd(values, 1, shape.end1);
  AcArray<double> array;
  for (double v : values)
    array.append(v);
  valve.setGeoData(array, 1);
  valve.set_component_type(shape.type);
  valve.set_component_group(17);
  valve.setIncludeEndtype(shape.includeEndtype);
  bool fallback = false;
  valve.setProgramCode(valve.getProgramCodeByCompTypeAndEndType(fallback));
}

class ValveFixture : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Create3DSolidFunction::m_tol.setEqualPoint(0.01);
    Create3DSolidFunction::m_tol.setEqualVector(0.001);
  }
};

// The single-line drawing of the width in the data's view, or the double
// line in the view, as an output call.
inline OutputCall valveDrawing(PipingCompData &data, bool doubleLine, int view, double width) {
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

} // namespace velmora::test
