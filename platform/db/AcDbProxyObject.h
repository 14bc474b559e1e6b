// Stands in for an object whose class is not registered, or whose record
// its class could not read (301): it holds the record's class name and raw
// stream and writes them back unchanged, so nothing is lost.
#pragma once

#include "platform/db/AcDbObject.h"

#include <string>

class AcDbProxyObject : public AcDbObject {
  VELMORA_RX_DECLARE_MEMBERS(AcDbProxyObject);

public:
  AcDbProxyObject() = default;

  const ACHAR *originalClassName() const { return mClassName.c_str(); }
  // The record as it was read, item kinds included.
  const std::string &rawStream() const { return mRawStream; }
  void setOriginal(const std::wstring &className, std::string rawStream);

  // Other filers than drawing files carry the class name and the raw stream.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

private:
  std::wstring mClassName;
  std::string mRawStream;
};
