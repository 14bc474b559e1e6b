// Data of Y-strainers (component type 64): a straight run from the inlet
// (connection 0, at the start point) to the outlet (connection 1), and a
// screen leg that leaves the run at the turn point at the leg angle and ends
// at connection 2. The catalogue may give the turn point's distance and the
// leg angle; without them both are derived from the run's diameter and the
// leg dimension.
//
// Split by concern: StrainersComponent.cpp (codes, lengths, leg angle,
// extended-data points, units), Solid (body and 3D centre lines),
// SingleLine and DoubleLine (the 2D drawings).
#pragma once

#include "data/PipingCompBase_3T.h"

class StrainersComponent : public PipingCompBase_3T {
public:
  // ---- dimensions of GeoData ---------------------------------------------
  // 0 the run's and the leg's outer diameter, 1 a reduced diameter the
  // strainer does not use, 2 the run end to end, 3 the leg dimension, 4 the
  // weight, 6 and 7 (optional, together) the inlet end to the turn point
  // and the leg angle in radians.
  static constexpr int kMainSizeODIndex = 0;
  static constexpr int kReduceSizeODIndex = 1;
  static constexpr int kCLENIndex = 2;
  static constexpr int kCBRHIndex = 3;
  static constexpr int kWeightIndex = 4;
  static constexpr int kCMAINIndex = 6;
  static constexpr int kLegAngleIndex = 7;

  static constexpr int kStrainerType = 64;
  // Plain (butt-weld, flanged or no) ends, socket-weld (and mixed) ends,
  // threaded ends.
  static constexpr int kPlainCode = 93;
  static constexpr int kSocketCode = 94;
  static constexpr int kThreadedCode = 95;

  StrainersComponent() = default;
  ~StrainersComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &nonStandard) const override;
  double getMainSizeOD() const override { return getGeoDataValueAt(kMainSizeODIndex); }
  double getReduceSizeOD() const override { return getGeoDataValueAt(kReduceSizeODIndex); }
  int getWeightIndex() const override { return kWeightIndex; }
  void convertDataIfNeed() override;

  double getCLEN() const { return getGeoDataValueAt(kCLENIndex); }
  double getCBRH() const { return getGeoDataValueAt(kCBRHIndex); }
  // As stored (not clamped); -1 when the array ends before it.
  double getCMAIN() const;
  // The optional pair counts when the enhance block opens at index 8 or
  // later.
  bool hasAngleAndCMainField() const;
  void setMainSizeOD(const double &value) { setGeoDataValueAt(kMainSizeODIndex, value); }
  void setReduceSizeOD(const double &value) { setGeoDataValueAt(kReduceSizeODIndex, value); }
  void setCLEN(const double &value) { setGeoDataValueAt(kCLENIndex, value); }
  void setCBRH(const double &value) { setGeoDataValueAt(kCBRHIndex, value); }
  void setCMAIN(const double &value) { setGeoDataValueAt(kCMAINIndex, value); }

  // ---- lengths and the leg ---------------------------------------------------
  // The run, inlet to outlet.
  double getMainLen() const override;
  double getTotalLen() const override { return getMainLen(); }
  // The start point to the turn point.
  double getTurnLen() const override;
  // The turn point to connection 2.
  double getLeftLen() const override;
  // The stored leg angle when it is one (above 0, at most a quarter turn),
  // else the one derived from the leg dimension.
  double getAngle() const override;
  // The stored leg angle is one.
  bool hasValidLegAngle() const;

  // ---- placement -------------------------------------------------------------
  // p1, p2 the inlet and outlet, p3 off the inlet on the leg's side, p4 and
  // p5 the turn point, p6 the leg's end.
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  // The run from p1 to p2, the leg's side from p3; the others are not read.
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;

  // ---- body --------------------------------------------------------------------
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;

  // A drain attachment (attach type 19 at value 2) takes the branch.
  bool isTakenByAttachment(const velmora::ComponentHost &host, int connection) const override;
  bool endsPipeWalkBefore(int neighbourPosition) const override { return neighbourPosition == 2; }
  bool seatsOletsOnBranch() const override { return true; }

protected:
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;

private:
  // The stored leg angle as read (0 without the pair).
  double storedLegAngle() const;
  // A run of some diameter and length, placed by numbers.
  bool hasRun() const;
  // That run with a leg of some length off it (not along it).
  bool hasShape() const;
};
