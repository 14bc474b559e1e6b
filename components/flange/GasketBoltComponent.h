// Data of the items of a flanged joint placed between two ends, told apart
// by the program code: the bolt set (bolts with nuts and washers around a
// bolt circle), the gasket (a ring with its bore and holes) and the weld (a
// bead once around the pipe).
//
// Split by concern: GasketBoltComponent.cpp (codes, end types, lengths,
// dimensions, the extension block, extended-data points, units, listing),
// GasketBoltComponentSolid.cpp (the three bodies and the 3D centre line),
// GasketBoltComponentDrawing.cpp (the 2D figure).
#pragma once

#include "data/GeoDataBlocks.h"
#include "data/PipingCompBase_2I.h"

namespace velmora::joint {

// The program codes, by component type 54, 55 and 56.
enum Code : int { kNoItem = -1, kBoltSet = 24, kGasket = 25, kWeld = 173 };

} // namespace velmora::joint

class GasketBoltComponent : public PipingCompBase_2I {
public:
  // Its body turns about its run.
  bool isBodyOfRevolution() const override { return true; }
  GasketBoltComponent() = default;
  ~GasketBoltComponent() override = default;

  int getEndTypeAt(const int &connection) const override;
  int getActualEndTypeAt(const int &connection) const override;
  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &built) override;
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;
  double getMainSizeOD() const override { return getGeoDataValueAt(0); }
  double getReduceSizeOD() const override { return getGeoDataValueAt(1); }
  double getMainLen() const override;
  double getTotalLen() const override { return getMainLen(); }
  int getWeightIndex() const override;
  double getMainThickNess() const override;
  void getPrintInfo(CStringArray &lines) const override;
  // A bolt set in the solid mode: its enhanced bolts.
  bool buildMassBody(AcDb3dSolid *solid) override;
  void convertDataIfNeed() override;

  void setMainSizeOD(const double &value) { setGeoDataValueAt(0, value); }
  void setReduceSizeOD(const double &value) { setGeoDataValueAt(1, value); }

  // ---- the bolt set's table fields (before the enhance data block) -------
  // Index i is a value of the head: it lies before the first block marker,
  // or anywhere in GeoData when no block follows the head.
  bool hasTableField(const int &index) const;
  int getNoSet() const { return tableInt(2, 1); }
  void setNoSet(const int &value) { setTableField(2, value); }
  double getBoltDia() const { return tableDouble(3); }
  void setBoltDia(const double &value) { setTableField(3, value); }
  double getBoltLength() const { return tableDouble(4); }
  void setBoltLength(const double &value) { setTableField(4, value); }
  int getBoltType() const { return tableInt(6, 1); }
  void setBoltType(const int &value) { setTableField(6, value); }
  int getNumberNuts() const { return tableInt(7, 1); }
  void setNumberNuts(const int &value) { setTableField(7, value); }
  double getNutThickness() const { return tableDouble(8); }
  void setNutThickness(const double &value) { setTableField(8, value); }
  double getBoltExtension() const { return tableDouble(9); }
  void setBoltExtension(const double &value) { setTableField(9, value); }
  double getBoltTolerance() const { return tableDouble(10); }
  void setBoltTolerance(const double &value) { setTableField(10, value); }
  double getBoltWasherThk() const { return tableDouble(11); }
  void setBoltWasherThk(const double &value) { setTableField(11, value); }
  int getNumberWashers() const;
  void setNumberWashers(const int &value) { setTableField(12, value); }

  // ---- the gasket's and the weld's head -------------------------------------
  double getGasFlgOd() const { return getGeoDataValueAt(2); }
  void setGasFlgOd(const double &value) { setGeoDataValueAt(2, value); }
  double getWeldThk() const { return getGeoDataValueAt(2); }
  void setWeldThk(const double &value) { setGeoDataValueAt(2, value); }
  double getGasThk() const { return getGeoDataValueAt(3); }
  void setGasThk(const double &value) { setGeoDataValueAt(3, value); }
  int getWeldType() const;
  void setWeldType(const int &value) { setGeoDataValueAt(3, value); }
  // 0 unless a gasket.
  int getRingNumber() const;
  void setRingNumber(const int &value) { setGeoDataValueAt(4, value); }
  double getPenetration() const { return getGeoDataValueAt(5); }
  void setPenetration(const double &value) { setGeoDataValueAt(5, value); }
  double getGasInsideDia() const { return getGeoDataValueAt(6); }
  // A diameter, kept whole (not cut to a whole number).
  void setGasInsideDia(const double &value) { setGeoDataValueAt(6, value); }
  double getReinforcementOutSide() const { return getGeoDataValueAt(6); }
  void setReinforcementOutSide(const double &value) { setGeoDataValueAt(6, value); }

  // ---- the extension block: five values, meaning by item -------------------
  // Makes sure the block exists and holds at least five values.
  void convertDataForOldDBX();
  double getBoltCircleDiameter() const { return extension(1); }
  void setBoltCircleDiameter(const double &value) { setExtension(1, value); }
  double getParentFlangedThk() const { return extension(2); }
  void setParentFlangedThk(const double &value) { setExtension(2, value); }
  // Radians.
  double getStartBoltAngle() const { return extension(3); }
  void setStartBoltLocation(const double &value) { setExtension(3, value); }
  double getBoltAssemblyLength() const { return extension(4); }
  void setBoltAssemblyLength(const double &value) { setExtension(4, value); }
  int getNotDrawEndNut() const { return extensionInt(5); }
  void setNotDrawEndNut(const int &value) { setExtension(5, value); }
  int getGasNumberHole() const { return extensionInt(1); }
  void setGasNumberHole(const int &value) { setExtension(1, value); }
  // Radians.
  double getGasLocation() const { return extension(2); }
  void setGasLocation(const double &value) { setExtension(2, value); }
  double getGasBoltCircleDia() const { return extension(3); }
  void setGasBoltCircleDia(const double &value) { setExtension(3, value); }
  double getGasBoltHoleDia() const { return extension(4); }
  void setGasBoltHoleDia(const double &value) { setExtension(4, value); }
  int getSocketWeldType() const { return extensionInt(1); }
  void setSocketWeldType(const int &value) { setExtension(1, value); }
  // May be negative: the weld then lies behind the start point.
  double getSocketWeldEndTypeLen() const { return extension(2); }
  void setSocketWeldEndTypeLen(const double &value) { setExtension(2, value); }
  int getWeldAttachToOlets() const { return extensionInt(3); }
  void setWeldAttachToOlets(const int &value) { setExtension(3, value); }
  double getWeldThicknessOld() const { return extension(4); }
  void setWeldThicknessOld(const double &value) { setExtension(4, value); }

  // A bolt length handed over from extended data; a shorter one than the
  // stored length is refused.
  void setBoltLengthFromXdata(const double &length);

  // The item has no length and shows as a flat 2D mark: a bolt set without
  // bolt length, a gasket without thickness, a weld on an olet without
  // thickness.
  bool showGasketWeldBoltAs2DMode() const override;
  FlatShowing showsFlat() const override { return FlatShowing::OutsideEnhancedMode; }
  // The size of the 2D gasket and weld marks: half the gasket's outside
  // diameter, half the weld's main size; 0 for anything else.
  double rate() const;
  bool getJigMarkSize(double &size) const override {
    size = rate();
    return true;
  }
  AcGePoint3d getFirstBoltLocation(double angle, double circleDiameter) const;

  // The bodies; each fills the target.
  bool drawBoltEnhanceMode(AcDb3dSolid *solid);
  bool drawGasKetEnhanceMode(AcDb3dSolid *solid);
  bool drawWeldEnhanceMode(AcDb3dSolid *solid);

  // The text of the 2D bolt-set mark; the entity sets it before each draw.
  CString getBoltSetLabel() const { return boltSetLabel; }
  void setBoltSetLabel(const CString &label) override { boltSetLabel = label; }

  // The set sits against a coupling; not filed, the entity sets it again.
  bool IsNeighborWithCoupling() const { return NeighborWithCoupling; }
  void SetNeighborWithCoupling(const bool &value) override { NeighborWithCoupling = value; }

  // The figure mirrored across the run axis, on a viewport draw, for the
  // design application: the host's arguments choose draw, explode or pick.
  // The code is the stored one; the bolt set's label is the text entity
  // an explode makes, never picked.
  void draw(AcGiViewportDraw *viewportDraw, AcDbEntity *&picked, AcArray<Adesk::Int64> &gsMarkers,
            AcArray<void *> *explodeOut, bool pick, int pickMarker) const;

protected:
  bool insulatesAlongItsRun() const override { return true; }
  // The one 2D figure, in every view and mode.
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;
  // The bolt set's label has nothing to find: a find with a draw context
  // still draws it.
  bool drawsWhenFinding() const override;

private:
  // How the figure is laid out: on the side vector or mirrored across the
  // run axis, with the quirks of the mirrored one.
  enum class Side { Shown, Mirrored };
  // On the side vector, by the code the component type gives.
  void drawFigure(velmora::EntityOutput &out) const;
  void drawFigure(velmora::EntityOutput &out, int code, Side side) const;
  void drawLabel(velmora::EntityOutput &out, Side side) const;
  double tableDouble(int index) const;
  int tableInt(int index, int fallback) const;
  void setTableField(int index, double value);
  double extension(int position) const {
    return getBlockValueAt(velmora::kExtensionBlock, position);
  }
  int extensionInt(int position) const;
  void setExtension(int position, double value);

  CString boltSetLabel = L"B";
  bool NeighborWithCoupling = false;
};
