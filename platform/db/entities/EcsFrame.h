// The entity coordinate system of a planar host entity: the normal and the
// arbitrary-axis x axis perpVector(normal), so that arcs, circles, ellipses,
// polylines and texts agree on where angle 0 lies.
#pragma once

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePoint2d.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

namespace velmora {

struct EcsFrame {
  explicit EcsFrame(const AcGeVector3d &normal);

  AcGeVector3d normal;
  AcGeVector3d xAxis;
  AcGeVector3d yAxis;

  // Counter-clockwise angle of a direction about the normal, in [0, 2 pi).
  double angleOf(const AcGeVector3d &direction) const;
  AcGeVector3d direction(double angle) const;
  AcGePoint3d toWorld(const AcGePoint2d &p, double elevation) const;
  AcGePoint3d toWorld(const AcGePoint3d &ecsPoint) const;
  AcGePoint3d toEcs(const AcGePoint3d &worldPoint) const;
};

// A unit normal, or the z axis for a zero vector.
AcGeVector3d unitNormalOrZ(const AcGeVector3d &normal);
// A normal as read from a record: kept bit for bit (so that it writes back
// the same), the z axis when it is zero or not finite.
AcGeVector3d storedNormal(const AcGeVector3d &normal);
// Angles into [0, 2 pi).
double normalizeAngle(double angle);
// The matrix turns, mirrors and scales all directions alike.
bool isUniformTransform(const AcGeMatrix3d &xform);
// The factor a uniform transform scales lengths by.
double uniformScaleOf(const AcGeMatrix3d &xform);
// The matrix turns space inside out (det < 0).
bool isMirroring(const AcGeMatrix3d &xform);
// The linear part of the matrix applied to a vector.
AcGeVector3d transformedVector(const AcGeMatrix3d &xform, const AcGeVector3d &v);
AcGePoint3d transformedPoint(const AcGeMatrix3d &xform, const AcGePoint3d &p);

} // namespace velmora
