// Data of user-defined shapes (component group 16): connections, end types
// and sizes listed point by point. Type 0 is a half-section profile revolved
// about the shape's axis; type 1 is built and drawn by the component entity
// from blocks named by the three template names.
//
// Split by concern:
//   UserShapeComponent.cpp          fields, lists, counts, sizes, end types
//   UserShapeComponentRecord.cpp    the filed record
//   UserShapeComponentGeometry.cpp  connection slots, placement points,
//                                   transform, rotation and move queries
//   UserShapeComponentGrips.cpp     grips and grip moves
//   UserShapeComponentDrawing.cpp   solid, single and double line, centre
//                                   line, snaps
//   UserShapeComponentListing.cpp   listing lines and unit conversion
#pragma once

#include "data/GeoDataBlocks.h"
#include "data/PipingCompData.h"

namespace velmora {
class EntityOutput;
struct ViewFrame;
} // namespace velmora

namespace velmora::usershape {

constexpr int kFirstType = 80;
constexpr int kLastType = 84;
constexpr int kFirstCode = 103;
// The block of per-connection nominal sizes.
constexpr int kSizeMarker = velmora::kExtensionBlock;
constexpr int kMaxSlots = 9;
// Point kinds below this are connections; the others reference points.
constexpr int kFirstReferenceKind = 2;
constexpr int kReducedKind = 1;
// Shape types.
constexpr int kRevolvedProfile = 0;
constexpr int kBlockShape = 1;

} // namespace velmora::usershape

class UserShapeComponent : public PipingCompData {
public:
  bool explodesWithEndTypes() const override { return false; }
  UserShapeComponent() = default;
  UserShapeComponent(const UserShapeComponent &) = default;
  UserShapeComponent &operator=(const UserShapeComponent &) = default;
  ~UserShapeComponent() override = default;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;

  int getNumberConnections() const override;
  void getListConnections(AcArray<int> &connections) const override;
  int getEndTypeAt(const int &connection) const override;
  int getActualEndTypeAt(const int &connection) const override;
  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;

  AcGePoint3d getEndPoint() override;
  AcGePoint3d getLeftPoint() override;
  AcGePoint3d getRightPoint() override;
  AcGePoint3d getLeft2Point() override;
  AcGePoint3d getRight2Point() override;
  AcGePoint3d getLeft3Point() override;
  AcGePoint3d getRight3Point() override;
  AcGePoint3d getLeft4Point() override;
  AcGeVector3d getStartVector() override;
  AcGeVector3d getEndVector() override;
  AcGeVector3d getLeftVector() override;
  AcGeVector3d getRightVector() override;
  AcGeVector3d getLeft2Vector() override;
  AcGeVector3d getRight2Vector() override;
  AcGeVector3d getLeft3Vector() override;
  AcGeVector3d getRight3Vector() override;
  AcGeVector3d getLeft4Vector() override;

  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  // The points listed are where the shape connects, whatever its end types.
  bool movesConnectionsByEndType() const override { return false; }
  bool isShapedByUser() const override { return true; }
  bool copiesByPlacement() const override { return true; }
  BlockShowing showsFromBlock() const override { return BlockShowing::Always; }
  // A revolved profile is the record's own points; a block's solids are not
  // in the record.
  bool bodyFollowsRecordAlone() const override {
    return userShapeType == velmora::usershape::kRevolvedProfile;
  }
  bool takesEndTypesOnBody() const override { return false; }

  void transformBy(const AcGeMatrix3d &xform) override;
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
  double getSizeAtPost(const int &connection) const override;
  bool isReducingConnection(const int &connection) const override;

  double getMainLen() const override;
  double getTotalLen() const override;
  int getWeightIndex() const override;

  AcGePoint3d getTurnPoint() override;
  void getOptionToMeasure(AcArray<AcGePoint3d> &points) override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;
  void getPrintInfo(CStringArray &lines) const override;
  void convertDataIfNeed() override;
  // The points listed: connections and reference points together.
  virtual int getNumberPoints() const;

