#include "platform/db/entities/BulgeArc.h"

#include <cmath>

namespace velmora {

bool bulgeArcCentre(const AcGePoint3d &start, const AcGePoint3d &end, double bulge,
                    const AcGeVector3d &unitNormal, AcGePoint3d &centre, double &radius) {
  const AcGeVector3d chord = end - start;
  const double len = chord.length();
  if (bulge == 0.0 || !(len > 0.0) || !std::isfinite(bulge))
    return false;
  const double sweep = 4.0 * std::atan(bulge);
  const AcGeVector3d left = unitNormal.crossProduct(chord / len);
  centre = start + chord * 0.5 + left * (0.5 * len / std::tan(0.5 * sweep));
  radius = 0.5 * len / std::fabs(std::sin(0.5 * sweep));
  return true;
}

CurveSpan bulgeSegment(const AcGePoint3d &start, const AcGePoint3d &end, double bulge,
                        const AcGeVector3d &unitNormal) {
  AcGePoint3d centre;
  double radius = 0.0;
  if (!bulgeArcCentre(start, end, bulge, unitNormal, centre, radius))
    return CurveSpan::segment(start, end);
  const double sweep = std::fabs(4.0 * std::atan(bulge));
  const AcGeVector3d u = start - centre;
  // A clockwise segment runs the other way round the normal.
  const AcGeVector3d v = bulge > 0.0 ? unitNormal.crossProduct(u) : u.crossProduct(unitNormal);
  CurveSpan piece = CurveSpan::conic(centre, u, v, 0.0, sweep);
  return piece;
}

double bulgeThroughPoints(const AcGePoint3d &start, const AcGePoint3d &mid, const AcGePoint3d &end,
                          const AcGeVector3d &unitNormal) {
  // The inscribed angle at mid is pi - sweep / 2; its signed form gives the
  // turn direction.
  const AcGeVector3d a = start - mid, b = end - mid;
  const double cross = a.crossProduct(b).dotProduct(unitNormal);
  const double dot = a.dotProduct(b);
  if (cross == 0.0 && dot <= 0.0)
    return 0.0;
  const double inscribed = std::atan2(std::fabs(cross), dot); // 0..pi
  const double quarterSweep = 0.5 * (3.14159265358979323846 - inscribed);
  // Going start -> mid -> end clockwise about the normal makes cross > 0.
  return cross > 0.0 ? -std::tan(quarterSweep) : std::tan(quarterSweep);
}

} // namespace velmora
