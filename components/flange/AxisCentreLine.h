// The 3D centre line of a flanged-joint item: one segment under marker 20,
// drawn, collected with the data's centre-line colour and layer, or picked.
#pragma once

#include "platform/ge/AcGePoint3d.h"

class PipingCompData;
namespace velmora {
class EntityOutput;

inline constexpr int kAxisCentreMarker = 20;

void axisCentreLine(EntityOutput &out, const PipingCompData &data, const AcGePoint3d &from,
                    const AcGePoint3d &to);

} // namespace velmora
