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

namespace velmora {
class EntityOutput;
}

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

  static bool isNonStandardCode(int code) { return code == kOtherEndsCode || code == kReducingCode; }

  LateralsComponent() = default;
  ~LateralsComponent() override = default;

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
  double getRightLen() const override { return 0.0; }
  // The long end's dimension as stored, never corrected.
  double getTotalLen() const override { return getCLEND(); }
  int getWeightIndex() const override { return 5; }
  double getTurnToEndLen() const;

  void setMainSizeOD(const double &value) { setGeoDataValueAt(0, value); }
  void setReduceSizeOD(const double &value) { setGeoDataValueAt(1, value); }
  double getCSEND() const { return getGeoDataValueAt(2); }
  void setCSEND(const double &value) { setGeoDataValueAt(2, value); }
  double getCLEND() const { return getGeoDataValueAt(3); }
  void setCLEND(const double &value) { setGeoDataValueAt(3, value); }
  double getCBRH() const { return getGeoDataValueAt(4); }
  void setCBRH(const double &value) { setGeoDataValueAt(4, value); }

  // The drawings, each its geometry only.
  void drawSingleLine(velmora::EntityOutput &out, int view, double width);
  void drawDoubleLine(velmora::EntityOutput &out, int view);
  void drawCentreLine3D(velmora::EntityOutput &out);

private:
  double arm(int connection, double dimension) const;
  // Finite sizes above zero, arms of some length, and a branch that leaves
  // a run with a direction.
  bool hasDrawableShape();
};
