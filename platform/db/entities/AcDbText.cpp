/*
 * Stores one line of text and lets it be edited, filed, drawn, listed, transformed and snapped to.
 * The setters that restrict their value test it before asserting write access, so a refused call
 * changes nothing. direction() joins the normal and the rotation into a world vector, and drawing,
 * extents and transforms all build on it. The string is placed from mPosition, while the alignment
 * point is carried along for filing, transforms and grips. dwgOutFields and dwgInFields have to
 * keep the same field order, and stretching is passed on to the grip code.
 */
#include "platform/db/entities/AcDbText.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/entities/EcsFrame.h"
#include "platform/db/entities/EntityListing.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "platform/gi/EntityDrawLog.h"
#include "platform/rx/AcutStrings.h"

#include <cmath>

VELMORA_RX_DEFINE_DXF_MEMBERS(AcDbText, AcDbEntity, 0, 0, 0, L"TEXT", L"");

namespace {
// The platform's text metrics: each character is 0.6 of the height wide.
constexpr double kCharacterWidth = 0.6;
} // namespace

AcDbText::AcDbText() = default;

// Both points start at the given position, so they agree until one of them is set or moved. A null
// text becomes an empty string here, whereas setTextString refuses null.
AcDbText::AcDbText(const AcGePoint3d &position, const ACHAR *text, AcDbObjectId style, double height,
                   double rotation)
    : mPosition(position), mAlignmentPoint(position), mRotation(rotation), mHeight(height),
      mText(text ? text : L""), mStyle(style) {}

AcDbText::~AcDbText() = default;

AcGePoint3d AcDbText::position() const {
  assertReadEnabled();
  return mPosition;
}

// Moves the position alone. The alignment point stays where it is, unlike a move of grip 0, which
// shifts both.
Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d &position) {
  assertWriteEnabled();
  mPosition = position;
  return Acad::eOk;
}

AcGePoint3d AcDbText::alignmentPoint() const {
  assertReadEnabled();
  return mAlignmentPoint;
}

Acad::ErrorStatus AcDbText::setAlignmentPoint(const AcGePoint3d &point) {
  assertWriteEnabled();
  mAlignmentPoint = point;
  return Acad::eOk;
}

// True for the left and baseline pair alone. subGetGripPoints relies on it to decide whether the
// alignment point is offered as a second grip.
bool AcDbText::isDefaultAlignment() const {
  assertReadEnabled();
  return mHorizontalMode == AcDb::kTextLeft && mVerticalMode == AcDb::kTextBase;
}

AcGeVector3d AcDbText::normal() const {
  assertReadEnabled();
  return mNormal;
}

Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d &normal) {
  // A zero vector has no direction to normalize, so it is refused before the object is touched.
  if (normal.isZeroLength())
    return Acad::eInvalidInput;
  assertWriteEnabled();
  // The unit length matters: subGetGeomExtents takes the up vector straight from a cross product
  // with this normal and scales it by the height.
  mNormal = normal.normal();
  return Acad::eOk;
}

double AcDbText::thickness() const {
  assertReadEnabled();
  return mThickness;
}

Acad::ErrorStatus AcDbText::setThickness(double thickness) {
  assertWriteEnabled();
  mThickness = thickness;
  return Acad::eOk;
}

double AcDbText::oblique() const {
  assertReadEnabled();
  return mOblique;
}

Acad::ErrorStatus AcDbText::setOblique(double oblique) {
  assertWriteEnabled();
  mOblique = oblique;
  return Acad::eOk;
}

double AcDbText::rotation() const {
  assertReadEnabled();
  return mRotation;
}

Acad::ErrorStatus AcDbText::setRotation(double rotation) {
  assertWriteEnabled();
  mRotation = rotation;
  return Acad::eOk;
}

double AcDbText::height() const {
  assertReadEnabled();
  return mHeight;
}

Acad::ErrorStatus AcDbText::setHeight(double height) {
  // The negated comparison also refuses NaN, because NaN >= 0.0 is false. Zero is accepted, and it
  // is the default height.
  if (!(height >= 0.0))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mHeight = height;
  return Acad::eOk;
}

double AcDbText::widthFactor() const {
  assertReadEnabled();
  return mWidthFactor;
}

Acad::ErrorStatus AcDbText::setWidthFactor(double widthFactor) {
  // Zero is refused here as well as negative values and NaN.
  if (!(widthFactor > 0.0))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mWidthFactor = widthFactor;
  return Acad::eOk;
}

