// Expectations of the crosses' and laterals' drawing tests, written as a
// table row: the markers drawn, the classes exploded, the picks and the
// markers listed.
#pragma once

#include "CrossLateralSamples.h"

#include <string>
#include <vector>

namespace velmora::test {

inline std::vector<std::string> times(int count, const char *className) {
  return std::vector<std::string>(static_cast<size_t>(count), className);
}
inline std::vector<Adesk::LongPtr> times(int count, Adesk::LongPtr marker) {
  return std::vector<Adesk::LongPtr>(static_cast<size_t>(count), marker);
}
template <class T> std::vector<T> operator+(std::vector<T> a, const std::vector<T> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Expected {
  std::vector<Adesk::LongPtr> drawn;
  std::vector<std::string> collected;
  std::vector<PickExpectation> picks;
  std::vector<Adesk::Int64> listed;
};

inline OutputExpectation expectationOf(const Expected &e, double width) {
  OutputExpectation out;
  out.drawnMarkers = e.drawn;
  out.collected = e.collected;
  out.picks = e.picks;
  out.listed = e.listed;
  out.widthAllowance = width / 2;
  return out;
}

// The primitives drawn under the marker, in order.
inline std::vector<const DrawEntry *> drawnUnder(const RecordingDraw &draw, Adesk::LongPtr marker) {
  return draw.primitivesWithMarker(marker);
}

} // namespace velmora::test
