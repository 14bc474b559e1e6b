// Components filled with values that differ from every default, for
// record tests.
#pragma once

#include "entity/Velmora_Plant_Component.h"

#include <memory>

namespace velmora::testing {

// A component of the group (valves: of the type) with its data object and
// every filed member set; ids are left null.
std::unique_ptr<Velmora_Plant_Component> makeFilledComponent(int group, int type);

} // namespace velmora::testing
