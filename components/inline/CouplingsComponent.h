// Data of couplings: a short sleeve joining two pipe ends. The component
// type chooses the kind: 30 full, 31 half (one sleeve end, the other running
// to the centre of the pipe it sits on), 32 reducing, 77 shown without a
// body. The program code adds the end preparation: 39/53 full, 40/54 half,
// 118/119 reducing (socket weld or thread), 157 without a body.
//
// Split by concern: CouplingsComponent.cpp (codes, lengths, grips,
// extended-data points, units), CouplingsComponentSolid.cpp,
// CouplingsComponentDrawing.cpp.
#pragma once

#include "data/PipingCompBase_2I.h"

namespace velmora {
class EntityOutput;
}

class CouplingsComponent : public PipingCompBase_2I {
public:
  // Its body turns about its run.
  bool isBodyOfRevolution() const override { return true; }
  CouplingsComponent() = default;
  ~CouplingsComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  AcGePoint3d getEndPoint() override;
  bool create3DSolid(AcDb3dSolid *solid, bool &bodyMade) override;

  Acad::ErrorStatus getGripPoints(const AcDbObject *entity, AcArray<AcDbGripData *> &grips,
                                  double viewUnitSize, int gripSize,
                                  const AcGeVector3d &viewDirection, int flags) override;
  Acad::ErrorStatus moveGripPointsAt(AcDbObject *entity, const AcArray<void *> &appData,
                                     const AcGeVector3d &offset, int flags,
                                     PIPE_GRIP_INFOR &info) override;
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;

  double getMainSizeOD() const override { return getGeoDataValueAt(0); }
  double getReduceSizeOD() const override { return getGeoDataValueAt(1); }
  double getMainLen() const override;
  double getTurnLen() const override { return getMainLen() * 0.5; }
  double getTotalLen() const override { return getMainLen(); }
  int getWeightIndex() const override { return 4; }
  void convertDataIfNeed() override;
  // The body already shows the end preparations (socket-weld or threaded
  // ends alike), so that the end-type solids are left off.
  bool DrawComponentByHardCode() const override;
  // By the entity's block setting, but never for a coupling of type 31.
  BlockShowing showsFromBlock() const override;
  bool holdsGasketBoltSetsAsCoupling() const override { return true; }

  void setMainSizeOD(const double &value) { setGeoDataValueAt(0, value); }
  void setReduceSizeOD(const double &value) { setGeoDataValueAt(1, value); }
  double getCouplingLength() const { return getGeoDataValueAt(2); }
  void setCouplingLength(const double &value) { setGeoDataValueAt(2, value); }
  double getHubOd() const { return getGeoDataValueAt(3); }
  void setHubOd(const double &value) { setGeoDataValueAt(3, value); }
  // The extension block: how far a half coupling reaches to the centre of
  // its pipe, the state of its insertion, a ratio.
  double getExtendedToCenterOfPipe() const;
  void setExtendedToCenterOfPipe(const double &length);
  int getStatusInsertHalfCoupling() const;
  void setStatusInsertHalfCoupling(const int &status);
  double getRatio() const;
  void setRatio(const double &ratio);

  // Program codes 40 and 54.
  static bool isHalfCoupling(int code) { return code == 40 || code == 54; }

  // ---- grips
  bool offersReplaceGrip() const override { return true; }
  bool offersFlipRotateGrip() const override { return true; }
  // The block of a coupling is placed at its turn point, a half coupling's
  // at its connection 0.
  bool placesBlockAtTurnPoint() const override { return component_type != 31; }

protected:
  bool getInsulationLegs(int connectionCount, int type, AcArray<AcGePoint3d> &starts,
                         AcArray<AcGePoint3d> &ends, AcArray<double> &diameters) override;
  bool insulatesStandardEndTypes() const override { return false; }
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;

private:
  void drawSingleLine(velmora::EntityOutput &out, int code, const velmora::ViewFrame &frame,
                      double width);
  void drawDoubleLine(velmora::EntityOutput &out, int code, const velmora::ViewFrame &frame);
  void drawEndTypeSymbols(velmora::EntityOutput &out, const AcGePoint3d (&points)[2],
                          const AcGeVector3d (&vectors)[2], const AcGeVector3d &planeNormal,
                          double width, bool outline);
  void drawEndTypeOutlines(velmora::EntityOutput &out, const AcGeVector3d (&vectors)[2],
                           const AcGeVector3d &planeNormal, int connectionOf0, int connectionOf1);
};
