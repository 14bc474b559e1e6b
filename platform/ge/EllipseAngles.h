#pragma once

namespace velmora {

// An ellipse point at angle theta from the major axis (about the normal)
// has the parameter t = atan2(sin theta, ratio * cos theta), ratio being
// minor radius / major radius. Both conversions keep the answer in the same
// turn as the input, so 0, pi and 2pi map onto themselves.
double ellipseParamAtAngle(double angle, double ratio);
double ellipseAngleAtParam(double param, double ratio);

} // namespace velmora
