// Arcs through three points, bulges and the turn of three points.
#include "toolkit/CurveTools.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/ge/AcGeCircArc3d.h"
#include "toolkit/ToolkitConstants.h"

#include <cmath>

namespace {

// -1 when a, b, c turn counter-clockwise in the XY projection, 1 clockwise,
// 0 neither way.
int turnSign(const AcGePoint3d &a, const AcGePoint3d &b, const AcGePoint3d &c) {
  // The cross product of the two legs, with z ignored: (0,0), (1,0), (1,1) gives 1, a
  // counter-clockwise turn, hence -1.
  const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
  if (cross > velmora::kCalcEpsilon)
    return -1;
  if (cross < -velmora::kCalcEpsilon)
    return 1;
  return 0;
}

} // namespace

AcDbArc *CurveTools::createArcFrom3Points(const AcGePoint3d &start, const AcGePoint3d &mid,
                                          const AcGePoint3d &end) {
  const AcGeCircArc3d geo(start, mid, end);
  // Three points on one line have no finite circle, so the caller must expect null. Otherwise it
  // receives a new arc that it owns.
  if (!(geo.radius() > 0.0) || !std::isfinite(geo.radius()))
    return nullptr;
  const AcGeVector3d normal = geo.normal();
  const AcGeVector3d reference = normal.perpVector();
  // Measuring from the point to the reference about the reversed normal equals measuring from the
  // reference to the point about the normal, which is the way the arc's angles run.
  const double startAngle = (start - geo.center()).angleTo(reference, -normal);
  const double endAngle = (end - geo.center()).angleTo(reference, -normal);
  return new AcDbArc(geo.center(), normal, geo.radius(), startAngle, endAngle);
}

AcDbArc *CurveTools::createArcFrom3Points(const AcGePoint3d &start, const AcGePoint3d &mid,
                                          const AcGePoint3d &end, const double &) {
  return createArcFrom3Points(start, mid, end);
}

double CurveTools::GetBulge(const AcGeCircArc3d &arc) {
  AcGePoint3dArray samples;
  arc.getSamplePoints(3, samples);
  if (samples.length() != 3)
    return 0.0;
  const AcGePoint3d start = arc.startPoint();
  const AcGePoint3d end = arc.endPoint();
  const AcGePoint3d centre = arc.center();
  const double radius = arc.radius();

  // The middle sample tells which way the arc bends, seen in the XY plane; comparing it with the
  // centre's side tells a short arc from a long one.
  const int midSide = turnSign(start, samples[1], end);
  const int centreSide = turnSign(start, centre, end);
  const AcGePoint3d chordMid(0.5 * (start.x + end.x), 0.5 * (start.y + end.y),
                             0.5 * (start.z + end.z));
  const double d = chordMid.distanceTo(centre);
  // Centre on the mid point's side of the chord: more than a half circle.
  const double sagitta = midSide == centreSide ? d + radius : radius - d;
  double halfChord = 0.5 * start.distanceTo(end);
  if (midSide == 1)
    halfChord = -halfChord;
  // Bulge is the tangent of a quarter of the swept angle, positive for counter-clockwise. A
  // quarter circle of radius 10 has sagitta 2.93 and half chord 7.07, giving 0.414; a half circle
  // gives 1.
  const double bulge = sagitta / halfChord;
  // When start and end coincide the half chord is 0 and the quotient is not finite; the answer is
  // then 0, as for a straight segment.
  return std::isfinite(bulge) && radius > 0.0 ? bulge : 0.0;
}

double CurveTools::GetBulge(const AcGePoint3d &start, const AcGePoint3d &mid,
                            const AcGePoint3d &end) {
  return GetBulge(AcGeCircArc3d(start, mid, end));
}

int CurveTools::ClockWise(const AcGePoint3d &p0, const AcGePoint3d &p1, const AcGePoint3d &p2,
                          double tolerance) {
  // Same sign rule as turnSign, but the tolerance is the caller's. It is compared with twice the
  // triangle's area, not a distance: (0,0), (10,0), (10,5) gives 50.
  const double c = (p2.y - p1.y) * (p1.x - p0.x) - (p1.y - p0.y) * (p2.x - p1.x);
  if (c > tolerance)
    return -1;
  if (c < -tolerance)
    return 1;
  return 0;
}
