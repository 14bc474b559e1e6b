#include "platform/db/AcDbLayerTableRecord.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/ColorFiling.h"
#include "platform/db/DatabaseInternals.h"

VELMORA_RX_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord, 0);

AcDbLayerTableRecord::AcDbLayerTableRecord() { mColor.setColorIndex(7); }

AcCmColor AcDbLayerTableRecord::color() const {
  assertReadEnabled();
  return mColor;
}
void AcDbLayerTableRecord::setColor(const AcCmColor &color) {
  assertWriteEnabled();
  mColor = color;
}
AcDbObjectId AcDbLayerTableRecord::linetypeObjectId() const {
  assertReadEnabled();
  return mLinetypeId;
}
void AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId linetypeId) {
  assertWriteEnabled();
  mLinetypeId = linetypeId;
}
AcDb::LineWeight AcDbLayerTableRecord::lineWeight() const {
  assertReadEnabled();
  return mLineWeight;
}
Acad::ErrorStatus AcDbLayerTableRecord::setLineWeight(AcDb::LineWeight weight) {
  int value = static_cast<int>(weight);
  if (value == AcDb::kLnWtByLayer || value == AcDb::kLnWtByBlock || value < AcDb::kLnWtByLwDefault || value > 211)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mLineWeight = weight;
  return Acad::eOk;
}
AcCmTransparency AcDbLayerTableRecord::transparency() const {
  assertReadEnabled();
  return mTransparency;
}
Acad::ErrorStatus AcDbLayerTableRecord::setTransparency(const AcCmTransparency &transparency) {
  if (transparency.isInvalid())
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mTransparency = transparency;
  return Acad::eOk;
}

bool AcDbLayerTableRecord::isFrozen() const {
  assertReadEnabled();
  return mFrozen;
}
void AcDbLayerTableRecord::setIsFrozen(bool frozen) {
  assertWriteEnabled();
  mFrozen = frozen;
}
bool AcDbLayerTableRecord::isOff() const {
  assertReadEnabled();
  return mOff;
}
void AcDbLayerTableRecord::setIsOff(bool off) {
  assertWriteEnabled();
  mOff = off;
}
bool AcDbLayerTableRecord::isLocked() const {
  assertReadEnabled();
  return mLocked;
}
void AcDbLayerTableRecord::setIsLocked(bool locked) {
  assertWriteEnabled();
  mLocked = locked;
}
bool AcDbLayerTableRecord::isPlottable() const {
  assertReadEnabled();
  return mPlottable;
}
Acad::ErrorStatus AcDbLayerTableRecord::setIsPlottable(bool plottable) {
  assertWriteEnabled();
  mPlottable = plottable;
  return Acad::eOk;
}
bool AcDbLayerTableRecord::isHidden() const {
  assertReadEnabled();
  return mHidden;
}
Acad::ErrorStatus AcDbLayerTableRecord::setIsHidden(bool hidden) {
  assertWriteEnabled();
  mHidden = hidden;
  return Acad::eOk;
}
bool AcDbLayerTableRecord::VPDFLT() const {
  assertReadEnabled();
  return mVpdflt;
}
void AcDbLayerTableRecord::setVPDFLT(bool frozen) {
  assertWriteEnabled();
  mVpdflt = frozen;
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler *filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  velmora::detail::writeColor(filer, mColor);
  filer->writeHardPointerId(velmora::detail::filedReference(filer, mLinetypeId));
  filer->writeInt16(static_cast<Adesk::Int16>(mLineWeight));
  filer->writeUInt32(mTransparency.serializeOut());
  Adesk::UInt8 flags = (mFrozen ? 1 : 0) | (mOff ? 2 : 0) | (mLocked ? 4 : 0) | (mPlottable ? 8 : 0) |
                       (mHidden ? 16 : 0) | (mVpdflt ? 32 : 0);
  filer->writeUInt8(flags);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  Adesk::Int16 weight = AcDb::kLnWtByLwDefault;
  AcCmColor color;
  if (!velmora::detail::readColor(filer, color))
    return filer->filerStatus();
  AcDbHardPointerId linetypeId;
  Adesk::UInt32 transparency = 0;
  Adesk::UInt8 flags = 0;
  filer->readHardPointerId(&linetypeId);
  filer->readInt16(&weight);
  filer->readUInt32(&transparency);
  filer->readUInt8(&flags);
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  AcCmTransparency readTransparency;
  readTransparency.serializeIn(transparency);
  if (flags > 63 || readTransparency.serializeOut() != transparency ||
      weight < AcDb::kLnWtByLwDefault || weight > 211) {
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return Acad::eMakeMeProxy;
  }
  mColor = color;
  mLinetypeId = linetypeId;
  mLineWeight = static_cast<AcDb::LineWeight>(weight);
  mTransparency = readTransparency;
  mFrozen = flags & 1;
  mOff = flags & 2;
  mLocked = flags & 4;
  mPlottable = flags & 8;
  mHidden = flags & 16;
  mVpdflt = flags & 32;
  return Acad::eOk;
}
