// The draw modes a user names on the command line (--mode), as the module's
// table names them, and "single" for the single-line mode beside "double"
// for the double-line one.
#pragma once

#include <string>

namespace velmora::host {

// 0 for a word that names no draw mode.
inline int drawModeNamed(const std::string &word) {
  if (word == "single")
    return drawModeNamed("iso");
#define DRAW_MODE(Name, number, solid, name)                                                       \
  if (word == name)                                                                                \
    return number;
#include "data/DrawModes.def"
  return 0;
}

constexpr const char *kDrawModeWords = "single (or iso), double, solid, centreline or enhanced";

} // namespace velmora::host