  // ---- fields -------------------------------------------------------------
  int getUserShapeType() const override { return userShapeType; }
  // Stores 1 for values above 1 taken unsigned, else 0: the entity's copy
  // passes 2 to copy a block shape.
  void setUserShapeType(const int &type) {
    userShapeType = static_cast<unsigned>(type) > 1 ? 1 : 0;
  }
  CString getName() const { return name; }
  void setName(const CString &value) { name = value; }
  bool getReducing() const { return reducing; }
  void setReducing(const bool &value) { reducing = value; }
  // The 3D template name: its file names the block that holds a block
  // shape's solid.
  CString getFileName3dSolid() const override { return fileName3dSolid; }
  void setFileName3dSolid(const CString &value) { fileName3dSolid = value; }
  CString getFileName2dDoubleLine() const { return fileName2dDoubleLine; }
  void setFileName2dDoubleLine(const CString &value) { fileName2dDoubleLine = value; }
  CString getFileName2dSingleLine() const { return fileName2dSingleLine; }
  void setFileName2dSingleLine(const CString &value) { fileName2dSingleLine = value; }

  void getListConnectionPoint(AcArray<AcGePoint3d> &out) const { out = listConnectionPoint; }
  void setListConnectionPoint(const AcArray<AcGePoint3d> &in) { listConnectionPoint = in; }
  void getListConnectionVector(AcArray<AcGeVector3d> &out) const { out = listConnectionVector; }
  void setListConnectionVector(const AcArray<AcGeVector3d> &in) { listConnectionVector = in; }
  void getListConnectionReducing(AcArray<int> &out) const { out = listConnectionReducing; }
  void setListConnectionReducing(const AcArray<int> &in) { listConnectionReducing = in; }
  void getListConnectionEndType(AcArray<int> &out) const { out = listConnectionEndType; }
  void setListConnectionEndType(const AcArray<int> &in) { listConnectionEndType = in; }
  void getListProfilePoint(AcArray<AcGePoint3d> &out) const { out = listProfilePoint; }
  void setListProfilePoint(const AcArray<AcGePoint3d> &in) { listProfilePoint = in; }
  void getListReferencePoint(AcArray<AcGePoint3d> &out) const { out = listReferencePoint; }
  void setListReferencePoint(const AcArray<AcGePoint3d> &in) { listReferencePoint = in; }

  bool getPointAtConnection(const int &index, AcGePoint3d &out) const;
  bool getVectorAtConnection(const int &index, AcGeVector3d &out) const;

  // ---- sizes ----------------------------------------------------------------
  void getListConnectionSize(AcArray<double> &sizes) const override;
  void setListConnectionSize(const AcArray<double> &sizes);
  void getListMaxConnectionSize(AcArray<double> &out) const;
  void getListMaxConnectionPoint(AcArray<AcGePoint3d> &out) const;

  // ---- queries of the design application --------------------------------------
  bool canRotateAt(const int &connection, int &other) const;
  bool getNextConnectionFrom(const int &connection, int &next) const;
  bool getVectorSideToRotate(const int &a, const int &b, AcGeVector3d &side) const;
  int getMoveAbleDirection(AcArray<int> &first, AcArray<int> &second) const;
  bool isTheSameConnectionDefine(const AcArray<AcGeVector3d> &vectors) const;
  // What a copy of the component takes over: the name and reducing flag, the
  // type (and a block shape's template names), the connection lists and
  // sizes and the profile.
  void copyShapeFrom(const UserShapeComponent &source);
  // The clone takes the shape as copyShapeFrom does.
  void copyKindFrom(const PipingCompData &source) override;
  // Millimetres to inches, without looking at the units.
  void scaleDownConnectionPoint();

  // The point and vector of a connection slot: the listed entry, else the
  // start point and the direction.
  AcGePoint3d pointOfSlot(int connection) const;
  AcGeVector3d vectorOfSlot(int connection) const;

protected:
  // What moving each of its grips asks.
  Acad::ErrorStatus moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) override;
  // A revolved-profile shape only; the entity draws a block shape.
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  // The profile and its mirror image; the same in every view.
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;

private:
  // A type-0 shape whose lists and placement are numbers.
  bool drawsItself() const;
  void scaleBy(double length, double weight, bool referencePoints);

  int userShapeType = velmora::usershape::kRevolvedProfile;
  CString name;
  bool reducing = false;
  AcArray<AcGePoint3d> listConnectionPoint;
  AcArray<AcGeVector3d> listConnectionVector;
  AcArray<int> listConnectionReducing;
  AcArray<int> listConnectionEndType;
  AcArray<AcGePoint3d> listProfilePoint;
  AcArray<AcGePoint3d> listReferencePoint;
  CString fileName3dSolid;
  CString fileName2dDoubleLine;
  CString fileName2dSingleLine;
};
