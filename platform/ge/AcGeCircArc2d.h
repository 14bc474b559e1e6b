#pragma once

#include "platform/ge/AcGeCurve2d.h"

// A 2D circular arc: center + radius (cos t refVec + sin t perp), perp being
// refVec turned a quarter counter-clockwise, or clockwise when isClockWise.
// The parameter is the angle from refVec in the arc's own direction.
class AcGeCircArc2d : public AcGeCurve2d {
public:
  AcGeCircArc2d(); // the unit circle
  AcGeCircArc2d(const AcGePoint2d &center, double radius); // full circle
  AcGeCircArc2d(const AcGePoint2d &center, double radius, double startAngle, double endAngle,
                const AcGeVector2d &refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
  // The arc running startPoint -> point -> endPoint; collinear or
  // coincident points give a degenerate arc of radius 0 at startPoint.
  AcGeCircArc2d(const AcGePoint2d &startPoint, const AcGePoint2d &point,
                const AcGePoint2d &endPoint);

  AcGeCircArc2d &set(const AcGePoint2d &center, double radius, double startAngle,
                     double endAngle, const AcGeVector2d &refVec = AcGeVector2d::kXAxis,
                     bool isClockWise = false);

  AcGePoint2d center() const { return mCenter; }
  double radius() const { return mRadius; }
  double startAng() const { return mStartAng; }
  double endAng() const { return mEndAng; }
  AcGeVector2d refVec() const { return mRefVec; }
  bool isClockWise() const { return mClockWise; }
  AcGePoint2d startPoint() const { return evalPoint(mStartAng); }
  AcGePoint2d endPoint() const { return evalPoint(mEndAng); }

  AcGe::EntityId type() const override { return AcGe::kCircArc2d; }
  bool isKindOf(AcGe::EntityId id) const override;
  AcGeEntity2d *copy() const override;
  void getInterval(AcGeInterval &range) const override;
  AcGePoint2d evalPoint(double param) const override;
  bool isClosed(const AcGeTol &tol = AcGeContext::gTol) const override;

private:
  AcGePoint2d mCenter;
  double mRadius = 1.0;
  double mStartAng = 0.0;
  double mEndAng = 2.0 * 3.14159265358979323846;
  AcGeVector2d mRefVec{1.0, 0.0};
  bool mClockWise = false;
};
