// Data of three-way valves: a run from port 0 through the centre to port 1
// and a branch from the centre, square to the run, to port 2.
#pragma once

#include "components/valve/PortValve.h"
#include "data/PipingCompBase_3T.h"

class Valve3WayComponent : public PortValve<PipingCompBase_3T> {
public:
  // The catalogue-only shape: raw lengths and pulled-in symbol ends.
  static constexpr int kGenericCode = 164;

  Valve3WayComponent() = default;
  ~Valve3WayComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &nonStandard) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &built) override;
  int getWeightIndex() const override { return 6; }

  // Centre to port 0, port 1 and port 2; the run is the first two.
  double getTurnLen() const override;
  double getTurnToEndLen() const;
  double getLeftLen() const override;
  double getMainLen() const override;
  double getTotalLen() const override { return getTurnLen(); }

  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;

  double getHubOd() const { return getGeoDataValueAt(2); }
  void setHubOd(const double &value) { setGeoDataValueAt(2, value); }
  double getCMain() const { return getGeoDataValueAt(3); }
  void setCMain(const double &value) { setGeoDataValueAt(3, value); }
  double getCEnd() const { return getGeoDataValueAt(4); }
  void setCEnd(const double &value) { setGeoDataValueAt(4, value); }
  double getCBrh() const { return getGeoDataValueAt(5); }
  void setCBrh(const double &value) { setGeoDataValueAt(5, value); }

protected:
  void singleLineGeometry(EntityOutput &out, const ViewFrame &frame, double width) override;
  void doubleLineGeometry(EntityOutput &out, const ViewFrame &frame) override;
  bool centreLine3DGeometry(EntityOutput &out) const override;

private:
  // The port's dimension, corrected by its end type unless it is raw.
  double portLen(int connection, double dimension) const;
  // Something to build or draw: every number finite, a body and legs of
  // some length.
  bool isDrawable(const std::vector<Port> &all) const;
};
