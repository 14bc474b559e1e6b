// The custom drawing entity of every piping item. Its body is an ordinary
// solid for the host; beside it the entity keeps the component's identity
// (object version, group, type), its neighbours and attachments, its
// separate insulation, topworks and user-shape solids, its spare fields and
// one per-type data object, which the component group selects and the
// entity owns. The body itself is never filed: it is rebuilt from the data
// object after reading.
#pragma once

#include "data/ComponentHost.h"
#include "data/DrawModeDispatch.h"
#include "entity/ComponentAttachedData.h"
#include "entity/ComponentLook.h"
#include "entity/NeighborInfor.h"
#include "entity/SegmentPipe.h"
#include "entity/SubEntGsMarker.h"
#include "platform/db/AcDbGripData.h"
#include "platform/mfc/AcArray.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/ModuleClass.h"

#include <string>
#include <vector>

class AcDbEmbeddedASMEntPropsPE;
class AcDbExtents;
class AcGiWorldDraw;
class AcDbMText;
class AcGeCurve3d;
class AcGiDrawableTraits;
class PipingCompData;

class Velmora_Plant_Component : public AcDb3dSolid, public velmora::ComponentHost {
  VELMORA_MODULE_CLASS_MEMBERS(Velmora_Plant_Component);
  // Registers the class (the same class again changes nothing; another class
  // of that name stops the host with "Class mismatch").
  static void rxInit();
  AcDb3dSolid &hostSolid() override { return *this; }
  const AcDb3dSolid &hostSolid() const override { return *this; }
  static void rxInit(AppNameChangeFuncPtr appNameChange);

  Velmora_Plant_Component();
  explicit Velmora_Plant_Component(const CString &text);
  Velmora_Plant_Component(const int &group, const CString &text);
  ~Velmora_Plant_Component() override;

  // Defaults for construction only: owned pointers are cleared, not freed.
  void InitializeDataMembers();
  void InitializeSpares();
  bool HasCenterLine() const;

  // ---- record ------------------------------------------------------------
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  // A record that cannot be read in full answers an error status (301 for a
  // version or group it does not know) and leaves the entity as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;
  // The embedded-solid extension of AcDb3dSolid, looked up once.
  static AcDbEmbeddedASMEntPropsPE *getEmbedPE();

  // ---- listing -----------------------------------------------------------
  void subList() const override;
  virtual void getPrintInfo(CStringArray &lines) const;

  // ---- per-type data ---------------------------------------------------------
  // Gives the entity a new data object of the class of its group (valves by
  // type); false, and no data object, when there is none.
  bool createNewGeoParam(const int &type, const bool &keepVersion);
  bool createNewClass(const Velmora_Plant_Component *other);
  const PipingCompData *getComDataForRead() const override;
  PipingCompData *getComDataForWrite() override;

  // ---- own members -------------------------------------------------------
  int GetVersion() const;
  void set_dbx_component_version(const int &version);
  int getCompGroup() const override;
  void setCompGroup(const int &group);
  int getCompType() const override;
  void setCompType(const int &type);
  int gethighlightColor() const;
  void sethighlightColor(const int &color);
  AcDbObjectId GetPersistentId() const;
  void SetPersistentId(const AcDbObjectId &id);
  int getComponentStatus() const override;
  int getPosToNozzle() const override;
  // Set by the design application only: 1 offers the flip/rotate grip of
  // valves and couplings.
  int getFlipRotateGripSwitch() const override;
  void setFlipRotateGripSwitch(int value);
  void setComponentStatus(const int &status, const int &positionToNozzle);
  int getComponentID() const;
  void setComponentID(const int &id);
  bool GetWasUnioned() const;
  CString getQuorelMessageFormat() const;
  void setQuorelMessageFormat(const CString &format);
  int getTurnOnTopWork() const;
  void setTurnOnTopWork(const int &on);
  AcDbObjectId getTopWorksLayer() const;
  void setTopWorksLayer(const AcDbObjectId &layer);
  int getTopWorksSetting() const;
  void setTopWorksSetting(const int &setting);
  bool HasInsulation() const;
  void SetHasInsulation(const bool &value);
  bool ShowInsulation() const;
  void SetShowInsulation(const bool &value);
  void SetIsolateInsulation(const bool &value);
  double GetInsulationThickness() const;
  void SetInsulationThickness(const double &value);
  bool GetCalculateInsulation() const;
  void SetClaculateInsulation(const bool &value);
  bool GetInsulationDataOnly() const;
  void SetInsulationDataOnly(const bool &value);
  AcDbObjectId GetInsulationLayerId() const;
  void SetInsulationLayerId(const AcDbObjectId &layer);
  int getUserShape3dSolidFlag() const;
  void setUserShape3dSolidFlag(const int &flag);

  // The separate solids the entity owns (null when none).
  AcDb3dSolid *GetPointerToInsulationSolid() const { return m_insulationSolid; }
  AcDb3dSolid *GetPointerToTopWorkSolid() const { return m_topWorksSolid; }
  AcDb3dSolid *GetPointerToUserShape3dSolid() const { return m_userShapeSolid; }
  // Takes ownership; the previous solid is deleted.
  void adoptInsulationSolid(AcDb3dSolid *solid);
  void adoptTopWorksSolid(AcDb3dSolid *solid);
  void adoptUserShapeSolid(AcDb3dSolid *solid);
  // The 2D entities of a user shape and their draw-mode flags; the entity
  // takes ownership of what is appended.
  void append2dEntity(AcDbEntity *entity, int flag);
  const AcArray<AcDbEntity *> &get2dEntities() const { return m_2dEntities; }
  const AcArray<int> &get2dEntityFlags() const { return m_2dEntityFlags; }

  // ---- block-shown components and custom supports ------------------------
  // Drawn from the block of object-id spare 1 instead of its own body.
  // Whether point is one of the places a support may be inserted on this
  // elbow or bent tube, the clearance standing in for the support's first
  // part; false for any other component.
  bool isElbowSupportInsertionPoint(const AcGePoint3d &point, const double &clearance) const;
  bool IsShowingBlockMode() const;
  // Unites copies of the block's solids into solid (made when null); false,
  // with solid deleted and null, when none was united.
  bool get3dSolidFromBlock(const AcDbObjectId &block, AcDb3dSolid *&solid) const;
  // Scales the block solid about the origin, carries it into the support's
  // frame at connection point 0 and makes it the body; the solid stays the
  // caller's.
  void initPipeSupportFrom3dSolid(AcDb3dSolid *solid, const double &scale, const int &option);

