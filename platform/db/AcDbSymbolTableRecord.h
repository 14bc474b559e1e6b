// A named entry of a symbol table (a layer, a linetype, a block, ...).
#pragma once

#include "platform/db/AcDbObject.h"
#include "platform/mfc/CString.h"

#include <string>

class AcDbSymbolTableRecord : public AcDbObject {
  VELMORA_RX_DECLARE_MEMBERS(AcDbSymbolTableRecord);

public:
  AcDbSymbolTableRecord();
  ~AcDbSymbolTableRecord() override;

  // A new copy of the name (free with acutDelString).
  Acad::ErrorStatus getName(ACHAR *&name) const;
  // The record's own text, valid while the record lives unchanged.
  Acad::ErrorStatus getName(const ACHAR *&name) const;
  Acad::ErrorStatus getName(CString &name) const;
  const ACHAR *name() const { return mName.c_str(); }
  // An empty name is refused; so is the name of another record of the same
  // table (eDuplicateKey).
  Acad::ErrorStatus setName(const ACHAR *name);
  // Names of records that come from an external reference hold a '|'.
  bool isDependent() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

private:
  std::wstring mName;
};
