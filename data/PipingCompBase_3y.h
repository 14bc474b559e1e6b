// Topology base of the components with three connections as a wye.
#pragma once

#include "data/PipingCompBase_3T.h"

class PipingCompBase_3y : public PipingCompBase_3T {
public:
  virtual double getEndLen() const = 0;
  // A wye has one size at every connection.
  virtual double getStartSize() const;
  virtual double getEndSize() const;
  virtual double getLeftSize() const;

  AcGePoint3d getEndPoint() override;
  AcGeVector3d getEndVector() override;
  AcGePoint3d getLeftPoint() override;
  AcGeVector3d getLeftVector() override;
  void getOptionToMeasure(AcArray<AcGePoint3d> &points) override;
  bool isPointOnSurface(const AcGePoint3d &point, const AcGeVector3d &viewDirection) override;

protected:
  // Its legs, grips, grip moves and snap points.
  std::vector<velmora::CentreLineLeg> crossedLegs() override;
  bool addGripsAhead(const GripSet &set) override;
  Acad::ErrorStatus moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) override;
  void addSnapPoints(const velmora::SnapRequest &request) override;
};
