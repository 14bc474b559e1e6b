// Codes, counts and flags are stored as doubles in the dimension array and
// read back by truncation. A stored value that no int can hold (or NaN, from
// a damaged record) has no such reading; it stands for no code at all.
#pragma once

namespace velmora {

inline int truncatedInt(double value, int otherwise) {
  if (!(value > -2147483649.0 && value < 2147483648.0))
    return otherwise;
  return static_cast<int>(value);
}

} // namespace velmora
