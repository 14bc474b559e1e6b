// The B-rep held by a solid or a region. Only the solid area's sources see
// it; the public headers name it as an incomplete type.
//
// A solid of revolution may be held as its profile instead (see
// RevolutionBody); its B-rep is then made on first use of shape().
//
// A body read from a drawing also keeps the chunk it was read from until it
// changes, so that a drawing saved again holds the body byte for byte as it
// was read (the kernel does not write a shape back as it read it).
//
// A body filed inside another object's record may be read later, with the
// drawing's other bodies (BodyArchive::readHeld): it is then pending, and
// taken in when first asked for; a body set otherwise first is never taken
// (its read is still checked, for the open to report).
#pragma once

#include "platform/solid/detail/RevolutionBody.h"

#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class PendingBodyRead;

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
    settle();
    if (mRevolution.isValid() && mShape.IsNull())
      mShape = mRevolution.shape();
    return mShape;
  }
  void setShape(const TopoDS_Shape &shape) { setShape(shape, BodyBall()); }
  // With a ball known to hold the shape: a move then checks its range by
  // the ball instead of bounding the shape's faces.
  void setShape(const TopoDS_Shape &shape, const BodyBall &ball) {
    mPending.reset();
    mLaterMoves.clear();
    mShape = shape;
    mBall = ball;
    mClean = false;
    mRevolution = RevolutionBody();
    mFiledChunk.clear();
  }
  // The same faces moved rigidly: what was known of them holds still.
  void setMoved(const TopoDS_Shape &shape, const BodyBall &ball) {
    settle();
    const bool clean = mClean;
    setShape(shape, ball);
    mClean = clean;
  }
  // Faces that share a surface were merged already: merging again finds
  // nothing, so a body shared by many components is cleaned once.
  bool isClean() const {
    settle();
    return mClean && !mShape.IsNull();
  }
  void markClean() {
    settle();
    mClean = true;
  }
  // The ball that holds the shape; of a negative radius when not known.
  BodyBall ball() const {
    settle();
    return mShape.IsNull() ? BodyBall() : mBall;
  }
  void setRevolution(RevolutionBody revolution) {
    mPending.reset();
    mLaterMoves.clear();
    mShape.Nullify();
    mBall = BodyBall();
    mClean = false;
    mRevolution = std::move(revolution);
    mFiledChunk.clear();
  }
  // The profile form, when the body is held so (invalid otherwise).
  const RevolutionBody &revolution() const {
    settle();
    return mRevolution;
  }
  void clear() {
    mPending.reset();
    mLaterMoves.clear();
    mShape.Nullify();
    mBall = BodyBall();
    mClean = false;
    mRevolution = RevolutionBody();
    mFiledChunk.clear();
  }
  bool isEmpty() const {
    settle();
    return !mRevolution.isValid() && mShape.IsNull();
  }

  // The shape read from a drawing, and the chunk it came from.
  void setRead(const TopoDS_Shape &shape, std::string chunk) {
    setShape(shape);
    mFiledChunk = std::move(chunk);
  }
  // Empty once the body changed (or when it was not read from a drawing).
  const std::string &filedChunk() const {
    settle();
    return mFiledChunk;
  }

  // A read left for later: the body is empty until it is taken in; copies
  // of the body take in the same read.
  void setPending(std::shared_ptr<PendingBodyRead> pending) {
    clear();
    mPending = std::move(pending);
  }
  // While a read is left for later, the body is moved once it is taken in
  // (as moveBody moves it, a move that would leave the kernel's range left
  // out); false, nothing done, for a body at hand.
  bool moveLater(const gp_Trsf &transform) {
    if (!mPending)
      return false;
    mLaterMoves.push_back(transform);
    return true;
  }

private:
  void settle() const {
    if (mPending)
      takePending();
  }
  // The read left for later, taken in now (BodyArchive.cpp): the shape
  // read and its chunk, or nothing for a read that failed, which the open
  // reports.
  void takePending() const;

  // Taking in a pending read is no change of the body: it happens when the
  // body is first asked for, though only to be looked at.
  mutable TopoDS_Shape mShape;
  BodyBall mBall;
  bool mClean = false;
  RevolutionBody mRevolution;
  mutable std::string mFiledChunk;
  mutable std::shared_ptr<PendingBodyRead> mPending;
  mutable std::vector<gp_Trsf> mLaterMoves;
};

// How a move of a body went.
enum class BodyMove { kMoved, kOutOfRange, kFailed };
// Moves the body as a solid's transform does (AcDb3dSolid.cpp); the body
// stays as it was unless moved. The transform is rigid or a uniform scaling.
BodyMove moveBody(BodyShape &body, const gp_Trsf &transform);

} // namespace velmora
