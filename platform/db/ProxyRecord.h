// What a proxy keeps of a record its class could not read: the class name
// and the raw stream. They file on their own, with no object or entity
// level before them, so the record goes back out as it came in.
//
// The class name is kept as the bytes the drawing holds: not always UTF-8,
// and it may hold NULs. The wide name shown for it reads invalid bytes as
// Latin-1 and a NUL as U+FFFD.
#pragma once

#include "platform/rx/AcadErrorStatus.h"

#include <string>

class AcDbDwgFiler;

namespace velmora::detail {

struct ProxyRecord {
  std::string classNameBytes;
  std::wstring shownClassName;
  std::string rawStream;

  void setClassNameBytes(std::string bytes);
  void setClassName(const std::wstring &name);

  Acad::ErrorStatus write(AcDbDwgFiler *filer) const;
  // A failed read keeps the old record.
  Acad::ErrorStatus read(AcDbDwgFiler *filer);
};

} // namespace velmora::detail
