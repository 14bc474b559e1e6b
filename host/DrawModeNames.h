// The draw modes a user names on the command line (--mode), as the module's
// table names them.
#pragma once

#include <string>

namespace velmora::host {

// 0 for a word that names no draw mode.
inline int drawModeNamed(const std::string &word) {
#define DRAW_MODE(Name, number, solid, name)                                                       \
  if (word == name)                                                                                \
    return number;
#include "data/DrawModes.def"
  return 0;
}

constexpr const char *kDrawModeWords = "iso, double, solid, centreline or enhanced";

} // namespace velmora::host
