#include "platform/db/AcDbTextStyleTableRecord.h"

#include "platform/db/AcDbDwgFiler.h"

#include <cmath>

VELMORA_RX_DEFINE_MEMBERS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, 0);

double AcDbTextStyleTableRecord::textSize() const {
  assertReadEnabled();
  return mTextSize;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size) {
  if (!std::isfinite(size) || size < 0.0)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mTextSize = size;
  return Acad::eOk;
}

double AcDbTextStyleTableRecord::xScale() const {
  assertReadEnabled();
  return mXScale;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double factor) {
  if (!std::isfinite(factor) || factor <= 0.0)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mXScale = factor;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgOutFields(AcDbDwgFiler *filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writeDouble(mTextSize);
  filer->writeDouble(mXScale);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  double size = 0.0, factor = 1.0;
  filer->readDouble(&size);
  filer->readDouble(&factor);
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  if (!std::isfinite(size) || size < 0.0 || !std::isfinite(factor) || factor <= 0.0) {
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return Acad::eMakeMeProxy;
  }
  mTextSize = size;
  mXScale = factor;
  return Acad::eOk;
}
