// The values of a pipe's centre-line curve that the entity's record carries
// in its spare fields: the elevation, thickness, constant width and normal
// of a light-weight polyline, the thickness and normal of a 2D polyline.
// They travel there when integer spare 1 is 1 and the pipe, along its
// centre line, holds its curve; the spare fields themselves always keep
// what the record says.
#pragma once

#include "platform/ge/AcGeVector3d.h"

class AcDbCurve;
class PipingCompData;

namespace velmora {

// The curve the spares speak for; null when they speak for none.
AcDbCurve *centreLineOfSpares(int integerSpare1, const PipingCompData *data);

// What the record holds in place of double spares 1 to 3 and vector spare
// 1: the curve's values where it has them, the spares' own elsewhere.
void centreLineSpareValues(const AcDbCurve *curve, double (&doubles)[3], AcGeVector3d &normal);

// The reader's two steps: after double spare 3, after vector spare 1. A
// constant width of 0 stands for widths that vary and is not applied.
void applyCentreLineDoubles(AcDbCurve *curve, const double (&doubles)[3]);
void applyCentreLineNormal(AcDbCurve *curve, const AcGeVector3d &normal);

} // namespace velmora
