/*
 * Files one catalogue field as six untagged values and tells the fields that describe a part from
 * those that shape it.
 */
#include "supports/TableDataField.h"

Acad::ErrorStatus TableDataField::dwgOutFields(AcDbDwgFiler *filer) const {
  filer->writeString(fieldName);
  filer->writeString(secondText);
  filer->writeInt32(valueKind);
  filer->writeInt32(spareInt);
  filer->writeDouble(numericValue);
  filer->writeString(textValue);
  return filer->filerStatus();
}

// Must read in the order dwgOutFields writes, since nothing in the record names its values.
Acad::ErrorStatus TableDataField::dwgInFields(AcDbDwgFiler *filer) {
  filer->readString(fieldName);
  filer->readString(secondText);
  filer->readInt32(&valueKind);
  filer->readInt32(&spareInt);
  filer->readDouble(&numericValue);
  filer->readString(textValue);
  return filer->filerStatus();
}

bool TableDataField::isFieldNotGeometryData() const {
  // Whole names are compared without regard to case: pipeod matches PIPEOD, PIPEOD2 does not.
  for (const wchar_t *name :
       {velmora::kPartNumberFormatField, velmora::kLongDescriptionFormatField,
        velmora::kShortDescriptionFormatField, velmora::kTagDescriptionFormatField, L"PIPEOD",
        L"PIPEID", L"PIPETHK", L"PIPESIZE", L"MEMBER"})
    if (fieldName.CompareNoCase(name) == 0)
      return true;
  return false;
}
