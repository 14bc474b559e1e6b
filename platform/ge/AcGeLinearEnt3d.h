#pragma once

#include "platform/ge/AcGeCurve3d.h"

class AcGePlane;

// Base of lines and segments: base point + t * vector, the vector as given.
class AcGeLinearEnt3d : public AcGeCurve3d {
public:
  bool isKindOf(AcGe::EntityId id) const override;

  AcGePoint3d pointOnLine() const { return mPoint; }
  // The unit direction.
  AcGeVector3d direction() const { return mVector.normal(); }

  // False when parallel, skew (gap above equalPoint) or, for bounded
  // entities, when the crossing lies outside either of them.
  bool intersectWith(const AcGeLinearEnt3d &line, AcGePoint3d &point,
                     const AcGeTol &tol = AcGeContext::gTol) const;
  bool intersectWith(const AcGePlane &plane, AcGePoint3d &point,
                     const AcGeTol &tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeLinearEnt3d &line, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeLinearEnt3d &line,
                         const AcGeTol &tol = AcGeContext::gTol) const;
  bool isColinearTo(const AcGeLinearEnt3d &line, const AcGeTol &tol = AcGeContext::gTol) const;
  // The plane through point perpendicular to this entity.
  void getPerpPlane(const AcGePoint3d &point, AcGePlane &plane) const;

  AcGePoint3d evalPoint(double param) const override;
  AcGePoint3d evalPoint(double param, int numDeriv, AcGeVector3dArray &derivArray) const override;
  // The parameter of the foot of the perpendicular (not clamped to bounds).
  double paramOf(const AcGePoint3d &p, const AcGeTol &tol = AcGeContext::gTol) const override;
  AcGePoint3d closestPointTo(const AcGePoint3d &p,
                             const AcGeTol &tol = AcGeContext::gTol) const override;
  AcGePoint3d projClosestPointTo(const AcGePoint3d &p, const AcGeVector3d &dir,
                                 const AcGeTol &tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::length;
  double length(double fromParam, double toParam,
                double tol = AcGeContext::gTol.equalPoint()) const override;
  bool isClosed(const AcGeTol &tol = AcGeContext::gTol) const override { return false; }
  AcGeLinearEnt3d &transformBy(const AcGeMatrix3d &m) override;

protected:
  AcGeLinearEnt3d() = default;
  AcGeLinearEnt3d(const AcGePoint3d &point, const AcGeVector3d &vector)
      : mPoint(point), mVector(vector) {}
  // The parameter clamped to the entity's own interval.
  double clampParam(double t) const;

  AcGePoint3d mPoint;
  AcGeVector3d mVector{1.0, 0.0, 0.0};
};
