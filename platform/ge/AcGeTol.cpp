#include "platform/ge/AcGeTol.h"

#include <cmath>

// A negative tolerance would make every comparison fail; keep its size.
void AcGeTol::setEqualPoint(double value) { mEqualPoint = std::fabs(value); }

void AcGeTol::setEqualVector(double value) { mEqualVector = std::fabs(value); }
