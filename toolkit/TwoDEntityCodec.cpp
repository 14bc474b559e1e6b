/*
 * Files 2D entities to a DWG stream and builds them again, with one writer and one reader for each
 * code that has fields. A caller gets the code from codeOf, keeps it itself, and passes it to
 * write and later to read, which pick the matching pair. The stream carries no field names, so a
 * reader must take the types its writer put, in the same order; a field added on one side alone
 * shifts all that follows. Lists are filed as a count and then the items, and every count is read
 * through readCount. What read returns is a new entity that belongs to the caller.
 */
#include "toolkit/TwoDEntityCodec.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbMText.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/db/entities/AcDbText.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePlane.h"
#include "platform/rx/AcutStrings.h"
#include "toolkit/GeometryChecks.h"

#include <memory>

namespace velmora {

namespace {

// Counts read from a damaged record could ask for any amount of memory; a
// count beyond what the stream can still hold fails at its first item, so
// reading stops there.
constexpr Adesk::Int32 kMaxListCount = 1 << 20;

} // namespace

// A count of 0 is accepted and means an empty list. The largest that passes is 1048576, so 1048577
// and -1 are both refused. A refused number is still in count afterwards, so callers must go by
// the answer and not by the value.
bool TwoDEntityCodec::readCount(AcDbDwgFiler *filer, Adesk::Int32 &count) {
  count = 0;
  if (filer->readInt32(&count) != Acad::eOk)
    return false;
  if (count < 0 || count > kMaxListCount) {
    // The read itself succeeded, so the filer has to be told of the failure; code that looks only
    // at the filer's status then learns of it too.
    filer->setFilerStatus(Acad::eInvalidInput);
    return false;
  }
  return true;
}

namespace {

using Codec = TwoDEntityCodec;

void writeLine(AcDbDwgFiler *f, const AcDbLine *line) {
  f->writePoint3d(line->startPoint());
  f->writePoint3d(line->endPoint());
}

void writeCircle(AcDbDwgFiler *f, const AcDbCircle *circle) {
  f->writePoint3d(circle->center());
  f->writeDouble(circle->radius());
  f->writeDouble(circle->thickness());
  f->writeVector3d(circle->normal());
}

void writeEllipse(AcDbDwgFiler *f, const AcDbEllipse *ellipse) {
  f->writePoint3d(ellipse->center());
  f->writeVector3d(ellipse->normal());
  // The vector carries the length of the major radius as well as its direction, so no radius is
  // filed: (4, 0, 0) with a ratio of 0.5 gives radii of 4 and 2.
  f->writeVector3d(ellipse->majorAxis());
  f->writeDouble(ellipse->radiusRatio());
  f->writeDouble(ellipse->startAngle());
  f->writeDouble(ellipse->endAngle());
}

void writeArc(AcDbDwgFiler *f, const AcDbArc *arc) {
  f->writePoint3d(arc->center());
  f->writeDouble(arc->radius());
  f->writeDouble(arc->thickness());
  f->writeVector3d(arc->normal());
  // Both angles are in radians and lie in the plane of the normal filed before them; 0 and pi/2
  // make a quarter circle.
  f->writeDouble(arc->startAngle());
  f->writeDouble(arc->endAngle());
}

void writeText(AcDbDwgFiler *f, const AcDbText *text) {
  f->writePoint3d(text->position());
  f->writeVector3d(text->normal());
  f->writePoint3d(text->alignmentPoint());
  f->writeDouble(text->rotation());
  f->writeDouble(text->thickness());
  // Filed as a hard pointer and not as a plain number, so that the database sees the reference: it
  // keeps the style from being purged and can translate the id when the record is copied to
  // another drawing.
  f->writeHardPointerId(AcDbHardPointerId(text->textStyle()));
  f->writeDouble(text->height());
  f->writeDouble(text->widthFactor());
  f->writeString(text->textStringConst());
  // The modes go out as 32-bit integers, whatever the size of the enums; readText checks their
  // range before it casts them back.
  f->writeInt32(static_cast<Adesk::Int32>(text->horizontalMode()));
  f->writeInt32(static_cast<Adesk::Int32>(text->verticalMode()));
}

void writeMText(AcDbDwgFiler *f, const AcDbMText *mtext) {
  f->writePoint3d(mtext->location());
  f->writeVector3d(mtext->normal());
  f->writeHardPointerId(AcDbHardPointerId(mtext->textStyle()));
  f->writeVector3d(mtext->direction());
  f->writeDouble(mtext->rotation());
  f->writeDouble(mtext->width());
  f->writeDouble(mtext->textHeight());
  f->writeString(mtext->contentsConst());
}

} // namespace

// The points are 2D, in the polyline's own plane, so this list alone does not place the curve in
// space. writePolyline files the normal and the elevation after it; another caller has to see to
// them itself.
void TwoDEntityCodec::writePolylineVertices(AcDbDwgFiler *f, const AcDbPolyline *polyline) {
  unsigned int count = polyline->numVerts();
  f->writeInt32(static_cast<Adesk::Int32>(count));
  for (unsigned int i = 0; i < count; ++i) {
    AcGePoint2d point;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
    polyline->getPointAt(i, point);
    // A bulge is the tangent of a quarter of the arc's angle, for the segment that starts at this
    // vertex: 0 is a straight segment and 1 a half circle, since tan(180 / 4 degrees) is 1.
    polyline->getBulgeAt(i, bulge);
    polyline->getWidthsAt(i, startWidth, endWidth);
    f->writePoint2d(point);
    f->writeDouble(bulge);
    f->writeDouble(startWidth);
    f->writeDouble(endWidth);
    // This has to stay the last item of the vertex: the reader drops the value but tests the
    // status of this read to find a list that was cut off.
    f->writeInt32(0);
  }
}

namespace {

void writePolyline(AcDbDwgFiler *f, const AcDbPolyline *polyline) {
  Codec::writePolylineVertices(f, polyline);
  f->writeVector3d(polyline->normal());
  f->writeDouble(polyline->elevation());
  f->writeDouble(polyline->thickness());
  double constantWidth = 0.0;
  // There is no constant width when the vertices differ, and the call then fails. Widths of 2
  // throughout file 2; widths of 2 and 3 file 0, whatever the failed call left in the variable.
  if (polyline->getConstantWidth(constantWidth) != Acad::eOk)
    constantWidth = 0.0;
  f->writeDouble(constantWidth);
}

} // namespace

void TwoDEntityCodec::writeSpline(AcDbDwgFiler *f, const AcDbSpline *spline) {
  int degree = 0;
  Adesk::Boolean rational = false;
  Adesk::Boolean closed = false;
  Adesk::Boolean periodic = false;
  AcGePoint3dArray controlPoints;
  AcGeDoubleArray knots;
  AcGeDoubleArray weights;
  double controlTolerance = 0.0;
  double knotTolerance = 0.0;
  spline->getNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights,
                       controlTolerance, knotTolerance);
  f->writeInt32(degree);
  f->writeBool(rational);
  f->writeBool(closed);
  f->writeBool(periodic);
  f->writeDouble(controlTolerance);
  f->writeDouble(knotTolerance);
  f->writeInt32(controlPoints.length());
  for (int i = 0; i < controlPoints.length(); ++i)
    f->writePoint3d(controlPoints[i]);
  // The knots have a count of their own, which differs from that of the points: a cubic with 4
  // control points has 4 + 3 + 1 = 8 knots.
  f->writeInt32(knots.length());
  for (int i = 0; i < knots.length(); ++i)
    f->writeDouble(knots[i]);
  // A spline that is not rational has no weights. Its count of 0 is filed all the same, because
  // readSpline expects three lists in either case.
  f->writeInt32(weights.length());
  for (int i = 0; i < weights.length(); ++i)
    f->writeDouble(weights[i]);
}

