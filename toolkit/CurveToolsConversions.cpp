// Drawing curves and simple entities converted and copied.
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDb2dVertex.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbMText.h"
#include "platform/db/entities/AcDbObjectIterator.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/db/entities/AcDbText.h"
#include "platform/ge/AcGeCircArc3d.h"
#include "platform/ge/AcGeEllipArc3d.h"
#include "platform/ge/AcGeKnotVector.h"
#include "platform/ge/AcGeLineSeg3d.h"
#include "platform/ge/AcGeNurbCurve3d.h"
#include "toolkit/CurveTools.h"
#include "toolkit/ToolkitConstants.h"

#include <memory>

namespace {

// A spline's NURBS data as the host hands it out.
struct NurbsData {
  int degree = 0;
  Adesk::Boolean rational = false, closed = false, periodic = false;
  AcGePoint3dArray controlPoints;
  AcGeDoubleArray knots, weights;
  double controlTolerance = 0.0, knotTolerance = 0.0;

  // Fills all the fields in one host call and answers true only for eOk. Both geometryOfSpline and
  // copyOfSpline give up with null on false, so half-read data never reaches a constructor.
  bool readFrom(const AcDbSpline &spline) {
    return spline.getNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights,
                               controlTolerance, knotTolerance) == Acad::eOk;
  }
};

// Gives a new geometry ellipse on the same centre, axes and angles, or null when the axes yield no
// usable radii. convertDbCurveToGeCurve turns that null into its error status.
AcGeCurve3d *geometryOfEllipse(const AcDbEllipse &ellipse) {
  double startAngle = ellipse.startAngle();
  double endAngle = ellipse.endAngle();
  // An arc that crosses the major axis has an end angle below its start, so a full turn is added
  // to make the interval rise. With start 5.0 and end 1.0 the end becomes about 7.283, a sweep of
  // about 2.283.
  if (startAngle > endAngle)
    endAngle += 2.0 * velmora::kPi;
  // The closest point of the whole ellipse to its centre is a minor vertex.
  const AcGeVector3d minor = ellipse.minorAxis();
  const double minorRadius = minor.length();
  const double ratio = ellipse.radiusRatio();
  // Written as negated comparisons so that a value that is not a number is turned away along with
  // zero and negatives. The ratio is a divisor below.
  if (!(minorRadius > 0.0) || !(ratio > 0.0))
    return nullptr;
  // The ratio is minor over major, so the major radius comes from a division: a minor radius of 2
  // with ratio 0.5 gives 4. The axes go in as unit vectors because the radii carry the lengths.
  return new AcGeEllipArc3d(ellipse.center(), ellipse.majorAxis().normal(), minor.normal(),
                            minorRadius / ratio, minorRadius, startAngle, endAngle);
}

AcGeCurve3d *geometryOfSpline(const AcDbSpline &spline) {
  if (spline.isNull())
    return nullptr;
  NurbsData nurbs;
  if (!nurbs.readFrom(spline))
    return nullptr;
  const AcGeKnotVector knotVector(nurbs.knots, AcGeKnotVector::globalKnotTolerance);
  // Weights are handed over only for a rational spline; otherwise the constructor without them is
  // used and the array goes unread. The unique pointer owns the curve until it is released at the
  // end.
  auto curve =
      nurbs.rational
          ? std::make_unique<AcGeNurbCurve3d>(nurbs.degree, knotVector, nurbs.controlPoints,
                                              nurbs.weights, nurbs.periodic != 0)
          : std::make_unique<AcGeNurbCurve3d>(nurbs.degree, knotVector, nurbs.controlPoints,
                                              nurbs.periodic != 0);
  if (nurbs.closed)
    curve->makeClosed();
  // The curve already stands on its control points here, so when the fit data does not read, it is
  // still answered as built so far.
  if (spline.hasFitData()) {
    AcGePoint3dArray fitPoints;
    int fitDegree = 0;
    double fitTolerance = 0.0;
    Adesk::Boolean tangentsExist = false;
    AcGeVector3d startTangent, endTangent;
    if (spline.getFitData(fitPoints, fitDegree, fitTolerance, tangentsExist, startTangent,
                          endTangent) == Acad::eOk) {
      // The spline's own fit tolerance takes the place of the default point tolerance for this
      // fit.
      AcGeTol tolerance;
      tolerance.setEqualPoint(fitTolerance);
      // End tangents are used only when the spline reports them. Without them the two vectors
      // carry no information, and the fit goes by degree and points instead.
      if (tangentsExist)
        curve->setFitData(fitPoints, startTangent, endTangent, tolerance);
      else
        curve->setFitData(fitDegree, fitPoints, tolerance);
    }
  }
  return curve.release();
}

} // namespace

