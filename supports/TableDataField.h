// One field of a support part's catalogue data-table row; the part's
// description formats travel as fields of the same row.
#pragma once

#include "platform/db/AcDbDwgFiler.h"
#include "platform/mfc/CString.h"

class TableDataField {
public:
  void assign(const TableDataField &other) { *this = other; }

  // The filer's status after the last read or write.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer);
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const;

  // The format fields, the pipe-size fields and "MEMBER" describe the part
  // rather than shape it.
  bool isFieldNotGeometryData() const;

  CString fieldName;
  CString secondText;
  // 1 on the pipe-size fields the module appends; never read.
  int valueKind = 0;
  int spareInt = 0;
  double numericValue = 0.0;
  CString textValue;
};

namespace velmora {
// Names of the description-format pseudo-fields.
inline constexpr const wchar_t *kPartNumberFormatField = L"[*PTN_Description_Format*]";
inline constexpr const wchar_t *kLongDescriptionFormatField = L"[*Long_Description_Format*]";
inline constexpr const wchar_t *kShortDescriptionFormatField = L"[*Short_Description_Format*]";
inline constexpr const wchar_t *kTagDescriptionFormatField = L"[*Tag_Description_Format*]";
} // namespace velmora
