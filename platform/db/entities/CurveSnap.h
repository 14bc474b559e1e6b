// Object snap points of host curves, by snap mode, appended in world
// coordinates.
#pragma once

#include "platform/db/AcDb.h"
#include "platform/db/entities/CurvePath.h"
#include "platform/ge/AcGeArrays.h"

namespace velmora {

// Which host rules a curve snaps by.
enum class SnapProfile { kLine, kArc, kCircle, kEllipse, kPolyline, kSpline };

// ecsNormal: the curve's normal (its ECS x axis perpVector(normal) fixes the
// quadrants). viewDir: the direction the pick is seen along.
void appendCurveSnapPoints(const CurvePath &path, SnapProfile profile,
                           const AcGeVector3d &ecsNormal, AcDb::OsnapMode mode,
                           const AcGePoint3d &pick, const AcGePoint3d &last,
                           const AcGeVector3d &viewDir, AcGePoint3dArray &points);

// The point of the curve (prolonged when extend is set) nearest to the line
// through pick along viewDir.
AcGePoint3d nearestSeenAlong(const CurvePath &path, const AcGePoint3d &pick,
                             const AcGeVector3d &viewDir, bool extend = false);

} // namespace velmora
