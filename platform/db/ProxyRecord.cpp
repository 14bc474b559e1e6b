/*
 * Carries a proxy's class name and raw stream through filing as uninterpreted bytes. Both setters
 * and a successful read pass through setClassNameBytes, which keeps the shown name in step.
 */
#include "platform/db/ProxyRecord.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/mfc/Utf8.h"

namespace velmora::detail {

void ProxyRecord::setClassNameBytes(std::string bytes) {
  classNameBytes = std::move(bytes);
  shownClassName = wideFromUtf8(classNameBytes);
  // A NUL would cut the name short wherever it is taken as a C string.
  for (wchar_t &c : shownClassName)
    if (c == L'\0')
      c = L'\xFFFD';
}

void ProxyRecord::setClassName(const std::wstring &name) { setClassNameBytes(utf8FromWide(name)); }

Acad::ErrorStatus ProxyRecord::write(AcDbDwgFiler *filer) const {
  filer->writeBinary(classNameBytes);
  filer->writeBinary(rawStream);
  return filer->filerStatus();
}

Acad::ErrorStatus ProxyRecord::read(AcDbDwgFiler *filer) {
  std::string name;
  std::string raw;
  filer->readBinary(name);
  filer->readBinary(raw);
  // Nothing is stored until both reads have succeeded.
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  setClassNameBytes(std::move(name));
  rawStream = std::move(raw);
  return Acad::eOk;
}

} // namespace velmora::detail
