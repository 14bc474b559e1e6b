// Tees and wyes set up as the design application hands them over, for the
// tests of the tee and wye families.
#pragma once

#include "components/branch/TeesComponent.h"
#include "components/branch/YShapeComponent.h"
#include "components/inline/InlineSamples.h"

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
