// The first block of an array that a marker opens and the next equal
// marker closes (the -2000 extension blocks of supports and their parts).
#pragma once

#include "platform/mfc/AcArray.h"

namespace velmora {

// open and close receive the two markers' indices; false when either is
// missing.
inline bool findMarkedBlock(const AcArray<double> &values, double marker, int &open, int &close) {
  open = -1;
  for (int i = 0; i < values.length(); ++i) {
    if (values[i] != marker)
      continue;
    if (open >= 0) {
      close = i;
      return true;
    }
    open = i;
  }
  return false;
}

} // namespace velmora
