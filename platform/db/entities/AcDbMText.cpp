/*
 * Implements a paragraph text entity whose plane is given by a unit normal and whose reading
 * direction lies in that plane. The setters keep those two at right angles, which the box, the
 * drawing and the transform rely on when they take normal cross direction as the text's up vector.
 * The box is not stored: boxCorners derives it on demand from the contents, height, width and
 * attachment, and both drawing and extents use it. Filing writes the fields in a fixed order, with
 * the colour split into five parts, and reads them back into locals before the fields here change.
 */
#include "platform/db/entities/AcDbMText.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/entities/EcsFrame.h"
#include "platform/db/entities/EntityListing.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "platform/gi/EntityDrawLog.h"
#include "platform/rx/AcutStrings.h"

#include <algorithm>
#include <cmath>

VELMORA_RX_DEFINE_DXF_MEMBERS(AcDbMText, AcDbEntity, 0, 0, 0, L"MTEXT", L"");

namespace {

// Estimated advance of one character as a fraction of the text height; at height 2.0, ten
// characters come to 12.0.
constexpr double kCharacterWidth = 0.6;

// Lines break at "\P" and at line feeds; the longest sets the width.
void measure(const std::wstring &text, int &lines, size_t &longest) {
  // Starts at one because breaks are counted, not lines: empty text is one line of length 0, and
  // "ab\Pabcd" gives 2 lines with a longest of 4.
  lines = 1;
  longest = 0;
  size_t current = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool paragraph = text[i] == L'\\' && i + 1 < text.size() && (text[i + 1] == L'P' || text[i + 1] == L'p');
    if (paragraph || text[i] == L'\n') {
      longest = std::max(longest, current);
      current = 0;
      ++lines;
      // Step over the letter as well, or it would be counted in the next line's length.
      if (paragraph)
        ++i;
      continue;
    }
    ++current;
  }
  longest = std::max(longest, current);
}

// Writes all five parts whatever the colour method, so the record has a fixed layout and readColor
// can take them in the same order.
void writeColor(AcDbDwgFiler *filer, const AcCmColor &color) {
  filer->writeUInt8(static_cast<Adesk::UInt8>(color.colorMethod()));
  filer->writeUInt16(color.colorIndex());
  filer->writeUInt8(color.red());
  filer->writeUInt8(color.green());
  filer->writeUInt8(color.blue());
}

void readColor(AcDbDwgFiler *filer, AcCmColor &color) {
  Adesk::UInt8 method = 0, red = 0, green = 0, blue = 0;
  Adesk::UInt16 index = 0;
  filer->readUInt8(&method);
  filer->readUInt16(&index);
  filer->readUInt8(&red);
  filer->readUInt8(&green);
  filer->readUInt8(&blue);
  // Just the part that the method uses is applied; the others were read to keep the filer in step.
  switch (method) {
  case AcCmColor::kByLayer:
    color.setByLayer();
    break;
  case AcCmColor::kByBlock:
    color.setByBlock();
    break;
  case AcCmColor::kByACI:
    color.setColorIndex(index);
    break;
  case AcCmColor::kByColor:
    color.setRGB(red, green, blue);
    break;
  default:
    color.setColorMethod(static_cast<AcCmColor::ColorMethod>(method));
    break;
  }
}

} // namespace

AcDbMText::AcDbMText() = default;
AcDbMText::~AcDbMText() = default;

AcGePoint3d AcDbMText::location() const {
  assertReadEnabled();
  return mLocation;
}

Acad::ErrorStatus AcDbMText::setLocation(const AcGePoint3d &location) {
  assertWriteEnabled();
  mLocation = location;
  return Acad::eOk;
}

AcGeVector3d AcDbMText::normal() const {
  assertReadEnabled();
  return mNormal;
}

