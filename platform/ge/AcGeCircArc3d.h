#pragma once

#include "platform/ge/AcGeCurve3d.h"

class AcGeLinearEnt3d;
class AcGePlane;

// A circular arc: center + radius (cos t refVec + sin t (normal x refVec))
// for t from startAng to endAng. The parameter is the angle from refVec
// about normal; endAng is kept at or above startAng, at most a full turn on.
class AcGeCircArc3d : public AcGeCurve3d {
public:
  AcGeCircArc3d(); // the unit circle in the world XY plane
  // Full circle; refVec = perpVector(normal).
  AcGeCircArc3d(const AcGePoint3d &center, const AcGeVector3d &normal, double radius);
  // refVec is made perpendicular to normal and unit.
  AcGeCircArc3d(const AcGePoint3d &center, const AcGeVector3d &normal, const AcGeVector3d &refVec,
                double radius, double startAngle = 0.0, double endAngle = 2.0 * 3.14159265358979323846);
  // The arc running startPoint -> pnt -> endPoint: normal =
  // unit((pnt - startPoint) x (endPoint - startPoint)), refVec toward
  // startPoint, startAng 0, endAng the sweep. Collinear or coincident
  // points give a degenerate arc of radius 0 at startPoint.
  AcGeCircArc3d(const AcGePoint3d &startPoint, const AcGePoint3d &pnt, const AcGePoint3d &endPoint);

  AcGeCircArc3d &set(const AcGePoint3d &center, const AcGeVector3d &normal, double radius);
  AcGeCircArc3d &set(const AcGePoint3d &center, const AcGeVector3d &normal,
                     const AcGeVector3d &refVec, double radius, double startAngle,
                     double endAngle);
  AcGeCircArc3d &set(const AcGePoint3d &startPoint, const AcGePoint3d &pnt,
                     const AcGePoint3d &endPoint);

  AcGePoint3d center() const { return mCenter; }
  AcGeVector3d normal() const { return mNormal; }
  AcGeVector3d refVec() const { return mRefVec; }
  double radius() const { return mRadius; }
  double startAng() const { return mStartAng; }
  double endAng() const { return mEndAng; }
  AcGePoint3d startPoint() const { return evalPoint(mStartAng); }
  AcGePoint3d endPoint() const { return evalPoint(mEndAng); }
  void getPlane(AcGePlane &plane) const;
  AcGeCircArc3d &setCenter(const AcGePoint3d &center);
  AcGeCircArc3d &setRadius(double radius);
  AcGeCircArc3d &setAngles(double startAngle, double endAngle);
  AcGeCircArc3d &setAxes(const AcGeVector3d &normal, const AcGeVector3d &refVec);

  // Points on both arcs. Coplanar circles (this centre c1, the other c2,
  // this normal n, u = unit(c2 - c1), m the foot on c1c2) answer
  // m + h (n x u) before m - h (n x u); a tangency gives one point.
  // Otherwise the points come in parameter order along this arc.
  // Coincident circles answer false.
  bool intersectWith(const AcGeCircArc3d &arc, int &numInt, AcGePoint3d &p1, AcGePoint3d &p2,
                     const AcGeTol &tol = AcGeContext::gTol) const;
  // Points in parameter order along this arc.
  bool intersectWith(const AcGeLinearEnt3d &line, int &numInt, AcGePoint3d &p1,
                     AcGePoint3d &p2, const AcGeTol &tol = AcGeContext::gTol) const;

  AcGe::EntityId type() const override { return AcGe::kCircArc3d; }
  bool isKindOf(AcGe::EntityId id) const override;
  AcGeEntity3d *copy() const override;
  // Keeps the parameterisation: a mirror turns the normal over instead of
  // reversing the angles.
  AcGeCircArc3d &transformBy(const AcGeMatrix3d &m) override;

  void getInterval(AcGeInterval &range) const override;
  using AcGeCurve3d::evalPoint;
  AcGePoint3d evalPoint(double param) const override;
  AcGePoint3d evalPoint(double param, int numDeriv, AcGeVector3dArray &derivArray) const override;
  double paramOf(const AcGePoint3d &p, const AcGeTol &tol = AcGeContext::gTol) const override;
  AcGePoint3d closestPointTo(const AcGePoint3d &p,
                             const AcGeTol &tol = AcGeContext::gTol) const override;
  AcGePoint3d projClosestPointTo(const AcGePoint3d &p, const AcGeVector3d &dir,
                                 const AcGeTol &tol = AcGeContext::gTol) const override;
  bool isClosed(const AcGeTol &tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::length;
  double length(double fromParam, double toParam,
                double tol = AcGeContext::gTol.equalPoint()) const override;

private:
  // Angle of p about the normal from refVec, in [0, 2pi).
  double angleOf(const AcGePoint3d &p) const;
  // Whether a point of the full circle lies within the angle range.
  bool withinSweep(const AcGePoint3d &p, const AcGeTol &tol) const;

  AcGePoint3d mCenter;
  AcGeVector3d mNormal{0.0, 0.0, 1.0};
  AcGeVector3d mRefVec{1.0, 0.0, 0.0};
  double mRadius = 1.0;
  double mStartAng = 0.0;
  double mEndAng = 2.0 * 3.14159265358979323846;
};
