#pragma once

#include "platform/ge/AcGeTol.h"

// Process-wide geometry settings; gTol is the default tolerance of every
// predicate (1e-10 for points and vectors).
struct AcGeContext {
  static AcGeTol gTol;
};
