// Unite, intersect and subtract on B-reps, with the checks that make a
// failed or invalid result a failure.
#pragma once

#include <TopoDS_Shape.hxx>

namespace velmora {

class BooleanKernel {
public:
  enum Operation { kUnite, kIntersect, kSubtract };

  // False on any kernel failure or an invalid result (out untouched). A
  // result without volume is a success with an empty out.
  static bool run(Operation operation, const TopoDS_Shape &target, const TopoDS_Shape &tool,
                  TopoDS_Shape &out);
};

} // namespace velmora
