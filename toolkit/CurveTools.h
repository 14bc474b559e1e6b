// Curves, projections, frame conversions and geometric tests. One concern of the toolkit; callers
// reach it through Create3DSolidFunction.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

class AcDbArc;
class AcGeCircArc3d;

class CurveTools {
public:
  // A new arc from start through mid to end, counter-clockwise about its
  // normal; the caller owns it. Null when the points span no circle
  // (collinear, coincident or not finite).
  static AcDbArc *createArcFrom3Points(const AcGePoint3d &start, const AcGePoint3d &mid,
                                       const AcGePoint3d &end);
  // The same; the number is not read.
  static AcDbArc *createArcFrom3Points(const AcGePoint3d &start, const AcGePoint3d &mid,
                                       const AcGePoint3d &end, const double &unused);

  // The polyline bulge of the arc: sagitta over half the chord, negative when
  // the arc turns clockwise seen from +Z. 0 for an arc with no chord or no
  // radius, whose bulge would not be a number.
  static double GetBulge(const AcGeCircArc3d &arc);
  static double GetBulge(const AcGePoint3d &start, const AcGePoint3d &mid, const AcGePoint3d &end);
};
