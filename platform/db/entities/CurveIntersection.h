// Where two host curves meet: exact for lines and conics (circles, ellipses
// and their projections), sampled and refined by Newton steps where a
// B-spline takes part.
#pragma once

#include "platform/db/entities/CurvePath.h"

#include <vector>

namespace velmora {

struct CurveHit {
  AcGePoint3d point;  // on the first curve
  double thisParam;   // curve parameter on the first curve
  double otherParam;  // curve parameter on the second curve
};

// Points common to both curves, each curve prolonged where asked. Ordered by
// the first curve's parameter; two circles or arcs answer in the order
// m + h (n x u), m - h (n x u) (m on the line of centres, u towards the
// second centre, n the first normal); a tangency is one point.
std::vector<CurveHit> intersectCurves(const CurvePath &first, const CurvePath &second,
                                      bool extendFirst, bool extendSecond);

// The same for both curves seen along unitNormal onto the plane through
// planePoint; the points answered lie on the first curve itself.
std::vector<CurveHit> intersectCurvesProjected(const CurvePath &first, const CurvePath &second,
                                               const AcGePoint3d &planePoint,
                                               const AcGeVector3d &unitNormal, bool extendFirst,
                                               bool extendSecond);

// The world tolerance used for two curves: a small fraction of their size.
double intersectionTolerance(const CurvePath &first, const CurvePath &second);

} // namespace velmora