ACHAR *AcDbText::textString() const {
  assertReadEnabled();
  ACHAR *copy = nullptr;
  acutNewString(mText.c_str(), copy);
  return copy;
}

// The pointer leads into mText, so it holds only until the string is next changed or the entity is
// destroyed. textString() gives a copy that outlives both.
const ACHAR *AcDbText::textStringConst() const {
  assertReadEnabled();
  return mText.c_str();
}

Acad::ErrorStatus AcDbText::setTextString(const ACHAR *text) {
  if (text == nullptr)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mText = text;
  return Acad::eOk;
}

AcDbObjectId AcDbText::textStyle() const {
  assertReadEnabled();
  return mStyle;
}

Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId style) {
  assertWriteEnabled();
  mStyle = style;
  return Acad::eOk;
}

AcDb::TextHorzMode AcDbText::horizontalMode() const {
  assertReadEnabled();
  return mHorizontalMode;
}

Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode) {
  assertWriteEnabled();
  mHorizontalMode = mode;
  return Acad::eOk;
}

AcDb::TextVertMode AcDbText::verticalMode() const {
  assertReadEnabled();
  return mVerticalMode;
}

Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode) {
  assertWriteEnabled();
  mVerticalMode = mode;
  return Acad::eOk;
}

// Computed from mNormal and mRotation on each call, so no setter has a cached direction to
// refresh.
AcGeVector3d AcDbText::direction() const {
  assertReadEnabled();
  return velmora::EcsFrame(mNormal).direction(mRotation);
}

Acad::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  // This sequence is the stored layout. dwgInFields reads the same fields in the same order, so a
  // field added or moved here has to change there too.
  filer->writePoint3d(mPosition);
  filer->writePoint3d(mAlignmentPoint);
  filer->writeVector3d(mNormal);
  filer->writeDouble(mThickness);
  filer->writeDouble(mOblique);
  filer->writeDouble(mRotation);
  filer->writeDouble(mHeight);
  filer->writeDouble(mWidthFactor);
  filer->writeString(mText);
  filer->writeHardPointerId(mStyle);
  // The modes go out as 16-bit integers, and dwgInFields checks their range before turning them
  // back into enumerators.
  filer->writeInt16(static_cast<Adesk::Int16>(mHorizontalMode));
  filer->writeInt16(static_cast<Adesk::Int16>(mVerticalMode));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  // The fields are read into locals and copied to the members after the checks, so a failed read
  // leaves this class's own fields as they were. The base class part has already been read by
  // then.
  AcGePoint3d position, alignment;
  AcGeVector3d normal;
  double thickness = 0.0, oblique = 0.0, rotation = 0.0, height = 0.0, widthFactor = 1.0;
  std::wstring text;
  AcDbHardPointerId style;
  Adesk::Int16 horizontal = 0, vertical = 0;
  filer->readPoint3d(&position);
  filer->readPoint3d(&alignment);
  filer->readVector3d(&normal);
  filer->readDouble(&thickness);
  filer->readDouble(&oblique);
  filer->readDouble(&rotation);
  filer->readDouble(&height);
  filer->readDouble(&widthFactor);
  filer->readString(text);
  filer->readHardPointerId(&style);
  filer->readInt16(&horizontal);
  filer->readInt16(&vertical);
  // One status test after the last read covers the whole run of reads. The mode numbers are tested
  // too, because casting an unknown number would give a mode that no enumerator names.
  if (filer->filerStatus() != Acad::eOk || horizontal < AcDb::kTextLeft || horizontal > AcDb::kTextFit ||
      vertical < AcDb::kTextBase || vertical > AcDb::kTextTop)
    return Acad::eMakeMeProxy;
  mPosition = position;
  mAlignmentPoint = alignment;
  mNormal = velmora::storedNormal(normal);
  mThickness = thickness;
  mOblique = oblique;
  mRotation = rotation;
  mHeight = height;
  mWidthFactor = widthFactor;
  mText = text;
  mStyle = style;
  mHorizontalMode = static_cast<AcDb::TextHorzMode>(horizontal);
  mVerticalMode = static_cast<AcDb::TextVertMode>(vertical);
  return Acad::eOk;
}

Adesk::Boolean AcDbText::subWorldDraw(AcGiWorldDraw *mode) {
  assertReadEnabled();
  const AcGeVector3d dir = direction();
  // The log is written in addition to the drawing, and only when the draw context has one. Its
  // record leaves out the oblique angle, which the text primitive below does receive.
  if (velmora::EntityDrawLog *log = velmora::entityDrawLog(mode))
    log->logText(mPosition, mNormal, dir, mHeight, mWidthFactor, mText.c_str());
  mode->geometry().text(mPosition, mNormal, dir, mHeight, mWidthFactor, mOblique, mText.c_str());
  return Adesk::kTrue;
}

