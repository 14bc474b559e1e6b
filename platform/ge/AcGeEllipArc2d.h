#pragma once

#include "platform/ge/AcGeCurve2d.h"

// A 2D elliptical arc: center + majorRadius cos t majorAxis + minorRadius
// sin t minorAxis. Start and end are angles from the major axis toward the
// minor axis; the parameter of the angle theta is
// atan2(sin theta, ratio cos theta).
class AcGeEllipArc2d : public AcGeCurve2d {
public:
  AcGeEllipArc2d(); // the unit circle
  AcGeEllipArc2d(const AcGePoint2d &center, const AcGeVector2d &majorAxis,
                 const AcGeVector2d &minorAxis, double majorRadius, double minorRadius,
                 double startAngle = 0.0, double endAngle = 2.0 * 3.14159265358979323846);

  AcGeEllipArc2d &set(const AcGePoint2d &center, const AcGeVector2d &majorAxis,
                      const AcGeVector2d &minorAxis, double majorRadius, double minorRadius,
                      double startAngle = 0.0, double endAngle = 2.0 * 3.14159265358979323846);

  AcGePoint2d center() const { return mCenter; }
  AcGeVector2d majorAxis() const { return mMajorAxis; }
  AcGeVector2d minorAxis() const { return mMinorAxis; }
  double majorRadius() const { return mMajorRadius; }
  double minorRadius() const { return mMinorRadius; }
  double startAng() const;
  double endAng() const;
  // The minor axis lies clockwise from the major axis.
  bool isClockWise() const;
  AcGePoint2d startPoint() const { return evalPoint(mStartParam); }
  AcGePoint2d endPoint() const { return evalPoint(mEndParam); }

  AcGe::EntityId type() const override { return AcGe::kEllipArc2d; }
  bool isKindOf(AcGe::EntityId id) const override;
  AcGeEntity2d *copy() const override;
  void getInterval(AcGeInterval &range) const override;
  AcGePoint2d evalPoint(double param) const override;
  bool isClosed(const AcGeTol &tol = AcGeContext::gTol) const override;

private:
  double ratio() const;

  AcGePoint2d mCenter;
  AcGeVector2d mMajorAxis{1.0, 0.0};
  AcGeVector2d mMinorAxis{0.0, 1.0};
  double mMajorRadius = 1.0;
  double mMinorRadius = 1.0;
  double mStartParam = 0.0;
  double mEndParam = 2.0 * 3.14159265358979323846;
};
