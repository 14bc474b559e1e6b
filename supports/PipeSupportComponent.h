// Data of pipe supports (component group 22). From support data version 3003
// a support holds one part and belongs to an assembly of such supports;
// older records hold the whole support as a stack of parts.
//
// Split by concern: PipeSupportComponent.cpp (virtuals, extension block),
// PipeSupportComponentRecord.cpp (record, unit conversion),
// PipeSupportComponentParts.cpp (the part list, single-part queries),
// PipeSupportComponentConnections.cpp (connection texts and queries),
// PipeSupportComponentAssembly.cpp (stacking walk, end point, lengths),
// PipeSupportComponentReport.cpp (report lines, weights),
// PipeSupportComponentOnPipe.cpp (the first part on its pipe).
#pragma once

#include "data/PipingCompData.h"
#include "data/SupportQueries.h"
#include "supports/CPSReportItem.h"
#include "supports/SupportItemData.h"

#include <vector>

class PipeSupportComponent : public PipingCompData, public velmora::SupportQueries {
public:
  PipeSupportComponent() = default;
  ~PipeSupportComponent() override = default;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  int getNumberConnections() const override;
  void getListConnections(AcArray<int> &connections) const override;
  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  AcGePoint3d getEndPoint() override;
  AcGeVector3d getEndVector() override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  void transformBy(const AcGeMatrix3d &xform) override;
  Acad::ErrorStatus intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                  const AcGePlane &projectionPlane, AcArray<AcGePoint3d> &points,
                                  int thisMarker, int otherMarker) override;
  Acad::ErrorStatus intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                  AcArray<AcGePoint3d> &points, int thisMarker,
                                  int otherMarker) override;
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  // A direction or normal the points give as no vector keeps the one held.
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;
  Acad::ErrorStatus getGripPoints(const AcDbObject *entity, AcArray<AcDbGripData *> &grips,
                                  double viewUnitSize, int gripSize,
                                  const AcGeVector3d &viewDirection, int flags) override;
  Acad::ErrorStatus moveGripPointsAt(AcDbObject *entity, const AcArray<void *> &appData,
                                     const AcGeVector3d &offset, int flags,
                                     PIPE_GRIP_INFOR &info) override;
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode mode, int gsMarker,
                                   const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                   const AcGeMatrix3d &viewXform, AcArray<AcGePoint3d> &snapPoints,
                                   AcArray<int> &geomIds, const AcGeMatrix3d &insertion) override;
  void getOptionToMeasure(AcArray<AcGePoint3d> &points) override;
  // One edge path, index 0 or 1 by whether the pick, seen along the view,
  // lies nearer the run from the start to the end point or the base's left
  // to turn point line; only edges, and no negative marker.
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker marker,
                                                const AcGePoint3d &pickPoint,
                                                const AcGeMatrix3d &viewXform, int &numPaths,
                                                AcDbFullSubentPath *&paths, int numInserts,
                                                AcDbObjectId *entAndInsertStack) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  double getMainLen() const override;
  double getTotalLen() const override;
  int getWeightIndex() const override;
  void convertDataIfNeed() override;
  // Pipe-support records carry their own object version.
  int GetCurrentVersion() const override;
  velmora::SupportQueries *supportQueries() override { return this; }
  const velmora::SupportQueries *supportQueries() const override { return this; }
  // The parts are the record's; a custom support's solids are its block's.
  // The cut by the carrying pipe is made on the built body afterwards.
  bool bodyFollowsRecordAlone() const override { return !isCustomSupport(); }
  // A custom support is its block's solids.
  BlockShowing showsFromBlock() const override {
    return isCustomSupport() ? BlockShowing::Always : BlockShowing::Never;
  }
  // The clone takes the parts, the support type, the assembly name and,
  // from record version 3003, whether it is an assembly point.
  void copyKindFrom(const PipingCompData &source) override;

  // ---- values of the GeoData extension block; 0 when it lacks them
  double getActualPipeSupportLength() const override;
  void setActualPipeSupportLength(const double &length);
  double getPipeSupportOffset() const;
  void setPipeSupportOffset(const double &offset);
  double getParentPipeSize() const;
  int getPipeSupportVerticalOption() const;
  // The two setters below also insert the value into a block that ends
  // just before it; they never create the block.
  void setPipeSupportVerticalOption(const int &option);
  double getParentPipeOD() const;
  void setParentPipeOD(const double &diameter);

  // ---- the part list (PipeSupportComponentParts.cpp)
  // Appends a copy of every part to out.
  void getSupportPartsData(std::vector<SupportItemData> &out) const override;
  // Replaces the parts; a run of equal clamps, saddles, straps or U-bolts
  // is spread over the shoe or plate that follows it.
  void setSupportPartsData(const std::vector<SupportItemData> &parts);
  // The part type of the first and last part; -1 without parts.
  int getFirstSupportType() const override {
    return supportParts.empty() ? -1 : supportParts.front().partType;
  }
  int getLastSupportType() const {
    return supportParts.empty() ? -1 : supportParts.back().partType;
  }
  bool IsFirstPartPipeClampHorizontal() const {
    return !supportParts.empty() && supportParts.front().isHorizontal;
  }
  bool hasBeamClamp() const;

  // ---- what a support of one part answers (neutral values otherwise)
  int GetSupportType() const;
  int GetPartIndexInAssembly() const;
  bool IsWorlDrawUCS() const override;
  void SetWorlDrawUCS(const bool &value);
  double GetPipeConnectedOD() const;
  void SetPipeConnectedOD(const double &diameter);
  void SetPartPartNumber(const CString &text);
  void SetPartLongDescription(const CString &text);
  void SetPartShortDescription(const CString &text);
  void SetPartTagDescription(const CString &text);
  void SetPartNotes(const CString &text);
  void SetCustomSupportMaxExtent(const double &x, const double &y, const double &z);
  bool isCustomSupport() const override;
  double GetCustomDWGScale() const override;
  void getCustomPipeSupportData(CString &folder, CString &file, double &scale) const override;
  // Records before 3003: folder and file of the part; later ones: the
  // custom part's own path.
  CString GetCustomDWGFilePath() const override;
  void SetCustomDWGFilePath(const CString &path);
  AcDbObjectId GetPointIdOfAssembly() const override;
  void SetPointIdOfAssembly(const AcDbObjectId &id);
  // out becomes the part placed in the support frame.
  void getSupportDataToAddToSE(SupportItemData &out) const;

  // ---- the first part on the pipe it supports (PipeSupportComponentOnPipe.cpp)
  // How wide the first part sits along its pipe; dimension 0 without a rule.
  double getSupportWidthOnPipe() const override;
  // The diameter of a first part that is a pipe, rod or spring hanger.
  double getElbowSupportFirstPartDiameter() const override;
  // The single part's table name; "RESX" otherwise.
  CString GetTableName() const override;

  // ---- connections (PipeSupportComponentConnections.cpp); single-part only
  // Recomputes every connection from its texts. A coordinate text that does
  // not parse leaves its connection's point as it was, is reported on the
  // command line and makes the answer false.
  bool CalculateConnectionPoints();
  bool InitConnections();
  void CreateDefaultConntions();
  // False (p unchanged) when the support is not single-part or a text does
  // not parse.
  bool CalculateConnectionPointInput(const CString &x, const CString &y, const CString &z,
                                     AcGePoint3d &p) const;
  double CalcutaleConnectionPointValue(const CString &text) const;
  double CalcutaleConnectionPointValue(const CString &text, const int &coordinate) const;
  bool IsSpecialExpression(const CString &text, const int &coordinate, double &value) const;
  void AddConnection(const EnhanceConnection &connection);
  void SetConnections(const std::vector<EnhanceConnection> &list);
  void GetConnections(std::vector<EnhanceConnection> &out) const;
  bool getPointAtConnection(const int &index, AcGePoint3d &p);
  bool getVectorAtConnection(const int &index, AcGeVector3d &v) const;
  bool getVectorAlignmentAtConnection(const int &index, AcGeVector3d &v) const;
  int getAttachTypeConnectionAt(const int &index) const;
  bool IsDetectSteelConnection(const int &index, AcGePoint3d &p, AcGeVector3d &v) const;
  int GetConnectionIndexInvectorFromIndex(const int &number) const;
  // The support frame: X the normal (or a perpendicular of the direction
  // when the normal leaves it), Z the direction, Y = Z x X.
  void getSupportFrame(AcGeVector3d &x, AcGeVector3d &y, AcGeVector3d &z) const;

  // ---- the stacking walk and lengths (PipeSupportComponentAssembly.cpp)
  AcGePoint3d getOffsetStartPoint(const SupportItemData &part, const AcGePoint3d &p,
                                  const AcGeVector3d &d, const AcGeVector3d &n) const;
  AcGePoint3d getStartPointForNextPart(const SupportItemData &prev, const SupportItemData &next,
                                       const AcGePoint3d &p, const AcGeVector3d &d,
                                       const AcGeVector3d &n) const;
  AcGePoint3d getEndPointOfSupport(const SupportItemData &part, const AcGePoint3d &p,
                                   const AcGeVector3d &d, const AcGeVector3d &n) const;
  // The token body of an assembly point: a tiny sphere at the start point.
  bool CreateTempSolidForAssemblyComponent(AcDb3dSolid *solid);
  // Where each stacked part starts, in list order.
  std::vector<AcGePoint3d> stackedPartStarts() const;

  // ---- what the entity knows of the assembly (PipeSupportComponentGrips.cpp)
  // The assembly point's run (the entity's second spare vector) and the
  // start point of the assembly point of this support's group (the origin
  // when there is none); the entity states them before asking for grips.
  void setAssemblyContext(const AcGeVector3d &run, const AcGePoint3d &assemblyPointStart) override;

  // ---- drawing (PipeSupportComponentDrawing.cpp)
  // The frame triad at the start point sized by the main outer diameter,
  // with the single part's connection numbers.
  void DrawUCS(AcGiWorldDraw *draw) override;
  // A single part whose length a jig sets.
  bool IsPipeRodSpringHangerJigging() const override;
  // That part's jig length, at least 0.0001; 0.0 for any other support.
  double GetLengthForPipeRodSpringHanger() const;
  // The jig line of that part and its diameter; false, nothing written,
  // for any other support.
  bool GetPipeRodSpringHangerJiggingInfor(AcGePoint3d &start, AcGePoint3d &end,
                                          double &diameter) const override;

  // ---- jig, lengths and placement exchange (PipeSupportComponentJig.cpp)
  bool hasToSetLengthByJig() const override;
  void SetLengthByJig(const bool &value);
  double getStretchPartDiameter() const override;
  AcGePoint3d getEndPointForStartSolid() const override;
  AcGePoint3d getStartPointForEndSolid() const override;
  // The parts before the jig part into before, those after it into after
  // (at: where the after solid starts), both carried onto the support.
  bool drawSupportForJig(AcDb3dSolid *before, AcDb3dSolid *after, AcGePoint3d &at) override;
  bool GetMeshPointForJigging(AcArray<AcGePoint3d> &profile, AcGeVector3d &extrusion) const override;
  void SetLengthForPipeRodSpringHanger(const double &length);
  void SetPlateLengthWidth(const double &length, const double &width);
  bool SetPipeClampAngle(const double &angle);
  double getPipeClampAngle() const;
  // False when the jig part had to be raised to its bound.
  bool setTotalSupportLength(const double &total);
  bool updatePipeSupportLengthOk(const double &total);
  bool adjustLength() const;
  void getLengthForXdata(double &l1, double &l2, double &l3, double &l4, double &l5, long &k1,
                         long &k2, long &k3, long &k4, long &k5, long &k6, long &k7, long &k8,
                         long &k9, long &k10) const;
  void setSegmentLengthFromXdata(const double &l1, const double &l2, const double &l3,
                                 const double &l4, const double &l5);
  void getBeamClampAngleFromSteel(double &angle) const;
  void setBeamClampAngleFromSteel(const double &angle);
  void getBeamClampDataFromSteel(double &flangeWidth, double &flangeThk, double &webThk) const;
  void setBeamClampDataFromSteel(const double &flangeWidth, const double &flangeThk,
                                 const double &webThk);
  double getLastBeamClampThickness() const;
  bool getLastPlateRecPoints(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                             AcGePoint3d &p4) const;

  // ---- measuring against the pipe (PipeSupportComponentMeasure.cpp)
  // The length from where the support's line leaves the pipe's section to
  // its end (the stand-off included unless a jig sets the first part),
  // which also becomes the pipe support offset; 0.0 without a cut.
  double calcActualPipeSupportLen(const AcDbObjectId &pipe);
  double calcActualPipeSupportLen(const AcDb3dSolid *pipe, const bool &onBoth);

  // The start point, or the single part's tag point where it has one.
  void GetBomTagPoint(AcGePoint3d &p) const override;

  // ---- report and weights (PipeSupportComponentReport.cpp)
  CString getReportType(int partType, bool horizontal) const;
  bool getSupportReport(std::vector<CPSReportItem> &lines) const;
  double getSupportWeight();
  void reCalculateWeight();
  void setSupportWeight(const double &weight);
  void setSupportWeightToSupportItempData(const double &weight);

  // ---- plain accessors
  int getSupportType() const { return supportType; }
  void setSupportType(const int &value) { supportType = value; }
  CString getAssemblyName() const override { return assemblyName; }
  void setAssemblyName(const CString &name) { assemblyName = name; }
  CString getSupportName() const { return supportName; }
  void setSupportName(const CString &name) { supportName = name; }
  bool getIncreaseSizeIfComponentInsulated() const { return increaseSizeIfComponentInsulated; }
  void setIncreaseSizeIfComponentInsulated(const bool &value) {
    increaseSizeIfComponentInsulated = value;
  }
  bool getUseNextLagerSizeIfExactSizeNotAvailable() const {
    return useNextLagerSizeIfExactSizeNotAvailable;
  }
  void setUseNextLagerSizeIfExactSizeNotAvailable(const bool &value) {
    useNextLagerSizeIfExactSizeNotAvailable = value;
  }
  void setElbowPoints(const AcGePoint3d &p1, const AcGePoint3d &p2) {
    elbowPoint1 = p1;
    elbowPoint2 = p2;
  }
  bool IsAssemblyComponentPoint() const override { return assemblyComponentPoint; }
  void SetAssemblyComponentPoint(const bool &value) { assemblyComponentPoint = value; }

  // Entry i of a caller's array, 0.0 (or nothing) outside it.
  double getValueInArray(const AcArray<double> &a, const int &i) const;
  void setValueInArray(AcArray<double> &a, const int &i, const double &v) const;

