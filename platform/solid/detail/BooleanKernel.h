// Unite, intersect and subtract on B-reps, with the checks that make a
// failed or invalid result a failure.
#pragma once

#include <TopoDS_Shape.hxx>

#include <vector>

namespace velmora {

class BooleanKernel {
public:
  enum Operation { kUnite, kIntersect, kSubtract };

  // False on any kernel failure or an invalid result (out untouched). A
  // result without volume is a success with an empty out.
  static bool run(Operation operation, const TopoDS_Shape &target, const TopoDS_Shape &tool,
                  TopoDS_Shape &out);
  // The same with several tools in one run of the kernel (they may meet one
  // another): the target united with, or less, all of them.
  static bool run(Operation operation, const TopoDS_Shape &target,
                  const std::vector<TopoDS_Shape> &tools, TopoDS_Shape &out);
};

} // namespace velmora
