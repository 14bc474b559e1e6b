// Unite, intersect and subtract on B-reps, with the checks that make a
// failed or invalid result a failure.
#pragma once

#include <TopoDS_Shape.hxx>

#include <vector>

namespace velmora {

class BooleanKernel {
public:
  // kUniteTouching: a union of bodies that meet one another only on their
  // faces, no volume in common (stacked discs, a hub on its disc); the
  // kernel then glues them without looking for faces that cross, at about
  // half the cost. Bodies that overlap must not be given to it.
  enum Operation { kUnite, kIntersect, kSubtract, kUniteTouching };

  // The least share of the largest operand's size the smallest may have:
  // operands more unequal are refused (the kernel cannot resolve them).
  static constexpr double kFinestShare = 1.0e-6;

  // False on any kernel failure, an invalid result or operands past
  // kFinestShare (out untouched). A result without volume is a success
  // with an empty out.
  static bool run(Operation operation, const TopoDS_Shape &target, const TopoDS_Shape &tool,
                  TopoDS_Shape &out);
  // The same with several tools in one run of the kernel (they may meet one
  // another): the target united with, or less, all of them.
  static bool run(Operation operation, const TopoDS_Shape &target,
                  const std::vector<TopoDS_Shape> &tools, TopoDS_Shape &out);
};

} // namespace velmora
