// What crosses and laterals read before they build or draw: the end types
// their program codes tell apart, and whether their sizes and placement can
// make a shape at all.
#pragma once

#include "data/EndTypeCodes.h"
#include "data/PipingCompData.h"
#include "toolkit/ToolkitConstants.h"

#include <cmath>
#include <initializer_list>

namespace velmora::branch {

// A butt-welded end or none: what the plain program codes take.
constexpr bool isPlainEnd(int endType) { return endType == kEndButtweld || endType == kEndNone; }

// The end types of the connections, in order.
template <int N> struct EndTypes {
  int at[N];
  bool allPlain() const {
    for (int e : at)
      if (!isPlainEnd(e))
        return false;
    return true;
  }
  // Every end of the one type.
  bool all(int endType) const {
    for (int e : at)
      if (e != endType)
        return false;
    return true;
  }
};

template <int N> EndTypes<N> endTypesOf(const PipingCompData &data) {
  EndTypes<N> ends{};
  for (int k = 0; k < N; ++k)
    ends.at[k] = data.getEndTypeAt(k);
  return ends;
}

// A size or arm a body can be made of: a number above the calculation
// epsilon.
inline bool isUsableSize(double value) {
  return std::isfinite(value) && value > velmora::kCalcEpsilon;
}
inline bool allUsable(std::initializer_list<double> values) {
  for (double v : values)
    if (!isUsableSize(v))
      return false;
  return true;
}

// A start point of numbers, a run direction and a side vector off it (the
// normal not along the run).
inline bool hasUsablePlacement(const PipingCompData &data) {
  const AcGePoint3d s = data.getStartPointToDraw();
  const AcGeVector3d d = data.getDirection(), side = data.getVside();
  return std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z) &&
         std::isfinite(d.length()) && std::isfinite(side.length()) && !d.isZeroLength() &&
         !side.isZeroLength();
}

// Where the single-line band of each listed connection ends: a threaded
// end reaches out by its end type's length, a socket-weld end on to its
// connection point (threaded ends first). `ends`, `points` and `outward`
// are indexed by connection.
inline void moveBandEnds(const PipingCompData &data, std::initializer_list<int> connections,
                         AcGePoint3d *ends, const AcGePoint3d *points,
                         const AcGeVector3d *outward) {
  for (int k : connections)
    if (data.getEndTypeAt(k) == kEndThreaded)
      ends[k] = ends[k] + outward[k] * data.getActualLengthOfEndType(k);
  for (int k : connections)
    if (data.getEndTypeAt(k) == kEndSocketWeld)
      ends[k] = points[k];
}

} // namespace velmora::branch
