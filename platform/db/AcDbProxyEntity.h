// Stands in for an entity whose class is not registered, or whose record
// its class could not read (eMakeMeProxy): it keeps its place in its block, draws
// nothing, and writes its class name and raw stream back unchanged.
#pragma once

#include "platform/db/AcDbEntity.h"
#include "platform/db/ProxyRecord.h"

#include <string>

class AcDbProxyEntity : public AcDbEntity {
  VELMORA_RX_DECLARE_MEMBERS(AcDbProxyEntity);

public:
  AcDbProxyEntity() = default;

  // The class name as shown (see ProxyRecord.h for how bytes that are not
  // text are shown), and as the drawing holds it.
  const ACHAR *originalClassName() const { return mOriginal.shownClassName.c_str(); }
  const std::string &originalClassNameBytes() const { return mOriginal.classNameBytes; }
  const std::string &rawStream() const { return mOriginal.rawStream; }
  void setOriginal(const std::wstring &className, std::string rawStream);
  void setOriginalBytes(std::string classNameBytes, std::string rawStream);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

private:
  velmora::detail::ProxyRecord mOriginal;
};
