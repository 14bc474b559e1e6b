// Data of three-way valves: a run from port 0 through the centre to port 1
// and a branch from the centre, square to the run, to port 2.
#pragma once

#include "components/valve/RunBranchValve.h"
#include "data/PipingCompBase_3T.h"

class Valve3WayComponent : public RunBranchValve<PipingCompBase_3T> {
public:
  // The catalogue-only shape: raw lengths and pulled-in symbol ends.
  static constexpr int kGenericCode = 164;

  Valve3WayComponent() = default;
  ~Valve3WayComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &nonStandard) const override;
  // The cones of the ports meeting at the centre in a bead.
  bool create3DSolid(AcDb3dSolid *solid, bool &built) override;
  int getWeightIndex() const override { return 6; }

  double getTurnToEndLen() const override;
  double getTotalLen() const override { return getTurnLen(); }

  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;

  double getCEnd() const { return getGeoDataValueAt(4); }
  void setCEnd(const double &value) { setGeoDataValueAt(4, value); }
  double getCBrh() const override { return getGeoDataValueAt(5); }
  void setCBrh(const double &value) { setGeoDataValueAt(5, value); }

protected:
  void singleLineGeometry(EntityOutput &out, const ViewFrame &frame, double width) override;
  void doubleLineGeometry(EntityOutput &out, const ViewFrame &frame) override;
  bool centreLine3DGeometry(EntityOutput &out) const override;

private:
  // The generic shape's ports are raw unless their end types are forced in.
  bool isRawPort(int connection) const override;
  bool hasSoundSizes(const std::vector<Port> &all) const override;
  bool sideConesNeeded() const override { return true; }
  // Something to build or draw: every number finite, a body and legs of
  // some length.
  bool isDrawable(const std::vector<Port> &all) const;
  // The run's cones and bead as one turned outline, the branch's cone united
  // with it: kNotOneAxis (nothing tried) where the run is not one straight
  // axis through the centre whose cones leave the bead clear of each other;
  // kFailed (the body as it was) when the kernel refuses a piece.
  enum class Turned { kBuilt, kFailed, kNotOneAxis };
  Turned turnedRun(AcDb3dSolid &solid, const std::vector<Port> &p);
};
