// Topology base of the components with three connections as a tee.
#pragma once

#include "data/PipingCompBase_2I.h"

class PipingCompBase_3T : public PipingCompBase_2I {
public:
  int getNumberConnections() const override;

  // Branch angle in radians.
  virtual double getAngle() const;

  AcGePoint3d getLeftPoint() override;
  AcGeVector3d getLeftVector() override;
  AcGePoint3d getTurnPoint() override;
  bool isReducingConnection(const int &connection) const override;
  void getOptionToMeasure(AcArray<AcGePoint3d> &points) override;
  bool isPointOnCenterLine(const AcGePoint3d &point, const AcGeVector3d &viewDirection,
                           const int &lineMode) override;
  bool isPointOnSurface(const AcGePoint3d &point, const AcGeVector3d &viewDirection) override;

protected:
  // Its legs, grips, grip moves and snap points.
  std::vector<velmora::CentreLineLeg> crossedLegs() override;
  bool addGripsAhead(const GripSet &set) override;
  Acad::ErrorStatus moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) override;
  // The drawn pieces of its draw mode, not the in-line joint figure.
  bool snapDrawnPieces(const velmora::SnapRequest &request) override;
  void addSnapPoints(const velmora::SnapRequest &request) override;

  bool getInsulationLegs(int connectionCount, int type, AcArray<AcGePoint3d> &starts,
                         AcArray<AcGePoint3d> &ends, AcArray<double> &diameters) override;
};
