// Data of four-way valves: run ports 0 and 1 on either side of the centre,
// side ports 2 and 3 across the run, on the side vector and against it.
#pragma once

#include "components/valve/RunBranchValve.h"
#include "data/PipingCompBase_4X.h"

class Valve4WayComponent : public RunBranchValve<PipingCompBase_4X> {
public:
  Valve4WayComponent() = default;
  ~Valve4WayComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &nonStandard) const override;
  int getWeightIndex() const override { return 5; }

  double getTurnToEndLen() const override;
  double getRightLen() const override;
  // The catalogue's centre-to-face dimension of the run, as stored.
  double getTotalLen() const override { return getCMain(); }

  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;

  double getCBrh() const override { return getGeoDataValueAt(4); }
  void setCBrh(const double &value) { setGeoDataValueAt(4, value); }

protected:
  void singleLineGeometry(EntityOutput &out, const ViewFrame &frame, double width) override;
  void doubleLineGeometry(EntityOutput &out, const ViewFrame &frame) override;
  bool centreLine3DGeometry(EntityOutput &out) const override;

private:
  // The ports in the drawing plane of the end-on views: F on the -x side of
  // the centre, G on the +x side.
  struct EndOnPair {
    int f, g;
  };
  static EndOnPair endOnPair(const ViewFrame &frame);
  // Each port's dimension always corrected by its end type.
  bool isRawPort(int) const override { return false; }
  bool hasSoundSizes(const std::vector<Port> &all) const override;
  // The run makes the body; a side cone that cannot be made is left out.
  bool sideConesNeeded() const override { return false; }
  bool isDrawable(const std::vector<Port> &all) const;
};
