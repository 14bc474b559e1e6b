// Data of the hygienic fittings (component group 11): the air-operated valve
// assembly (a stack along the direction: actuator, yoke and one to three
// valve bodies, each with up to three ports) and the U-bend with its branch.
//
// The class is split by concern:
//   SanitaryComponent.cpp            codes, counts, sizes, lengths
//   SanitaryComponentGeometry.cpp    bodies, ports, connections, U-bend points
//   SanitaryComponentEdits.cpp       placement points, rotation, units
//   SanitaryComponentGrips.cpp       grips, grip moves, snaps
//   SanitaryComponentListing.cpp     listing lines
//   SanitaryComponentSolid.cpp       body solids
//   SanitaryComponentInsulation.cpp  insulation solids
//   SanitaryComponentCentreLine.cpp  centre lines
//   SanitaryComponentSingleLine.cpp  single-line symbol
//   SanitaryComponentDoubleLine.cpp  double-line outline
// Nothing is cached: every answer is computed from the base fields and
// GeoData, read through the clamping reader (negative or missing is 0).
#pragma once

#include "data/GeoDataBlocks.h"
#include "data/PipingCompData.h"

#include <functional>
#include <vector>

namespace velmora {
class EntityOutput;
struct ViewFrame;
} // namespace velmora

namespace velmora::sanitary {

// Program codes of the family.
constexpr int kAirValveFirstCode = 166;
constexpr int kAirValveLastCode = 168;
constexpr int kUBendCode = 172;

// Component types that select them.
constexpr int kAirValveType1 = 65;
constexpr int kAirValveType2 = 67;
constexpr int kAirValveType3 = 68;
constexpr int kUBendType = 78;

// Where a valve-body port sits.
enum PortKind { kAxialPort = 1, kLeftPort = 2, kRightPort = 3 };

// Dimension indexes of a valve assembly.
enum AssemblyIndex {
  kMainSizeOD = 0,
  kReduceSizeOD = 1,
  kACTLG = 2,
  kACTOD = 3,
  kYOKELG = 4,
  kCENCEN = 5,
  kCENPORT = 6,
  kCENSTEM = 7,
  kBODY1 = 8,
  kSanitaryAngle1 = 11,
  kAssemblyWeight = 14,
};

// Dimension indexes of a U-bend (the first two as above).
enum UBendIndex {
  kUbenRad = 2,
  kUbenAngle = 3,
  kUbenStlen = 4,
  kUbenEtlen = 5,
  kUbenPrj = 6,
  kUbenBranchPrj = 7,
  kUBendWeight = 8,
};

// The extension block that holds the U-bend's branch tilt.
} // namespace velmora::sanitary

class SanitaryComponent : public PipingCompData {
public:
  bool explodesWithEndTypes() const override { return programCode == 172; }
  SanitaryComponent() = default;
  SanitaryComponent(const SanitaryComponent &) = default;
  SanitaryComponent &operator=(const SanitaryComponent &) = default;
  ~SanitaryComponent() override = default;

  // ---- counts, codes, sizes ---------------------------------------------
  int getNumberConnections() const override;
  void getListConnections(AcArray<int> &connections) const override;
  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;

