// Data of restraint symbols: an in-line mark of length L along the pipe and
// cross size Z, its look picked by the sub program code.
#pragma once

#include "supports/SupportSymbolComponent.h"

class RestrainComponent : public SupportSymbolComponent {
public:
  RestrainComponent() = default;
  ~RestrainComponent() override = default;

  bool stopsAtRunEnds() const override { return true; }

  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  double getMainLen() const override;
  double getTurnLen() const override { return 0.0; }
  double getLeftLen() const override { return 0.0; }
  double getRightLen() const override { return 0.0; }
  double getTotalLen() const override { return 0.0; }
  int getWeightIndex() const override;

  Acad::ErrorStatus getGripPoints(const AcDbObject *entity, AcArray<AcDbGripData *> &grips,
                                  double viewUnitSize, int gripSize,
                                  const AcGeVector3d &viewDirection, int flags) override;
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;

  void setMainSizeOD(const double &value) { setGeoDataValueAt(0, value); }
  double getRestrainLen() const { return getGeoDataValueAt(2); }
  void setRestrainLen(const double &value) { setGeoDataValueAt(2, value); }
  double getRestrainZ() const { return getGeoDataValueAt(3); }
  void setRestrainZ(const double &value) { setGeoDataValueAt(3, value); }
  double getRestrainWeight() const { return getGeoDataValueAt(4); }
  void setRestrainWeight(const double &value) { setGeoDataValueAt(4, value); }

  // The symbol of the sub program code: drawn, exploded or one piece picked.
  void symbol(velmora::EntityOutput &out) override;

protected:
  bool insulatesAlongItsRun() const override { return true; }
};
