#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeSurface.h"
#include "platform/ge/AcGeVector3d.h"

class AcGeLine3d;
class AcGeLinearEnt3d;

// An unbounded plane with a coordinate system (origin, u, v); the normal
// is unit(u x v).
class AcGePlane : public AcGeSurface {
public:
  AcGePlane(); // the world XY plane
  // u = perpVector(normal), v = unit(normal) x u: the arbitrary-axis frame
  // that 2D placement relies on.
  AcGePlane(const AcGePoint3d &origin, const AcGeVector3d &normal);
  // Axes kept as given.
  AcGePlane(const AcGePoint3d &origin, const AcGeVector3d &uAxis, const AcGeVector3d &vAxis);
  // u = pntU - origin, v = pntV - origin.
  AcGePlane(const AcGePoint3d &pntU, const AcGePoint3d &origin, const AcGePoint3d &pntV);
  // a x + b y + c z + d = 0.
  AcGePlane(double a, double b, double c, double d);

  static const AcGePlane kXYPlane;
  static const AcGePlane kYZPlane;
  static const AcGePlane kZXPlane;

  AcGePlane &set(const AcGePoint3d &origin, const AcGeVector3d &normal);
  AcGePlane &set(const AcGePoint3d &origin, const AcGeVector3d &uAxis,
                 const AcGeVector3d &vAxis);
  AcGePlane &set(const AcGePoint3d &pntU, const AcGePoint3d &origin, const AcGePoint3d &pntV);
  AcGePlane &set(double a, double b, double c, double d);

  AcGeVector3d normal() const { return mNormal; }
  AcGePoint3d pointOnPlane() const { return mOrigin; }
  void getCoordSystem(AcGePoint3d &origin, AcGeVector3d &uAxis, AcGeVector3d &vAxis) const;
  void getCoefficients(double &a, double &b, double &c, double &d) const;

  // False when the planes are parallel.
  bool intersectWith(const AcGePlane &plane, AcGeLine3d &line,
                     const AcGeTol &tol = AcGeContext::gTol) const;
  // False when the entity is parallel to the plane or (bounded) misses it.
  bool intersectWith(const AcGeLinearEnt3d &linEnt, AcGePoint3d &point,
                     const AcGeTol &tol = AcGeContext::gTol) const;

  double distanceTo(const AcGePoint3d &p) const;
  // Positive on the side the normal points to.
  double signedDistanceTo(const AcGePoint3d &p) const;
  AcGePoint3d closestPointTo(const AcGePoint3d &p, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isOn(const AcGePoint3d &p, const AcGeTol &tol = AcGeContext::gTol) const override;
  bool isParallelTo(const AcGeLinearEnt3d &linEnt, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGePlane &plane, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isCoplanarTo(const AcGePlane &plane, const AcGeTol &tol = AcGeContext::gTol) const;

  AcGe::EntityId type() const override { return AcGe::kPlane; }
  bool isKindOf(AcGe::EntityId id) const override;
  AcGeEntity3d *copy() const override;
  // The normal follows the transformed axes, so a mirror turns it over.
  AcGePlane &transformBy(const AcGeMatrix3d &m) override;

private:
  AcGePoint3d mOrigin;
  AcGeVector3d mUAxis{1.0, 0.0, 0.0};
  AcGeVector3d mVAxis{0.0, 1.0, 0.0};
  AcGeVector3d mNormal{0.0, 0.0, 1.0};
};
