// Polyline segments with a bulge: bulge = tan(sweep / 4), positive when the
// segment turns counter-clockwise seen from the polyline's normal.
#pragma once

#include "platform/db/entities/CurveSpan.h"

namespace velmora {

// The segment from start to end as a piece whose own parameter runs 0..1
// (lines) or 0..|sweep| (arcs); a bulge of zero or a zero chord is a line.
CurveSpan bulgeSegment(const AcGePoint3d &start, const AcGePoint3d &end, double bulge,
                        const AcGeVector3d &unitNormal);

// Centre and radius of a bulged segment; false for a straight one.
bool bulgeArcCentre(const AcGePoint3d &start, const AcGePoint3d &end, double bulge,
                    const AcGeVector3d &unitNormal, AcGePoint3d &centre, double &radius);

// The bulge of the arc from start through mid to end (0 when collinear).
double bulgeThroughPoints(const AcGePoint3d &start, const AcGePoint3d &mid, const AcGePoint3d &end,
                          const AcGeVector3d &unitNormal);

} // namespace velmora
