// Data of crosses: a run (connections 0 and 1) crossed square at the turn
// point by a branch (connection 2 on the side of the side vector, 3
// opposite). GeoData: 0 the run's outside diameter, 1 the branch's, 2..5
// the centre-to-end dimensions of connections 0..3, 6 the weight.
//
// Split by concern: CrosseComponent.cpp (codes, lengths, extended-data
// points), CrosseComponentSolid.cpp (body and 3D centre lines),
// CrosseComponentSingleLine.cpp, CrosseComponentDoubleLine.cpp.
#pragma once

#include "data/PipingCompBase_4X.h"

class CrosseComponent : public PipingCompBase_4X {
public:
  // The program codes: plain, socket-weld and threaded ends, and the two
  // non-standard codes of other end mixes (their arms may stay raw and
  // their figures differ).
  enum Code : int {
    kPlainCode = 13,
    kPlainReducingCode = 14,
    kSocketWeldCode = 36,
    kThreadedCode = 50,
    kOtherEndsCode = 149,
    kOtherEndsReducingCode = 150,
  };
  enum ComponentType : int { kEqualType = 13, kReducingType = 14 };
  // Where each dimension sits in GeoData.
  enum Dimension : int { kMainSizeOD, kReduceSizeOD, kCEND1, kCEND2, kCEND3, kCEND4, kWeight };

  static bool isNonStandardCode(int code) {
    return code == kOtherEndsCode || code == kOtherEndsReducingCode;
  }

  CrosseComponent() = default;
  ~CrosseComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  bool seatsOletsOnBranch() const override { return true; }
  bool reportsRightLeg() const override { return true; }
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
  double getRightLen() const override;
  // The arm of connection 0 alone, not the run.
  double getTotalLen() const override { return getTurnLen(); }
  int getWeightIndex() const override { return kWeight; }
  double getTurnToEndLen() const;

  void setMainSizeOD(const double &value) { setGeoDataValueAt(kMainSizeOD, value); }
  void setReduceSizeOD(const double &value) { setGeoDataValueAt(kReduceSizeOD, value); }
  double getCEND1() const { return getGeoDataValueAt(kCEND1); }
  void setCEND1(const double &value) { setGeoDataValueAt(kCEND1, value); }
  double getCEND2() const { return getGeoDataValueAt(kCEND2); }
  void setCEND2(const double &value) { setGeoDataValueAt(kCEND2, value); }
  double getCEND3() const { return getGeoDataValueAt(kCEND3); }
  void setCEND3(const double &value) { setGeoDataValueAt(kCEND3, value); }
  double getCEND4() const { return getGeoDataValueAt(kCEND4); }
  // Each arm less half the size of the other run.
  double getStraightLengthOfRunAt(int connection) const override;
  void setCEND4(const double &value) { setGeoDataValueAt(kCEND4, value); }

protected:
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;

private:
  // The arm to connection k from its GeoData dimension.
  double arm(int connection, int dimension) const;
  // What a body or a drawing can be made of: finite sizes above zero,
  // arms of some length and a branch square to a run that has a direction.
  bool hasDrawableShape() const;
};