Acad::ErrorStatus AcDbMText::setNormal(const AcGeVector3d &normal) {
  if (normal.isZeroLength())
    return Acad::eInvalidInput;
  assertWriteEnabled();
  // The angle is measured in the old plane and laid out again in the new one, so the text keeps
  // its rotation and the direction stays perpendicular to the normal. It must be taken before
  // mNormal changes.
  const double rotation = velmora::EcsFrame(mNormal).angleOf(mDirection);
  mNormal = normal.normal();
  mDirection = velmora::EcsFrame(mNormal).direction(rotation);
  return Acad::eOk;
}

AcGeVector3d AcDbMText::direction() const {
  assertReadEnabled();
  return mDirection;
}

Acad::ErrorStatus AcDbMText::setDirection(const AcGeVector3d &direction) {
  // Subtracting the part along the normal leaves the in-plane part: with normal +z, (1,0,1)
  // becomes (1,0,0). This relies on mNormal having unit length.
  const AcGeVector3d inPlane = direction - mNormal * direction.dotProduct(mNormal);
  if (inPlane.isZeroLength())
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mDirection = inPlane.normal();
  return Acad::eOk;
}

double AcDbMText::rotation() const {
  assertReadEnabled();
  return velmora::EcsFrame(mNormal).angleOf(mDirection);
}

Acad::ErrorStatus AcDbMText::setRotation(double rotation) {
  assertWriteEnabled();
  mDirection = velmora::EcsFrame(mNormal).direction(rotation);
  return Acad::eOk;
}

double AcDbMText::width() const {
  assertReadEnabled();
  return mWidth;
}

Acad::ErrorStatus AcDbMText::setWidth(double width) {
  // Written as a negated test so that NaN is refused too. Zero is allowed and makes boxCorners
  // estimate the width from the longest line.
  if (!(width >= 0.0))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mWidth = width;
  return Acad::eOk;
}

double AcDbMText::textHeight() const {
  assertReadEnabled();
  return mTextHeight;
}

Acad::ErrorStatus AcDbMText::setTextHeight(double height) {
  if (!(height > 0.0))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mTextHeight = height;
  return Acad::eOk;
}

AcDbObjectId AcDbMText::textStyle() const {
  assertReadEnabled();
  return mStyle;
}

Acad::ErrorStatus AcDbMText::setTextStyle(AcDbObjectId style) {
  assertWriteEnabled();
  mStyle = style;
  return Acad::eOk;
}

AcDbMText::AttachmentPoint AcDbMText::attachment() const {
  assertReadEnabled();
  return mAttachment;
}

Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint attachment) {
  if (attachment < kTopLeft || attachment > kBottomRight)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mAttachment = attachment;
  return Acad::eOk;
}

ACHAR *AcDbMText::contents() const {
  assertReadEnabled();
  ACHAR *copy = nullptr;
  acutNewString(mContents.c_str(), copy);
  return copy;
}

// Points into mContents, so it stops being valid once the contents change or the entity is
// destroyed.
const ACHAR *AcDbMText::contentsConst() const {
  assertReadEnabled();
  return mContents.c_str();
}

int AcDbMText::setContents(const ACHAR *text) {
  assertWriteEnabled();
  // Null is replaced here because assigning a null pointer to a std::wstring is undefined.
  mContents = text ? text : L"";
  return static_cast<int>(mContents.size());
}

bool AcDbMText::backgroundFillOn() const {
  assertReadEnabled();
  return mBackgroundFill;
}

Acad::ErrorStatus AcDbMText::setBackgroundFill(bool enable) {
  assertWriteEnabled();
  mBackgroundFill = enable;
  return Acad::eOk;
}

AcCmColor AcDbMText::backgroundFillColor() const {
  assertReadEnabled();
  return mBackgroundColor;
}

Acad::ErrorStatus AcDbMText::setBackgroundFillColor(const AcCmColor &color) {
  assertWriteEnabled();
  mBackgroundColor = color;
  return Acad::eOk;
}

bool AcDbMText::useBackgroundColorOn() const {
  assertReadEnabled();
  return mUseBackgroundColor;
}

