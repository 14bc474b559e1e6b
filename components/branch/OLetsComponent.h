// Data of olets: a branch outlet that sits on a header (a straight pipe or
// an elbow), connection 0 its start point on the header, connection 1 its
// branch end. Four families, told apart by component type and named by
// their program codes (OletCodes.def): olets seated on an elbow's outer wall
// (type 33), straight olets square to a straight header (34), lateral olets
// leaning on their header at the olet angle (35) and olets with a stem on a
// bevelled base (36). The seating data of the header live in the -2000
// block, which the design application writes and the olet only reads and
// overwrites in place.
//
// Split by concern: OLetsComponent.cpp (codes, dimensions, the seating
// block, units), Footprint (widest diameter, olet angle, the lateral
// overlaps), Placement (main length, insertion point, touch face), Grips
// (grips, moves, snaps, extended-data points), Solid (bodies, the header
// elbow, 3D centre line), DoubleLine and SingleLine (the 2D drawings, one
// file more each for the straight and stem olets and for the lateral
// olets).
#pragma once

#include "data/GeoDataBlocks.h"
#include "data/PipingCompBase_2I.h"
#include "toolkit/DrawList.h"

class OLetsComponent : public PipingCompBase_2I {
public:
  // The main size at connection 1, the reduced size at every other
  // connection.
  double getSizeAtPost(const int &connection) const override {
    return connection == 1 ? mainSize : reduceSize;
  }
  bool explodesWithEndTypes() const override { return false; }
  // ---- the GeoData head ----------------------------------------------------
  // 0 the header's outer diameter as the reduced size, 1 the header's outer
  // diameter every placement reads (PSA), 2 the body's diameter at the
  // branch end, 3 the projection from the header's surface, 4 the olet
  // angle (degrees), 5 to 7 catalogue dimensions for the design
  // application, 8 the weight.
  static constexpr int kMainOdIndex = 0;
  static constexpr int kPSAIndex = 1;
  static constexpr int kHubOdIndex = 2;
  static constexpr int kProjIndex = 3;
  static constexpr int kOletAngleIndex = 4;
  static constexpr int kPENGIndex = 5;
  static constexpr int kPSBIndex = 6;
  static constexpr int kPODIndex = 7;
  static constexpr int kWeightIndex = 8;

  // ---- the seating block (-2000), by position after its opening marker ----
  static constexpr int kSeatingMarker = velmora::kExtensionBlock;
  enum SeatingEntry {
    kShortCenterline = 1,
    kRadiusElbow = 2,
    kMainDiameterCompAttach = 3,
    kReduceDiameterCompAttach = 4,
    kAngleElbow = 5,
    kODCompAttach = 6,
    kThicknessCompAttach = 7,
    kConnectToPosElbow = 8,
  };

  // The program codes of the four families.
  enum Family { kNoFamily, kElbowSeated, kStraight, kLateral, kStem };
  static Family familyOf(int programCode);
  // Branch end types whose socket, thread or engagement lies inside the
  // olet's projection.
  static bool isRecessedEnd(int endType);

  OLetsComponent() = default;
  ~OLetsComponent() override = default;

  // ---- codes, sizes, units -------------------------------------------------
  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  double getMainSizeOD() const override { return getPSA(); }
  double getReduceSizeOD() const override { return getMainOd(); }
  double getTotalLen() const override { return getProj(); }
  int getWeightIndex() const override { return kWeightIndex; }
  void convertDataIfNeed() override;

  double getMainOd() const { return getGeoDataValueAt(kMainOdIndex); }
  void setMainOd(const double &value) { setGeoDataValueAt(kMainOdIndex, value); }
  double getPSA() const { return getGeoDataValueAt(kPSAIndex); }
  void setPSA(const double &value) { setGeoDataValueAt(kPSAIndex, value); }
  double getHubOd() const { return getGeoDataValueAt(kHubOdIndex); }
  double getProj() const { return getGeoDataValueAt(kProjIndex); }
  void setProj(const double &value) { setGeoDataValueAt(kProjIndex, value); }
  void setOletAngle(const double &degrees) { setGeoDataValueAt(kOletAngleIndex, degrees); }
  double getPENG() const { return getGeoDataValueAt(kPENGIndex); }
  void setPENG(const double &value) { setGeoDataValueAt(kPENGIndex, value); }
  double getPSB() const { return getGeoDataValueAt(kPSBIndex); }
  void setPSB(const double &value) { setGeoDataValueAt(kPSBIndex, value); }
  double getPOD() const { return getGeoDataValueAt(kPODIndex); }
  void setPOD(const double &value) { setGeoDataValueAt(kPODIndex, value); }

