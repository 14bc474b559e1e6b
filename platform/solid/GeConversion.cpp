/*
 * Guards the passage from host geometry to the kernel with range and finiteness tests, and with
 * conversions that write their output only after the input has passed its checks.
 */
#include "platform/solid/detail/GeConversion.h"

#include "platform/solid/detail/KernelCall.h"

#include <cmath>

namespace velmora {

// NaN and infinity fail the comparison and so count as out of range.
bool inKernelRange(double value) { return std::fabs(value) < kKernelRange; }

bool inKernelRange(const AcGePoint3d &p) {
  return inKernelRange(p.x) && inKernelRange(p.y) && inKernelRange(p.z);
}

bool isFinite(const AcGeMatrix3d &m) {
  for (const auto &row : m.entry)
    for (double value : row)
      if (!std::isfinite(value))
        return false;
  return true;
}

bool toDirection(const AcGeVector3d &v, gp_Dir &direction) {
  const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // A length of NaN fails the first test, and one that overflowed fails the second.
  if (!(length > 1.0e-12) || !std::isfinite(length))
    return false;
  direction = gp_Dir(v.x / length, v.y / length, v.z / length);
  return true;
}

// Any uniform scale passes, mirrored or not: the columns need only be perpendicular and equally
// long. Scales 2, 2, 2 are accepted, while 2, 2, 1 fail because the squared lengths 4 and 1
// differ.
bool toRigidTransform(const AcGeMatrix3d &m, gp_Trsf &transform) {
  const auto &e = m.entry;
  if (e[3][0] != 0.0 || e[3][1] != 0.0 || e[3][2] != 0.0 || e[3][3] != 1.0)
    return false;
  double column[3][3];
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r)
      column[c][r] = e[r][c];
  auto dot = [&](int a, int b) {
    return column[a][0] * column[b][0] + column[a][1] * column[b][1] + column[a][2] * column[b][2];
  };
  const double scale2 = dot(0, 0);
  if (!(scale2 > 1.0e-24) || !std::isfinite(scale2))
    return false;
  // Squared lengths are compared, so the tolerance follows the squared scale.
  const double tolerance = 1.0e-9 * scale2;
  if (std::fabs(dot(1, 1) - scale2) > tolerance || std::fabs(dot(2, 2) - scale2) > tolerance ||
      std::fabs(dot(0, 1)) > tolerance || std::fabs(dot(0, 2)) > tolerance ||
      std::fabs(dot(1, 2)) > tolerance)
    return false;
  return kernelCall([&] {
    transform.SetValues(e[0][0], e[0][1], e[0][2], e[0][3], e[1][0], e[1][1], e[1][2], e[1][3],
                        e[2][0], e[2][1], e[2][2], e[2][3]);
    return true;
  });
}

} // namespace velmora
