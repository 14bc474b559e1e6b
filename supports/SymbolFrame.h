// The frame the attachment and restraint symbols are laid out in: the axes
// of the data's view mode at a given origin.
#pragma once

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

class PipingCompData;

namespace velmora {

// Carries the world origin and axes onto `origin` and the view mode's axes:
// plan (direction, side, normal), horizontal (direction, normal, side),
// vertical (side, normal, direction); any other view mode has no axes.
AcGeMatrix3d symbolFrameMatrix(const PipingCompData &data, const AcGePoint3d &origin);

} // namespace velmora
