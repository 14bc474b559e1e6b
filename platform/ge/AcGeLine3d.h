/*
 * Declares the linear entity without ends; evaluation and projection are inherited, and
 * getInterval is what sets it apart from a segment.
 */
#pragma once

#include "platform/ge/AcGeLinearEnt3d.h"

// An unbounded line: point + t * vector.
class AcGeLine3d : public AcGeLinearEnt3d {
public:
  AcGeLine3d(); // the world x axis
  AcGeLine3d(const AcGePoint3d &point, const AcGeVector3d &vector);
  AcGeLine3d(const AcGePoint3d &point1, const AcGePoint3d &point2);

  static const AcGeLine3d kXAxis;
  static const AcGeLine3d kYAxis;
  static const AcGeLine3d kZAxis;

  // The vector keeps its length, so t counts multiples of it rather than distance.
  AcGeLine3d &set(const AcGePoint3d &point, const AcGeVector3d &vector);
  AcGeLine3d &set(const AcGePoint3d &point1, const AcGePoint3d &point2);

  AcGe::EntityId type() const override { return AcGe::kLine3d; }
  bool isKindOf(AcGe::EntityId id) const override;
  AcGeEntity3d *copy() const override;
  void getInterval(AcGeInterval &range) const override;
};
