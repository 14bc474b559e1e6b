// The kinds a component's numbers stand for, each named once in its table
// (ComponentGroups.def, ValveTypes.def, DrawModes.def; the views in
// toolkit/ViewModes.def). The numbers are what records hold, so the names
// convert to int and compare with stored values.
#pragma once

#include "toolkit/ViewFrame.h"

namespace velmora {

enum ComponentGroup : int {
  // Stored by some drawings; no data class is made for it.
  kGroupWithoutClass = 20,
#define COMPONENT_GROUP(Name, number, Class, header) kGroup##Name = number,
#include "data/ComponentGroups.def"
};

enum ValveType : int {
#define VALVE_TYPE(Name, type, Class, header) kValve##Name = type,
#include "data/ValveTypes.def"
};

enum DrawMode : int {
#define DRAW_MODE(Name, number, solid, word) kDrawMode##Name = number,
#include "data/DrawModes.def"
};

// A group that has a data class.
constexpr bool isComponentGroup(int group) {
  switch (group) {
#define COMPONENT_GROUP(Name, number, Class, header) case number:
#include "data/ComponentGroups.def"
    return true;
  default:
    return false;
  }
}

constexpr bool isDrawMode(int mode) {
  switch (mode) {
#define DRAW_MODE(Name, number, solid, word) case number:
#include "data/DrawModes.def"
    return true;
  default:
    return false;
  }
}

// Draw modes 3 and 5: the component shows its body.
constexpr bool isSolidDrawMode(int mode) {
  switch (mode) {
#define DRAW_MODE(Name, number, solid, word)                                                       \
  case number:                                                                                     \
    return solid;
#include "data/DrawModes.def"
  default:
    return false;
  }
}

} // namespace velmora
