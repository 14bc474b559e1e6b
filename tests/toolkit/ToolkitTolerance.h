// The toolkit's tolerance as a loaded drawing sets it, for the length of a
// test; the previous one comes back after.
#pragma once

#include "toolkit/Create3DSolidFunction.h"

class LoadedDrawingTolerance {
public:
  LoadedDrawingTolerance() : mSaved(Create3DSolidFunction::m_tol) {
    Create3DSolidFunction::m_tol = AcGeTol(0.01, 0.001);
  }
  ~LoadedDrawingTolerance() { Create3DSolidFunction::m_tol = mSaved; }
  LoadedDrawingTolerance(const LoadedDrawingTolerance &) = delete;
  LoadedDrawingTolerance &operator=(const LoadedDrawingTolerance &) = delete;

private:
  AcGeTol mSaved;
};
