// The swivel ring hanger: a closed band around the pipe whose two legs
// leave the ring along its tangents and meet a straight top bar.
#include "supports/SupportItemData.h"

#include "platform/db/entities/AcDbPolyline.h"
#include "platform/ge/AcGeCircArc3d.h"
#include "platform/ge/AcGeTol.h"
#include "platform/solid/AcDbRegion.h"
#include "supports/SupportPartProfile.h"
#include "toolkit/ToolkitConstants.h"

#include <cmath>

namespace {

// Where the line from `from` touches the circle of `radius` about the
// origin in the local XY plane, on the side of the X axis that `from` lies.
bool tangentPoint(const AcGePoint3d &from, double radius, AcGePoint3d &touch) {
  const AcGeCircArc3d ring(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, radius);
  const AcGePoint3d middle(from.x / 2.0, from.y / 2.0, 0.0);
  const AcGeCircArc3d thales(middle, AcGeVector3d::kZAxis, from.distanceTo(AcGePoint3d::kOrigin) / 2.0);
  int count = 0;
  AcGePoint3d first, second;
  if (!ring.intersectWith(thales, count, first, second) || count == 0)
    return false;
  const AcGeVector3d wanted = from.asVector().normal().crossProduct(AcGeVector3d::kXAxis);
  const bool firstOnSide = first.asVector().crossProduct(AcGeVector3d::kXAxis)
                               .isCodirectionalTo(wanted, AcGeContext::gTol);
  touch = count == 1 || firstOnSide ? first : second;
  return true;
}

} // namespace

bool SupportItemData::drawSwivelRingHanger(AcDb3dSolid *solid, const int &, const int &,
                                           const AcGePoint3d &origin,
                                           const AcGeVector3d &direction,
                                           const AcGeVector3d &normal) const {
  using velmora::kCalcEpsilon;
  const double size = getValueInArray(0);
  const double reach = getValueInArray(1);
  const double width = getValueInArray(2);
  const double t = getValueInArray(3);
  const double upper = getValueInArray(4);
  for (double v : {size, reach, width, t, upper})
    if (!std::isfinite(v))
      return false;
  if (solid == nullptr || !(size >= kCalcEpsilon) || !(upper >= kCalcEpsilon) ||
      !(reach >= kCalcEpsilon) || !(t >= kCalcEpsilon) || !(width >= kCalcEpsilon))
    return false;
  const double outer = size / 2.0 + t;
  const AcGePoint3d plusEnd(reach, upper / 2.0, 0.0), minusEnd(reach, -upper / 2.0, 0.0);
  // A top bar end inside the ring has no tangent to it.
  if (!(std::hypot(reach, upper / 2.0) > outer))
    return false;
  AcGePoint3d t1, t2;
  if (!tangentPoint(plusEnd, outer, t1) || !tangentPoint(minusEnd, outer, t2))
    return false;
  const AcGeVector3d y = direction.crossProduct(normal).normal(AcGeContext::gTol);
  if (y.isZeroLength() || direction.isZeroLength() || normal.isZeroLength())
    return false;

  // Square to the first leg at its tangent point, reaching into the loop.
  const AcGePoint3d inner = t1 - t * t1.asVector().normal();
  const AcGeVector3d across = AcGeVector3d::kZAxis * width;
  SupportPartProfile profile({t1, inner, inner + across, t1 + across});
  if (!profile)
    return false;

  const double theta = (AcGePoint3d::kOrigin - t1).angleTo(AcGePoint3d::kOrigin - t2);
  const double bulge = std::tan((2.0 * velmora::kPi - theta) / 4.0);
  AcDbPolyline path(5);
  path.addVertexAt(0, AcGePoint2d(plusEnd.x, plusEnd.y), 0.0, -1.0, -1.0);
  path.addVertexAt(1, AcGePoint2d(t1.x, t1.y), bulge, -1.0, -1.0);
  path.addVertexAt(2, AcGePoint2d(t2.x, t2.y), 0.0, -1.0, -1.0);
  path.addVertexAt(3, AcGePoint2d(minusEnd.x, minusEnd.y), 0.0, -1.0, -1.0);
  path.addVertexAt(4, AcGePoint2d(plusEnd.x, plusEnd.y), 0.0, -1.0, -1.0);

  AcGeMatrix3d toStart;
  toStart.setToTranslation(plusEnd - t1);
  if (profile.region()->transformBy(toStart) != Acad::eOk)
    return false;
  AcGeMatrix3d place;
  place.setToAlignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                           AcGeVector3d::kZAxis, origin - (width / 2.0) * normal, direction, y,
                           normal);
  return profile.sweepPlaced(*solid, path, place);
}