  // ---- custom topworks taken from a block ----------------------------------
  // A copy of source as the topworks solid: 5100, or -5001 (and no topworks
  // solid) when it cannot be copied; -5001 for a null source, which changes
  // nothing.
  int initTopWorksSolidFromOpen(AcDb3dSolid *source);
  // Carries the topworks solid, modelled about the world origin, into the
  // topworks frame at the turn point (mirrored when boolean spare 8 is set).
  void setCustomTopWorksLocationFromOpen(const bool &unused);
  // Scales the topworks solid about the turn point when the block was drawn
  // in the other unit system.
  void convertCustomTopworksFromOpen(const int &units);

  // ---- spare fields ------------------------------------------------------
  int getIntegerSpareField1() const;
  void setIntegerSpareField1(const int &value);
  int getIntegerSpareField4() const;
  void setIntegerSpareField4(const int &value);
  int getIntegerSpareField5() const;
  void setIntegerSpareField5(const int &value);
  int getIntegerSpareField6() const;
  void setIntegerSpareField6(const int &value);
  int getIntegerSpareField7() const;
  void setIntegerSpareField7(const int &value);
  int getIntegerSpareField8() const;
  void setIntegerSpareField8(const int &value);
  int getIntegerSpareField9() const;
  void setIntegerSpareField9(const int &value);
  int getIntegerSpareField10() const;
  void setIntegerSpareField10(const int &value);
  double getDoubleSpareField1() const;
  void setDoubleSpareField1(const double &value);
  double getDoubleSpareField2() const;
  void setDoubleSpareField2(const double &value);
  double getDoubleSpareField3() const;
  void setDoubleSpareField3(const double &value);
  double getDoubleSpareField4() const;
  void setDoubleSpareField4(const double &value);
  double getDoubleSpareField5() const;
  void setDoubleSpareField5(const double &value);
  double getDoubleSpareField6() const;
  void setDoubleSpareField6(const double &value);
  double getDoubleSpareField7() const;
  void setDoubleSpareField7(const double &value);
  double getDoubleSpareField8() const;
  void setDoubleSpareField8(const double &value);
  double getDoubleSpareField9() const;
  void setDoubleSpareField9(const double &value);
  double getDoubleSpareField10() const;
  void setDoubleSpareField10(const double &value);
  bool getBoolSpareField4() const;
  void setBoolSpareField4(const bool &value);
  bool getBoolSpareField7() const;
  void setBoolSpareField7(const bool &value);
  bool getBoolSpareField8() const;
  void setBoolSpareField8(const bool &value);
  bool getBoolSpareField9() const;
  void setBoolSpareField9(const bool &value);
  bool getBoolSpareField10() const;
  void setBoolSpareField10(const bool &value);
  AcDbObjectId getAcDbObjectIdSpareField1() const;
  void setAcDbObjectIdSpareField1(const AcDbObjectId &value);
  AcDbObjectId getAcDbObjectIdSpareField2() const;
  void setAcDbObjectIdSpareField2(const AcDbObjectId &value);
  AcDbObjectId getAcDbObjectIdSpareField3() const;
  void setAcDbObjectIdSpareField3(const AcDbObjectId &value);
  AcDbObjectId getAcDbObjectIdSpareField4() const;
  void setAcDbObjectIdSpareField4(const AcDbObjectId &value);
  AcDbObjectId getAcDbObjectIdSpareField5() const;
  void setAcDbObjectIdSpareField5(const AcDbObjectId &value);
  AcDbObjectId getAcDbObjectIdSpareField6() const;
  void setAcDbObjectIdSpareField6(const AcDbObjectId &value);
  AcDbObjectId getAcDbObjectIdSpareField7() const;
  void setAcDbObjectIdSpareField7(const AcDbObjectId &value);
  AcDbObjectId getAcDbObjectIdSpareField8() const;
  void setAcDbObjectIdSpareField8(const AcDbObjectId &value);
  AcDbObjectId getAcDbObjectIdSpareField9() const;
  void setAcDbObjectIdSpareField9(const AcDbObjectId &value);
  AcDbObjectId getAcDbObjectIdSpareField10() const;
  void setAcDbObjectIdSpareField10(const AcDbObjectId &value);
  CString getCStringSpareField10() const;
  void setCStringSpareField10(const CString &value);
  AcGePoint3d getPointSpareField2() const;
  void setPointSpareField2(const AcGePoint3d &value);
  AcGePoint3d getPointSpareField3() const;
  void setPointSpareField3(const AcGePoint3d &value);
  AcGePoint3d getPointSpareField4() const;
  void setPointSpareField4(const AcGePoint3d &value);
  AcGePoint3d getPointSpareField5() const;
  void setPointSpareField5(const AcGePoint3d &value);
  AcGePoint3d getPointSpareField6() const;
  void setPointSpareField6(const AcGePoint3d &value);
  AcGePoint3d getPointSpareField7() const;
  void setPointSpareField7(const AcGePoint3d &value);
  AcGePoint3d getPointSpareField8() const;
  void setPointSpareField8(const AcGePoint3d &value);
  AcGePoint3d getPointSpareField9() const;
  void setPointSpareField9(const AcGePoint3d &value);
  AcGePoint3d getPointSpareField10() const;
  void setPointSpareField10(const AcGePoint3d &value);
  AcGeVector3d getVectorSpareField1() const;
  void setVectorSpareField1(const AcGeVector3d &value);
  AcGeVector3d getVectorSpareField2() const;
  void setVectorSpareField2(const AcGeVector3d &value);
  AcGeVector3d getVectorSpareField3() const;
  void setVectorSpareField3(const AcGeVector3d &value);
  AcGeVector3d getVectorSpareField4() const;
  void setVectorSpareField4(const AcGeVector3d &value);
  AcGeVector3d getVectorSpareField5() const;
  void setVectorSpareField5(const AcGeVector3d &value);
  AcGeVector3d getVectorSpareField6() const;
  void setVectorSpareField6(const AcGeVector3d &value);
  AcGeVector3d getVectorSpareField7() const;
  void setVectorSpareField7(const AcGeVector3d &value);
  AcGeVector3d getVectorSpareField8() const;
  void setVectorSpareField8(const AcGeVector3d &value);
  AcGeVector3d getVectorSpareField9() const;
  void setVectorSpareField9(const AcGeVector3d &value);
  AcGeVector3d getVectorSpareField10() const;
  void setVectorSpareField10(const AcGeVector3d &value);
  int get_component_version() const;
  void set_component_version(const int &value);
  int getGasketBoltAttachOnFlangeCoupling() const;
  void setGasketBoltAttachOnFlangeCoupling(const int &value);
  bool getWeldBoltGasketShowEnhanced() const;
  void setWeldBoltGasketShowEnhanced(const bool &value);
  bool getNewDescriptionFormat() const;
  void setNewDescriptionFormat(const bool &value);
  CString get_line_number_default_values() const;
  void set_line_number_default_values(const CString &value);
  CString getSpecificationGUI() const;
  void setSpecificationGUI(const CString &value);
  CString getLongDescriptionFormat() const;
  void setLongDescriptionFormat(const CString &value);
  CString getShortDescriptionFormat() const;
  void setShortDescriptionFormat(const CString &value);
  CString getTagDescriptionFormat() const;
  void setTagDescriptionFormat(const CString &value);
  CString getPartNumberFormat() const;
  void setPartNumberFormat(const CString &value);
  CString getPipeSupportLibraryGUID() const;
  void setPipeSupportLibraryGUID(const CString &value);
  AcGePoint3d getPickPoint() const;
  void setPickPoint(const AcGePoint3d &value);
  bool getIncludeEndtype() const;
  void setIncludeEndtype(const bool &value);
  bool getDrawLateralOletByAngle() const;
  void setDrawLateralOletByAngle(const bool &value);
  bool get_added_endtype_to_user_shape() const;
  void set_added_endtype_to_user_shape(const bool &value);
  // Text spare 2: the project name, "[PRJ_GUI]", the project identifier.
  CString getProjectName() const;
  void setProjectName(const CString &name);
  CString getProjectGUI() const;
  void setProjectGUI(const CString &identifier);

