// Topology base of the components with two connections at an angle.
#pragma once

#include "data/PipingCompData.h"

class PipingCompBase_2V : public PipingCompData {
public:
  int getNumberConnections() const override;

  AcGePoint3d getEndPoint() override;
  AcGeVector3d getEndVector() override;
  AcGePoint3d getTurnPoint() override;
  bool isReducingConnection(const int &connection) const override;
  void getOptionToMeasure(AcArray<AcGePoint3d> &points) override;
  bool isPointOnCenterLine(const AcGePoint3d &point, const AcGeVector3d &viewDirection,
                           const int &lineMode) override;

protected:
  // Its legs, grips, grip moves and snap points.
  std::vector<velmora::CentreLineLeg> crossedLegs() override;
  bool addGripsAhead(const GripSet &set) override;
  void addGripsAfter(const GripSet &set) override;
  Acad::ErrorStatus moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) override;
  void addSnapPoints(const velmora::SnapRequest &request) override;
};
