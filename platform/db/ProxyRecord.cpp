#include "platform/db/ProxyRecord.h"

#include "platform/db/AcDbDwgFiler.h"

namespace velmora::detail {

Acad::ErrorStatus ProxyRecord::write(AcDbDwgFiler *filer) const {
  filer->writeString(className.c_str());
  filer->writeBinary(rawStream);
  return filer->filerStatus();
}

Acad::ErrorStatus ProxyRecord::read(AcDbDwgFiler *filer) {
  std::wstring name;
  std::string raw;
  filer->readString(name);
  filer->readBinary(raw);
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  className = std::move(name);
  rawStream = std::move(raw);
  return Acad::eOk;
}

} // namespace velmora::detail
