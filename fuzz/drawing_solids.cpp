// Drawings holding solids and regions: their body chunks go to the kernel's
// reader, which runs in a child process (its coverage is not seen here; what
// is fuzzed is that nothing it does reaches this process).
#include "DrawingReaderDriver.h"

#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  AcDbLine::desc();
  AcDbCircle::desc();
  AcDb3dSolid::desc();
  AcDbRegion::desc();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  velmora::fuzzing::readDrawingEveryWay(data, size);
  return 0;
}
