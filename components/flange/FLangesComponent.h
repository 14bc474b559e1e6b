// Data of flanges: a flanged disc at the start with a hub to its far end,
// the stub end and the lap joint that pair with each other, the blind
// flange, and flanges drilled with bolt holes and orifice taps.
//
// Split by concern: FLangesComponent.cpp (codes, end types, lengths,
// dimensions, extended-data points, units, record),
// FLangesComponentLapJoint.cpp (where a lap joint sits on its stub end),
// FLangesComponentBoltHoles.cpp (bolt holes, orifice taps, grips, listing),
// FLangesComponentSolid.cpp (body, insulation, 3D centre line),
// FLangesComponentSingleLine.cpp, FLangesComponentDoubleLine.cpp.
#pragma once

#include "data/GeoDataBlocks.h"
#include "data/PipingCompBase_2I.h"
#include "platform/db/AcDbObjectId.h"
#include "toolkit/DrawList.h"

namespace velmora::flange {

// The program codes of flanges, one per kind (FlangeKinds.def), and the two
// of the stub end.
enum Code : int {
  kNoFlange = -1,
  kStubEnd = 16,          // flanged start, butt-weld or no far end
  kStubEndWithEnds = 154, // stub end with end types of its own
#define FLANGE_KIND(Name, type, code, farEnd, length, hasEndPoint) k##Name = code,
#include "components/flange/FlangeKinds.def"
};

// The component type whose code follows from the end types.
inline constexpr int kStubEndType = 20;

} // namespace velmora::flange

class FLangesComponent : public PipingCompBase_2I {
public:
  // Its body turns about its run.
  bool isBodyOfRevolution() const override { return true; }
  FLangesComponent() = default;
  ~FLangesComponent() override = default;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;

  int getEndTypeAt(const int &connection) const override;
  int getActualEndTypeAt(const int &connection) const override;
  double getActualLengthOfEndType(const int &connection) const override;
  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  AcGePoint3d getEndPoint() override;

  bool create3DSolid(AcDb3dSolid *solid, bool &built) override;
  bool drawInsulation3D(AcDb3dSolid *solid, const double &thickness, const int &group,
                        const int &type) override;

  Acad::ErrorStatus getGripPoints(const AcDbObject *entity, AcArray<AcDbGripData *> &grips,
                                  double viewUnitSize, int gripSize,
                                  const AcGeVector3d &viewDirection, int flags) override;

  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;

  double getMainSizeOD() const override { return getGeoDataValueAt(kMainOD); }
  double getReduceSizeOD() const override { return getGeoDataValueAt(kReduceOD); }
  double getMainLen() const override;
  double getTotalLen() const override { return getLength(); }
  int getWeightIndex() const override { return kWeight; }
  void getPrintInfo(CStringArray &lines) const override;
  void convertDataIfNeed() override;

  // ---- the head of GeoData ----------------------------------------------
  void setMainSizeOD(const double &value) { setGeoDataValueAt(kMainOD, value); }
  void setReduceSizeOD(const double &value) { setGeoDataValueAt(kReduceOD, value); }
  double getLength() const { return getGeoDataValueAt(kLength); }
  void setLength(const double &value) { setGeoDataValueAt(kLength, value); }
  double getFLGTHK() const { return getGeoDataValueAt(kFLGTHK); }
  void setFLGTHK(const double &value) { setGeoDataValueAt(kFLGTHK, value); }
  double getFLGDIA() const { return getGeoDataValueAt(kFLGDIA); }
  void setFLGDIA(const double &value) { setGeoDataValueAt(kFLGDIA, value); }
  double getHDLE() const { return getGeoDataValueAt(kHDLE); }
  void setHDLE(const double &value) { setGeoDataValueAt(kHDLE, value); }
  double getHDSE() const { return getGeoDataValueAt(kHDSE); }
  void setHDSE(const double &value) { setGeoDataValueAt(kHDSE, value); }
  double getPENG() const { return getGeoDataValueAt(kPENG); }
  void setPENG(const double &value) { setGeoDataValueAt(kPENG, value); }
  double getPSB() const { return getGeoDataValueAt(kPSB); }
  void setPSB(const double &value) { setGeoDataValueAt(kPSB, value); }
  double getLJLEN() const { return getGeoDataValueAt(kLJLEN); }
  void setLJLEN(const double &value) { setGeoDataValueAt(kLJLEN, value); }
  // The lap joint's disc thickness; nothing for other kinds.
  double getPipeThk() const;

