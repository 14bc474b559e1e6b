// The end type codes named once (EndTypes.def). The numbers are what
// end-type blocks hold, so the names convert to int and compare with them.
#pragma once

namespace velmora {

enum EndTypeCode : int {
#define END_TYPE(Name, number) kEnd##Name = number,
#include "data/EndTypes.def"
};

// A socket-weld or threaded end.
constexpr bool isSocketWeldOrThreaded(int code) {
  return code == kEndSocketWeld || code == kEndThreaded;
}

// End types that add no length of their own at a connection: the ferrule,
// ferrule hub, socket weld, threaded and square ends.
constexpr bool addsNoLength(int code) {
  switch (code) {
  case kEndFerrule:
  case kEndFerruleHub:
  case kEndSocketWeld:
  case kEndThreaded:
  case kEndSquare:
    return true;
  default:
    return false;
  }
}

// End types whose engagement never moves a connection point off the
// component's own point (-1 stands for a connection without a block).
constexpr bool neverAdjustsConnection(int code) {
  return code == -1 || code == kEndEngagement || code == kEndButtweld ||
         (code >= kEndSimpleEngagement && code <= kEndHClamp) || code == kEndBull ||
         code == kEndSocketEngagement || code == kEndThreadedEngagement || code == kEndNone ||
         code == kEndWafer;
}

} // namespace velmora