  AcGePoint3d getEndPoint() override;
  AcGePoint3d getLeftPoint() override;
  AcGePoint3d getRightPoint() override;
  AcGePoint3d getLeft2Point() override;
  AcGePoint3d getRight2Point() override;
  AcGePoint3d getLeft3Point() override;
  AcGePoint3d getRight3Point() override;
  AcGeVector3d getEndVector() override;
  AcGeVector3d getLeftVector() override;
  AcGeVector3d getRightVector() override;
  AcGeVector3d getLeft2Vector() override;
  AcGeVector3d getRight2Vector() override;
  AcGeVector3d getLeft3Vector() override;
  AcGeVector3d getRight3Vector() override;

  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;

  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode mode, int gsMarker, const AcGePoint3d &pickPoint,
                                   const AcGePoint3d &lastPoint, const AcGeMatrix3d &viewXform,
                                   AcArray<AcGePoint3d> &snapPoints, AcArray<int> &geomIds,
                                   const AcGeMatrix3d &insertionMat) override;
  Acad::ErrorStatus getGripPoints(const AcDbObject *entity, AcArray<AcDbGripData *> &grips,
                                  double viewUnitSize, int gripSize,
                                  const AcGeVector3d &viewDirection, int flags) override;
  Acad::ErrorStatus intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                  const AcGePlane &projectionPlane, AcArray<AcGePoint3d> &points,
                                  int thisMarker, int otherMarker) override;
  Acad::ErrorStatus intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                  AcArray<AcGePoint3d> &points, int thisMarker,
                                  int otherMarker) override;
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;

  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  bool isReducingConnection(const int &connection) const override;
  bool drawInsulation3D(AcDb3dSolid *solid, const double &thickness, const int &group,
                        const int &type) override;

  double getMainLen() const override;
  double getTurnLen() const override;
  double getLeftLen() const override;
  double getRightLen() const override;
  double getTotalLen() const override;
  int getWeightIndex() const override;
  bool buildsEndTypeAt(int connection) const override;
  bool getJigBranchStub(AcGePoint3d &root, AcGePoint3d &tip) const override;

  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;
  void getPrintInfo(CStringArray &lines) const override;
  void convertDataIfNeed() override;

  // ---- dimensions ---------------------------------------------------------
  void setMainSizeOD(const double &value) {
    setGeoDataValueAt(velmora::sanitary::kMainSizeOD, value);
  }
  void setReduceSizeOD(const double &value) {
    setGeoDataValueAt(velmora::sanitary::kReduceSizeOD, value);
  }
  double getACTLG() const { return getGeoDataValueAt(2); }
  double getACTOD() const { return getGeoDataValueAt(3); }
  double getYOKELG() const { return getGeoDataValueAt(4); }
  double getCENCEN() const { return getGeoDataValueAt(5); }
  double getCENPORT() const { return getGeoDataValueAt(6); }
  double getCENSTEM() const { return getGeoDataValueAt(7); }
  int getBODY1() const;
  int getBODY2() const;
  int getBODY3() const;
  double getSanitaryAngle1() const { return getGeoDataValueAt(11); }
  double getSanitaryAngle2() const { return getGeoDataValueAt(12); }
  double getSanitaryAngle3() const { return getGeoDataValueAt(13); }
  void setACTLG(const double &v) { setGeoDataValueAt(2, v); }
  void setACTOD(const double &v) { setGeoDataValueAt(3, v); }
  void setYOKELG(const double &v) { setGeoDataValueAt(4, v); }
  void setCENCEN(const double &v) { setGeoDataValueAt(5, v); }
  void setCENPORT(const double &v) { setGeoDataValueAt(6, v); }
  void setCENSTEM(const double &v) { setGeoDataValueAt(7, v); }
  void setBODY1(const int &t) { setGeoDataValueAt(8, t); }
  void setBODY2(const int &t) { setGeoDataValueAt(9, t); }
  void setBODY3(const int &t) { setGeoDataValueAt(10, t); }
  void setSanitaryAngle1(const double &v) { setGeoDataValueAt(11, v); }
  void setSanitaryAngle2(const double &v) { setGeoDataValueAt(12, v); }
  void setSanitaryAngle3(const double &v) { setGeoDataValueAt(13, v); }

  double getUbenRad() const { return getGeoDataValueAt(2); }
  double getUbenAngle() const { return getGeoDataValueAt(3); }
  double getUbenStlen() const { return getGeoDataValueAt(4); }
  double getUbenEtlen() const { return getGeoDataValueAt(5); }
  int getUbenPrj() const;
  void setUbenRad(const double &v) { setGeoDataValueAt(2, v); }
  void setUbenAngle(const double &v) { setGeoDataValueAt(3, v); }
  void setUbenStlen(const double &v) { setGeoDataValueAt(4, v); }
  void setUbenEtlen(const double &v) { setGeoDataValueAt(5, v); }
  void setUbenPrj(const int &v) { setGeoDataValueAt(6, v); }
  void setUbenBranchPrj(const double &v) { setGeoDataValueAt(7, v); }
  // The branch tilt out of the start direction; 0 without the extension
  // block. The setter writes in place and never adds the block.
  double getUbenAngleProject() const;
  void setUbenAngleProject(const double &angle);

  // ---- bodies and ports of a valve assembly -------------------------------
  int numOfBody() const;
  static bool validBodyType(int type) { return type >= 1 && type <= 9; }
  // Clears ports, appends the port kinds of one body in order, answers
  // their count.
  static int getBodyNumConnection(const int &type, const bool &isLast, AcArray<int> &ports);
  int bodyTypeOf(int body) const;
  AcGePoint3d turnBodyPt(int body) const;
  AcGePoint3d startBodyPt(int body) const;
  AcGePoint3d endBodyPt(int body) const;
  double getCENPORT_Connection() const;
  double getCENPORT_DrawEndType() const;
  AcGePoint3d getLeftConnectionOfBody(const int &body) const;
  AcGePoint3d getRightConnectionOfBody(const int &body) const;
  AcGePoint3d getEndConnectionOfBody(const int &body) const;
  AcGeVector3d getLeftVectorOfBody(const int &body) const;
  AcGeVector3d getRightVectorOfBody(const int &body) const;
  AcGeVector3d getEndVectorOfBody(const int &body) const;
  AcGeVector3d getVectorSideOfBody(const int &body) const;
  AcGePoint3d getBodyPoint(int type, int body, int kind) const;
  AcGeVector3d getBodyVector(int type, int body, int kind) const;

  // ---- connections ----------------------------------------------------------
  AcGePoint3d getPointAtPos(int pos) const;
  AcGeVector3d getVectorAtPos(int pos) const;
  int getIndexBodyByPos(const int &pos) const;
  AcArray<int> getListBranchConnectionAtBody(const int &bodyIndex) const;
  bool isBranchConnection(const int &connection) const;
  bool getOppositeConnectionFrom(const int &connection, int &opposite) const;
  int getEndPosInMainLine() const;
  bool canRotateAt(const int &connection, int &about, AcArray<AcDbObjectId> &ids,
                   AcArray<int> &connections) const;

  // ---- U-bend ----------------------------------------------------------------
  AcGePoint3d getStraightStartPoint() const;
  AcGePoint3d centerPoint() const;
  AcGePoint3d midPoint() const;
  AcGePoint3d getStraightEndPoint() const;
  AcGePoint3d getCenUben() const;
  AcGeVector3d uBendEndVector() const;
  AcGeVector3d uBendBranchVector() const;
  AcGePoint3d uBendEndPoint() const;
  AcGePoint3d uBendBranchPoint() const;
  double getUbenBranchPrj() const;
  double getUbenBranchPrj_Connection() const;
  // Whether the 2D drawings show the U-bend itself rather than its centre
  // lines.
  bool showsUBend() const;

  // Every dimension, the placement and the branch tilt are numbers and the
  // frame has its axes: the solids and drawings build nothing otherwise.
  bool hasFiniteData() const;

  // Half the stem rod of body types 1 and 3.
  double getDefiniteNo() const;

  bool isUBend() const { return programCode == velmora::sanitary::kUBendCode; }
  bool getUBendHasBranch() const { return uBendHasBranch; }
  void setUBendHasBranch(bool value) { uBendHasBranch = value; }
  bool isInLocalFrame() const { return inLocalFrame; }

  // ---- solid builders -------------------------------------------------------
  bool drawAirTail(AcDb3dSolid *target, const AcGePoint3d &top);
  bool draw(AcDb3dSolid *solid, const int &type, const AcGePoint3d &top, const bool &isLast);