Acad::ErrorStatus AcDbMText::setUseBackgroundColor(bool enable) {
  assertWriteEnabled();
  mUseBackgroundColor = enable;
  return Acad::eOk;
}

double AcDbMText::backgroundScaleFactor() const {
  assertReadEnabled();
  return mBackgroundScale;
}

Acad::ErrorStatus AcDbMText::setBackgroundScaleFactor(double factor) {
  if (!(factor >= 1.0 && factor <= 5.0))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mBackgroundScale = factor;
  return Acad::eOk;
}

void AcDbMText::boxCorners(AcGePoint3d corners[4]) const {
  int lines = 1;
  size_t longest = 0;
  measure(mContents, lines, longest);
  const double width = mWidth > 0.0 ? mWidth : kCharacterWidth * mTextHeight * static_cast<double>(longest);
  const double height = mTextHeight * lines;
  // The nine attachment values run row by row from the top left, so the remainder gives the column
  // and the quotient the row. kMiddleCenter is 5, giving column 1 and row 1.
  const int column = (mAttachment - 1) % 3, row = (mAttachment - 1) / 3;
  const AcGeVector3d up = mNormal.crossProduct(mDirection);
  // Steps from the attachment point back to the lower left corner: each column takes off half the
  // width, and each row shortens the full-height drop by half a height. For kTopLeft the corner
  // lies one full height below the location, for kBottomRight one full width to its left with no
  // drop.
  const AcGePoint3d lowerLeft = mLocation - mDirection * (0.5 * width * column) - up * (height * (1.0 - 0.5 * row));
  corners[0] = lowerLeft;
  corners[1] = lowerLeft + mDirection * width;
  corners[2] = lowerLeft + mDirection * width + up * height;
  corners[3] = lowerLeft + up * height;
}

Acad::ErrorStatus AcDbMText::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writePoint3d(mLocation);
  filer->writeVector3d(mNormal);
  filer->writeVector3d(mDirection);
  filer->writeDouble(mWidth);
  filer->writeDouble(mTextHeight);
  filer->writeHardPointerId(mStyle);
  filer->writeInt16(static_cast<Adesk::Int16>(mAttachment));
  filer->writeString(mContents);
  filer->writeBool(mBackgroundFill);
  writeColor(filer, mBackgroundColor);
  filer->writeBool(mUseBackgroundColor);
  filer->writeDouble(mBackgroundScale);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbMText::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  AcGePoint3d location;
  AcGeVector3d normal, direction;
  double width = 0.0, height = 0.0, scale = 1.5;
  AcDbHardPointerId style;
  Adesk::Int16 attachment = 0;
  std::wstring contents;
  bool fill = false, useBackground = false;
  AcCmColor color;
  filer->readPoint3d(&location);
  filer->readVector3d(&normal);
  filer->readVector3d(&direction);
  filer->readDouble(&width);
  filer->readDouble(&height);
  filer->readHardPointerId(&style);
  filer->readInt16(&attachment);
  filer->readString(contents);
  filer->readBool(&fill);
  readColor(filer, color);
  filer->readBool(&useBackground);
  filer->readDouble(&scale);
  // The attachment is checked while still an integer, since a value outside 1 to 9 would put
  // boxCorners' column and row out of range. None of this class's fields has been set at this
  // point.
  if (filer->filerStatus() != Acad::eOk || attachment < kTopLeft || attachment > kBottomRight)
    return Acad::eMakeMeProxy;
  mLocation = location;
  mNormal = velmora::storedNormal(normal);
  mDirection = direction;
  mWidth = width;
  mTextHeight = height;
  mStyle = style;
  mAttachment = static_cast<AttachmentPoint>(attachment);
  mContents = contents;
  mBackgroundFill = fill;
  mBackgroundColor = color;
  mUseBackgroundColor = useBackground;
  mBackgroundScale = scale;
  return Acad::eOk;
}

