// The filed form of the 2D entities a user shape keeps: each entity as its
// code and the fields of that code.
#pragma once

#include "platform/rx/AdeskTypes.h"

class AcDbDwgFiler;
class AcDbEntity;
class AcDbPolyline;
class AcDbSpline;

namespace velmora {

class TwoDEntityCodec {
public:
  // The code the entity is filed under, in the order of trial 1, 2, 3, 4,
  // 5, 6, 10, 7, 8, 9; 0 for a null entity or one of another class.
  static int codeOf(const AcDbEntity *entity);
  static void write(AcDbDwgFiler *filer, const AcDbEntity *entity, int code);
  // A new entity built from the fields of the code; null for codes 8 and 9
  // (which have no fields) and any other code.
  static AcDbEntity *read(AcDbDwgFiler *filer, int code);

  // Fields shared with other curve records. A count is refused (false, the
  // filer's status failed) when it is negative or larger than any stream.
  static bool readCount(AcDbDwgFiler *filer, Adesk::Int32 &count);
  // The vertex list of a light-weight polyline: the count, then each
  // vertex's point, bulge, start and end width and a reserved 0.
  static void writePolylineVertices(AcDbDwgFiler *filer, const AcDbPolyline *polyline);
  // Adds the vertices read at their indexes; false when the list is cut off.
  static bool readPolylineVertices(AcDbDwgFiler *filer, AcDbPolyline &polyline);
  // The NURBS data: degree, rational, closed, periodic, both tolerances,
  // then the control points, knots and weights, each with its count.
  static void writeSpline(AcDbDwgFiler *filer, const AcDbSpline *spline);
  // Null when the data is cut off.
  static AcDbSpline *readSpline(AcDbDwgFiler *filer);
};

} // namespace velmora
