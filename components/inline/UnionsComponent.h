// Data of pipe unions: two runs of one size joined on one axis by a nut.
// GeoData head: 0 main outer diameter, 1 reduced outer diameter, 2 overall
// length, 3 outer diameter of the nut, 4 weight.
#pragma once

#include "data/PipingCompBase_2I.h"

namespace velmora {
class EntityOutput;
}

class UnionsComponent : public PipingCompBase_2I {
public:
  UnionsComponent() = default;
  ~UnionsComponent() override = default;

  // -1 for a component type other than 60; the flag marks ends that are no
  // socket or thread pair.
  int getProgramCodeByCompTypeAndEndType(bool &approximated) const override;
  // The nut, bored through in enhanced mode.
  bool create3DSolid(AcDb3dSolid *solid, bool &built) override;
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  double getMainLen() const override;
  double getTurnLen() const override;
  double getTotalLen() const override;
  int getWeightIndex() const override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;

  void setMainSizeOD(const double &diameter);
  void setReduceSizeOD(const double &diameter);
  double getLength() const;
  double getNutOd() const;

  bool offersReplaceGrip() const override { return true; }

protected:
  bool insulatesAlongItsRun() const override { return true; }
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;

private:
  // How much of the centre line's look a connection line takes.
  enum class LineLook {
    None,
    // Drawn plain; exploded on the centre layer in its colour.
    CollectedInColourAndLayer,
    // Drawn in the whole look; exploded on the centre layer in its colour.
    DrawnCollectedInColourAndLayer,
    // The whole look, drawn and exploded.
    DrawnAndCollected,
  };
  void drawConnectionLine(velmora::EntityOutput &out, int marker, const AcGePoint3d &c0,
                          const AcGePoint3d &c1, LineLook look) const;
};
