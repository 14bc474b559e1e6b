// Data of elbows, bends and miter elbows.
#pragma once

#include "data/PipingCompBase_2C.h"

class ElbowsComponent : public PipingCompBase_2C {
public:
  ElbowsComponent() = default;
  ~ElbowsComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;

  // ---- the points of the bend ------------------------------------------
  double getRadius() const { return getGeoDataValueAt(2); }
  double getAngle() const { return getGeoDataValueAt(3); }
  // Straight lengths before and after the arc, less what the end types take.
  double getStraightStartLen() const;
  double getStraightEndLen() const;
  // Where the arc begins and ends, its centre and its middle.
  AcGePoint3d getStraightStartPoint();
  AcGePoint3d getStraightEndPoint();
  AcGePoint3d centerPoint();
  AcGePoint3d midPoint();
  AcGePoint3d getEndPoint() override;
  AcGeVector3d getEndVector() override;
  // Where the two tangents meet.
  virtual AcGePoint3d cornerPoint();

private:
  double straightLength(int connection, double stored) const;
  // The arc start turned about the centre by the angle.
  AcGePoint3d pointOnArc(double angle);
};
