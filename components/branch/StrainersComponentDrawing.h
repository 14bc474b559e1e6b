// What the strainer's drawings share: the points and vectors every view
// reads, taken once per call.
#pragma once

#include "components/branch/StrainersComponent.h"

#include "toolkit/ViewFrame.h"

#include <cmath>

namespace velmora::strainer {

struct Layout {
  int code;
  AcGeVector3d run, up, side, leg, across;
  double radius;
  // End-type connection points (the symbol's ends), connection points,
  // the turn point, outward vectors and end-type lengths of connections
  // 0, 1, 2.
  AcGePoint3d e[3], c[3], turn, start;
  AcGeVector3d out[3];
  double actual[3];
  double runLength, legLength, angle;
  // The stored leg angle is one.
  bool storedAngle;
};

Layout layoutOf(StrainersComponent &strainer);

// The ratio of the leg's end ellipses: the sine of the leg angle when the
// catalogue gives it, else the cosine of the derived one.
inline double legEndRatio(const Layout &k) {
  return k.storedAngle ? std::sin(k.angle) : std::cos(k.angle);
}

// An ellipse as the host takes one: a ratio above 1 turns the axes (the
// angles with them), one of no size gives nothing (false).
bool upright(const AcGeVector3d &normal, AcGeVector3d &majorAxis, double &ratio,
             double &startAngle, double &endAngle);

// Where the line through p along u meets the run line through a along d;
// false when the two are parallel (a leg along the run).
inline bool legMeetsRun(const AcGePoint3d &a, const AcGeVector3d &d, const AcGePoint3d &p,
                        const AcGeVector3d &u, AcGePoint3d &at) {
  const AcGeVector3d n = d.crossProduct(u);
  const double nn = n.lengthSqrd();
  if (!(nn > 1e-12 * d.lengthSqrd() * u.lengthSqrd()))
    return false;
  at = a + d * ((p - a).crossProduct(u).dotProduct(n) / nn);
  return true;
}

} // namespace velmora::strainer
