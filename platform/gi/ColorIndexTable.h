// The host's 256-entry colour index: index to RGB and back.
#pragma once

#include "platform/rx/AdeskTypes.h"

namespace velmora {

struct RgbColor {
  Adesk::UInt8 red = 0;
  Adesk::UInt8 green = 0;
  Adesk::UInt8 blue = 0;
  bool operator==(const RgbColor &o) const {
    return red == o.red && green == o.green && blue == o.blue;
  }
  bool operator!=(const RgbColor &o) const { return !(*this == o); }
};

// Index 0 (by block) and 256 (by layer) have no colour of their own; they
// answer index 7's colour. Indices beyond 256 do too.
RgbColor colorIndexToRgb(int index);

// The index 1..255 whose colour is nearest (squared RGB distance); the
// lowest index wins ties.
int nearestColorIndex(const RgbColor &rgb);

} // namespace velmora
