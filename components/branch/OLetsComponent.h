// Data of olets.
#pragma once

#include "data/PipingCompBase_2I.h"

class OLetsComponent : public PipingCompBase_2I {
public:
  OLetsComponent() = default;
  ~OLetsComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;

  // ---- the footprint on the header ---------------------------------------
  // The olet angle (degrees; 45 unless the olet is drawn by its angle).
  double getOletAngle() const;
  double getOletAngleRadian() const;
  // The widest body diameter by program code; 0 for another code.
  double getBigOd() const;
  // How far a lateral olet's base reaches along the header beyond its
  // connection point: unclamped, on the side it leans to, on the other side.
  double getOverlapOfLateralOlets() const;
  double getOverlapOfLateralOlets1() const;
  double getOverlapOfLateralOlets2() const;

private:
  // The reach of the base seen at the angle; half the hub for other codes.
  double lateralReach(double angle) const;
};