  // ---- forwarded to the data object (neutral values without one) ---------
  int getProgramCode() const override;
  void setProgramCode(const int &code);
  int getDrawMode() const;
  void setDrawMode(const int &mode);
  int getViewMode() const;
  void setViewMode(const int &mode);
  int getSystemMeasure() const;
  void setSystemMeasure(const int &measure);
  double getMainSize() const;
  void setMainSize(const double &size);
  double getReduceSize() const;
  void setReduceSize(const double &size);
  double getSingleLineWidth() const;
  void setSingleLineWidth(const double &width);
  double getWeldSize() const;
  void setWeldSize(const double &size);
  CString getSpecification() const;
  void setSpecification(const CString &specification);
  int getCenterColor() const;
  void setCenterColor(const int &color);
  AcDbObjectId getCenterLayer() const;
  void setCenterLayer(const AcDbObjectId &layer);
  AcDbObjectId getCenterLineType() const;
  void setCenterLineType(const AcDbObjectId &linetype);
  bool getTurnCenterLine() const;
  void setTurnCenterLine(const bool &value);
  bool getElbowCenterLine() const;
  void setElbowCenterLine(const bool &value);
  bool getViewSide() const;
  void setViewSide(const bool &value);
  int getLayerByLineNumberMode() const;
  void setLayerByLineNumberMode(const int &mode);
  int getRoutingInfor() const;
  void setRoutingInfor(const int &value);
  bool getEnhancement() const;
  void SetEnhancement(const bool &value);
  int getBHOFMode() const;
  void setBHOFMode(const int &mode);
  double getBoltHoleAngle() const;
  void setBoltHoleAngle(const double &angle);
  void getGeoData(AcArray<double> &values) const;
  void setGeoData(const AcArray<double> &values, const int &units);
  double getGeoDataValueAt(const int &index) const;
  void setGeoDataValueAt(const int &index, const double &value);
  double getActualSizeAtPost(const int &connection) const;
  double getTotalLen() const;
  double getWeight() const;
  AcGePoint3d getTurnPoint() const;
  AcGePoint3d getTopWorkInsertPoint() const { return getTurnPoint(); }
  AcGeVector3d getDirection() const override;
  AcGeVector3d getNormal() const;
  AcGeVector3d getVside() const;
  // Connection points 0 and 1 with their end-type allowance; the origin
  // without data.
  AcGePoint3d getStartPoint() const;
  AcGePoint3d getEndPoint() const;
  // Lengths of the body with the end-type allowances of their ends.
  double getMainLen() const override;
  // Elbows by their own turn length; every other group by the data
  // object's, with the allowance of connection 0.
  double getTurnLen() const;
  double getLeftLen() const;
  double getRightLen() const;
  // A pipe cut to its catalogue's minimum or maximum length, or too short
  // to be cut at all (below 0.1).
  bool isPipeFixedLength() const;
  double getSizeAtPost(const int &connection) const;
  bool isPointOnCenterLine(const AcGePoint3d &point, const AcGeVector3d &viewDirection,
                           const int &connection) const;
  double getMainActualSize() const;
  double getReduceActualSize() const;
  double getElbowRadius() const;
  void setAngleForElbow(const double &angle);

  // ---- body: rebuild, weights and volumes ---------------------------------
  // Rebuilds the body from the data object in the canonical frame (point 0
  // at the origin, direction X, normal Z, side Y) and moves it back, with
  // the end types and the separate solids. False when the body, its end
  // types or the insulation cannot be built; a failed build keeps the
  // previous body (a valve then takes its topworks as its body).
  bool updateSolid() override;
  // A rebuilt clone without insulation and enhancement: the plain outer
  // solid the insulation is cut by. The caller deletes copy.
  bool GetOriginalSolidWithoutInsulation(Velmora_Plant_Component *&copy);
  void SubTractPipeSupportSolidByParent();
  // 2 a rebuild is needed, 1 a move is enough, 0 nothing changed.
  int UpdatingOrTransformOrNothing(const AcGePoint3d &start, const AcGePoint3d &end,
                                   const AcGeVector3d &direction, const AcGeVector3d &normal);
  bool GetSolidData(AcGePoint3d &centroid, double &volume, AcDbExtents &extents) const;
  void calculateWeight(const double &density, const double &mainThickness,
                       const double &reduceThickness);
  void calculateWeightForBolt(const double &density, double &weight);
  bool GetNeedUpdateSolidViewport() const;
  void SetNeedUpdateSolidViewport(const bool &value);
  // The rebuild that ends reading (every caller passes true).
  bool updateSolidForDwgin(const bool &rebuildBlocks);
  // Rebuilds a body that does not reach 0.01 along the direction beyond
  // connection point 0.
  void reconstructInvalidComponentSolid();
  bool reconstructUserShapeForDwgin();

  // ---- insulation --------------------------------------------------------
  const AcDb3dSolid *GetPointerToInsulationForRead() const;
  AcDb3dSolid *GetPointerToInsulationForWrite();
  double GetInsulationThicknessToDefineSupportSize() const;
  bool SetInsulationVisibility(const AcDb::Visibility &visibility);
  bool HideInsulation();
  bool RemoveInsulation();
  bool RemoveInsulationSolid();
  bool UnionInsulation();
  bool SubtractInsulation();
  bool CreateInsulation();
  bool InsulateAsBox();
  bool InsulateUserShape();
  bool UpdateInsulation();
  bool SubtractForInsulation();
  // 5100 when the insulation solid became a copy of solid, -5001 otherwise.
  int initInsulationSolidBy(AcDb3dSolid *solid);
  double GetInsulationVolume();
  bool DrawPipeInsulationForJigging(AcGiWorldDraw *worldDraw);

