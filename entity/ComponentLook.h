// The layer, colour and linetype a component draws with: its own, with a
// ByLayer colour and the linetype taken from its layer.
#pragma once

#include "platform/db/AcDbObjectId.h"

struct ComponentLook {
  AcDbObjectId layer;
  int colorIndex = 0;
  AcDbObjectId linetype; // the layer's; null when the layer does not open
};
