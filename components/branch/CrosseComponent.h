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

namespace velmora {
class EntityOutput;
}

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

  static bool isNonStandardCode(int code) {
    return code == kOtherEndsCode || code == kOtherEndsReducingCode;
  }

  CrosseComponent() = default;
  ~CrosseComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  void drawSingleMode(AcGiWorldDraw *draw, AcDbEntity *&entity, AcArray<Adesk::Int64> &markers,
                      AcArray<void *> *explodeList, double width, bool find,
                      int selectionMarker) override;
  void drawDoubleModeByView(int view, AcGiWorldDraw *draw, AcDbEntity *&entity,
                            AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList, bool find,
                            int selectionMarker) override;
  bool centerLine3D(AcGiWorldDraw *draw, AcDbEntity *&entity, AcArray<Adesk::Int64> &markers,
                    AcArray<void *> *explodeList, bool find, int selectionMarker) const override;
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;

  double getMainSizeOD() const override { return getGeoDataValueAt(0); }
  double getReduceSizeOD() const override { return getGeoDataValueAt(1); }
  double getMainLen() const override;
  double getTurnLen() const override;
  double getLeftLen() const override;
  double getRightLen() const override;
  // The arm of connection 0 alone, not the run.
  double getTotalLen() const override { return getTurnLen(); }
  int getWeightIndex() const override { return 6; }
  double getTurnToEndLen() const;

  void setMainSizeOD(const double &value) { setGeoDataValueAt(0, value); }
  void setReduceSizeOD(const double &value) { setGeoDataValueAt(1, value); }
  double getCEND1() const { return getGeoDataValueAt(2); }
  void setCEND1(const double &value) { setGeoDataValueAt(2, value); }
  double getCEND2() const { return getGeoDataValueAt(3); }
  void setCEND2(const double &value) { setGeoDataValueAt(3, value); }
  double getCEND3() const { return getGeoDataValueAt(4); }
  void setCEND3(const double &value) { setGeoDataValueAt(4, value); }
  double getCEND4() const { return getGeoDataValueAt(5); }
  void setCEND4(const double &value) { setGeoDataValueAt(5, value); }

  // The drawings, each its geometry only.
  void drawSingleLine(velmora::EntityOutput &out, int view, double width);
  void drawDoubleLine(velmora::EntityOutput &out, int view);
  void drawCentreLine3D(velmora::EntityOutput &out);

private:
  double arm(int connection, double dimension) const;
  // What a body or a drawing can be made of: finite sizes above zero,
  // arms of some length and a branch square to a run that has a direction.
  bool hasDrawableShape();
};
