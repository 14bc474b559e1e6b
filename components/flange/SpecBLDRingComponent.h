// Data of the spectacle family placed in line: the single disc, the
// spectacle (an in-line disc and a second one beside it at the centre
// distance, joined by a web; the open flag says which carries the bore) and
// the convoluted body between two end plates.
//
// Split by concern: SpecBLDRingComponent.cpp (codes, end types, lengths,
// the open flag, extended-data points, units), SpecBLDRingComponentSolid.cpp
// (the bodies and the 3D centre line), SpecBLDRingComponentDrawing.cpp
// (single and double line).
#pragma once

#include "data/GeoDataBlocks.h"
#include "data/PipingCompBase_2I.h"

namespace velmora::spectacle {

// The program codes, by component type 57, 58 and 59.
enum Code : int { kNoItem = -1, kSingleDisc = 42, kSpectacle = 101, kConvoluted = 102 };

} // namespace velmora::spectacle

class SpecBLDRingComponent : public PipingCompBase_2I {
public:
  // Its body turns about its run.
  bool isBodyOfRevolution() const override { return true; }
  SpecBLDRingComponent() = default;
  ~SpecBLDRingComponent() override = default;

  int getEndTypeAt(const int &connection) const override;
  int getActualEndTypeAt(const int &connection) const override;
  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &built) override;
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;
  double getMainSizeOD() const override { return getGeoDataValueAt(kMainOD); }
  double getReduceSizeOD() const override { return getGeoDataValueAt(kReduceOD); }
  double getMainLen() const override;
  double getLeftLen() const override;
  double getTotalLen() const override { return getMainLen(); }
  int getWeightIndex() const override { return kWeight; }
  void convertDataIfNeed() override;

  void setMainSizeOD(const double &value) { setGeoDataValueAt(kMainOD, value); }
  void setReduceSizeOD(const double &value) { setGeoDataValueAt(kReduceOD, value); }
  double getFlangeOd() const { return getGeoDataValueAt(kFlangeOd); }
  void setFlangeOd(const double &value) { setGeoDataValueAt(kFlangeOd, value); }
  double getThk() const { return getGeoDataValueAt(kThk); }
  void setThk(const double &value) { setGeoDataValueAt(kThk, value); }
  // The spectacle's centre distance; the convoluted body's overall length.
  double getCoal() const { return getGeoDataValueAt(kCoal); }
  void setCoal(const double &value) { setGeoDataValueAt(kCoal, value); }

  // Value 1 of the extension block: open (the in-line disc carries the
  // bore) when it is 1; the block is never made here.
  bool isSpecTacleOpen() const;
  void setSpecTacleOpen(const bool &open);
  AcGePoint3d midPoint() const;

  // The convoluted body's convolutions between its end plates over the
  // length: the largest odd count whose pitch is at least 0.75 x the plate
  // thickness; 0 when there is room for none.
  static int convolutionCount(double length, double thickness);

  enum Index : int { kMainOD = 0, kReduceOD = 1, kFlangeOd = 2, kThk = 3, kCoal = 4, kWeight = 5 };

  bool offersReplaceGrip() const override { return true; }

protected:
  bool insulatesAlongItsRun() const override { return true; }
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;
  // The ring of the flange diameter along the whole segment.
  void addInsulationLegsOf(const AcGePoint3d &start, const AcGePoint3d &end, double thickness,
                           std::vector<InsulationLeg> &legs) const override;

private:
  // Every dimension the figures use is a number.
  bool drawableSizes() const;
};
