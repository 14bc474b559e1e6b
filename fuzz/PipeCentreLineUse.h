// A pipe's centre line set again from what its record holds, each way a
// design application sets one: through the points along it, as a rolled
// pipe's spline (through them or from the curve's own NURBS data), and from
// a curve of the drawing taken as a mitred or a rolled pipe's centre line.
// The pipe is then listed and drawn once more.
#pragma once

#include "ComponentUse.h"

#include "components/inline/PipeComponent.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbCurve.h"
#include "platform/db/entities/AcDbSpline.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>

namespace velmora::fuzzing {

// Points along the curve at even steps of its parameter, both ends included.
inline AcArray<AcGePoint3d> pointsAlong(const AcDbCurve &curve, int steps) {
  AcArray<AcGePoint3d> points;
  double start = 0.0, end = 0.0;
  if (curve.getStartParam(start) != Acad::eOk || curve.getEndParam(end) != Acad::eOk)
    return points;
  for (int i = 0; i <= steps; ++i) {
    AcGePoint3d point;
    if (curve.getPointAtParam(start + (end - start) * i / steps, point) == Acad::eOk)
      points.append(point);
  }
  return points;
}

inline void setAsRolledSpline(PipeComponent &pipe, const AcDbCurve &curve,
                              const AcArray<AcGePoint3d> &points) {
  int degree = 3;
  Adesk::Boolean rational = false, closed = false, periodic = false;
  double controlTolerance = 0.0, knotTolerance = 0.0;
  AcGePoint3dArray controlPoints;
  AcGeDoubleArray knots, weights;
  const AcDbSpline *spline = AcDbSpline::cast(&curve);
  const bool ownData = spline != nullptr &&
                       spline->getNurbsData(degree, rational, closed, periodic, controlPoints,
                                            knots, weights, controlTolerance,
                                            knotTolerance) == Acad::eOk;
  bool isRational = rational, isClosed = closed, isPeriodic = periodic;
  pipe.initCenterByArrayPointForRollPipe(ownData ? AcArray<AcGePoint3d>() : points, degree,
                                         isRational, isClosed, isPeriodic, controlTolerance,
                                         knotTolerance, controlPoints, knots, weights);
}

// A copy of the curve in model space, taken as a mitred or a rolled pipe's
// centre line, then erased; now and then a fitted 3D polyline through its
// points, which a mitred pipe refuses.
inline void setFromDrawingCurve(AcDbDatabase &db, PipeComponent &pipe, const AcDbCurve &curve,
                                const AcArray<AcGePoint3d> &points, FuzzedDataProvider &bytes) {
  std::unique_ptr<AcDbEntity> made;
  if (bytes.ConsumeBool()) {
    AcGePoint3dArray vertices;
    for (int i = 0; i < points.length(); ++i)
      vertices.append(points[i]);
    made = std::make_unique<AcDb3dPolyline>(
        bytes.ConsumeBool() ? AcDb::k3dSimplePoly : AcDb::k3dCubicSplinePoly, vertices);
  } else {
    made.reset(AcDbEntity::cast(curve.clone()));
  }
  AcDbObjectId id;
  if (made == nullptr || appendToModelSpace(&db, made.get(), &id) != Acad::eOk)
    return;
  made.release(); // the drawing's now
  if (bytes.ConsumeBool())
    pipe.setMiterPipeCenterLine(id);
  else
    pipe.setRolledPipeCenterLine(id);
  AcDbEntity *entity = nullptr;
  if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) == Acad::eOk) {
    entity->erase();
    entity->close();
  }
}

// Now and then, for a pipe that holds a centre line.
inline void setCentreLineAgain(AcDbDatabase &db, Velmora_Plant_Component &c,
                               FuzzedDataProvider &bytes) {
  auto *pipe = dynamic_cast<PipeComponent *>(c.getComDataForWrite());
  if (pipe == nullptr || !bytes.ConsumeBool())
    return;
  AcDbCurve *held = nullptr;
  pipe->getCenterLinePointer(held);
  if (held == nullptr)
    return;
  std::unique_ptr<AcDbCurve> curve(AcDbCurve::cast(held->clone()));
  if (curve == nullptr)
    return;
  const AcArray<AcGePoint3d> points = pointsAlong(*curve, bytes.ConsumeIntegralInRange(1, 12));
  switch (bytes.ConsumeIntegralInRange(0, 2)) {
  case 0:
    pipe->initCenterByArrayPoint(points);
    break;
  case 1:
    setAsRolledSpline(*pipe, *curve, points);
    break;
  default:
    setFromDrawingCurve(db, *pipe, *curve, points, bytes);
    break;
  }
  AcArray<AcGePoint3d> mitred;
  pipe->getAllVertexsOfMiterPipe(mitred);
  c.list();
  RecordingDraw draw;
  draw.setDatabase(&db);
  draw.drawAsHost(&c);
}

} // namespace velmora::fuzzing
