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

namespace velmora::test {

constexpr double kPortWidth = 0.01;

// n mitred bands from marker 60: each draws two filled legs (markers k and
// k + 1) and explodes as two lines; a pick finds only the first band's legs
// (the counter moves only while drawing).
inline std::vector<Adesk::LongPtr> bandMarkers(int n) {
  std::vector<Adesk::LongPtr> markers;
  for (int k = 0; k < n; ++k) {
    markers.push_back(60 + k);
    markers.push_back(61 + k);
  }
  return markers;
}

inline void addBandPicks(OutputExpectation &e, int n) {
  for (int m = 60; m <= 60 + n; ++m)
    e.picks.push_back({m, m <= 61 ? "AcDb3dPolyline" : nullptr});
}

inline std::vector<std::string> linesOf(int n) { return std::vector<std::string>(n, "AcDbLine"); }

// An expectation built piece by piece in drawing order.
struct Drawing {
  OutputExpectation e;
  Drawing &bands(int n) {
    for (Adesk::LongPtr m : bandMarkers(n))
      e.drawnMarkers.push_back(m);
    for (const std::string &line : linesOf(2 * n))
      e.collected.push_back(line);
    addBandPicks(e, n);
    e.widthAllowance = kPortWidth;
    return *this;
  }
  // A piece drawn under the marker that explodes as `collected` and is
  // picked as `picked`.
  Drawing &part(Adesk::LongPtr marker, std::vector<std::string> collected, const char *picked) {
    e.drawnMarkers.push_back(marker);
    for (const std::string &c : collected)
      e.collected.push_back(c);
    e.picks.push_back({marker, picked});
    return *this;
  }
  Drawing &listed(std::vector<Adesk::Int64> markers) {
    e.listed = std::move(markers);
    return *this;
  }
};

inline Drawing drawing() { return {}; }

} // namespace velmora::test