  // ---- topworks ----------------------------------------------------------
  bool GetWasUnionedTopWorks() const;
  // 500 (none) without a data object.
  int getTopWorksType() const;
  bool hasTopWorkData() const;
  void addTopWorksData(const AcArray<double> &values, const int &units);
  void removeTopWorkData();
  bool HasTopWorkSolid() const;
  const AcDb3dSolid *GetPointerToTopworkForRead() const;
  AcDb3dSolid *GetPointerToTopworkForWrite();
  void removeTopWorksSolid();
  int getTopworkColor() const;
  void setTopworksColor(const unsigned short &color);
  void createTopWorksSolid();
  int initTopWorksSolidBy(AcDb3dSolid *solid);
  bool UnionTopWorks();
  bool SubtractTopWorks();
  int unionTopWorksSolid();
  void initTopWorksLocation();
  void setTopWorkLocation(const AcGeVector3d &direction, const AcGeVector3d &normal,
                          const AcGeVector3d &side);
  void setCustomTopWorksLocation(const bool &unused);
  void mirrorCustomTopWork();
  void convertCustomTopworks(const int &measure);
  void UpdateTopworkPoint();
  void UpdateCustomTopworkStartPoint();
  void setCustomTopWorksLocationWhenConvertLagercy(const AcGeVector3d &first,
                                                   const AcGeVector3d &second,
                                                   const AcGeVector3d &third);
  // Converts a component whose dimensions are stored in the other unit
  // system.
  void convertDataIfNeed();
  bool backupTopworkForCreation();
  bool backupTopworkForDwgin();
  bool backupUserShapeForCreation();
  bool backupUserShapeForDwgin();
  bool reconstructCustomTopworkUndo();

  // ---- user shapes and 2D entities ---------------------------------------
  const AcDb3dSolid *GetPointerToUserShape3DSolidForRead() const;
  AcDb3dSolid *GetPointerToUserShape3DSolidForWrite();
  const Velmora_Plant_Component *GetPointerToUserShapeForRead() const;
  Velmora_Plant_Component *GetPointerToUserShapeForWrite();
  void initUserShape3dSolid(AcDb3dSolid *solid);
  void clearUserShape3dSolid();
  bool UnionOrSubtractUserShape(const AcDb::BoolOperType &operation);
  void scaleUserShapeFromInchToMixedUnit();
  void getArray2DEntitiesPointer(AcArray<AcDbEntity *> &entities, AcArray<int> &flags);
  void clearUserShapeEntities();

  // ---- blocks, custom supports and block entities ------------------------
  bool get3dSolidAndCenterlineFromBlock(const AcDbObjectId &block, AcDb3dSolid *&solid,
                                        AcArray<void *> &curves) const;
  bool getCenterlineFromBlock(const AcDbObjectId &block, AcArray<void *> &curves) const;
  void initBlockReferenceForPipeSupportCustom(const CString &text, const double &value);
  CString getAssemblyName() const;
  int GetAssemblyMode() const;
  bool getWBlockEntities(std::vector<AcDbEntity *> &entities, std::vector<int> &flags) const;
  bool getWBlockEntitiesForCloneJigging(std::vector<AcDbEntity *> &entities,
                                        std::vector<int> &flags) const;
  bool initWBlockEntities(std::vector<AcDbEntity *> &entities, std::vector<int> &flags);