namespace {

AcDbEntity *readLine(AcDbDwgFiler *f) {
  AcGePoint3d start;
  AcGePoint3d end;
  f->readPoint3d(&start);
  f->readPoint3d(&end);
  return new AcDbLine(start, end);
}

AcDbEntity *readCircle(AcDbDwgFiler *f) {
  AcGePoint3d center;
  double radius = 0.0;
  double thickness = 0.0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  f->readPoint3d(&center);
  f->readDouble(&radius);
  f->readDouble(&thickness);
  f->readVector3d(&normal);
  auto *circle = new AcDbCircle();
  circle->setCenter(center);
  circle->setRadius(radius);
  circle->setThickness(thickness);
  circle->setNormal(normal);
  return circle;
}

AcDbEntity *readEllipse(AcDbDwgFiler *f) {
  AcGePoint3d center;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  AcGeVector3d majorAxis = AcGeVector3d::kXAxis;
  double ratio = 1.0;
  double startAngle = 0.0;
  double endAngle = 0.0;
  f->readPoint3d(&center);
  f->readVector3d(&normal);
  f->readVector3d(&majorAxis);
  f->readDouble(&ratio);
  f->readDouble(&startAngle);
  f->readDouble(&endAngle);
  return new AcDbEllipse(center, normal, majorAxis, ratio, startAngle, endAngle);
}

AcDbEntity *readArc(AcDbDwgFiler *f) {
  AcGePoint3d center;
  double radius = 0.0;
  double thickness = 0.0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  double startAngle = 0.0;
  double endAngle = 0.0;
  f->readPoint3d(&center);
  f->readDouble(&radius);
  f->readDouble(&thickness);
  f->readVector3d(&normal);
  f->readDouble(&startAngle);
  f->readDouble(&endAngle);
  auto *arc = new AcDbArc();
  arc->setCenter(center);
  arc->setRadius(radius);
  arc->setThickness(thickness);
  arc->setNormal(normal);
  arc->setStartAngle(startAngle);
  arc->setEndAngle(endAngle);
  return arc;
}

// Returns the contents by value; the text readers keep them in a local, so the pointer from
// c_str() stays valid through the setter call.
std::wstring readTextItem(AcDbDwgFiler *f) {
  std::wstring text;
  f->readString(text);
  return text;
}

// Builds the text flat at the origin and then carries it to its place with one transform onto the
// plane through the position. The transform both moves and tilts, so the filed position and normal
// are not set on the text itself.
AcDbEntity *readText(AcDbDwgFiler *f) {
  AcGePoint3d position;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  AcGePoint3d alignment;
  double rotation = 0.0;
  double thickness = 0.0;
  AcDbHardPointerId style;
  double height = 0.0;
  double widthFactor = 1.0;
  Adesk::Int32 horizontal = 0;
  Adesk::Int32 vertical = 0;
  f->readPoint3d(&position);
  f->readVector3d(&normal);
  f->readPoint3d(&alignment); // read and not applied
  f->readDouble(&rotation);
  f->readDouble(&thickness);
  f->readHardPointerId(&style);
  f->readDouble(&height);
  f->readDouble(&widthFactor);
  std::wstring contents = readTextItem(f);
  f->readInt32(&horizontal);
  f->readInt32(&vertical);
  // A mode no text has is refused here, before it would become one.
  if (horizontal < AcDb::kTextLeft || horizontal > AcDb::kTextFit || vertical < AcDb::kTextBase ||
      vertical > AcDb::kTextTop)
    return nullptr;
  // Created only after the modes have passed, so the refusal above has nothing to free.
  auto *text = new AcDbText();
  // The text must face along Z until the transform; with the filed normal set here it would be
  // tilted twice.
  text->setNormal(AcGeVector3d::kZAxis);
  // Set before the transform, so the angle counts from the X axis of the flat frame: a text at
  // pi/2 runs along Y here and along vAxis once it is placed.
  text->setRotation(rotation);
  text->setThickness(thickness);
  text->setTextStyle(style);
  text->setHeight(height);
  text->setWidthFactor(widthFactor);
  text->setTextString(contents.c_str());
  text->setHorizontalMode(static_cast<AcDb::TextHorzMode>(horizontal));
  text->setVerticalMode(static_cast<AcDb::TextVertMode>(vertical));
  AcGePlane plane(position, normal);
  AcGePoint3d origin;
  AcGeVector3d uAxis;
  AcGeVector3d vAxis;
  plane.getCoordSystem(origin, uAxis, vAxis);
  // Maps the world origin and axes onto those of the plane. With a position of (10, 5, 0) and
  // plane axes equal to the world's, this is a plain move by (10, 5, 0).
  text->transformBy(AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                                AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, origin,
                                                uAxis, vAxis, normal));
  return text;
}

