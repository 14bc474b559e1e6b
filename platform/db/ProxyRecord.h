// What a proxy keeps of a record its class could not read: the class name
// and the raw stream. They file on their own, with no object or entity
// level before them, so the record goes back out as it came in.
#pragma once

#include "platform/rx/AcadErrorStatus.h"

#include <string>

class AcDbDwgFiler;

namespace velmora::detail {

struct ProxyRecord {
  std::wstring className;
  std::string rawStream;

  Acad::ErrorStatus write(AcDbDwgFiler *filer) const;
  // A failed read keeps the old record.
  Acad::ErrorStatus read(AcDbDwgFiler *filer);
};

} // namespace velmora::detail
