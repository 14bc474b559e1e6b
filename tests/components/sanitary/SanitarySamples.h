// Sanitary fittings made for tests: a valve assembly stacked along X from
// the origin, and a half-turn U-bend, both with normal Z and turnLeft -1
// (so the side vector is +Y).
#pragma once

#include "components/inline/InlineSamples.h"

#include "components/sanitary/SanitaryComponent.h"

#include <type_traits>
#include <vector>

namespace velmora::test {

// The defaults are the plainest assembly, so a test names only the fields it changes: body1 is 3
// while the other two bodies and all three angles are 0.
struct AssemblyShape {
  int body1 = 3, body2 = 0, body3 = 0;
  double angle1 = 0.0, angle2 = 0.0, angle3 = 0.0;
  double od = 50.0, actlg = 100.0, actod = 80.0, yokelg = 60.0, cencen = 120.0, cenport = 70.0,
         censtem = 90.0, weight = 5.0;
  int type = 65;
};

// The result is positional, with 15 numbers and a fixed 0.0 in the second slot. Inserting a field
// shifts every value after it, and the extra blocks follow the last one, the weight.
inline std::vector<double> assemblyValues(const AssemblyShape &a) {
  return {a.od,      0.0,       a.actlg,         a.actod,         a.yokelg,        a.cencen,
          a.cenport, a.censtem, double(a.body1), double(a.body2), double(a.body3), a.angle1,
          a.angle2,  a.angle3,  a.weight};
}

inline void place(PipingCompData &data) {
  data.setStartPointToDraw(AcGePoint3d::kOrigin);
  data.setDirection(AcGeVector3d::kXAxis);
  data.setNormal(AcGeVector3d::kZAxis);
  data.setTurnLeft(-1);
}

inline void makeAssembly(SanitaryComponent &c, const AssemblyShape &a,
                         const std::vector<double> &blocks = {}) {
  std::vector<double> values = assemblyValues(a);
  values.insert(values.end(), blocks.begin(), blocks.end());
  handOver(c, values, a.type, 11);
  place(c);
}

// The sample with the fields the edit sets.
template <class Edit, class = std::enable_if_t<std::is_invocable_v<Edit, AssemblyShape &>>>
void makeAssembly(SanitaryComponent &c, Edit edit, const std::vector<double> &blocks = {}) {
  AssemblyShape shape;
  edit(shape);
  makeAssembly(c, shape, blocks);
}

struct UBendShape {
  double od = 50.0, branchOd = 30.0, radius = 100.0, angle = 3.141592653589793, stlen = 200.0,
         etlen = 150.0, prj = 1.0, branchPrj = 100.0, weight = 3.0;
  // No extension block when negative.
  double tilt = -1.0;
};

inline void makeUBend(SanitaryComponent &c, const UBendShape &u,
                      const std::vector<double> &blocks = {}) {
  std::vector<double> values = {u.od,    u.branchOd, u.radius,    u.angle, u.stlen,
                                u.etlen, u.prj,      u.branchPrj, u.weight};
  // A tilt of 0 still counts as given: it adds three values, the tilt between two -2000 marks.
  // They go in before the caller's blocks, directly after the nine fixed values.
  if (u.tilt >= 0.0)
    values.insert(values.end(), {-2000.0, u.tilt, -2000.0});
  values.insert(values.end(), blocks.begin(), blocks.end());
  handOver(c, values, 78, 11);
  place(c);
}

// The constraint admits only callables that take a UBendShape&. A bare {} cannot be deduced as
// Edit, so makeUBend(u, {}, blocks) resolves to the struct overload and gives the default shape.
template <class Edit, class = std::enable_if_t<std::is_invocable_v<Edit, UBendShape &>>>
void makeUBend(SanitaryComponent &c, Edit edit, const std::vector<double> &blocks = {}) {
  UBendShape shape;
  edit(shape);
  makeUBend(c, shape, blocks);
}

} // namespace velmora::test
