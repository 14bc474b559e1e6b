// Several pieces united with, or cut from, a body in one run of the
// modelling kernel's boolean. For pieces that meet one another (a tee's
// bores, a wye's legs) one run costs about what a run for one of them
// would, where a run a piece pays again for every piece. Pieces of
// revolution on the body's axis still combine on its profile.
#pragma once

#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"

#include <vector>

namespace velmora {

// As booleanOper with each piece in turn (the order makes no difference to
// a union or to a cut): the pieces are consumed on success; on failure the
// target and the pieces are as they were. A null piece or the target among
// the pieces is refused; empty pieces count for nothing.
Acad::ErrorStatus uniteAll(AcDb3dSolid &target, const std::vector<AcDb3dSolid *> &pieces);
Acad::ErrorStatus subtractAll(AcDb3dSolid &target, const std::vector<AcDb3dSolid *> &pieces);
// As uniteAll for pieces that meet the target and one another only on their
// faces, with no volume in common (a disc between its raised face and its
// hub): the kernel glues them at about half the cost of a union that looks
// for crossing faces. Pieces that overlap must be united by uniteAll.
Acad::ErrorStatus uniteTouching(AcDb3dSolid &target, const std::vector<AcDb3dSolid *> &pieces);

// The pieces cut from a planar region in one step (the pieces in its
// plane): discs inside a region bounded by circles, clear of its holes and
// of one another, become its holes without the kernel's boolean; other
// pieces are cut in one run of it. The pieces are consumed on success; on
// failure the target and the pieces are as they were.
Acad::ErrorStatus subtractAll(AcDbRegion &target, const std::vector<AcDbRegion *> &pieces);

} // namespace velmora
