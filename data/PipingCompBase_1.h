// Topology base of the components with one connection: an end piece such as a cap.
#pragma once

#include "data/PipingCompData.h"

class PipingCompBase_1 : public PipingCompData {
public:
  int getNumberConnections() const override;

  void getOptionToMeasure(AcArray<AcGePoint3d> &points) override;
  bool isPointOnCenterLine(const AcGePoint3d &point, const AcGeVector3d &viewDirection,
                           const int &lineMode) override;
  bool isPointOnSurface(const AcGePoint3d &point, const AcGeVector3d &viewDirection) override;

protected:
  // Its legs, grips, grip moves and snap points.
  std::vector<velmora::CentreLineLeg> crossedLegs() override;
  Acad::ErrorStatus moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) override;
  void addSnapPoints(const velmora::SnapRequest &request) override;

  bool getInsulationLegs(int connectionCount, int type, AcArray<AcGePoint3d> &starts,
                         AcArray<AcGePoint3d> &ends, AcArray<double> &diameters) override;
};
