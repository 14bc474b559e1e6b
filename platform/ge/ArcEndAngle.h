#pragma once

namespace velmora {

// The end angle of an arc that starts at start: end moved by whole turns
// so that it lies no earlier than start and at most one turn after it. A
// start or end that is not finite gives start (an empty arc).
double arcEndAngle(double start, double end);

} // namespace velmora