Acad::ErrorStatus CurveTools::convertDbCurveToGeCurve(const AcDbCurve *curve, AcGeCurve3d *&out) {
  // Cleared first, so that the test of out at the end can decide the status for every branch,
  // including an ellipse or spline helper that gave null.
  out = nullptr;
  if (const AcDbLine *line = AcDbLine::cast(curve)) {
    out = new AcGeLineSeg3d(line->startPoint(), line->endPoint());
  } else if (const AcDbArc *arc = AcDbArc::cast(curve)) {
    // The arc's angles need a zero direction in its plane. It is derived from the normal alone,
    // and the start and end angles are measured from it about that normal.
    const AcGeVector3d normal = arc->normal();
    out = new AcGeCircArc3d(arc->center(), normal, normal.perpVector(), arc->radius(),
                            arc->startAngle(), arc->endAngle());
  } else if (const AcDbCircle *circle = AcDbCircle::cast(curve)) {
    out = new AcGeCircArc3d(circle->center(), circle->normal(), circle->radius());
  } else if (const AcDbEllipse *ellipse = AcDbEllipse::cast(curve)) {
    out = geometryOfEllipse(*ellipse);
  } else if (const AcDbSpline *spline = AcDbSpline::cast(curve)) {
    out = geometryOfSpline(*spline);
  }
  // Polylines have no geometry curve of their own: their callers take the
  // status as the absence of one.
  return out != nullptr ? Acad::eOk : Acad::eNotImplementedYet;
}

Acad::ErrorStatus CurveTools::poly2dToLWPoly(AcDb2dPolyline *polyline, AcDbPolyline *&out) {
  if (polyline == nullptr)
    return Acad::eInvalidInput;
  // The type is tested before out is assigned, so after this refusal a caller must go by the
  // status and not by whether out is null.
  const AcDb::Poly2dType type = polyline->polyType();
  if (type == AcDb::k2dQuadSplinePoly || type == AcDb::k2dCubicSplinePoly)
    return Acad::eNotImplementedYet;
  out = new AcDbPolyline();
  // convertFrom takes its entity pointer by reference, so a variable of the base type is needed;
  // the derived pointer cannot bind to it. With kFalse the source keeps its own id instead of
  // passing it to the new polyline.
  AcDbEntity *source = polyline;
  if (out->convertFrom(source, Adesk::kFalse) != Acad::eOk) {
    // The half-made polyline is freed here, so a caller has nothing to delete after a failure.
    delete out;
    out = nullptr;
    return Acad::eNotImplementedYet;
  }
  return Acad::eOk;
}

