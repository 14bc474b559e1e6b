// The meshes that bodies sharing one geometry share live until dropped here
// or until their store fills; a caller that must see no body outlive its
// work (a fuzzing run, a benchmark round) drops them.
#pragma once

#include <vector>

class AcDb3dSolid;

namespace velmora {

void forgetSharedMeshes();

// Checks, measures and meshes the distinct bodies of these solids on
// `threads` threads (0: as many as the machine has, up to 16), so that
// drawing or exporting them after finds their verdicts, volumes and meshes
// made; on one thread it leaves them to be done as they are drawn.
void meshSolidsAhead(const std::vector<const AcDb3dSolid *> &solids, int threads);

} // namespace velmora
