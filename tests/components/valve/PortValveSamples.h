// Valves of three and four ports and angle valves set up as the design
// application hands them over: a GeoData head and one end per port.
#pragma once

#include "ValveSamples.h"

#include <vector>

namespace velmora::test {

struct PortShape {
  int type = 37;
  std::vector<double> head;
  std::vector<ValveEnd> ends;
  bool includeEndtype = true;
};

// Along X from the origin, normal Z, turnLeft -1 (side +Y), with the
// program code its ends call for stored.
template <class Valve> void setUpPorts(Open<Valve> &valve, const PortShape &shape) {
  std::vector<double> values = shape.head;
  for (size_t k = 0; k < shape.ends.size(); ++k)
    appendValveEnd(values, static_cast<int>(k), shape.ends[k]);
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

// D 2; three-way CMain 5, CEnd 4, CBrh 3; four-way CMain 5, CBrh 3.
inline PortShape threeWay(std::vector<ValveEnd> ends = {{}, {}, {}}) {
  return {37, {2.0, 1.0, 2.0, 5.0, 4.0, 3.0, 1.0}, ends};
}
inline PortShape fourWay(std::vector<ValveEnd> ends = {{}, {}, {}, {}}) {
  return {38, {2.0, 1.0, 2.0, 5.0, 3.0, 1.0}, ends};
}
// Pressure leg 10 of diameter 4, relief leg 12 of diameter 6, in each
// class's own column order.
inline PortShape angleValve(std::vector<ValveEnd> ends = {{}, {}}) {
  return {39, {8.0, 5.0, 12.0, 6.0, 10.0, 4.0, 1.0}, ends};
}
inline PortShape reliefValve(std::vector<ValveEnd> ends = {{}, {}}) {
  return {52, {8.0, 5.0, 10.0, 4.0, 12.0, 6.0, 1.0}, ends};
}

} // namespace velmora::test
