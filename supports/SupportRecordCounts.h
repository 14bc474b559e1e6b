// Reading the counts that drive the support records' loops.
#pragma once

#include "platform/db/AcDbDwgFiler.h"

namespace velmora {

// More items than any support record holds; a count beyond it is damage.
inline constexpr Adesk::Int32 kMostSupportRecordItems = 1 << 20;

// Reads a count; a negative or huge one fails the filer (sticky) and
// answers false, so the loop it would drive never runs.
inline bool readSupportRecordCount(AcDbDwgFiler *filer, Adesk::Int32 &count) {
  count = 0;
  if (filer->readInt32(&count) != Acad::eOk)
    return false;
  if (count < 0 || count > kMostSupportRecordItems) {
    count = 0;
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return false;
  }
  return true;
}

} // namespace velmora