protected:
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;

private:
  // The one part, or null when the support holds none or several.
  const SupportItemData *singlePart() const;
  SupportItemData *singlePart();
  bool stacked() const { return dbx_component_version < velmora::kSupportDataVersion; }
  AcGePoint3d supportEndPoint() const;
  // Index of extension value k, -1 when the block does not hold it.
  int extensionIndex(int k) const;
  void setExtensionValue(int k, double value, bool insert);
  // The two points of the 3D centre line; false when the support shows
  // none.
  bool centreLinePoints(AcGePoint3d &a, AcGePoint3d &b) const;
  // The jig part of a stack: its index, -1 when there is none.
  int jigPartIndex() const;
  // The parts from first to last (exclusive) built along the stacking walk
  // in the world frame along X with normal Z; false at the first failure.
  bool buildRange(AcDb3dSolid *into, size_t first, size_t last, AcGePoint3d *firstStart) const;
  // The value of one coordinate text; false when it does not parse.
  bool coordinateValue(const SupportItemData &part, const CString &text, int coordinate,
                       double &value) const;
  bool expressionValue(const SupportItemData &part, const CString &text, double &value) const;
  bool positionOf(const SupportItemData &part, const CString &x, const CString &y,
                  const CString &z, AcGePoint3d &p) const;

  std::vector<SupportItemData> supportParts;
  int supportType = 0;
  CString assemblyName;
  CString supportName;
  bool increaseSizeIfComponentInsulated = false;
  bool useNextLagerSizeIfExactSizeNotAvailable = false;
  AcGePoint3d elbowPoint1;
  AcGePoint3d elbowPoint2;
  bool assemblyComponentPoint = false;
  // Transient, never filed: see setAssemblyContext.
  AcGeVector3d assemblyRun{1.0, 0.0, 0.0};
  AcGePoint3d assemblyPointStart;
};