  // ---- extended data -----------------------------------------------------
  static void AssignAppNames(CStringArray &names);
  static void CopyXdata(AcDbEntity *source, AcDbEntity *target);
  static int RemoveXdata(AcDbEntity *entity);
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) const;
  // The placement the points give, kept; the data is left in the canonical
  // frame, and with move the whole component is carried onto the placement.
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6, const bool &move);

  // ---- neighbours and connections ---------------------------------------
  bool isValidConnection(const int &connection) const;
  void initNeighborData();
  void resetNeighbors(bool const &keepGroupFlags);
  void setNeighborAtConnection(int const &connection, AcDbObjectId const &id, int const &position,
                               int const &groupFlag);
  void setNeighborData(const std::vector<NeighborInfor> &records);
  void setIdBoltAtConnection(AcDbObjectId const &bolt, int const &connection);
  void getAllNeighbor(std::vector<NeighborInfor> &records) const;
  AcDbObjectId getNeighborIdAtConnection(int const &connection) const override;
  AcDbObjectId getNeighborIdAtConnectionIncludeNozzle(int const &connection) const override;
  int getNeighborPosAtConnection(int const &connection) const override;
  int getNeighborPosAtConnectionIncludeNozzle(int const &connection) const;
  int getNeighborGroupFlagAtConnection(int const &connection) const;
  int getNeighborsCount() const;
  AcDbObjectId getIdBoltAtConnection(int const &connection) const;
  int getAllBoltId(AcArray<AcDbObjectId> &ids, AcArray<int> &connections) const;
  AcDbObjectId GetLapJointIdAtConnection(int const &connection) const;
  int getNumberConnections() const;
  void getListConnections(AcArray<int> &connections) const;
  int getEndTypeAt(int const &connection) const;
  int getActualEndTypeForCheckEndTypeRule(int const &connection) const;
  bool getPointAtConnection(int const &connection, AcGePoint3d &point) const;
  bool getVectorAtConnection(int const &connection, AcGeVector3d &vector) const;
  void getListConnectionPoints(AcArray<AcGePoint3d> &points, AcArray<int> &connections) const;
  // The open connections: their points, outward vectors and sizes.
  void getConnectionsNull(AcArray<AcGePoint3d> &points, AcArray<AcGeVector3d> &vectors,
                          AcArray<double> &sizes) const;
  bool isConnectionPoint(AcGePoint3d const &point, int &connection, bool ignored = false) const;
  bool isXrefConnection(AcGePoint3d const &point, AcGeMatrix3d const &xform, int &connection) const;
  bool isReducingConnection(int const &connection) const;
  bool isPointOnSurface(AcGePoint3d const &point, AcGeVector3d const &viewDirection) const;
  // The straight pipe length a connection leaves for cutting; 0 where none.
  double getStraightLengthAtConnection(const int &connection) const;
  // Elbows: the point where a straight before (0) or after (1) the arc ends.
  bool isStraightConnectionPoint(AcGePoint3d const &point, int &connection,
                                 bool ignored = false) const;
  int getEndPrepAtPos(const int &connection) const;
  // The nominal size of each connection of a user shape; empty otherwise.
  AcArray<double> getListConnectionSize() const;

  // ---- end-type names ----------------------------------------------------
  static CString GetBaseEndTypeName(int const &code);
  CString GetEndTypeNameAt(int const &connection) const;
  CString GetEndTypesName() const;
  void SetEndTypesName(CString const &names);
  CString getQuorelEndType() const;
  void setQuorelEndType(CString const &text);

  // ---- attachments -------------------------------------------------------
  void attchOletsToComp(int const &type, AcDbObjectId const &id, double const &value);
  void setAttachOletId(AcDbObjectId const &id, int const &type, AcGeVector3d const &direction,
                       double const &value);
  void setAttachBaseBalls(AcDbObjectId const &id, int const &number);
  void getAttachBaseBalls(AcArray<AcDbObjectId> &ids, AcArray<int> &numbers) const;
  void removeBaseBall(AcDbObjectId const &id);
  void removeOlet(AcDbObjectId const &id);
  void removeAllOlets();
  int getAttachTypeFromId(AcDbObjectId const &id) const;
  bool isHaveAttachOlet(AcDbObjectId const &id) const;
  void getOletAttachInfor(AcDbObjectId const &id, int &type, double &value,
                          AcGeVector3d &direction) const;
  int getAttachCount() const override;
  void getAllAttachData(std::vector<ComponentAttachedData> &records) const;
  void get_vector_attach_data(std::vector<ComponentAttachedData> &records) const;
  void setAttachData(const std::vector<ComponentAttachedData> &records);
  void set_vector_attach_data(const std::vector<ComponentAttachedData> &records);
  void getListAttach(AcArray<AcDbObjectId> &ids, AcArray<int> &types, AcArray<double> &values,
                     std::vector<AcGeVector3d> &directions) const override;
  void getListAttachComp(AcArray<AcDbObjectId> &ids, AcArray<int> &types) const override;
  void getListAttachCompIncludedPipeSupportAssembly(AcArray<AcDbObjectId> &ids,
                                                    AcArray<int> &types) const;
  void getListOletsId(AcArray<AcDbObjectId> &ids) const;
  void getAttachQuorelStartPoint(AcDbObjectId &id, int &value) const;
  void setAttachQuorelStartPoint(AcDbObjectId const &id, int const &value);
  void getAttachStopSign(AcDbObjectId &id, int &value) const;
  void setAttachStopSign(AcDbObjectId const &id, int const &value);

  // ---- olet positions on this component as header ------------------------
  // The value of the record of the id (appended when missing) is computed
  // from a point by the attach type; a zero direction is stored as Z.
  void setAttachOletId(AcDbObjectId const &id, AcGePoint3d const &point,
                       AcGeVector3d const &direction, int const &type);
  // Where the attached component plugs in (the start point for an id
  // without a record) and the direction it stands in.
  AcGePoint3d getOletPlugPoint(AcDbObjectId const &id, double const &gap) const;
  AcGeVector3d getOletPlugVector(AcDbObjectId const &id) const;
  void updateOletPosition(AcDbObjectId const &id, AcGePoint3d const &point);
  // Recomputes every value from where the attached components now stand.
  void resetListOletPosition() override;
  int calculateOletsTypeOnComp(AcGePoint3d const &point, AcGeVector3d const &vector) const;
  int calculateTapTypeOnComp(AcGePoint3d const &point, AcGeVector3d const &vector,
                             AcDbObjectId const &id) const;

  // ---- footprints and clear lengths along the run ------------------------
  // How much of a header this component takes when attached to it.
  double getOletDiameterBoundary() const;
  // Free length from the start (end 0) or the end up to the first footprint.
  double getPipeLengthAvariablesCutted(int const &end) const override;
  double getMaxDisFromStartToOlet() const;
  double getMinDisFromStartToOlet() const;
  bool isHasOletInMiddle(AcGePoint3d const &p1, AcGePoint3d const &p2, double const &gap) const;
  bool getOletsOnPipeBetweenTwoPoint(AcGePoint3d const &p1, AcGePoint3d const &p2,
                                     double const &gap, AcGePoint3d &out) const;
  // Appends, from one end, each attached component's connection point 0
  // and its clearances before and after.
  void getListOletsIdFromHead(int const &end, double const &gap, AcArray<AcGePoint3d> &points,
                              AcArray<double> &before, AcArray<double> &after) const;

  // ---- drawing -------------------------------------------------------------
  // The entity sets the traits and chooses, by group, draw mode, program
  // code, plot state and visual style, which drawing of its data object
  // runs; it draws its own solids beside. False asks for a viewport draw.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *draw) override;
  void subViewportDraw(AcGiViewportDraw *draw) override;
  // 0 not a hidden-line plot, -1 seen along its axis, 1 drawn.
  int subViewportDrawHidden(AcGiViewportDraw *draw, const AcDbObjectId &linetype);
  Adesk::Boolean subWorldDrawBlockMode(AcGiWorldDraw *draw);
  Adesk::UInt32 subSetAttributes(AcGiDrawableTraits *traits) override;
  // Drawn as a 2D double-line figure in the world draw.
  bool IsWorldDraw2DMode() const;
  // Drawn as a solid.
  bool IsWorldDraw3D() const;
  // The current viewport's visual-style type; 8 when there is none.
  static int GetViewportVisualStyle();
  AcGeMatrix3d getTotalBlockTransform() const;
  void CreateTemporarySolidForGraphicOverlay();
  void setCenterLineColorLinetypeLayer(const bool &dragging);
  void setCenterLineColorLinetypeLayer(AcGiWorldDraw *draw) { applyCentreLineTraits(draw); }
  bool worldDrawMainSolid(AcGiWorldDraw *draw);
  bool worldDrawInsulationSolid(AcGiWorldDraw *draw) const;
  bool worldDrawTopworksSolid(AcGiWorldDraw *draw) const;
  // New copies the caller deletes; null when there is nothing to copy.
  AcDb3dSolid *getInsulationSolid() const;
  AcDb3dSolid *getTopWorkSolid() const;
  // A copy of the body moved back about the origin; the caller's.
  AcDb3dSolid *getUserShape3dSolid() const;
  Acad::ErrorStatus setMaterial(AcDbObjectId materialId, bool doSubents = true) override;
  void saveAs(AcGiWorldDraw *draw, AcDb::SaveType saveType) override;

  // ---- edits ---------------------------------------------------------------
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray &grips, const double curViewUnitSize,
                                     const int gripSize, const AcGeVector3d &curViewDir,
                                     const int bitflags) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &osnapModes,
                                     AcDbIntArray &geomIds) const override;
  void subGripStatus(const AcDb::GripStat status) override;
  static AcDbGripOperations::ReturnValue gripHoverCallback(AcDbGripData *grip,
                                                           const AcDbObjectId &entity, int status);
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray &appData, const AcGeVector3d &offset,
                                        const int bitflags) override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray &indices,
                                        const AcGeVector3d &offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray &stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray &indices,
                                           const AcGeVector3d &offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                      const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                      const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints,
                                      AcDbIntArray &geomIds,
                                      const AcGeMatrix3d &insertionMat) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                      const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                      const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints,
                                      AcDbIntArray &geomIds) const override;
  void getOnsapPointFromBlockRecord(const AcDbObjectId &block, const AcGeMatrix3d &blockTransform,
                                    AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                    const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                    const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints,
                                    AcDbIntArray &geomIds, const AcGeMatrix3d &insertionMat) const;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;
  void setLocation(const AcGePoint3d &point, const AcGeVector3d &direction,
                   const AcGeVector3d &normal, const AcGeVector3d &side);
  void setLocationWithoutTransform(const AcGePoint3d &point, const AcGeVector3d &direction,
                                   const AcGeVector3d &normal, const AcGeVector3d &side);
  bool getTransformData() const;
  void setTransformData(const bool &value);
  void getEcs(AcGeMatrix3d &ecs) const override;
  void getOptionToMeasure(AcGePoint3dArray &points) const;

  // ---- sub-entities ---------------------------------------------------------
  // 0, or 1 without data or pieces.
  Acad::ErrorStatus GetAllSubEntitiesGsMaker(AcArray<SubEntGsMarker> &records) const;
  Acad::ErrorStatus GetSubEntityVertex(const Adesk::Int64 &marker, Adesk::Int64 &counter,
                                       Adesk::Int64 &start, Adesk::Int64 &end,
                                       AcArray<Adesk::Int64> &further) const;
  void GetSubEntVertexPosition(Adesk::Int64 edgeMarker, int which, AcGePoint3d &point) const;
  Acad::ErrorStatus GetEdgeSubentityGeometry(Adesk::Int64 marker, AcGeCurve3d *&curve) const;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath &path,
                                                AcArray<Adesk::GsMarker> &markers) const override;
  Acad::ErrorStatus
  subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker marker,
                              const AcGePoint3d &pickPoint, const AcGeMatrix3d &viewXform,
                              int &numPaths, AcDbFullSubentPath *&paths, int numInserts = 0,
                              AcDbObjectId *entAndInsertStack = nullptr) const override;
  AcDbEntity *subSubentPtr(const AcDbFullSubentPath &path) const override;

  // ---- explode, intersections, extents -------------------------------------
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray &entitySet) const override;
  Acad::ErrorStatus getExplodeEndtities(AcDbVoidPtrArray &out, const bool &copyProperties) const;
  void getExplodeBlockReferenceEntities(AcDbVoidPtrArray &out, const bool &copyProperties) const;
  void getExplodeBlockReferenceEntitiesFromBlockRecord(const AcDbObjectId &block,
                                                       const AcGeMatrix3d &transform,
                                                       AcDbVoidPtrArray &out,
                                                       const bool &copyProperties) const;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                     AcGePoint3dArray &points, Adesk::GsMarker thisMarker = 0,
                                     Adesk::GsMarker otherMarker = 0) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                     const AcGePlane &projPlane, AcGePoint3dArray &points,
                                     Adesk::GsMarker thisMarker = 0,
                                     Adesk::GsMarker otherMarker = 0) const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents &extents) const override;
  bool GetGeometricExtents(AcDbExtents &extents, const bool &withoutInsulation) const;
  Acad::ErrorStatus getMassProp(double &volume, AcGePoint3d &centroid, double momInertia[3],
                                double prodInertia[3], double prinMoments[3],
                                AcGeVector3d prinAxes[3], double radiiGyration[3],
                                AcDbExtents &extents) const override;
  bool getExplodeCenterLineToClLayer() const { return explodeCenterLineToClLayer; }
  void setExplodeCenterLineToClLayer(bool value) { explodeCenterLineToClLayer = value; }

  // ---- clone and compare ----------------------------------------------------
  // A new component of no database equal to this one; null when it cannot be
  // made. The caller owns it.
  virtual AcDbObject *Velmora_Plant_Component_Clone() const;
  void cloneEntitiesFromEntity(const Velmora_Plant_Component *source);
  AcDb3dSolid *getUserShape3dSolidForCloneJigging() const;
  void initUserShape3dSolidForCloneJigging(AcDb3dSolid *source);
  bool initWBlockEntitiesForCloneJigging(AcArray<AcDbEntity *> &entities, AcArray<int> &flags);
  // Appends one tag per difference; true when the list is not empty.
  bool Compare(CStringArray &differences, const Velmora_Plant_Component *other) const;

  // ---- placement aids ------------------------------------------------------
  void setDrawCompass(const AcGePoint3d &centre, const AcGeVector3d &xAxis,
                      const AcGeVector3d &yAxis, const AcGeVector3d &zAxis, const double &radius,
                      const AcArray<double> &angles);
  void setShowCompassColor(const bool &show, const int &colour, const int &background);
  void setCompassLocation(const AcGePoint3d &origin, const AcGeVector3d &xAxis,
                          const AcGeVector3d &yAxis, const AcGeVector3d &zAxis);
  void moveCompassToPoint(const AcGePoint3d &point);
  void CompassTransformBy(const AcGeMatrix3d &xform);
  void getCompassCenter(AcGePoint3d &centre) const;
  void getCompassLocation(AcGePoint3d &centre, AcGeVector3d &xAxis, AcGeVector3d &yAxis,
                          AcGeVector3d &zAxis) const;
  void SetMoveLineMode(const bool &mode);
  void DrawCompass(AcGiWorldDraw *draw) const;
  void DrawCompass(AcGiViewportDraw *draw) const;
  void setShowDimColor(const bool &show, const int &colour, const int &compassColour,
                       const int &background);
  void setDimensionStyle(const int &style);
  void SetDynamicDimLocation(const int &location);
  void SetJigMessage(const CString &message);
  void SetDimVectors(const AcGeVector3d &normal, const AcGeVector3d &textDirection);
  void UpdateDynamicDimensions(const AcGeVector3d &direction, const double &value,
                               const AcGePoint3d &p1, const AcGePoint3d &p2, const AcGePoint3d &p3);
  void updateLineDimension(const double &value, const AcGeVector3d &direction,
                           const AcGePoint3d &p1, const AcGePoint3d &p2, const double &offset);
  void updateAngleDimension(const AcGePoint3d &vertex, const AcGePoint3d &start,
                            const AcGePoint3d &middle, const AcGePoint3d &end, const double &value);
  void DrawDynamicDimension(AcGiWorldDraw *draw) const;
  void CenterText(AcGePoint3d &point, const CString &text, const double &scale) const;
  void showLeaderAtConnection(const bool &show, const int &connection);
  void drawLeaderAtConnection(AcGiWorldDraw *draw) const;
  void SetDrawRedCircle(const bool &draw, double size);
  void SetDisplayWarning(const bool &value);
  bool DrawRedCircle(AcGiWorldDraw *draw);
  AcGePoint3d getDimensionTextPosition() const { return dimensionTextPosition; }

  // ---- jigging -------------------------------------------------------------
  void setJiggingMode(const bool &jigging);
  bool isJiggingMode() const;
  void clearDataUseByJigging();
  void initMultipleSegmentPipeJigging(const std::vector<SegmentPipe> &segments,
                                      const double &totalLength, const SegmentPipe &first);
  void clearDataUseByMultipleSegmentPipeJig();
  void setFirstPipeData(const SegmentPipe &segment);
  void setSecondPipeData(const SegmentPipe &segment);
  void setPipe2DataToPipe1();
  int getPipe1Type() const;
  void drawFirstPipe(const bool &draw);
  void getPipeSegmentInfor(const int &connection, SegmentPipe &segment) const;
  void setPosLockWhenStretchPipe(const int &position) override;
  int getPosLockWhenStretchPipe() const;
  void setAcadSettings(const AcGeVector3d &viewDirection, const AcDbObjectId &linetype,
                       const int &colour, const CString &text1, const CString &text2,
                       const bool &shaded);
  void updateSupportLengthForJig();
  bool DrawPipeForJigging(AcGiWorldDraw *draw);
  bool DrawMultipleSegmentPipeForJigging(AcGiWorldDraw *draw);
  bool DrawPipeElbowForRouting(AcGiWorldDraw *draw);
  bool DrawUbenBranchProject(AcGiWorldDraw *draw);
  bool DrawPipeSupportJig(AcGiWorldDraw *draw);
  bool DrawSegmentPipeForJigging(AcGiWorldDraw *draw, const bool &shaded,
                                 const SegmentPipe &segment) const;
  bool DrawElbowForJigging(AcGiWorldDraw *draw, const bool &shaded);
  void DrawPipeSupport2016Jigging(AcGiWorldDraw *draw);
  const SegmentPipe &getFirstPipe() const { return firstPipe; }
  const SegmentPipe &getSecondPipe() const { return secondPipe; }
  const std::vector<SegmentPipe> &getJigSegments() const { return jigSegments; }
  void setLegacySupportJig(bool value) { legacySupportJig = value; }

