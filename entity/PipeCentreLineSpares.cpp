/*
 * Carries a polyline's values between a pipe's centre-line curve and the spare fields of its
 * record. centreLineOfSpares picks the curve, centreLineSpareValues reads it, and the two apply
 * functions put the values back. The curve's class decides what each slot means, so reading and
 * applying must keep the same layout. A null curve or one of another class leaves everything as it
 * was.
 */
#include "entity/PipeCentreLineSpares.h"

#include "data/PipingCompData.h"
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDbPolyline.h"

namespace velmora {

AcDbCurve *centreLineOfSpares(int integerSpare1, const PipingCompData *data) {
  if (integerSpare1 != 1 || data == nullptr)
    return nullptr;
  const int code = data->getProgramCode();
  if (code != 201 && code != 202)
    return nullptr;
  AcDbCurve *curve = nullptr;
  data->getCenterLinePointer(curve);
  return curve;
}

void centreLineSpareValues(const AcDbCurve *curve, double (&doubles)[3], AcGeVector3d &normal) {
  if (const AcDbPolyline *polyline = AcDbPolyline::cast(curve)) {
    doubles[0] = polyline->elevation();
    doubles[1] = polyline->thickness();
    double width = 0.0;
    // Varying widths have no constant width, so 0 is recorded, which applyCentreLineDoubles skips.
    doubles[2] = polyline->getConstantWidth(width) == Acad::eOk ? width : 0.0;
    normal = polyline->normal();
  } else if (const AcDb2dPolyline *polyline = AcDb2dPolyline::cast(curve)) {
    // Slot 0 is the thickness here, not the elevation; slots 1 and 2 keep the caller's values.
    doubles[0] = polyline->thickness();
    normal = polyline->normal();
  }
}

void applyCentreLineDoubles(AcDbCurve *curve, const double (&doubles)[3]) {
  if (AcDbPolyline *polyline = AcDbPolyline::cast(curve)) {
    polyline->setElevation(doubles[0]);
    polyline->setThickness(doubles[1]);
    if (doubles[2] != 0.0)
      polyline->setConstantWidth(doubles[2]);
  } else if (AcDb2dPolyline *polyline = AcDb2dPolyline::cast(curve)) {
    polyline->setThickness(doubles[0]);
  }
}

void applyCentreLineNormal(AcDbCurve *curve, const AcGeVector3d &normal) {
  if (AcDbPolyline *polyline = AcDbPolyline::cast(curve))
    polyline->setNormal(normal);
  else if (AcDb2dPolyline *polyline = AcDb2dPolyline::cast(curve))
    polyline->setNormal(normal);
}

} // namespace velmora
