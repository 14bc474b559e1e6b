// Tees and wyes set up as the design application hands them over, for the
// tests of the tee and wye families.
#pragma once

#include "components/branch/TeesComponent.h"
#include "components/branch/YShapeComponent.h"
#include "components/inline/InlineSamples.h"

#include <string>
#include <vector>

namespace velmora::test {

// The end-type codes the tables of these tests use.
inline constexpr int kButtweld = 1;
inline constexpr int kFlanged = 2;
inline constexpr int kSocketWeld = 14;
inline constexpr int kThreaded = 15;
inline constexpr int kNone = 55;

// A connection's custom end-type block (the third occurrence of its marker),
// with the flag that forces the end type within the component's length.
inline void appendForcedWithin(std::vector<double> &values, int connection) {
  const double marker = -3000.0 - 1000.0 * connection;
  values.push_back(marker);
  for (int position = 1; position <= 8; ++position)
    values.push_back(position == 8 ? 1.0 : 0.0);
  values.push_back(marker);
}

// Tee or wye data that sees the entity's end-type setting.
template <class Component> struct WithEndTypeSetting : Component {
  void setIncludeEndtype(bool value) { this->includeEndtype = value; }
};

} // namespace velmora::test

namespace velmora::test {

// An end-type block with its length and outer diameter (the face of a
// flange, the hub of any other end).
inline void appendSizedEndType(std::vector<double> &values, int connection, int code, double oal,
                               double diameter) {
  const double marker = -3000.0 - 1000.0 * connection;
  std::vector<double> block(11, 0.0);
  block[0] = code;
  block[2] = oal;
  block[code == kFlanged ? 4 : 6] = diameter;
  values.push_back(marker);
  values.insert(values.end(), block.begin(), block.end());
  values.push_back(marker);
}

// Class names of the pieces a drawing explodes into.
inline std::vector<std::string> repeatedName(const char *name, int count) {
  return std::vector<std::string>(static_cast<size_t>(count), name);
}
inline std::vector<std::string> operator+(std::vector<std::string> a,
                                          const std::vector<std::string> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

} // namespace velmora::test
