// The B-rep held by a solid or a region. Only the solid area's sources see
// it; the public headers name it as an incomplete type.
//
// A solid of revolution may be held as its profile instead (see
// RevolutionBody); its B-rep is then made on first use of shape().
//
// A body read from a drawing also keeps the chunk it was read from until it
// changes, so that a drawing saved again holds the body byte for byte as it
// was read (the kernel does not write a shape back as it read it).
#pragma once

#include "platform/solid/detail/RevolutionBody.h"

#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>

#include <string>
#include <utility>

namespace velmora {

// A ball that holds a shape: its centre and radius.
struct BodyBall {
  gp_Pnt centre;
  double radius = -1.0;
};

class BodyShape {
public:
  BodyShape() = default;
  explicit BodyShape(const TopoDS_Shape &shape) : mShape(shape) {}

  const TopoDS_Shape &shape() const {
    if (mRevolution.isValid() && mShape.IsNull())
      mShape = mRevolution.shape();
    return mShape;
  }
  void setShape(const TopoDS_Shape &shape) { setShape(shape, BodyBall()); }
  // With a ball known to hold the shape: a move then checks its range by
  // the ball instead of bounding the shape's faces.
  void setShape(const TopoDS_Shape &shape, const BodyBall &ball) {
    mShape = shape;
    mBall = ball;
    mClean = false;
    mRevolution = RevolutionBody();
    mFiledChunk.clear();
  }
  // The same faces moved rigidly: what was known of them holds still.
  void setMoved(const TopoDS_Shape &shape, const BodyBall &ball) {
    const bool clean = mClean;
    setShape(shape, ball);
    mClean = clean;
  }
  // Faces that share a surface were merged already: merging again finds
  // nothing, so a body shared by many components is cleaned once.
  bool isClean() const { return mClean && !mShape.IsNull(); }
  void markClean() { mClean = true; }
  // The ball that holds the shape; of a negative radius when not known.
  BodyBall ball() const { return mShape.IsNull() ? BodyBall() : mBall; }
  void setRevolution(RevolutionBody revolution) {
    mShape.Nullify();
    mBall = BodyBall();
    mClean = false;
    mRevolution = std::move(revolution);
    mFiledChunk.clear();
  }
  // The profile form, when the body is held so (invalid otherwise).
  const RevolutionBody &revolution() const { return mRevolution; }
  void clear() {
    mShape.Nullify();
    mBall = BodyBall();
    mClean = false;
    mRevolution = RevolutionBody();
    mFiledChunk.clear();
  }
  bool isEmpty() const { return !mRevolution.isValid() && mShape.IsNull(); }

  // The shape read from a drawing, and the chunk it came from.
  void setRead(const TopoDS_Shape &shape, std::string chunk) {
    setShape(shape);
    mFiledChunk = std::move(chunk);
  }
  // Empty once the body changed (or when it was not read from a drawing).
  const std::string &filedChunk() const { return mFiledChunk; }

private:
  mutable TopoDS_Shape mShape;
  BodyBall mBall;
  bool mClean = false;
  RevolutionBody mRevolution;
  std::string mFiledChunk;
};

} // namespace velmora
