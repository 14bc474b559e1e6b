// The meshes that bodies sharing one geometry share live until dropped here
// or until their store fills; a caller that must see no body outlive its
// work (a fuzzing run, a benchmark round) drops them.
#pragma once

namespace velmora {

void forgetSharedMeshes();

} // namespace velmora