// Unlike readText, this sets the location and normal directly and needs no transform. Only the
// reads have to follow the order of writeMText, where the style comes before the direction; the
// setters below run in a different order.
AcDbEntity *readMText(AcDbDwgFiler *f) {
  AcGePoint3d location;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  AcDbHardPointerId style;
  AcGeVector3d direction = AcGeVector3d::kXAxis;
  double rotation = 0.0;
  double width = 0.0;
  double height = 0.0;
  f->readPoint3d(&location);
  f->readVector3d(&normal);
  f->readHardPointerId(&style);
  f->readVector3d(&direction);
  f->readDouble(&rotation);
  f->readDouble(&width);
  f->readDouble(&height);
  std::wstring contents = readTextItem(f);
  auto *mtext = new AcDbMText();
  mtext->setLocation(location);
  mtext->setNormal(normal);
  mtext->setDirection(direction);
  mtext->setRotation(rotation);
  mtext->setWidth(width);
  mtext->setTextStyle(style);
  mtext->setTextHeight(height);
  mtext->setContents(contents.c_str());
  return mtext;
}

} // namespace

// The answer is also false when a vertex holds a value out of range. The polyline may have been
// changed by then: vertices accepted before the failure stay in it, so a caller that gets false
// should not use it as a whole curve.
bool TwoDEntityCodec::readPolylineVertices(AcDbDwgFiler *f, AcDbPolyline &polyline) {
  Adesk::Int32 count = 0;
  if (!readCount(f, count))
    return false;
  bool usable = true;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcGePoint2d point;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
    Adesk::Int32 ignored = 0;
    f->readPoint2d(&point);
    f->readDouble(&bulge);
    f->readDouble(&startWidth);
    f->readDouble(&endWidth);
    // One test for each vertex is enough: when the stream ends anywhere inside a vertex, its last
    // read fails as well.
    if (f->readInt32(&ignored) != Acad::eOk)
      return false;
    // Read to the end of the list so that the stream stays in step; a
    // vertex past any drawing refuses the whole polyline.
    usable = usable && velmora::isDrawingPlace(AcGePoint3d(point.x, point.y, 0.0)) &&
             velmora::isStoredBulge(bulge) && velmora::isStoredWidth(startWidth) &&
             velmora::isStoredWidth(endWidth);
    // Once a vertex is refused, usable stays false and nothing more is added, so the indexes of a
    // polyline that began empty have no gap. If vertex 2 of 5 is bad, 0 and 1 are added and 3 and
    // 4 are only read.
    if (usable)
      polyline.addVertexAt(static_cast<unsigned int>(i), point, bulge, startWidth, endWidth);
  }
  return usable;
}