void AcDbText::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  velmora::listText(L"Text", mText.c_str());
  velmora::listPoint(L"Start point", mPosition);
  velmora::listValue(L"height", mHeight);
  velmora::listAngle(L"rotation angle", mRotation);
  velmora::listValue(L"width scale factor", mWidthFactor);
}

// The images of the reading, normal and up vectors are taken before a member changes, because
// direction() depends on mNormal and mRotation. A matrix that flattens one of them to zero is
// refused and leaves the text unchanged.
Acad::ErrorStatus AcDbText::subTransformBy(const AcGeMatrix3d &xform) {
  const AcGeVector3d dir = velmora::transformedVector(xform, direction());
  const AcGeVector3d normal = velmora::transformedVector(xform, mNormal);
  const AcGeVector3d up = velmora::transformedVector(xform, mNormal.crossProduct(direction()));
  if (dir.isZeroLength() || normal.isZeroLength() || up.isZeroLength())
    return Acad::eDegenerateGeometry;
  assertWriteEnabled();
  mPosition = velmora::transformedPoint(xform, mPosition);
  mAlignmentPoint = velmora::transformedPoint(xform, mAlignmentPoint);
  // Text stays readable under a mirror: the normal follows the matrix and
  // the reading direction keeps its way.
  mNormal = normal.normal();
  // A non-uniform matrix can tilt the reading direction out of the plane of the new normal. The
  // part along the normal is removed so that the angle is measured within the plane.
  const AcGeVector3d inPlane = dir - mNormal * dir.dotProduct(mNormal);
  mRotation = velmora::EcsFrame(mNormal).angleOf(inPlane);
  // The width factor is relative to the height, so the stretch along the text is divided by the
  // stretch across it. With height 3 and factor 1, doubling everything gives height 6 and factor
  // 1, while doubling along the text alone gives height 3 and factor 2. The zero test above keeps
  // the divisor from being zero.
  mWidthFactor *= dir.length() / up.length();
  mHeight *= up.length();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetGeomExtents(AcDbExtents &extents) const {
  assertReadEnabled();
  const AcGeVector3d dir = direction();
  const AcGeVector3d up = mNormal.crossProduct(dir);
  // Five characters of height 2 at width factor 1 give 0.6 * 2 * 1 * 5 = 6. An empty string has no
  // width, and the box shrinks to the left edge.
  const double width = kCharacterWidth * mHeight * mWidthFactor * static_cast<double>(mText.size());
  AcDbExtents box;
  // The four corners are added one by one because rotated text does not line up with the world
  // axes that the box follows.
  box.addPoint(mPosition);
  box.addPoint(mPosition + dir * width);
  box.addPoint(mPosition + up * mHeight);
  box.addPoint(mPosition + dir * width + up * mHeight);
  extents = box;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d &,
                                              const AcGePoint3d &, const AcGeMatrix3d &,
                                              AcGePoint3dArray &snapPoints, AcDbIntArray &) const {
  assertReadEnabled();
  // Other snap modes add nothing and still report eOk.
  if (osnapMode == AcDb::kOsModeIns)
    snapPoints.append(mPosition);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &, AcDbIntArray &) const {
  assertReadEnabled();
  // The order sets the indices subMoveGripPointsAt expects: 0 is the position and 1 the alignment
  // point.
  gripPoints.append(mPosition);
  if (!isDefaultAlignment())
    gripPoints.append(mAlignmentPoint);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  assertWriteEnabled();
  for (int i = 0; i < indices.length(); ++i) {
    if (indices[i] == 0) {
      // Grip 0 drags the whole text, so the alignment point goes along and keeps its distance from
      // the position.
      mPosition += offset;
      mAlignmentPoint += offset;
    } else if (indices[i] == 1) {
      mAlignmentPoint += offset;
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetStretchPoints(AcGePoint3dArray &stretchPoints) const {
  assertReadEnabled();
  stretchPoints.append(mPosition);
  return Acad::eOk;
}

// The position is the one stretch point, so indices other than 0 are dropped. Without this filter
// an index of 1 would reach the grip code and move the alignment point.
Acad::ErrorStatus AcDbText::subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  AcDbIntArray grips;
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] == 0)
      grips.append(0);
  return subMoveGripPointsAt(grips, offset);
}