  // The seating entries; an entry the block does not hold (no block, an
  // unclosed one, one too short) reads 0, ConnectToPosElbow -1, and is not
  // written. The integer entries are truncated towards zero.
  int getShortCenterline() const;
  double getRadiusElbow() const { return seatingValue(kRadiusElbow); }
  double getMainDiameterCompAttach() const { return seatingValue(kMainDiameterCompAttach); }
  double getReduceDiameterCompAttach() const { return seatingValue(kReduceDiameterCompAttach); }
  double getAngleElbow() const { return seatingValue(kAngleElbow); }
  double getODCompAttach() const { return seatingValue(kODCompAttach); }
  double getThicknessCompAttach() const { return seatingValue(kThicknessCompAttach); }
  int getConnectToPosElbow() const;
  void setShortCenterline(int value) { setSeatingValue(kShortCenterline, value); }
  void setRadiusElbow(const double &v) { setSeatingValue(kRadiusElbow, v); }
  void setMainDiameterCompAttach(const double &v) { setSeatingValue(kMainDiameterCompAttach, v); }
  void setReduceDiameterCompAttach(const double &v) {
    setSeatingValue(kReduceDiameterCompAttach, v);
  }
  void setAngleElbow(const double &v) { setSeatingValue(kAngleElbow, v); }
  void setODCompAttach(const double &v) { setSeatingValue(kODCompAttach, v); }
  void setThicknessCompAttach(const double &v) { setSeatingValue(kThicknessCompAttach, v); }
  void setConnectToPosElbow(int value) { setSeatingValue(kConnectToPosElbow, value); }

  // Nominal sizes of the branch and of the header, in drawing units.
  double getActualNODBrh() const { return getConvertedMainSize(); }
  double getActualNODMain() const { return getConvertedReduceSize(); }
  // The socket or thread depth of the branch end.
  double getSocThrd() const { return getActualLengthOfEndType(1); }

  // ---- footprint on the header ---------------------------------------------
  // The olet angle (degrees; 45 unless the olet is drawn by its angle).
  double getOletAngle() const;
  double getOletAngleRadian() const;
  // The widest body diameter by program code; 0 for another code.
  double getBigOd() const override;
  // How far a lateral olet's base reaches along the header beyond its
  // connection point: unclamped, on the side it leans to, on the other side.
  double getOverlapOfLateralOlets() const;
  double getOverlapOfLateralOlets1() const override;
  double getOverlapOfLateralOlets2() const override;

  // ---- placement -------------------------------------------------------------
  // From the start point to the branch end; 0 for a code of no family, a
  // lateral olet lying along its header and a ShortCenterline other than 0
  // or 1.
  double getMainLen() const override;
  // From the start point to the header's surface for the olets whose start
  // point may lie on the header's axis.
  double getShortMainlen() const;
  AcGePoint3d getStartPointToInsert() const;
  // From the start point to where the body meets the header.
  double getStartPtToTouchFace() const;

  // ---- grips, snaps, extended-data points ------------------------------------
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode mode, int gsMarker, const AcGePoint3d &pickPoint,
                                   const AcGePoint3d &lastPoint, const AcGeMatrix3d &viewXform,
                                   AcArray<AcGePoint3d> &snapPoints, AcArray<int> &geomIds,
                                   const AcGeMatrix3d &insertionMat) override;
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

  // ---- body ------------------------------------------------------------------
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  // The elbow the olet is seated on, for cutting the body to it: a new
  // solid the caller owns, or null.
  AcDb3dSolid *createTempElbow();

  // Connection 0 sits on the header: no arrow stretches it.
  bool hasStretchArrowAt(int connection) const override { return connection != 0; }
  // The run an olet sits on is its header's, not a way on to a pipe.
  bool endsPipeWalkBefore(int) const override { return true; }
  bool takesEndTypesOnBody() const override { return false; }
  bool getFootprintOnHeader(double &diameter) const override {
    diameter = getBigOd();
    return true;
  }

protected:
  bool getInsulationLegs(int connectionCount, int type, AcArray<AcGePoint3d> &starts,
                         AcArray<AcGePoint3d> &ends, AcArray<double> &diameters) override;
  bool insulatesStandardEndTypes() const override { return false; }
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;

public:
  // What every view of a drawing reads, once (OLetsComponentDrawing.h).
  struct Sketch;

private:
  // The family has a body to build or draw: sizes of some extent, numbers
  // throughout, a lateral olet not lying along its header.
  bool hasShape(Family family) const;
  velmora::Piece oletCentreLine(Adesk::Int64 marker, const AcGePoint3d &from,
                                const AcGePoint3d &to) const;
  void elbowSeatedDoubleLine(velmora::EntityOutput &out, const Sketch &sketch);
  void straightDoubleLine(velmora::EntityOutput &out, const Sketch &sketch);
  void stemDoubleLine(velmora::EntityOutput &out, const Sketch &sketch);
  void lateralDoubleLine(velmora::EntityOutput &out, const Sketch &sketch);
  void elbowSeatedSingleLine(velmora::EntityOutput &out, const Sketch &sketch, double width);
  void straightSingleLine(velmora::EntityOutput &out, const Sketch &sketch, double width);
  void stemSingleLine(velmora::EntityOutput &out, const Sketch &sketch, double width);
  void lateralSingleLine(velmora::EntityOutput &out, const Sketch &sketch, double width);
  // The branch end's single-line mark, in the plan when the end types are
  // not the family's own.
  void branchEndMark(velmora::EntityOutput &out, const Sketch &sketch, double width) const;

  double seatingValue(SeatingEntry entry) const { return getBlockValueAt(kSeatingMarker, entry); }
  void setSeatingValue(SeatingEntry entry, double value) {
    setBlockValueAt(kSeatingMarker, entry, value);
  }
  // The reach of the base seen at the angle; half the hub for other codes.
  double lateralReach(double angle) const;
  // The bend radius and the outer wall's radius about the bend centre of
  // the elbow under an elbow-seated olet: the seating block's own when it
  // names the elbow's connection, else those of a standard elbow.
  void seatingElbow(double &radius, double &outerRadius) const;
};