namespace {

AcDbEntity *readPolyline(AcDbDwgFiler *f) {
  // Vertices are added before the list is known to be good, so the polyline is held by a
  // unique_ptr: a refusal frees it half filled, and release hands a finished one to the caller.
  auto polyline = std::make_unique<AcDbPolyline>();
  if (!Codec::readPolylineVertices(f, *polyline))
    return nullptr;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  double elevation = 0.0;
  double thickness = 0.0;
  double constantWidth = 0.0;
  f->readVector3d(&normal);
  f->readDouble(&elevation);
  f->readDouble(&thickness);
  f->readDouble(&constantWidth);
  polyline->setNormal(normal);
  polyline->setElevation(elevation);
  polyline->setThickness(thickness);
  // The writer puts 0 for a polyline whose widths vary; setting it would
  // flatten the vertex widths just read.
  if (constantWidth != 0.0)
    polyline->setConstantWidth(constantWidth);
  return polyline.release();
}

// Grows the array one point at a time instead of reserving by the count, so memory follows what
// the stream really holds. With a count of 1000000 and three points left, the fourth read fails
// and the array has three.
bool readPoints(AcDbDwgFiler *f, AcGePoint3dArray &points) {
  Adesk::Int32 count = 0;
  if (!Codec::readCount(f, count))
    return false;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcGePoint3d point;
    if (f->readPoint3d(&point) != Acad::eOk)
      return false;
    points.append(point);
  }
  return true;
}

