// The coordinate triad that supports and the UCS entity draw: three
// coloured arrows labelled "X", "Y", "Z" and the numbers of the
// connections at their points.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "supports/EnhanceConnection.h"

#include <vector>

class AcGiWorldDraw;

namespace velmora {

// A right-handed unit frame from an X and a Z axis: X is replaced by a
// perpendicular of Z when it is not square to Z (the module tolerance);
// Y = Z x X.
void squareFrame(const AcGeVector3d &xIn, const AcGeVector3d &zIn, AcGeVector3d &x,
                 AcGeVector3d &y, AcGeVector3d &z);

// Arms 0.25 size long with arrowheads 0.025 size back and 0.0125 size
// aside, labels 0.0625 size high 0.05 size beside the tips in the
// drawing's "Standard" style, then each connection's number in colour 1
// flat in the world XY plane.
void drawAxisTriad(AcGiWorldDraw *draw, const AcGePoint3d &origin, const AcGeVector3d &x,
                   const AcGeVector3d &y, const AcGeVector3d &z, double size,
                   const std::vector<EnhanceConnection> &connections);

} // namespace velmora
