// Stands in for an object whose class is not registered, or whose record
// its class could not read (eMakeMeProxy): it holds the record's class name and raw
// stream and writes them back unchanged, so nothing is lost.
#pragma once

#include "platform/db/AcDbObject.h"
#include "platform/db/ProxyRecord.h"

#include <string>

class AcDbProxyObject : public AcDbObject {
  VELMORA_RX_DECLARE_MEMBERS(AcDbProxyObject);

public:
  AcDbProxyObject() = default;

  // The class name as shown (see ProxyRecord.h for how bytes that are not
  // text are shown), and as the drawing holds it.
  const ACHAR *originalClassName() const { return mOriginal.shownClassName.c_str(); }
  const std::string &originalClassNameBytes() const { return mOriginal.classNameBytes; }
  // The record as it was read, item kinds included.
  const std::string &rawStream() const { return mOriginal.rawStream; }
  void setOriginal(const std::wstring &className, std::string rawStream);
  void setOriginalBytes(std::string classNameBytes, std::string rawStream);

  // Other filers than drawing files carry the class name and the raw stream.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

private:
  velmora::detail::ProxyRecord mOriginal;
};
