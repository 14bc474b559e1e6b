// The end type codes named once (EndTypes.def). The numbers are what
// end-type blocks hold, so the names convert to int and compare with them.
#pragma once

namespace velmora {

enum EndTypeCode : int {
#define END_TYPE(Name, number) kEnd##Name = number,
#include "data/EndTypes.def"
};

} // namespace velmora