// Serves both knots and weights. A count of 0 gives true and leaves the array empty, as for a
// spline without weights.
bool readDoubles(AcDbDwgFiler *f, AcGeDoubleArray &values) {
  Adesk::Int32 count = 0;
  if (!Codec::readCount(f, count))
    return false;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    double value = 0.0;
    if (f->readDouble(&value) != Acad::eOk)
      return false;
    values.append(value);
  }
  return true;
}

} // namespace

AcDbSpline *TwoDEntityCodec::readSpline(AcDbDwgFiler *f) {
  Adesk::Int32 degree = 0;
  bool rational = false;
  bool closed = false;
  bool periodic = false;
  double controlTolerance = 0.0;
  double knotTolerance = 0.0;
  f->readInt32(&degree);
  f->readBool(&rational);
  f->readBool(&closed);
  f->readBool(&periodic);
  f->readDouble(&controlTolerance);
  f->readDouble(&knotTolerance);
  AcGePoint3dArray controlPoints;
  AcGeDoubleArray knots;
  AcGeDoubleArray weights;
  // The calls stand in stream order and || stops at the first failure, so no list is read from the
  // wrong place. The spline is created only when all three are complete.
  if (!readPoints(f, controlPoints) || !readDoubles(f, knots) || !readDoubles(f, weights))
    return nullptr;
  return new AcDbSpline(degree, rational, closed, periodic, controlPoints, knots, weights,
                        controlTolerance, knotTolerance);
}

int TwoDEntityCodec::codeOf(const AcDbEntity *entity) {
  if (entity == nullptr)
    return 0;
  struct Trial {
    AcRxClass *(*desc)();
    int code;
  };
  // The table holds the desc functions and not their results, so a class descriptor is fetched
  // only when it is tested. isKindOf also accepts derived classes: an AcDbAttribute is an AcDbText
  // and gets code 5, with only the text fields filed. An entry for a derived class would have to
  // stand before its base.
  static const Trial kTrials[] = {
      {&AcDbLine::desc, 1},       {&AcDbCircle::desc, 2},   {&AcDbEllipse::desc, 3},
      {&AcDbArc::desc, 4},        {&AcDbText::desc, 5},     {&AcDbMText::desc, 6},
      {&AcDbSpline::desc, 10},    {&AcDbPolyline::desc, 7}, {&AcDb2dPolyline::desc, 8},
      {&AcDb3dPolyline::desc, 9},
  };
  for (const Trial &trial : kTrials) {
    if (entity->isKindOf(trial.desc()))
      return trial.code;
  }
  return 0;
}

// The code must be the one codeOf gave for this same entity: cast returns null for another class,
// and the writers use the pointer without a test. The code itself is not written here, so the
// caller has to file it where it can be read before the fields.
void TwoDEntityCodec::write(AcDbDwgFiler *filer, const AcDbEntity *entity, int code) {
  switch (code) {
  case 1:
    writeLine(filer, AcDbLine::cast(entity));
    break;
  case 2:
    writeCircle(filer, AcDbCircle::cast(entity));
    break;
  case 3:
    writeEllipse(filer, AcDbEllipse::cast(entity));
    break;
  case 4:
    writeArc(filer, AcDbArc::cast(entity));
    break;
  case 5:
    writeText(filer, AcDbText::cast(entity));
    break;
  case 6:
    writeMText(filer, AcDbMText::cast(entity));
    break;
  case 7:
    writePolyline(filer, AcDbPolyline::cast(entity));
    break;
  case 10:
    writeSpline(filer, AcDbSpline::cast(entity));
    break;
  default:
    break; // 8 and 9 carry no fields
  }
}

// The caller has already taken the code from its own record. A code without a reader consumes
// nothing from the stream, while a null from readText, readPolyline or readSpline comes after some
// fields have been read.
AcDbEntity *TwoDEntityCodec::read(AcDbDwgFiler *filer, int code) {
  switch (code) {
  case 1:
    return readLine(filer);
  case 2:
    return readCircle(filer);
  case 3:
    return readEllipse(filer);
  case 4:
    return readArc(filer);
  case 5:
    return readText(filer);
  case 6:
    return readMText(filer);
  case 7:
    return readPolyline(filer);
  case 10:
    return readSpline(filer);
  default:
    return nullptr;
  }
}

} // namespace velmora
