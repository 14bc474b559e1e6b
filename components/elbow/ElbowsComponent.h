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

  // ---- what the solid toolkit asks ---------------------------------------
  // Outside diameters at connections 0 and 1 (kept buildable for a bend
  // tighter than the pipe where the end types allow it).
  double getStartDiameter() const;
  double getEndDiameter() const;
  // Unites the insulation tubes of the straights, of the thickness, into the
  // solid; the two numbers are not read. Answers how many were united.
  int draw_Endtype_when_create3DSolid_false(AcDb3dSolid *solid, const double &thickness,
                                            const int &unusedGroup, const int &unusedType);

  // ---- routing ---------------------------------------------------------
  // Straights before and after the bend while a run is routed through it
  // (values 1 and 2 of the extension block); 0 when absent or shorter.
  double getFirstPipeLength() const;
  double getSecondPipeLength() const;

private:
  double straightLength(int connection, double stored) const;
  // The arc start turned about the centre by the angle.
  AcGePoint3d pointOnArc(double angle);
};