protected:
  // What moving each of its grips asks.
  Acad::ErrorStatus moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) override;
  // The drawings, each its geometry only.
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;

private:
  // The centre lines in place of a 2D picture: drawn and exploded as they
  // are, but no piece of them is picked through that picture.
  void centreLinesInstead(velmora::EntityOutput &out) const;
  void singleLinePlan(velmora::EntityOutput &out, double width);
  void singleLineHorizontal(velmora::EntityOutput &out, double width);
  void singleLineVertical(velmora::EntityOutput &out, double width);
  void doubleLinePlan(velmora::EntityOutput &out);
  void doubleLineHorizontal(velmora::EntityOutput &out);
  void doubleLineVertical(velmora::EntityOutput &out);
  // The single-line symbol of a connection's end type.
  void endTypeSymbol(velmora::EntityOutput &out, int connection, const AcGePoint3d &at,
                     const AcGeVector3d &outward, const AcGeVector3d &plane, double width,
                     int marker) const;
  // The double-line centre lines of a view, numbered from 50, when shown.
  void
  deliverCentreLines(velmora::EntityOutput &out,
                     const std::vector<std::function<void(velmora::EntityOutput &)>> &pieces) const;

  // A port keeps the raw distance when its end type is one that adds
  // nothing and it is not forced within the component length.
  bool keepsRawLength(int connection) const;
  // Rotation of body i by its angle about the stem axis through its centre.
  AcGeMatrix3d bodyRotation(int body) const;
  // The unrotated port point of body i for the given kind.
  AcGePoint3d unrotatedPort(int type, int body, int kind) const;
  AcGePoint3d rawStraightStartPoint(bool local) const;
  bool insulateUBend(AcDb3dSolid *solid, const double &thickness) const;
  bool insulateMultiports(AcDb3dSolid *solid, const double &thickness) const;
  bool insulateAirTail(AcDb3dSolid *solid, double thickness) const;
  bool insulateBody(AcDb3dSolid *solid, int type, const AcGePoint3d &top, double thickness) const;
  bool buildBody(AcDb3dSolid *solid, int type, const AcGePoint3d &top, bool isLast);

  // While set the U-bend points answer in the bend's local frame; only the
  // single-line drawing raises it, for one call.
  bool inLocalFrame = false;
  bool uBendHasBranch = true;
};