protected:
  // The arc of an elbow or bent pipe; false for other headers.
  struct BendArc {
    AcGePoint3d centre;
    AcGePoint3d start;
    AcGePoint3d middle;
    AcGePoint3d end;
    double radius = 0.0;
    AcGeVector3d normal;
  };
  bool getBendArc(BendArc &arc) const;
  // The arc olets and supports sit on: the bend's where the kind seats
  // them on it; false for other headers.
  bool getSeatingArc(BendArc &arc) const;
  // The sixteen numbered support points of an elbow or bent pipe for the
  // attached component; false for other headers.
  bool getElbowSupportPoints(AcDbObjectId const &attached, AcGePoint3d (&points)[16]) const;
  // The same points for a first part of width f (0 for none).
  bool getElbowSupportPointsFor(double f, AcGePoint3d (&points)[16]) const;
  // The vertices of a pipe's stored centre line; false for other headers
  // and for pipes without one.
  bool getCentreLineVertices(AcArray<AcGePoint3d> &vertices) const;
  // The value of one record from a point, by its attach type.
  void setOletValueFromPoint(ComponentAttachedData &record, AcGePoint3d const &point);
  // Reads everything after the base entity fields into this entity, which
  // the reader then hands over whole. With solidsLater, the open reads the
  // record at the top level and the top works and user-shape solids may
  // take in their bodies later (a failed body fails the record all the same).
  Acad::ErrorStatus readComponentFields(AcDbDwgFiler *filer, bool solidsLater = false);
  // Exchanges every filed member (and what the entity owns) with other.
  void swapRecord(Velmora_Plant_Component &other);
  void writeSolidSubRecord(AcDbDwgFiler *filer, const AcDb3dSolid *solid) const;
  Acad::ErrorStatus readSolidSubRecord(AcDbDwgFiler *filer, AcDb3dSolid *&solid, bool embedded,
                                       bool later = false);
  Acad::ErrorStatus readSolidFromClassName(AcDbDwgFiler *filer, const std::wstring &name,
                                           AcDb3dSolid *&solid, bool embedded, bool later = false);
  // ---- drawing helpers ------------------------------------------------------
  ComponentLook resolvedLook() const;
  bool isUserShapeOfBlocks() const;
  bool layerShowsSolid(const AcDbObjectId &layerId, bool plotting) const;
  bool centreLayerPlots() const;
  // The centre-line layer, colour and linetype on the draw's traits.
  void applyCentreLineTraits(AcGiWorldDraw *draw) const;
  // True when the topworks were drawn on their own layer.
  bool drawTopworksByRule(AcGiWorldDraw *draw, bool plotting) const;
  void drawInsulationByRule(AcGiWorldDraw *draw, bool plotting, bool setTraits) const;
  void viewportDrawInsulation(AcGiViewportDraw *draw, bool plotting) const;
  Adesk::Boolean drawSolidModes(AcGiWorldDraw *draw, bool plotting, int visualStyle,
                                const ComponentLook &look);
  void drawJiggedBody(AcGiWorldDraw *draw);
  void explodeSolidModes(AcDbVoidPtrArray &out, const bool &copyProperties) const;
  // Moves the data, the separate solids, the 2D entities and the body by
  // the transform (the stretch translation and setLocation).
  void transformOwnedParts(const AcGeMatrix3d &xform, bool attachments, bool jigParts);
  // The drawing routine whose pieces are the component's sub-entities.
  velmora::PieceRoutine pieceRoutineForSubEntities() const;

  // A new default data object of the group's class (valves by type); null
  // when the group has none.
  // The data object's copies of the entity's version, spares and type.
  void handSparesToData();
  static PipingCompData *newDataFor(int group, int type);
  void delete2dEntities();

  // ---- bodies --------------------------------------------------------------
  // What reading does once the whole record is in: adjustments, block ids,
  // the rebuild of the body and the separate solids.
  void finishReading(AcDbDwgFiler *filer);
  // updateSolid but for the overlay solid it always makes again.
  bool rebuildBody();
  // The body built by the data object with its end types, in the canonical
  // frame (through the shared canonical bodies where the kind allows).
  bool buildCanonicalBody(bool &endTypesOk);
  // A newer support's body of its parts, before the carrying pipe cuts it
  // (shared where the parts are equal).
  void buildSupportPartsBody();
  bool endTypesBelongToBody() const;
  // A new empty solid marked embedded by the data version (the reading
  // rule), or only from object version 3002 on.
  AcDb3dSolid *newMarkedSolid(bool onlyFromVersion3002) const;
  void setBodyColor(int color);
  // The shape type of a user shape (0 revolved, 1 from a block); 0 for
  // any other component.
  int userShapeType() const;
  // A body the user shaped (data/PipingCompData.h: isShapedByUser).
  bool shapedByUser() const;
  // A kind that answers as a pipe support (data/SupportQueries.h).
  bool answersAsSupport() const;
  // Topworks switched on for a kind that carries them.
  bool topWorksShown() const;
  // What the canonical body is built from: the data record in the canonical
  // frame and the entity's values the data object reads.
  bool memoKey(std::string &key) const;
  // The user-shape solid built from the record in the canonical frame,
  // shared as the body is.
  void buildUserShapeSolid();
  void cleanBodies();
  // The insulation built into the insulation solid held: by the shape for
  // user shapes, else by the data object or as a box.
  bool fillInsulationSlot();
  // The insulation solid built afresh with the plain body cut out of it;
  // none is held when it cannot be built or cut. The rebuild after reading
  // also takes a plain body that rebuilt with faults.
  bool buildCutInsulation(bool onlyFromVersion3002, bool soundBodyOnly);
  // Cuts the plain body, which it deletes, out of the insulation solid;
  // a failed cut leaves no insulation.
  bool cutPlainBodyFromInsulation(Velmora_Plant_Component *plain);
  // The body united with the insulation or the insulation taken from it.
  bool combineWithInsulation(AcDb::BoolOperType operation, bool united);
  // A pipe bent as a tube.
  bool isBentTube() const;
  // Transforms the topworks solid and its insertion point.
  void transformTopWorks(const AcGeMatrix3d &transform);

  // ---- filed members -----------------------------------------------------
  int m_version = 3002;
  int m_group = 0;
  int m_type = 0;
  int m_highlightColor = -1;
  std::vector<ComponentAttachedData> m_attachments;
  std::vector<NeighborInfor> m_vNeighborData;
  int m_topWorksOn = 0;
  AcDbObjectId m_topWorksLayer;
  AcDb3dSolid *m_topWorksSolid = nullptr;
  int m_topWorksSetting = -1;
  AcDb3dSolid *m_insulationSolid = nullptr;
  bool m_hasInsulation = false;
  bool m_showInsulation = true;
  bool m_isolateInsulation = false;
  double m_insulationThickness = 0.0;
  bool m_calculateInsulation = false;
  bool m_insulationDataOnly = false;
  AcDbObjectId m_insulationLayer;
  AcDbObjectId m_persistentId;
  int m_componentStatus = 0;
  int m_posToNozzle = -1;
  int m_componentId = -1;
  AcDbObjectId m_quorelStartPointId;
  int m_quorelStartPointValue = 0;
  AcDbObjectId m_stopSignId;
  int m_stopSignValue = 0;
  int m_userShapeSolidFlag = 0;
  AcDb3dSolid *m_userShapeSolid = nullptr;
  AcArray<AcDbEntity *> m_2dEntities;
  AcArray<int> m_2dEntityFlags;
  int m_intSpares[10] = {};
  double m_doubleSpares[10] = {};
  bool m_boolSpares[10] = {};
  AcDbObjectId m_idSpares[10];
  CString m_quorelMessageFormat;
  CString m_textSpares[10];
  AcGePoint3d m_pointSpares[10];
  AcGeVector3d m_vectorSpares[10];
  PipingCompData *m_data = nullptr;
  CString m_creationText;

  // ---- transient state (neither filed nor cloned) ------------------------
  // Set by the reader when the record keeps the insulation solid held.
  bool m_readKeepsInsulationSolid = false;
  bool m_topWorksUnited = false;
  bool m_insulationUnited = false;
  bool showCompass = false;
  bool showDynamicDimension = false;
  bool jiggingMode = false;
  bool m_needUpdateSolidViewport = false;
  bool moveLineMode = false;
  bool multipleSegmentJig = false;
  bool drawRedCircle = false;
  bool drawFirstPipeFlag = false;
  bool hideSizeWarning = true;
  bool shadedJig = false;
  bool showLeader = false;
  bool m_transformData = true;
  bool displayWarning = false;
  int leaderConnection = -1;
  int compassColor = 1;
  int dimensionColor = 1;
  int posLockWhenStretchPipe = 0;
  int moveLineColor = 1;
  int dimensionStyle = 0;
  double dimensionValue = 0.0;
  double dimensionOffset = 0.0;
  double angleValue = 0.0;
  double multipleSegmentTotalLength = 0.0;
  double missingSize = 0.0;
  double dimensionTextSize = 0.0;
  double compassRadius = 0.0;
  CString dimensionText;
  CString angleText;
  CString jigMessage;
  AcDbObjectId moveLineLinetype;
  AcGeVector3d elbowDimensionVector;
  AcGeVector3d compassXAxis;
  AcGeVector3d compassYAxis;
  AcGeVector3d compassZAxis;
  AcGeVector3d dimensionDirection;
  AcGeVector3d dimensionNormal;
  AcGeVector3d dimensionTextDirection;
  AcGeVector3d jigViewDirection;
  AcGePoint3d dimensionStart;
  AcGePoint3d dimensionEnd;
  AcGePoint3d dimensionTextPosition;
  AcGePoint3d angleVertex;
  AcGePoint3d angleStart;
  AcGePoint3d angleMiddle;
  AcGePoint3d angleEnd;
  AcGePoint3d compassCenter;
  int dynamicDimLocation = 1;
  AcArray<double> compassAngles;
  bool m_blockModeBoolSpare9 = false;
  AcDbMText *sizeWarningText = nullptr;
  double m_assemblyPointMainSize = 0.0;
  double m_parentMainSize = 0.0;
  bool explodeCenterLineToClLayer = false;
  bool legacySupportJig = false;
  int m_flipRotateGripSwitch = 0;
  AcDb3dSolid *supportJigStartSolid = nullptr;
  AcDb3dSolid *supportJigEndSolid = nullptr;
  AcGePoint3d supportJigEndPoint;
  SegmentPipe firstPipe;
  SegmentPipe secondPipe;
  std::vector<SegmentPipe> jigSegments;
  // Keeps a valve's topworks out of its block drawing with integer spare 6;
  // nothing in the entity sets it.
  bool m_blockModeHidesTopworks = false;
};

// The creator the class is registered with: the entity on the host heap.
AcRxObject *Velmora_Plant_Component_pseudoConstructor();
