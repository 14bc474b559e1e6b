/*
 * Converts between the angle and the parameter of an ellipse point with atan2, then returns the
 * result to the input's turn.
 */
#include "platform/ge/EllipseAngles.h"

#include <cmath>

namespace velmora {
namespace {

// The value congruent to raw (mod 2pi) nearest to near.
double sameTurn(double raw, double near) {
  const double twoPi = 2.0 * M_PI;
  // With raw 0.717 and near 7, one turn is added and the result is 7.
  return raw + twoPi * std::round((near - raw) / twoPi);
}

} // namespace

double ellipseParamAtAngle(double angle, double ratio) {
  // The negated comparison also catches a NaN ratio.
  if (!std::isfinite(angle) || !(ratio > 0.0) || ratio == 1.0)
    return angle;
  return sameTurn(std::atan2(std::sin(angle), ratio * std::cos(angle)), angle);
}

double ellipseAngleAtParam(double param, double ratio) {
  if (!std::isfinite(param) || !(ratio > 0.0) || ratio == 1.0)
    return param;
  return sameTurn(std::atan2(ratio * std::sin(param), std::cos(param)), param);
}

} // namespace velmora
