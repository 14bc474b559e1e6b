// Data of laterals: a run from connection 0 (the short end) through the
// turn point to connection 1 (the long end), and a branch to connection 2
// leaving it at the base's angle (45 degrees) towards the side vector.
// GeoData: 0 the run's outside diameter, 1 the branch's, 2 CSEND, 3 CLEND,
// 4 CBRH (turn point to connections 0, 1, 2), 5 the weight.
//
// Split by concern: LateralsComponent.cpp (codes, lengths, extended-data
// points), LateralsComponentSolid.cpp (body and 3D centre lines),
// LateralsComponentSingleLine.cpp, LateralsComponentDoubleLine.cpp.
#pragma once

#include "data/PipingCompBase_3T.h"

class LateralsComponent : public PipingCompBase_3T {
public:
  // The program codes: plain, socket-weld and threaded ends of the equal
  // lateral, its other end mixes, and the reducing lateral (the last two
  // non-standard: their arms may stay raw and their figures differ).
  enum Code : int {
    kPlainCode = 15,
    kSocketWeldCode = 35,
    kThreadedCode = 49,
    kOtherEndsCode = 151,
    kReducingCode = 171,
  };
  enum ComponentType : int { kEqualType = 61, kReducingType = 62 };
  // Where each dimension sits in GeoData.
  enum Dimension : int { kMainSizeOD, kReduceSizeOD, kCSEND, kCLEND, kCBRH, kWeight };

  static bool isNonStandardCode(int code) {
    return code == kOtherEndsCode || code == kReducingCode;
  }

  LateralsComponent() = default;
  ~LateralsComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;

  double getMainSizeOD() const override { return getGeoDataValueAt(kMainSizeOD); }
  double getReduceSizeOD() const override { return getGeoDataValueAt(kReduceSizeOD); }
  double getMainLen() const override;
  double getTurnLen() const override;
  double getLeftLen() const override;
  double getRightLen() const override { return 0.0; }
  // The long end's dimension as stored, never corrected.
  double getTotalLen() const override { return getCLEND(); }
  int getWeightIndex() const override { return kWeight; }
  double getTurnToEndLen() const;

  void setMainSizeOD(const double &value) { setGeoDataValueAt(kMainSizeOD, value); }
  void setReduceSizeOD(const double &value) { setGeoDataValueAt(kReduceSizeOD, value); }
  double getCSEND() const { return getGeoDataValueAt(kCSEND); }
  void setCSEND(const double &value) { setGeoDataValueAt(kCSEND, value); }
  double getCLEND() const { return getGeoDataValueAt(kCLEND); }
  void setCLEND(const double &value) { setGeoDataValueAt(kCLEND, value); }
  double getCBRH() const { return getGeoDataValueAt(kCBRH); }
  // Each arm less what the 45-degree junction takes of it.
  double getStraightLengthOfRunAt(int connection) const override;
  void setCBRH(const double &value) { setGeoDataValueAt(kCBRH, value); }
  bool endsPipeWalkBefore(int neighbourPosition) const override { return neighbourPosition == 2; }
  bool seatsOletsOnBranch() const override { return true; }

protected:
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;

private:
  // The arm to connection k from its GeoData dimension.
  double arm(int connection, int dimension) const;
  // Finite sizes above zero, arms of some length, and a branch that leaves
  // a run with a direction.
  bool hasDrawableShape() const;
};
