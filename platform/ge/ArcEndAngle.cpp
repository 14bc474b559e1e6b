/*
 * Brings an arc's end angle into the turn that follows its start.
 */
#include "platform/ge/ArcEndAngle.h"

#include <cmath>

namespace velmora {

double arcEndAngle(double start, double end) {
  const double twoPi = 2.0 * M_PI;
  if (!std::isfinite(start) || !std::isfinite(end))
    return start;
  // From start 0, an end of -7 gains ceil(7 / 6.283) = 2 turns and becomes 5.566.
  if (end < start)
    end += twoPi * std::ceil((start - end) / twoPi);
  if (end - start > twoPi)
    end = start + twoPi;
  return end;
}

} // namespace velmora