AcDbPolyline *CurveTools::convertFromOld(AcDb2dPolyline *polyline) {
  // The polyline is transformed in place below, so one that lives in a drawing must be open for
  // write. One outside any drawing has no open mode to respect and passes.
  if (polyline == nullptr || (polyline->isDatabaseResident() && !polyline->isWriteEnabled()))
    return nullptr;
  const AcGeVector3d normal = polyline->normal();
  const AcGeMatrix3d toPlan = AcGeMatrix3d::alignCoordSys(
      AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, normal,
      AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
  // From here until the inverse transform the source itself is changed. A return added in between
  // would leave the caller's polyline altered.
  polyline->transformBy(toPlan);

  AcDbPolyline *result = new AcDbPolyline();
  result->setClosed(polyline->isClosed());
  result->setElevation(polyline->elevation());
  // The host hands over a new iterator that the caller must delete, hence the unique pointer.
  std::unique_ptr<AcDbObjectIterator> vertices(polyline->vertexIterator());
  unsigned int index = 0;
  for (vertices->start(); !vertices->done(); vertices->step(), ++index) {
    // A vertex in a drawing is opened through its id; one outside a drawing
    // is the polyline's own.
    AcDb2dVertex *vertex = nullptr;
    // Remembers how the vertex was reached: one opened through its id must be closed again or it
    // stays locked, while the polyline's own vertex was never opened here and must not be closed.
    bool opened = false;
    if (!vertices->objectId().isNull()) {
      opened = acdbOpenObject(vertex, vertices->objectId(), AcDb::kForRead) == Acad::eOk;
    } else {
      vertex = AcDb2dVertex::cast(vertices->entity());
    }
    if (vertex == nullptr)
      continue;
    const AcGePoint3d position = vertex->position();
    // Z is dropped because a light-weight polyline stores plane points and a single elevation,
    // which was set above.
    result->addVertexAt(index, AcGePoint2d(position.x, position.y), vertex->bulge(),
                        vertex->startWidth(), vertex->endWidth());
    if (opened)
      vertex->close();
  }
  result->setThickness(polyline->thickness());
  result->setColorIndex(polyline->colorIndex(), true);

  const AcGeMatrix3d back = toPlan.inverse();
  // The same inverse goes to both polylines: it undoes the change to the source and carries the
  // new one out of plan along with it.
  polyline->transformBy(back);
  result->transformBy(back);
  result->setNormal(normal);
  return result;
}

namespace {

// Rebuilds the polyline vertex by vertex, appending in index order, and then sets the properties
// that hold for the whole of it.
AcDbEntity *copyOfPolyline(const AcDbPolyline &source) {
  AcDbPolyline *copy = new AcDbPolyline();
  for (unsigned int i = 0; i < source.numVerts(); ++i) {
    AcGePoint2d point;
    source.getPointAt(i, point);
    double bulge = 0.0;
    // A bulge of 0 is a straight segment, which is what the copy gets when the source's bulge does
    // not read.
    if (source.getBulgeAt(i, bulge) != Acad::eOk)
      bulge = 0.0;
    // Minus 1 is the default addVertexAt itself uses for a width not given. After a failed read
    // both are set back together, so a half-written pair is never passed on.
    double startWidth = -1.0, endWidth = -1.0;
    if (source.getWidthsAt(i, startWidth, endWidth) != Acad::eOk)
      startWidth = endWidth = -1.0;
    copy->addVertexAt(i, point, bulge, startWidth, endWidth);
  }
  copy->setNormal(source.normal());
  copy->setElevation(source.elevation());
  copy->setThickness(source.thickness());
  // Only a width the source holds throughout is laid over the copy: widths
  // that vary along the source stay as copied.
  double constantWidth = 0.0;
  if (source.getConstantWidth(constantWidth) == Acad::eOk)
    copy->setConstantWidth(constantWidth);
  return copy;
}

// Builds the copy from the control points, knots, weights and tolerances. Null when they do not
// read, which cloneEntity passes on, so its null does not always mean an unsupported kind.
AcDbEntity *copyOfSpline(const AcDbSpline &source) {
  NurbsData nurbs;
  if (!nurbs.readFrom(source))
    return nullptr;
  return new AcDbSpline(nurbs.degree, nurbs.rational, nurbs.closed, nurbs.periodic,
                        nurbs.controlPoints, nurbs.knots, nurbs.weights, nurbs.controlTolerance,
                        nurbs.knotTolerance);
}

} // namespace

// Each cast answers null for an entity of another class, so the first that fits decides, and a
// null entity falls through to the last return. Layer, colour and linetype are not carried over; a
// caller who wants them must set them on the copy.
AcDbEntity *CurveTools::cloneEntity(const AcDbEntity *entity) {
  if (const AcDbLine *line = AcDbLine::cast(entity))
    return new AcDbLine(line->startPoint(), line->endPoint());
  if (const AcDbCircle *circle = AcDbCircle::cast(entity)) {
    AcDbCircle *copy = new AcDbCircle();
    copy->setCenter(circle->center());
    copy->setRadius(circle->radius());
    copy->setThickness(circle->thickness());
    copy->setNormal(circle->normal());
    return copy;
  }
  if (const AcDbMText *mtext = AcDbMText::cast(entity)) {
    AcDbMText *copy = new AcDbMText();
    copy->setLocation(mtext->location());
    copy->setNormal(mtext->normal());
    copy->setDirection(mtext->direction());
    copy->setRotation(mtext->rotation());
    copy->setWidth(mtext->width());
    // The style is passed as an object id, which has meaning only within the source's own drawing.
    // The same holds for the single-line text below.
    copy->setTextStyle(mtext->textStyle());
    copy->setTextHeight(mtext->textHeight());
    copy->setContents(mtext->contentsConst());
    return copy;
  }
  if (const AcDbText *text = AcDbText::cast(entity)) {
    AcDbText *copy = new AcDbText();
    copy->setPosition(text->position());
    copy->setNormal(text->normal());
    copy->setAlignmentPoint(text->alignmentPoint());
    copy->setRotation(text->rotation());
    copy->setThickness(text->thickness());
    copy->setTextStyle(text->textStyle());
    copy->setHeight(text->height());
    copy->setWidthFactor(text->widthFactor());
    copy->setTextString(text->textStringConst());
    copy->setHorizontalMode(text->horizontalMode());
    copy->setVerticalMode(text->verticalMode());
    return copy;
  }
  if (const AcDbEllipse *ellipse = AcDbEllipse::cast(entity))
    return new AcDbEllipse(ellipse->center(), ellipse->normal(), ellipse->majorAxis(),
                           ellipse->radiusRatio(), ellipse->startAngle(), ellipse->endAngle());
  if (const AcDbArc *arc = AcDbArc::cast(entity)) {
    AcDbArc *copy = new AcDbArc();
    copy->setCenter(arc->center());
    copy->setRadius(arc->radius());
    copy->setThickness(arc->thickness());
    copy->setNormal(arc->normal());
    copy->setStartAngle(arc->startAngle());
    copy->setEndAngle(arc->endAngle());
    return copy;
  }
  if (const AcDbSpline *spline = AcDbSpline::cast(entity))
    return copyOfSpline(*spline);
  if (const AcDbPolyline *polyline = AcDbPolyline::cast(entity))
    return copyOfPolyline(*polyline);
  return nullptr;
}

void CurveTools::getPointAtEntity(const AcDbEntity *entity, AcGePoint3d &point) {
  const AcDbCurve *curve = AcDbCurve::cast(entity);
  if (curve == nullptr)
    return;
  // Read into a local, so that the caller's point stays untouched when the curve cannot give its
  // start.
  AcGePoint3d start;
  if (curve->getStartPoint(start) != Acad::eOk)
    return;
  // From here the start point stands as the answer, and any later failure leaves it in place.
  point = start;
  double startParam = 0.0, endParam = 0.0;
  if (curve->getStartParam(startParam) != Acad::eOk || curve->getEndParam(endParam) != Acad::eOk)
    return;
  AcGePoint3d middle;
  if (curve->getPointAtParam((endParam - startParam) * 0.5, middle) == Acad::eOk)
    point = middle;
}
