#pragma once

#include "platform/ge/AcGeLinearEnt3d.h"

// A segment from startPoint (parameter 0) to endPoint (parameter 1).
class AcGeLineSeg3d : public AcGeLinearEnt3d {
public:
  AcGeLineSeg3d(); // origin to (1, 0, 0)
  AcGeLineSeg3d(const AcGePoint3d &point1, const AcGePoint3d &point2);
  // From point to point + vector.
  AcGeLineSeg3d(const AcGePoint3d &point, const AcGeVector3d &vector);

  AcGeLineSeg3d &set(const AcGePoint3d &point1, const AcGePoint3d &point2);
  AcGeLineSeg3d &set(const AcGePoint3d &point, const AcGeVector3d &vector);

  AcGePoint3d startPoint() const { return mPoint; }
  AcGePoint3d endPoint() const { return mEnd; }
  AcGePoint3d midPoint() const;
  using AcGeLinearEnt3d::length;
  double length() const { return mVector.length(); }

  AcGe::EntityId type() const override { return AcGe::kLineSeg3d; }
  bool isKindOf(AcGe::EntityId id) const override;
  AcGeEntity3d *copy() const override;
  void getInterval(AcGeInterval &range) const override;
  // Parameters 0 and 1 answer the end points exactly as given.
  AcGePoint3d evalPoint(double param) const override;
  using AcGeLinearEnt3d::evalPoint;
  AcGeLineSeg3d &transformBy(const AcGeMatrix3d &m) override;

private:
  AcGePoint3d mEnd{1.0, 0.0, 0.0};
};
