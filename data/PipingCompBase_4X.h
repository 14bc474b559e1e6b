// Topology base of the components with four connections as a cross.
#pragma once

#include "data/PipingCompBase_3T.h"

class PipingCompBase_4X : public PipingCompBase_3T {
public:
  int getNumberConnections() const override;

  AcGePoint3d getRightPoint() override;
  AcGeVector3d getRightVector() override;
  bool isReducingConnection(const int &connection) const override;
  bool isPointOnSurface(const AcGePoint3d &point, const AcGeVector3d &viewDirection) override;

protected:
  // Its legs, grips, grip moves and snap points.
  std::vector<velmora::CentreLineLeg> crossedLegs() override;
  bool addGripsAhead(const GripSet &set) override;
  void addGripsAfter(const GripSet &set) override;
  Acad::ErrorStatus moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) override;
  void addSnapPoints(const velmora::SnapRequest &request) override;

  bool getInsulationLegs(int connectionCount, int type, AcArray<AcGePoint3d> &starts,
                         AcArray<AcGePoint3d> &ends, AcArray<double> &diameters) override;
};
