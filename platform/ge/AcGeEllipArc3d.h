#pragma once

#include "platform/ge/AcGeCurve3d.h"

class AcGeCircArc3d;
class AcGePlane;

// An elliptical arc: center + majorRadius cos t majorAxis + minorRadius
// sin t minorAxis. Start and end are given and answered as angles from the
// major axis about the normal (majorAxis x minorAxis); the curve parameter
// t of the angle theta is atan2(sin theta, ratio cos theta). The parameter
// range runs upward at most one full turn.
class AcGeEllipArc3d : public AcGeCurve3d {
public:
  AcGeEllipArc3d(); // the unit circle in the world XY plane
  AcGeEllipArc3d(const AcGePoint3d &center, const AcGeVector3d &majorAxis,
                 const AcGeVector3d &minorAxis, double majorRadius, double minorRadius,
                 double startAngle = 0.0, double endAngle = 2.0 * 3.14159265358979323846);
  explicit AcGeEllipArc3d(const AcGeCircArc3d &arc);

  AcGeEllipArc3d &set(const AcGePoint3d &center, const AcGeVector3d &majorAxis,
                      const AcGeVector3d &minorAxis, double majorRadius, double minorRadius,
                      double startAngle = 0.0, double endAngle = 2.0 * 3.14159265358979323846);
  AcGeEllipArc3d &setAngles(double startAngle, double endAngle);

  AcGePoint3d center() const { return mCenter; }
  AcGeVector3d majorAxis() const { return mMajorAxis; }
  AcGeVector3d minorAxis() const { return mMinorAxis; }
  AcGeVector3d normal() const;
  double majorRadius() const { return mMajorRadius; }
  double minorRadius() const { return mMinorRadius; }
  // minorRadius / majorRadius (1 for a point-sized ellipse).
  double radiusRatio() const;
  double startAng() const;
  double endAng() const;
  AcGePoint3d startPoint() const { return evalPoint(mStartParam); }
  AcGePoint3d endPoint() const { return evalPoint(mEndParam); }
  void getPlane(AcGePlane &plane) const;
  bool isCircular(const AcGeTol &tol = AcGeContext::gTol) const;

  AcGe::EntityId type() const override { return AcGe::kEllipArc3d; }
  bool isKindOf(AcGe::EntityId id) const override;
  AcGeEntity3d *copy() const override;
  // The transformed conjugate axes are kept as they come; a shear is not
  // re-diagonalised.
  AcGeEllipArc3d &transformBy(const AcGeMatrix3d &m) override;

  void getInterval(AcGeInterval &range) const override;
  using AcGeCurve3d::evalPoint;
  AcGePoint3d evalPoint(double param) const override;
  AcGePoint3d evalPoint(double param, int numDeriv, AcGeVector3dArray &derivArray) const override;
  AcGePoint3d projClosestPointTo(const AcGePoint3d &p, const AcGeVector3d &dir,
                                 const AcGeTol &tol = AcGeContext::gTol) const override;
  bool isClosed(const AcGeTol &tol = AcGeContext::gTol) const override;

private:
  AcGePoint3d mCenter;
  AcGeVector3d mMajorAxis{1.0, 0.0, 0.0};
  AcGeVector3d mMinorAxis{0.0, 1.0, 0.0};
  double mMajorRadius = 1.0;
  double mMinorRadius = 1.0;
  double mStartParam = 0.0;
  double mEndParam = 2.0 * 3.14159265358979323846;
};