Adesk::Boolean AcDbMText::subWorldDraw(AcGiWorldDraw *mode) {
  assertReadEnabled();
  AcGePoint3d corners[4];
  boxCorners(corners);
  if (mBackgroundFill) {
    AcGiSubEntityTraits &traits = mode->subEntityTraits();
    // Saved so that the text is drawn with the traits that were in force before the mask.
    const Adesk::UInt16 color = traits.color();
    const AcGiFillType fill = traits.fillType();
    // The mask grows by the scale factor around the text.
    const double margin = 0.5 * (mBackgroundScale - 1.0) * mTextHeight;
    const AcGeVector3d up = mNormal.crossProduct(mDirection);
    // With scale 1.5 and height 2.0 the margin is 0.5, applied along both axes at each corner so
    // the mask grows evenly on all sides.
    AcGePoint3d mask[4] = {corners[0] - mDirection * margin - up * margin, corners[1] + mDirection * margin - up * margin,
                           corners[2] + mDirection * margin + up * margin, corners[3] - mDirection * margin + up * margin};
    const bool ownColor = !mUseBackgroundColor && mBackgroundColor.isByACI();
    if (ownColor)
      traits.setColor(mBackgroundColor.colorIndex());
    traits.setFillType(kAcGiFillAlways);
    mode->geometry().polygon(4, mask);
    traits.setFillType(fill);
    if (ownColor)
      traits.setColor(color);
  }
  if (velmora::EntityDrawLog *log = velmora::entityDrawLog(mode))
    log->logMText(mLocation, mNormal, mDirection, mWidth, mTextHeight, mContents.c_str());
  // The first line's base sits one line below the top of the box.
  const AcGePoint3d firstLine = corners[3] - mNormal.crossProduct(mDirection) * mTextHeight;
  mode->geometry().text(firstLine, mNormal, mDirection, mTextHeight, 1.0, 0.0, mContents.c_str());
  return Adesk::kTrue;
}

void AcDbMText::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  velmora::listPoint(L"Location:", mLocation);
  velmora::listValue(L"Width:", mWidth);
  velmora::listValue(L"Text height:", mTextHeight);
  velmora::listText(L"Contents:", mContents.c_str());
}

Acad::ErrorStatus AcDbMText::subTransformBy(const AcGeMatrix3d &xform) {
  const AcGeVector3d dir = velmora::transformedVector(xform, mDirection);
  const AcGeVector3d normal = velmora::transformedVector(xform, mNormal);
  // Up is transformed from the old axes, so it has to be worked out before mNormal and mDirection
  // are replaced. Its length gives the height scale and dir's length the width scale, which relies
  // on both starting as unit vectors: a uniform scale by 2 turns width 10 and height 2.5 into 20
  // and 5.
  const AcGeVector3d up = velmora::transformedVector(xform, mNormal.crossProduct(mDirection));
  if (dir.isZeroLength() || normal.isZeroLength() || up.isZeroLength())
    return Acad::eDegenerateGeometry;
  assertWriteEnabled();
  mLocation = velmora::transformedPoint(xform, mLocation);
  mNormal = normal.normal();
  // A shear can tilt the direction out of the new plane, so it is projected back to keep it
  // perpendicular to the normal.
  const AcGeVector3d inPlane = dir - mNormal * dir.dotProduct(mNormal);
  mDirection = inPlane.normal();
  mWidth *= dir.length();
  mTextHeight *= up.length();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetGeomExtents(AcDbExtents &extents) const {
  assertReadEnabled();
  AcGePoint3d corners[4];
  boxCorners(corners);
  AcDbExtents box;
  for (const AcGePoint3d &p : corners)
    box.addPoint(p);
  extents = box;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &, AcDbIntArray &) const {
  assertReadEnabled();
  // Grip 0 is the location, the index that subMoveGripPointsAt looks for.
  gripPoints.append(mLocation);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  assertWriteEnabled();
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] == 0)
      mLocation += offset;
  return Acad::eOk;
}