  // ---- the enhance data block (positions after the -1000 marker) ---------
  double getRFD() const { return getBlockValueAt(velmora::kEnhanceBlock, kRFD); }
  void setRFD(const double &value) { setBlockValueAt(velmora::kEnhanceBlock, kRFD, value); }
  double getRFLEN() const { return getBlockValueAt(velmora::kEnhanceBlock, kRFLEN); }
  void setRFLEN(const double &value) { setBlockValueAt(velmora::kEnhanceBlock, kRFLEN, value); }
  double getBHD() const { return getBlockValueAt(velmora::kEnhanceBlock, kBHD); }
  void setBHD(const double &value) { setBlockValueAt(velmora::kEnhanceBlock, kBHD, value); }
  int getBHN() const;
  void setBHN(const int &value) { setBlockValueAt(velmora::kEnhanceBlock, kBHN, value); }
  double getOTD() const { return getBlockValueAt(velmora::kEnhanceBlock, kOTD); }
  void setOTD(const double &value) { setBlockValueAt(velmora::kEnhanceBlock, kOTD, value); }
  // Degrees.
  double getOTA() const { return getBlockValueAt(velmora::kEnhanceBlock, kOTA); }
  void setOTA(const double &value) { setBlockValueAt(velmora::kEnhanceBlock, kOTA, value); }
  int getOTN() const;
  void setOTN(const int &value) { setBlockValueAt(velmora::kEnhanceBlock, kOTN, value); }
  double getPID() const { return getBlockValueAt(velmora::kEnhanceBlock, kPID); }
  void setPID(const double &value) { setBlockValueAt(velmora::kEnhanceBlock, kPID, value); }
  double getFR() const { return getBlockValueAt(velmora::kEnhanceBlock, kFR); }
  void setFR(const double &value) { setBlockValueAt(velmora::kEnhanceBlock, kFR, value); }
  // Value 1 of the extension block: the lap's thickness in front of a stub
  // end.
  double getLapThickFromStubEnd() const { return getBlockValueAt(velmora::kExtensionBlock, 1); }

  AcDbObjectId getLapJointId() const { return LapJointId; }
  void setLapJointId(const AcDbObjectId &id) { LapJointId = id; }

  // Where the lap joint or stub end of a lap-joint flange is inserted: past
  // the flange thickness, or past a stub end's own length; elsewhere the
  // start point.
  AcGePoint3d getPointToInsertLapJoinOnStub();
  bool getLapJointStubPoint(AcGePoint3d &point) override;
  bool getFaceTapSeat(const AcGeVector3d &outward, AcGePoint3d &seat) const override;

  // ---- bolt holes and orifice taps ----------------------------------------
  // The bolt holes as the listing reports them: their count (defaultCount
  // when none is stored), the thickness they pass, the bolt circle (estimated
  // from the hub or the face when not stored), the angle of the first hole
  // from the normal about the direction, and the hole diameter.
  void getFlangedBoltHoleData(int &count, double &thickness, double &circleDiameter,
                              double &startAngle, double &holeDiameter,
                              const int &defaultCount) const;
  AcGePoint3d getFirstBoltHoleLocation(double angle, double circleDiameter) const;
  // The angle of the first bolt hole from the normal about the direction.
  double boltHoleStartAngle(int count) const;
  // The angle of the first orifice tap from the normal about the direction,
  // moved off the bolt holes; tap k follows at k turns of 2 pi / OTN.
  double firstTapAngle() const;
  AcGeVector3d tapDirection(int tap) const;
  // On the rim at mid-thickness.
  AcGePoint3d tapPoint(int tap) const;
  bool isOrificeHolePoint(const AcGePoint3d &point) const;
  void setOrificeHoleAttachTap(const AcGePoint3d &point);
  void clearTapAttachAt(const AcGePoint3d &point);
  bool checkThisOrificeHoleHasNipple(const int &tapIndex) const;
  void getTapAttachInfor(AcArray<double> &values) const;

  // ---- bodies ---------------------------------------------------------------
  bool drawFlangeCommon(AcDb3dSolid *solid, const bool &cutBore, bool &built);
  bool drawEnhancement(AcDb3dSolid *solid, const bool &cutBore, bool &built);

  // GeoData indices of the head.
  enum Index : int {
    kMainOD = 0,
    kReduceOD = 1,
    kLength = 2,
    kFLGTHK = 3,
    kFLGDIA = 4,
    kHDLE = 5,
    kHDSE = 6,
    kPENG = 7,
    kPSB = 8,
    kLJLEN = 9,
    kWeight = 10,
  };
  // Positions in the enhance data block.
  enum EnhancePosition : int {
    kRFD = 3,
    kRFLEN = 4,
    kBHD = 5,
    kBCD = 6,
    kBHN = 7,
    kOTD = 8,
    kOTA = 9,
    kOTN = 10,
    kPID = 11,
    kFR = 12,
  };

  // A socket takes its pipe by the flange's length, engagement and socket
  // bottom; a stub end leaves its length past its lap.
  double getSocketStraightLengthAt(int connection) const override;
  double getStraightLengthOfRunAt(int connection) const override;

protected:
  // What moving each of its grips asks.
  Acad::ErrorStatus moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) override;
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;
  // The hub: from the start along the run, its length and the thickness.
  void addInsulationLegsOf(const AcGePoint3d &start, const AcGePoint3d &end, double thickness,
                           std::vector<InsulationLeg> &legs) const override;

private:
  // The socket and threaded flanges (not the lap joint) carry hooks.
  static bool hasHooks(int code);
  // The hook at the start or at the main length, in the view's axes.
  velmora::Piece hook(Adesk::Int64 marker, bool atStart, const AcGeVector3d &along,
                      const AcGeVector3d &across) const;
  velmora::Piece halfDisc(const AcGePoint3d &centre, double radius, const AcGeVector3d &along,
                          const AcGeVector3d &planeNormal) const;
  // The tap whose point is the given one; none: -1.
  int tapAt(const AcGePoint3d &point) const;
  // The tap's flag index in GeoData; -1 outside the block.
  int tapFlagIndex(int tap) const;
  // Taps there are to place and drill.
  bool hasTaps() const;

  AcDbObjectId LapJointId;
};
