// Drawings with the host's own entity classes (lines, arcs, polylines,
// texts, hatches, blocks): the container, the tables and the entity readers.
#include "DrawingReaderDriver.h"

#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbHatch.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbMText.h"
#include "platform/db/entities/AcDbPoint.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/db/entities/AcDbText.h"

// The host entity classes register themselves when their code is linked;
// naming them here links them, so that their readers are fuzzed too.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  AcDbLine::desc();
  AcDbCircle::desc();
  AcDbArc::desc();
  AcDbEllipse::desc();
  AcDbPolyline::desc();
  AcDb2dPolyline::desc();
  AcDb3dPolyline::desc();
  AcDbSpline::desc();
  AcDbText::desc();
  AcDbMText::desc();
  AcDbHatch::desc();
  AcDbPoint::desc();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  velmora::fuzzing::readDrawingEveryWay(data, size);
  return 0;
}
