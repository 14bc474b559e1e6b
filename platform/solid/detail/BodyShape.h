// The B-rep held by a solid or a region. Only the solid area's sources see
// it; the public headers name it as an incomplete type.
#pragma once

#include <TopoDS_Shape.hxx>

namespace velmora {

class BodyShape {
public:
  BodyShape() = default;
  explicit BodyShape(const TopoDS_Shape &shape) : mShape(shape) {}

  const TopoDS_Shape &shape() const { return mShape; }
  void setShape(const TopoDS_Shape &shape) { mShape = shape; }
  void clear() { mShape.Nullify(); }
  bool isEmpty() const { return mShape.IsNull(); }

private:
  TopoDS_Shape mShape;
};

} // namespace velmora
