/*
 * Describes a segment by its two end points alone; length, direction and midpoint are computed on
 * each call and so follow the ends. paramOf may answer outside 0 to 1, whereas closestPointTo
 * stays on the segment.
 */
#pragma once

#include "platform/ge/AcGeCurve2d.h"

// A 2D segment from startPoint (parameter 0) to endPoint (parameter 1).
class AcGeLineSeg2d : public AcGeCurve2d {
public:
  AcGeLineSeg2d(); // origin to (1, 0)
  AcGeLineSeg2d(const AcGePoint2d &point1, const AcGePoint2d &point2);
  // The end becomes point + vector, so the vector's length matters as well as its direction.
  AcGeLineSeg2d(const AcGePoint2d &point, const AcGeVector2d &vector);

  AcGeLineSeg2d &set(const AcGePoint2d &point1, const AcGePoint2d &point2);

  AcGePoint2d startPoint() const { return mStart; }
  AcGePoint2d endPoint() const { return mEnd; }
  AcGePoint2d midPoint() const;
  double length() const { return mStart.distanceTo(mEnd); }
  AcGeVector2d direction() const { return (mEnd - mStart).normal(); }

  // False when parallel or when the crossing lies outside either segment.
  bool intersectWith(const AcGeLineSeg2d &line, AcGePoint2d &point,
                     const AcGeTol &tol = AcGeContext::gTol) const;
  // Compares directions only, so segments lying on one line also count as parallel.
  bool isParallelTo(const AcGeLineSeg2d &line, const AcGeTol &tol = AcGeContext::gTol) const;

  AcGe::EntityId type() const override { return AcGe::kLineSeg2d; }
  bool isKindOf(AcGe::EntityId id) const override;
  AcGeEntity2d *copy() const override;
  void getInterval(AcGeInterval &range) const override;
  AcGePoint2d evalPoint(double param) const override;
  // Foot of the perpendicular, not clamped.
  double paramOf(const AcGePoint2d &p, const AcGeTol &tol = AcGeContext::gTol) const override;
  AcGePoint2d closestPointTo(const AcGePoint2d &p,
                             const AcGeTol &tol = AcGeContext::gTol) const override;
  // Stays false even when both ends coincide.
  bool isClosed(const AcGeTol &tol = AcGeContext::gTol) const override { return false; }

private:
  AcGePoint2d mStart;
  AcGePoint2d mEnd{1.0, 0.0};
};
