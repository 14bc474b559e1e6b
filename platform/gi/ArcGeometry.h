// Circle and arc constructions shared by the recording and the pictures.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

#include <vector>

class AcGeMatrix3d;

namespace velmora::detail {

struct CircleFrame {
  AcGePoint3d center;
  AcGeVector3d normal; // unit
  double radius = 0.0;
};

// The circle through three points, normal (p2 - p1) x (p3 - p1); false for
// collinear or coincident points.
bool circleThroughPoints(const AcGePoint3d &p1, const AcGePoint3d &p2, const AcGePoint3d &p3,
                         CircleFrame &circle);

// Counter-clockwise angle about the circle's normal from start to end,
// in [0, 2pi).
double sweepBetween(const CircleFrame &circle, const AcGePoint3d &start, const AcGePoint3d &end);

// Points of the arc from center + radius * unit(start) about unit(normal),
// counter-clockwise by sweep; at least 8 segments, 64 for a full turn.
std::vector<AcGePoint3d> sampleArc(const AcGePoint3d &center, double radius,
                                   const AcGeVector3d &normal, const AcGeVector3d &start,
                                   double sweep);

// The unit normal about which geometry drawn counter-clockwise about normal
// still runs counter-clockwise once transformed: a mirror turns it over.
AcGeVector3d transformedPlaneNormal(const AcGeMatrix3d &transform, const AcGeVector3d &normal);

} // namespace velmora::detail
