// The values of the sub-entity traits at one moment of a draw.
#pragma once

#include "platform/db/AcDb.h"
#include "platform/db/AcDbObjectId.h"
#include "platform/gi/AcCmColor.h"
#include "platform/gi/AcCmTransparency.h"
#include "platform/gi/AcGiFillType.h"
#include "platform/rx/AdeskTypes.h"

namespace velmora {

struct DrawTraitsState {
  Adesk::UInt16 color = 256;
  // The same colour as a colour value (true colours kept in full).
  AcCmColor trueColor;
  AcDbObjectId layer;
  AcDbObjectId lineType;
  Adesk::LongPtr marker = 0;
  AcGiFillType fill = kAcGiFillNever;
  AcCmTransparency transparency;
  AcDb::LineWeight lineWeight = AcDb::kLnWtByLayer;
  double lineTypeScale = 1.0;
  double thickness = 0.0;
  bool sectionable = false;
};

} // namespace velmora
