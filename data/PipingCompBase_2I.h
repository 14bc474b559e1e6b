// Topology base of the components with two connections in line.
#pragma once

#include "data/PipingCompData.h"

class PipingCompBase_2I : public PipingCompData {
public:
  int getNumberConnections() const override;

  AcGePoint3d getEndPoint() override;
  // The end point of a main length: start + direction x length.
  AcGePoint3d endPointAt(double mainLen) const { return StartPointToDraw + direction * mainLen; }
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
  bool snapDrawnPieces(const velmora::SnapRequest &request) override;
  void addSnapPoints(const velmora::SnapRequest &request) override;

  bool getInsulationLegs(int connectionCount, int type, AcArray<AcGePoint3d> &starts,
                         AcArray<AcGePoint3d> &ends, AcArray<double> &diameters) override;
  // Insulated along its run from start to end at the larger end size; false
  // here (gasket and bolt sets, spectacle blinds, unions, in-line valves,
  // restraints and attachments answer true).
  virtual bool insulatesAlongItsRun() const;

  // The extended-data points of a body on one axis: p1 and p2 the
  // connection points, p5 halfway from the start to the end point, the
  // others the origin.
  void getAxisXdataPoints(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3, AcGePoint3d &p4,
                          AcGePoint3d &p5, AcGePoint3d &p6);
  // placeFromXdataPoints with p1 taken as connection point 0; points that
  // coincide carry no axis and change nothing (false).
  bool setAxisFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2);
};
