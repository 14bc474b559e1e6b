// The B-rep held by a solid or a region. Only the solid area's sources see
// it; the public headers name it as an incomplete type.
//
// A solid of revolution may be held as its profile instead (see
// RevolutionBody); its B-rep is then made on first use of shape().
#pragma once

#include "platform/solid/detail/RevolutionBody.h"

#include <TopoDS_Shape.hxx>

namespace velmora {

class BodyShape {
public:
  BodyShape() = default;
  explicit BodyShape(const TopoDS_Shape &shape) : mShape(shape) {}

  const TopoDS_Shape &shape() const {
    if (mRevolution.isValid() && mShape.IsNull())
      mShape = mRevolution.shape();
    return mShape;
  }
  void setShape(const TopoDS_Shape &shape) {
    mShape = shape;
    mRevolution = RevolutionBody();
  }
  void setRevolution(const RevolutionBody &revolution) {
    mShape.Nullify();
    mRevolution = revolution;
  }
  // The profile form, when the body is held so (invalid otherwise).
  const RevolutionBody &revolution() const { return mRevolution; }
  void clear() {
    mShape.Nullify();
    mRevolution = RevolutionBody();
  }
  bool isEmpty() const { return !mRevolution.isValid() && mShape.IsNull(); }

private:
  mutable TopoDS_Shape mShape;
  RevolutionBody mRevolution;
};

} // namespace velmora
