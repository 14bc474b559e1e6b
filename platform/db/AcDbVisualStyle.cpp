/*
 * Guards and files a single value, the style kind, as a 16-bit integer after the base object's
 * fields. The setter and the reader apply the same range, kFlat to kCustom, so a kind accepted by
 * one is accepted by the other.
 */
#include "platform/db/AcDbVisualStyle.h"

#include "platform/db/AcDbDwgFiler.h"

VELMORA_RX_DEFINE_MEMBERS(AcDbVisualStyle, AcDbObject, 0);

AcGiVisualStyle::Type AcDbVisualStyle::type() const {
  assertReadEnabled();
  return mType;
}

Acad::ErrorStatus AcDbVisualStyle::setType(AcGiVisualStyle::Type type) {
  if (type < AcGiVisualStyle::kFlat || type > AcGiVisualStyle::kCustom)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mType = type;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbVisualStyle::dwgOutFields(AcDbDwgFiler *filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writeInt16(static_cast<Adesk::Int16>(mType));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbVisualStyle::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  Adesk::Int16 type = 0;
  if (filer->readInt16(&type) != Acad::eOk)
    return filer->filerStatus();
  if (type < AcGiVisualStyle::kFlat || type > AcGiVisualStyle::kCustom) {
    // The filer is failed as well as the call. On eMakeMeProxy the drawing reader discards this
    // object and keeps its record's bytes in a proxy.
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return Acad::eMakeMeProxy;
  }
  mType = static_cast<AcGiVisualStyle::Type>(type);
  return Acad::eOk;
}
