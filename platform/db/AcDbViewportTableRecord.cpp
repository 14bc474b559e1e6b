/*
 * Holds a view direction and a visual style kind, and files them after the base record's fields as
 * one vector and one 16-bit integer. Reading takes them in the same order and changes the members
 * only once both values have passed.
 */
#include "platform/db/AcDbViewportTableRecord.h"

#include "platform/db/AcDbDwgFiler.h"

#include <cmath>

VELMORA_RX_DEFINE_MEMBERS(AcDbViewportTableRecord, AcDbSymbolTableRecord, 0);

AcGeVector3d AcDbViewportTableRecord::viewDirection() const {
  assertReadEnabled();
  return mViewDirection;
}

Acad::ErrorStatus AcDbViewportTableRecord::setViewDirection(const AcGeVector3d &direction) {
  // Infinity or NaN in a component shows up in the length, so one test covers all three; a refused
  // direction returns before write access is asserted.
  if (direction.length() == 0.0 || !std::isfinite(direction.length()))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mViewDirection = direction;
  return Acad::eOk;
}

AcGiVisualStyle::Type AcDbViewportTableRecord::visualStyleType() const {
  assertReadEnabled();
  return mVisualStyle;
}

void AcDbViewportTableRecord::setVisualStyleType(AcGiVisualStyle::Type type) {
  assertWriteEnabled();
  mVisualStyle = type;
}

Acad::ErrorStatus AcDbViewportTableRecord::dwgOutFields(AcDbDwgFiler *filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writeVector3d(mViewDirection);
  filer->writeInt16(static_cast<Adesk::Int16>(mVisualStyle));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTableRecord::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  AcGeVector3d direction;
  Adesk::Int16 style = 0;
  // Both items go into locals, and one status check covers the two reads; a failure leaves the
  // record's members as they were.
  filer->readVector3d(&direction);
  filer->readInt16(&style);
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  // NaN compares false with everything, so the negated `> 0.0` refuses it together with zero. The
  // style is tested as an integer, before the cast.
  if (style < AcGiVisualStyle::kFlat || style > AcGiVisualStyle::kCustom || !(direction.length() > 0.0) ||
      !std::isfinite(direction.length())) {
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return Acad::eMakeMeProxy;
  }
  mViewDirection = direction;
  mVisualStyle = static_cast<AcGiVisualStyle::Type>(style);
  return Acad::eOk;
}
