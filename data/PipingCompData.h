// The per-type data object of a piping component: placement, sizes,
// drawing and topworks settings and the dimension array GeoData. The
// component entity owns exactly one, of the class its component group
// selects, and reaches it only through the virtual operations below (kept in
// their slot order). The object is filed inside the entity's record.
//
// GeoData holds the class's own dimensions by fixed index first, then
// blocks opened and closed by the same negative marker (-1000 enhance data,
// -2000 extension, -3000 ... -10000 and -14000 end types of connections 0 to
// 8, -11000 topworks, -12000 flange taps).
//
// A kind is one class over a topology base (data/PipingCompBase_*.h) in its
// family's folder, and one row of data/ComponentGroups.def (a valve's of
// data/ValveTypes.def), from which the entity's factory is made. The class
// writes only what is its own: its codes and sizes, its body, its drawing
// hooks and its answers to what the entity and the topology bases ask; the
// drawing slots (drawSingleMode, drawDoubleModeByView, centerLine3D ...) stay
// the base's, and no caller tests the class or the group to decide for it:
//
//   class CouplingsComponent : public PipingCompBase_2I {  // components/inline/
//   public:
//     int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
//     bool create3DSolid(AcDb3dSolid *solid, bool &bodyMade) override;
//     bool offersReplaceGrip() const override { return true; }  // asked by the grips
//   protected:
//     void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
//                             double width) override;
//   };
//
//   COMPONENT_GROUP(Couplings, 2, CouplingsComponent, "components/inline/CouplingsComponent.h")
//
// and where a group was tested, the kind is asked:
//
//   if (data->offersReplaceGrip())        // not: if (group == kGroupCouplings || ...)
#pragma once

#include "data/GeoDataUnits.h"
#include "data/PipeGripData.h"
#include "platform/db/AcDb.h"
#include "platform/db/AcDbGripData.h"
#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePlane.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/mfc/AcArray.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"
#include "platform/rx/AcadErrorStatus.h"
#include "platform/rx/AdeskTypes.h"
#include "toolkit/CentreLineLook.h"
#include "toolkit/ViewFrame.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class AcDb3dSolid;
class AcDbCurve;
class AcDbDwgFiler;
class AcDbEntity;
class AcDbGripData;
class AcDbObject;
class AcGiGeometry;
class AcGiViewportDraw;
class AcGiWorldDraw;
class Velmora_Plant_Component;
namespace velmora {
class ComponentHost;
class EntityOutput;
enum class PickWithDraw;
class SupportQueries;
struct SnapRequest;
struct BendShape;
struct RoutedElbow;

// A straight leg of a component's centre line.
struct CentreLineLeg {
  AcGePoint3d from;
  AcGePoint3d to;
};
} // namespace velmora

class PipingCompData {
public:
  PipingCompData();
  PipingCompData(const PipingCompData &) = default;
  PipingCompData &operator=(const PipingCompData &) = default;

  // ---- virtual operations, in slot order -------------------------------
  virtual ~PipingCompData();

  // The data record; the reader answers the status of reading drawMode, the
  // writer that of writing the version stamp.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer);
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const;

  virtual int getNumberConnections() const = 0;
  // Connections 0 to getNumberConnections() - 1 unless a kind numbers its
  // own.
  virtual void getListConnections(AcArray<int> &connections) const;
  // 55 (none) without an end-type block or for a code outside 0..56.
  virtual int getEndTypeAt(const int &connection) const;
  virtual int getActualEndTypeAt(const int &connection) const;
  virtual double getActualLengthOfEndType(const int &connection) const;
  // -1 for a component type the class does not know.
  virtual int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const = 0;

  // Raw connection points 1 to 8 and outward vectors 0 to 8.
  virtual AcGePoint3d getEndPoint();
  virtual AcGePoint3d getLeftPoint();
  virtual AcGePoint3d getRightPoint();
  virtual AcGePoint3d getLeft2Point();
  virtual AcGePoint3d getRight2Point();
  virtual AcGePoint3d getLeft3Point();
  virtual AcGePoint3d getRight3Point();
  virtual AcGePoint3d getLeft4Point();
  virtual AcGeVector3d getStartVector();
  virtual AcGeVector3d getEndVector();
  virtual AcGeVector3d getLeftVector();
  virtual AcGeVector3d getRightVector();
  virtual AcGeVector3d getLeft2Vector();
  virtual AcGeVector3d getRight2Vector();
  virtual AcGeVector3d getLeft3Vector();
  virtual AcGeVector3d getRight3Vector();
  virtual AcGeVector3d getLeft4Vector();

  virtual bool create3DSolid(AcDb3dSolid *solid, bool &flag) = 0;
  // Why the last create3DSolid made no body, in words a user reads ("its
  // centre line ..."); empty when it made one or the kind says nothing.
  virtual std::string whyNoBody() const;

  // Drawing: with a draw context the pieces are drawn; without one and
  // with the find flag the piece whose marker equals selectionMarker comes
  // back in entity (the caller's); without both every piece goes to the
  // explode list. These are the host's doors: the base builds the output
  // and the view frame and runs the drawing hooks below, which is all a
  // kind writes; a kind does not override them.
  virtual void drawSingleMode(AcGiWorldDraw *draw, AcDbEntity *&entity,
                              AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList,
                              double width, bool find, int selectionMarker);
  virtual void drawDoubleMode(AcGiViewportDraw *draw, AcDbEntity *&entity,
                              AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList,
                              bool find, int selectionMarker);
  virtual void drawDoubleMode(AcGiWorldDraw *draw, AcDbEntity *&entity,
                              AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList,
                              bool find, int selectionMarker);
  virtual void drawDoubleModeByView(int view, AcGiWorldDraw *draw, AcDbEntity *&entity,
                                    AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList,
                                    bool find, int selectionMarker);
  virtual bool centerLine3D(AcGiWorldDraw *draw, AcDbEntity *&entity,
                            AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList, bool find,
                            int selectionMarker) const;
  virtual bool drawSubPart(AcGiWorldDraw *draw, AcArray<void *> *explodeList);

  virtual void transformBy(const AcGeMatrix3d &xform);
  virtual Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode mode, int gsMarker,
                                           const AcGePoint3d &pickPoint,
                                           const AcGePoint3d &lastPoint,
                                           const AcGeMatrix3d &viewXform,
                                           AcArray<AcGePoint3d> &snapPoints, AcArray<int> &geomIds,
                                           const AcGeMatrix3d &insertionMat);
  virtual Acad::ErrorStatus getGripPoints(const AcDbObject *entity, AcArray<AcDbGripData *> &grips,
                                          double viewUnitSize, int gripSize,
                                          const AcGeVector3d &viewDirection, int flags);
  virtual Acad::ErrorStatus moveGripPointsAt(AcDbObject *entity, const AcArray<void *> &appData,
                                             const AcGeVector3d &offset, int flags,
                                             PIPE_GRIP_INFOR &info);
  virtual Acad::ErrorStatus moveStretchPointsAt(AcDbObject *entity, const AcArray<int> &indices,
                                                const AcGeVector3d &offset);
  // Crossings with another entity: the 2D outlines in the 2D draw modes,
  // otherwise the legs the topology names (crossedLegs).
  virtual Acad::ErrorStatus intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                          const AcGePlane &projectionPlane,
                                          AcArray<AcGePoint3d> &points, int thisMarker,
                                          int otherMarker);
  virtual Acad::ErrorStatus intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                          AcArray<AcGePoint3d> &points, int thisMarker,
                                          int otherMarker);
  // The six points the design application keeps; left as they are here.
  virtual void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                           AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6);

  virtual double getMainSizeOD() const = 0;
  virtual double getReduceSizeOD() const = 0;
  virtual double getSizeAtPost(const int &connection) const;
  virtual double getActualSizeAtPost(const int &connection) const;
  virtual double getEnhaceActualSizeAtPost(const int &connection) const;
  virtual bool isReducingConnection(const int &connection) const;

  // The run or legs of the kind (getInsulationLegs), each grown by the
  // thickness, and sleeves around its end types; the group is the entity's
  // and decides nothing here.
  virtual bool drawInsulation3D(AcDb3dSolid *solid, const double &thickness, const int &group,
                                const int &type);
  virtual bool drawEndType3D(AcDb3dSolid *solid, const bool &flag);
  virtual bool drawEndType3DMesh(AcGiGeometry *geometry, const bool &shaded,
                                 const AcGeVector3d &viewDirection);
  virtual bool drawInsulationEndType3DMesh(AcGiGeometry *geometry, const bool &shaded,
                                           const AcGeVector3d &viewDirection,
                                           const double &thickness);

  virtual double getMainLen() const;
  virtual double getTurnLen() const;
  virtual double getLeftLen() const;
  virtual double getRightLen() const;
  virtual double getTotalLen() const;

  virtual void setWeight(const double &weight);
  virtual double getWeight() const;
  virtual int getWeightIndex() const = 0;
  virtual void setETS(const int &value);
  virtual int getETS() const;
  virtual int getETSIndex() const;

  // Positions 1 and 2 of the -1000 block, in place; 0 when absent.
  virtual void setMainThickNess(const double &thickness);
  virtual double getMainThickNess() const;
  virtual void setReduceThickNess(const double &thickness);
  virtual double getReduceThickNess() const;

  virtual AcGePoint3d getTurnPoint();
  virtual void getOptionToMeasure(AcArray<AcGePoint3d> &points);
  virtual void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                          const AcGePoint3d &p3, const AcGePoint3d &p4,
                                          const AcGePoint3d &p5, const AcGePoint3d &p6);
  virtual bool isPointOnCenterLine(const AcGePoint3d &point, const AcGeVector3d &viewDirection,
                                   const int &connection);
  virtual bool isPointOnSurface(const AcGePoint3d &point, const AcGeVector3d &viewDirection);
  // Replaces the array's content by the listing lines of the common fields.
  virtual void getPrintInfo(CStringArray &lines) const;
  virtual void convertDataIfNeed();
  // Object version the entity writes.
  virtual int GetCurrentVersion() const;
  virtual bool DrawComponentByHardCode() const;
  // Questions the entity and the end-type builder ask of a kind (true, false
  // and nothing for every kind that does not answer them):
  // whether connection's end type is built with the body's end types (a
  // U-bend without its branch has none at its branch);
  virtual bool buildsEndTypeAt(int connection) const;
  // the branch stub a jig previews, from its root to its tip;
  virtual bool getJigBranchStub(AcGePoint3d &root, AcGePoint3d &tip) const;
  // the nominal size of each connection, for a kind that lists them.
  virtual void getListConnectionSize(AcArray<double> &sizes) const;
  // Position 6 of the -1000 block (bolt-circle diameter).
  virtual double getBCD() const;
  virtual void setBCD(const double &diameter);
  // Fills the solid with the body the mass properties are measured on when
  // it is not the body shown (a bolt set drawn flat); false: the shown one.
  virtual bool buildMassBody(AcDb3dSolid *solid);

  // ---- what the entity asks of its kind -----------------------------------
  // Each answers for the kind; the entity decides nothing by the class or
  // the group of its data object.
  //
  // The insulation of a bend approximated by lofts, of the thickness, into
  // target (the group and type as the entity files them); false for a kind
  // without one.
  virtual bool insulateBendByLoft(AcDb3dSolid *target, double thickness, int group, int type);
  // The straight run at the connection that a welded or plain end leaves
  // to cut back (a pipe's length, an elbow's or a reducer's tangent, a
  // branch fitting's arm less the other run); 0 here.
  virtual double getStraightLengthOfRunAt(int connection) const;
  // The length of pipe a socket-weld end at the connection takes in: the
  // end type's engagement here.
  virtual double getSocketStraightLengthAt(int connection) const;
  // The connection whose straight ends at the point (an elbow's tangent
  // points); false here.
  virtual bool getStraightConnectionAt(const AcGePoint3d &point, int &connection) const;
  // The end preparation filed for the connection; 0 for a kind that keeps
  // none.
  virtual int getEndPrepAtPos(const int &connection) const;
  // The turn length the entity reports: the data's from connection 0's
  // point here.
  virtual double getActualTurnLen() const;
  // A pipe held at its catalogue's minimum or maximum length, or too short
  // to change; false for every other kind.
  virtual bool isFixedLength() const;
  // The kind of tube a pipe is drawn as (1 bent, 2 straight); 0 for none.
  virtual int getTubingType() const;
  // The curve a pipe runs along (the data's own); null for none.
  virtual void getCenterLinePointer(AcDbCurve *&curve) const;
  // The shape a user shape takes its body from; 0 for every other kind.
  virtual int getUserShapeType() const;
  // The drawing a user shape takes its body from; empty for every other
  // kind.
  virtual CString getFileName3dSolid() const;
  // A gasket, weld or bolt set shown flat whatever the draw mode; false
  // for every other kind.
  virtual bool showGasketWeldBoltAs2DMode() const;
  // The size of the mark a weld or gasket set leaves on a jigged run; false
  // (size untouched) for every other kind.
  virtual bool getJigMarkSize(double &size) const;
  // The label and the coupling neighbour a bolt set keeps; other kinds
  // keep none.
  virtual void setBoltSetLabel(const CString &label);
  virtual void SetNeighborWithCoupling(const bool &value);
  // Where a lap joint sits on a stub end (a lap-joint flange); false for
  // every other kind.
  virtual bool getLapJointStubPoint(AcGePoint3d &point);
  // The bend of an elbow, or of a pipe bent as tubing; false for every
  // other kind.
  virtual bool getBendShape(velmora::BendShape &bend) const;
  // What the routing jig draws of an elbow; false for every other kind.
  virtual bool getRoutedElbow(velmora::RoutedElbow &elbow) const;
  // The vertices of a mitred pipe's centre line; false for every other
  // kind.
  virtual bool getAllVertexsOfMiterPipe(AcArray<AcGePoint3d> &points);
  // The outside diameter an olet takes on its header, and how far it
  // overlaps a lateral olet at either side; 0 for every other kind.
  virtual double getBigOd() const;
  virtual double getOverlapOfLateralOlets1() const;
  virtual double getOverlapOfLateralOlets2() const;
  // What a clone takes of the kind's own data beyond the common fields
  // (a pipe's tube and centre line, a user shape's shape, a support's
  // parts and assembly); source of another kind gives nothing.
  virtual void copyKindFrom(const PipingCompData &source);
  // The flat pieces of a kind that explodes them by a routine of its own
  // (a tap connection), appended to out; false, nothing appended, for
  // every other kind.
  virtual bool explodeOwnPieces(AcArray<void *> &out);
  // A pipe support's answers (data/SupportQueries.h); null for every other
  // kind.
  virtual velmora::SupportQueries *supportQueries();
  virtual const velmora::SupportQueries *supportQueries() const;
  // Whether the kind carries topworks on its stem, built when the entity
  // has them switched on (every valve); false for every other kind.
  virtual bool carriesTopworks() const;

  // ---- what the entity asks of a kind about its solids and olets ---------
  // Whether olets and supports sit on the bend's arc, at its ends and on
  // its tangents (elbows); false for every other kind, a pipe bent as
  // tubing among them, which seats them as a run.
  virtual bool seatsOnBendArc() const;
  // How the kind is shown from the block the entity holds: never, always
  // (user shapes, custom supports), or in the solid draw modes as the
  // entity's block setting says (valves, couplings but those of type 31).
  enum class BlockShowing { Never, Always, BySetting };
  virtual BlockShowing showsFromBlock() const;
  // Whether the body follows from the record alone, so that components of
  // equal records share one body: not where it depends on neighbours,
  // blocks or the drawing (user shapes and supports of blocks).
  virtual bool bodyFollowsRecordAlone() const;
  // Whether the entity builds the end types onto the body the kind makes;
  // false for olets and user shapes, whose bodies take none.
  virtual bool takesEndTypesOnBody() const;
  // Whether the length follows the ends, so that a placement moving them
  // apart asks for a new body, not a move (pipes); false for every other
  // kind.
  virtual bool lengthFollowsItsEnds() const;
  // The weight the kind files for a body of bodyWeight: that weight here;
  // an elbow of a catalogue bend files it per unit of length or per its
  // catalogue's angle.
  virtual double weightFiledFor(double bodyWeight) const;
  // Whether an olet or tap picked on the kind sits at the end of its run
  // (caps); false for every other kind.
  virtual bool seatsOletsAtRunEnd() const;
  // Whether an olet or tap may sit on the branch, from the turn point to
  // the branch end or, with four connections, from one branch end to the
  // other (tees, laterals, strainers, crosses); false for every other kind.
  virtual bool seatsOletsOnBranch() const;
  // The diameter the kind takes along the header it sits on, where the
  // kind itself says it (an olet's outside diameter there, getBigOd);
  // false, diameter untouched, for every other kind.
  virtual bool getFootprintOnHeader(double &diameter) const;
  // Whether the kind, placed on a header beyond either end of its run,
  // sits at that very end rather than half its footprint in from it
  // (restraints); false for every other kind.
  virtual bool stopsAtRunEnds() const;
  // Whether a gasket and bolt set attached at one of its connections is
  // told that it sits on a coupling (couplings); false for every other kind.
  virtual bool holdsGasketBoltSetsAsCoupling() const;
  // Where a tap on the kind's face sits (attach type 18), towards the unit
  // vector outward: a flange's, half its length along the run and half its
  // face diameter out; false, seat untouched, where the tap sits on the
  // run.
  virtual bool getFaceTapSeat(const AcGeVector3d &outward, AcGePoint3d &seat) const;
  // Whether olets and taps on the run sit along the kind's flat side, from
  // the foot of its start on that side to connection 1 (eccentric
  // reducers, types 16 and 18); false for every other kind.
  virtual bool seatsRunOletsOnFlatSide() const;
  // Whether a tap picked on the kind sits midway along its run on the
  // reduced end's surface (reducers of type 15); false for every other
  // kind.
  virtual bool seatsTapsMidwayOnReducedEnd() const;

  // ---- the grips a kind adds to its topology's ---------------------------
  // The topology bases place every grip; the kind says only which it has.
  //
  // A stretch arrow at the free connection; none at an olet's seat on its
  // header (connection 0).
  virtual bool hasStretchArrowAt(int connection) const;
  // A connection an attachment of the component takes though no neighbour
  // is there (a strainer's drain at its branch); false here.
  virtual bool isTakenByAttachment(const velmora::ComponentHost &host, int connection) const;
  // The grip that replaces the component by another of its kind (valves,
  // couplings, unions, spectacle blinds).
  virtual bool offersReplaceGrip() const;
  // The grip that replaces the topworks (valves).
  virtual bool offersTopworksGrip() const;
  // The flip-and-rotate grip, shown while the entity's switch is on (valves,
  // couplings).
  virtual bool offersFlipRotateGrip() const;
  // The arrow across the run that stretches the reduced end (reducers).
  virtual bool offersSideArrowGrip(const velmora::ComponentHost &host) const;
  // The side grip of a tee.
  virtual bool offersTeeSideGrip() const;
  // A run grip moves the component held even with a branch neighbour
  // (valves).
  virtual bool movesHeldByItsRunGrips() const;

  // ---- how a kind's connections meet its neighbours ----------------------
  // An end type that reaches past the pipe end moves the connection point
  // out by its engagement; a user shape's connections stay at its points.
  virtual bool movesConnectionsByEndType() const;
  // Whether getActualLengthOfEndType is the stored OAL of the end-type
  // block, as here: a kind that answers it its own way leaves this false,
  // and one that says true keeps the stored answer (so that a block already
  // read serves for it).
  virtual bool actualLengthIsStoredOAL() const;
  // A walk along the run to the nearest pipe ends here instead of going on
  // to a neighbour joined by its connection neighbourPosition: always at an
  // olet, at a branch fitting (laterals, strainers, tees, valves) when that
  // connection is 2; false here.
  virtual bool endsPipeWalkBefore(int neighbourPosition) const;

  // ---- how the entity shows, copies and explodes the kind ---------------
  // The body is the user's own shape (revolved from a profile or taken from
  // a block of solids and 2D entities), which the entity keeps, draws,
  // copies and explodes itself (user shapes); false for every kind built
  // from its dimensions.
  virtual bool isShapedByUser() const;
  // When the kind is shown flat, its double-line pieces in place of a body:
  // by its draw mode as most kinds, in every mode (restraint and attachment
  // marks), or outside the enhanced mode (gasket and bolt sets, which the
  // entity also shows flat when showGasketWeldBoltAs2DMode says so).
  enum class FlatShowing { ByDrawMode, InEveryMode, OutsideEnhancedMode };
  virtual FlatShowing showsFlat() const;
  // What the entity draws of the kind while a jig drags it: its body, or a
  // light run of its own (a pipe's straight run, which the jig also
  // measures as a pipe segment, or an elbow's routed bend).
  enum class JiggedAs { Body, StraightRun, RoutedElbow };
  virtual JiggedAs jiggedAs() const;
  // Whether the block that shows the kind is placed at its turn point
  // (valves, couplings but the half coupling); false: at connection 0.
  virtual bool placesBlockAtTurnPoint() const;
  // The body turns about its run (caps, couplings, flanges, gasket and
  // bolt sets, pipes, reducers, spectacle blinds): a hidden-line plot from
  // the side turns its double line to face the view.
  virtual bool isBodyOfRevolution() const;
  // A hidden-line plot from the side takes the kind's double line of view
  // 2 when its run points at the viewer and of view 1 otherwise (elbows,
  // tees, valves); of view 2 for every other kind.
  virtual bool picksHiddenViewByRun() const;
  // Whether the body a solid mode explodes into carries the kind's end
  // types; not an olet's or a user shape's, nor a pipe's but a bent
  // tube's (125) or a sanitary fitting's but a U-bend with a branch's (172).
  virtual bool explodesWithEndTypes() const;
  // The colour an exploded 2D piece takes when the kind marks it by its
  // program code (attachments); false: the piece keeps its own.
  virtual bool colourOfExplodedPieces(int entityColour, int &colour) const;
  // A copy is placed at connection 0 in the source's frame and takes the
  // source's kind, where other kinds are carried by a transform (pipes,
  // whose run the kind holds, and user shapes).
  virtual bool copiesByPlacement() const;
  // GeoData 2 and 3 hold a bend radius and angle that the entity reads and
  // sets for the design application (elbows).
  virtual bool holdsBendRadiusAndAngle() const;
  // The entity reports the length of the leg at connection 3 (crosses;
  // other kinds' connection 3 is no leg the design application measures).
  virtual bool reportsRightLeg() const;

  // ---- drawing frames ---------------------------------------------------
  // The frame of a 2D view for this placement: direction, side vector
  // (getVside) and normal laid out as toolkit/ViewFrame.h says.
  velmora::ViewFrame getViewFrame(int view) const;
  // How the drawing slots read a find flag that comes with a draw context.
  velmora::PickWithDraw findWithDraw() const;
  // The layer, colour and linetype of the centre line.
  velmora::CentreLineLook getCentreLineLook() const;

  // ---- plain accessors --------------------------------------------------
  int getProgramCode() const { return programCode; }
  void setProgramCode(const int &value) { programCode = value; }
  int getSubProgramCode() const { return subProgramCode; }
  void setSubProgramCode(const int &value) { subProgramCode = value; }
  int getDrawMode() const { return drawMode; }
  void setDrawMode(const int &value) { drawMode = value; }
  int getViewMode() const { return viewMode; }
  void setViewMode(const int &value) { viewMode = value; }
  int getSystemMeasure() const { return systemMeasure; }
  void setSystemMeasure(const int &value) { systemMeasure = value; }
  int getBHOFMode() const { return BHOFMode; }
  void setBHOFMode(const int &value) { BHOFMode = value; }
  int getTurnLeft() const { return turnLeft; }
  void setTurnLeft(const int &value) { turnLeft = value; }
  int getElbowPlantInDoubleMode() const { return elbowPlantInDoubleMode; }
  void setElbowPlantInDoubleMode(const int &value) { elbowPlantInDoubleMode = value; }
  int getCenterColor() const { return centerColor; }
  void setCenterColor(const int &value) { centerColor = value; }
  int getGeometryDataUnits() const { return geometryDataUnits; }
  int getGeoDataUnit() const { return geometryDataUnits; }
  void setGeometryDataUnits(const int &value) { geometryDataUnits = value; }
  int getRoutingInfor() const { return routingInfor; }
  void setRoutingInfor(const int &value) { routingInfor = value; }
  int getBentDataFromFile() const { return bentDataFromFile; }
  void setBentDataFromFile(const int &value) { bentDataFromFile = value; }
  int getBentAllowTrimmed() const { return bentAllowTrimmed; }
  void setBentAllowTrimmed(const int &value) { bentAllowTrimmed = value; }
  bool getViewSide() const { return viewSide; }
  void setViewSide(const bool &value) { viewSide = value; }
  bool getTurnCenterLine() const { return turnCenterLine; }
  void setTurnCenterLine(const bool &value) { turnCenterLine = value; }
  bool isRemovedXdata() const { return removedXdata; }
  void setRemovedXdata(bool value) { removedXdata = value; }
  bool getEnhancement() const { return enhancement; }
  void setEnhancement(const bool &value) { enhancement = value; }
  bool getElbowCenterLine() const { return elbowCenterLine; }
  void setElbowCenterLine(const bool &value) { elbowCenterLine = value; }
  AcGePoint3d getStartPointToDraw() const { return StartPointToDraw; }
  void setStartPointToDraw(const AcGePoint3d &value) { StartPointToDraw = value; }
  AcGeVector3d getDirection() const { return direction; }
  void setDirection(const AcGeVector3d &value) { direction = value; }
  AcGeVector3d getNormal() const { return normal; }
  void setNormal(const AcGeVector3d &value) { normal = value; }
  AcGeVector3d getTopWorkDirection() const { return topWorkDirection; }
  void setTopWorkDirection(const AcGeVector3d &value) { topWorkDirection = value; }
  AcGeVector3d getTopWorkNormal() const { return topWorkNormal; }
  void setTopWorkNormal(const AcGeVector3d &value) { topWorkNormal = value; }
  AcGeVector3d getTopWorkSide() const { return topWorkSide; }
  void setTopWorkSide(const AcGeVector3d &value) { topWorkSide = value; }
  CString getTopWorksName() const { return topWorksName; }
  void setTopWorksName(const CString &value) { topWorksName = value; }
  CString getCustomTopWorksFileName() const { return customTopWorksFileName; }
  void setCustomTopWorksFileName(const CString &value) { customTopWorksFileName = value; }
  CString getSpecification() const { return specification; }
  void setSpecification(const CString &value) { specification = value; }
  AcDbObjectId getCenterLayer() const { return centerLayer; }
  void setCenterLayer(const AcDbObjectId &value) { centerLayer = value; }
  AcDbObjectId getCenterLineType() const { return centerLineType; }
  void setCenterLineType(const AcDbObjectId &value) { centerLineType = value; }
  double getMainSize() const { return mainSize; }
  void setMainSize(const double &value) { mainSize = value; }
  double getReduceSize() const { return reduceSize; }
  void setReduceSize(const double &value) { reduceSize = value; }
  double getSingleWidth() const { return singleWidth; }
  void setSingleWidth(const double &value) { singleWidth = value; }
  double getBHOFAng() const { return BHOFAng; }
  void setBHOFAng(const double &value) { BHOFAng = value; }
  double getFittingWidth() const { return fittingWidth; }
  void setFittingWidth(const double &value) { fittingWidth = value; }
  double getWeldSize() const { return weldSize; }
  void setWeldSize(const double &value) { weldSize = value; }
  double getDataVersion() const { return dataVersion; }
  void setDataVersion(const double &value) { dataVersion = value; }
  void set_component_type(const int &value) { component_type = value; }
  void set_component_group(const int &value) { component_group = value; }
  int getLayerByLineNumberMode() const { return layerByLineNumberMode; }
  void setLayerByLineNumberMode(const int &value) { layerByLineNumberMode = value; }

  // The side vector: direction x normal, normalised, times turnLeft.
  AcGeVector3d getVside() const;

  // ---- connection points, sizes and placement ---------------------------
  // The point of connection 0..8 (101: midway between start and end point,
  // anything else: the start), moved outward by its end type's allowance.
  AcGePoint3d getConnectionPoint(const int &connection);
  // OAL - PEL when the end type reaches past the pipe end, else 0.
  double getAdjustConnectionPointAt(const int &connection) const;
  // The start point that puts connection 0 at the point.
  void setStartConnectionPoint(const AcGePoint3d &point);
  // Outward vector of connection 0..8; zero for any other number.
  AcGeVector3d getEndTypeConnectionVector(const int &connection);
  // Where the body ends and the end preparation of connection 0..3 begins.
  AcGePoint3d getEndTypeConnectionPoint(const int &connection);
  // All that the queries above and below tell of one connection, each as
  // its own query gives it, with the raw point and the end-type block read
  // once for them all (the queries one by one read the block four times
  // and the end point twice).
  struct ConnectionEnd {
    AcGePoint3d point;         // getConnectionPoint
    AcGePoint3d endTypePoint;  // getEndTypeConnectionPoint
    AcGeVector3d outward;      // getEndTypeConnectionVector
    double actualLength = 0.0; // getActualLengthOfEndType
    double drawnLength = 0.0;  // getEndTypeLength
    bool forced = false;       // IsForceEndTypeLengthWithinComponentLength
    // What placing the points takes: the move out along the outward vector
    // (OAL - PEL) and whether the end-type point stays on the raw point.
    double adjustment = 0.0;
    bool keepsEndTypePoint = false;
  };
  ConnectionEnd getConnectionEnd(int connection);
  // The same in two steps, for connection 0..3 (whose raw point is the
  // start, end, left or right point): all that the end-type block tells,
  // then the points placed from the raw point, so that a class that works
  // its raw point out from the lengths read need not read them again.
  ConnectionEnd readConnectionEnd(int connection);
  void placeConnectionEnd(ConnectionEnd &end, const AcGePoint3d &raw) const;
  // getActualLengthOfEndType and getEndTypeLength of the connection, with
  // its end-type block read once for both where the class's actual length
  // is the stored one.
  void getEndTypeLengths(int connection, double &actual, double &drawn) const;
  double getConvertedMainSize() const;
  double getConvertedReduceSize() const;
  void getFlangedBoltHoleData(const int connection, double &length, double &boltCircle,
                              double &startAngle, const int holeCount);
  // 0: (start, direction, side, up), 1: (start, direction, -up, side),
  // 2: (start, side, up, direction); any other kind the identity.
  AcGeMatrix3d getTransMatrix(int kind);
  AcGeVector3d transformAlongVector(const AcGeVector3d &dir, const AcGePoint3d &point,
                                    const AcGeVector3d &move) const;
  void moveAlongDirection(const AcGePoint3d &point, const AcGeVector3d &move,
                          const AcGeVector3d &dir, double maxForward, bool limitBackward,
                          double maxBackward, AcGeMatrix3d &result) const;
  // p on the segment a-b.
  bool isPointOnLine(const AcGePoint3d &p, const AcGePoint3d &a, const AcGePoint3d &b) const;
  // A plain pipe collapsed to no length with no neighbour at its far end.
  static bool isZeroPipe(const AcDbObjectId &componentId);
  // The main length of a plain pipe (program code 1); false for anything else.
  static bool getPipeLength(const AcDbObjectId &componentId, double &length);
  // A plain pipe's length free of olets from its start (end 0) or its end.
  static bool getPipeLengthMove(const AcDbObjectId &componentId, int end, double &length);
  // From the component through its neighbours at the connection to the
  // nearest plain pipe: that pipe's free length from the side it was
  // reached on, and whether it runs along dir. False (length untouched) at
  // a free end, an olet, a branch connection or a chain that closes on
  // itself.
  static bool getPipeNeighborLength(const AcDbObjectId &componentId, int connection,
                                    const AcGeVector3d &dir, double &length);

  // ---- end-type queries -------------------------------------------------
  bool CheckEndTypeDataToDraw(const AcArray<double> &block, const int &connection) const;
  bool GetHasEndTypes() const;
  bool IsCustomEndTypeAtConnection(const int &connection) const;
  bool IsForceMatchEndType(const int &connection) const;
  bool IsStubEndEndType(const int &connection) const;
  bool IsDisableWeldInsertionEndType(const int &connection) const;
  bool IsDisableGasketInsertionEndType(const int &connection) const;
  bool IsDisableBoltInsertionEndType(const int &connection) const;
  bool IsForceEndTypeLengthWithinComponentLength(const int &connection) const;
  bool GetBackUpFlangeId(const int &connection, int &id) const;
  // count grows by the connections with an end-type block.
  bool GetMaxEntTypeDiameter(double &diameter, Adesk::Int64 &count) const;
  void GetCustomEndtypeDataAtPos(const int &connection, const AcArray<double> &values,
                                 std::map<int, double> &found) const;
  // Puts the custom end-type blocks of the backup back in place.
  void RestoreCustomEndtypeData(const AcArray<double> &backup);
  void SetStartAndEndPoints(const int &type, AcArray<AcGePoint3d> &starts,
                            AcArray<AcGePoint3d> &ends);

  // ---- topworks -----------------------------------------------------------
  // 500 when there is no topworks block.
  int getTopWorksType() const;
  void getTopworkData(AcArray<double> &values) const;
  int getTopworksWeightIndex() const;
  double getTopworksWeight() const;
  void setTopworksWeight(const double &weight);
  int getTopWorkMirrorPlate() const;
  void setTopWorkMirrorPlate(const int &mirror);
  int getTopWorkWheelPosition() const;
  void setTopWorkWheelPosition(const int &position);
  bool getTopWorkTurnPoint(AcGePoint3d &point);
  void removeTopWorkData();
  void setTopWorkLocation(const AcGeVector3d &direction, const AcGeVector3d &normal,
                          const AcGeVector3d &side);
  // Replaces the topworks block, converting values given in other units.
  void addTopWorksData(const AcArray<double> &values, const int &units);

  // ---- solids of end types, insulation and topworks ---------------------
  // The body of one end type from its block, from P outward along u; the
  // face disc is added in enhanced mode when asked. False when nothing was
  // built.
  bool drawEndType3DMode(AcDb3dSolid *target, const AcGePoint3d &P, const AcGeVector3d &u,
                         const AcArray<double> &block, const int &connection, const bool &faceDisc);
  bool drawEndType3DModeMesh(AcGiGeometry *geometry, const bool &shaded,
                             const AcGeVector3d &viewDirection, const AcGePoint3d &P,
                             const AcGeVector3d &u, const AcArray<double> &block,
                             const int &connection);
  // Axis segments grown by the thickness into cylinders united into target.
  bool drawInsulationAsCylinder3DMode(AcDb3dSolid *target, const double &thickness,
                                      AcArray<AcGePoint3d> &starts, AcArray<AcGePoint3d> &ends,
                                      AcArray<double> &diameters);
  // The insulation sleeve of one end type.
  bool drawInsulation3DMode(AcDb3dSolid *target, const double &thickness, const AcGePoint3d &P,
                            const AcGeVector3d &u, const AcArray<double> &block);
  // A solid around the outer part of one end type, and of every end type.
  bool insulateEndType3DMode(AcDb3dSolid *target, const AcGePoint3d &P, const AcGeVector3d &u,
                             const AcArray<double> &block, double thickness, int connection) const;
  bool insulateEndType3DMode(AcDb3dSolid *target, double thickness);
  bool drawInsulationEndType3DMesh(AcGiGeometry *geometry, const bool &shaded,
                                   const AcGeVector3d &viewDirection, const AcGePoint3d &P,
                                   const AcGeVector3d &u, const AcArray<double> &block,
                                   const int &connection, const double &thickness);
  // The topworks of types 501 to 507 (true at once for 508 and 509).
  bool drawTopWorks(AcDb3dSolid *target);
  bool drawWheel(AcDb3dSolid *target, const AcGePoint3d &centre, const AcGeVector3d &axis,
                 const AcGeVector3d &rimNormal, const AcGeVector3d &spokeDirection,
                 const double &radius, const double &hubOffset, const double &rimSize,
                 const int &spokeCount);
  bool drawACT(AcDb3dSolid *target, const AcGePoint3d &base, const AcGeVector3d &orientation,
               const AcGeVector3d &axis, const AcGeVector3d &radial, const double &radius,
               const double &height);

  // ---- grips --------------------------------------------------------------
  // One record per shown grip, for every component; the used records come
  // first.
  static std::vector<pipe_grip_data> msAppData;
  // The arrow grips (types 1, 3, 27) shown, for the entity's hover handler.
  static AcArray<int> msHoverGripIndexes;
  static AcArray<int> msHoverGripTypes;
  static AcArray<AcGePoint3d> msHoverGripPoints;
  static AcGePoint3d msLastHoverGripPoint;
  static AcGePoint3d msLastHoverGripBasePoint;

  static std::vector<pipe_grip_data>::iterator putAppData();
  static std::vector<pipe_grip_data>::iterator currentAppData();
  static void deleteAppData();
  // Every record and hover table emptied, as before any grip was shown.
  static void clearGripTables();
  void addGripPoint(const AcDbObject *entity, AcArray<AcDbGripData *> &grips,
                    const AcGePoint3d &gripPoint, const AcGeVector3d &direction, const int &type,
                    const AcGePoint3d &basePoint, const bool &drawArrow) const;
  void addGripPoint_Replace(const AcDbObject *entity, AcArray<AcDbGripData *> &grips,
                            const AcGePoint3d &gripPoint, const AcGeVector3d &direction,
                            const int &type, const AcGePoint3d &basePoint,
                            const bool &drawArrow) const;
  void addGripPoint_ReplaceTopwork(const AcDbObject *entity, AcArray<AcDbGripData *> &grips,
                                   const AcGePoint3d &gripPoint, const AcGeVector3d &direction,
                                   const int &type, const AcGePoint3d &basePoint,
                                   const bool &drawArrow) const;
  void addGripPoint_Flip_Rot_GraphicOverlay(const AcDbObject *entity,
                                            AcArray<AcDbGripData *> &grips,
                                            const AcGePoint3d &gripPoint,
                                            const AcGeVector3d &direction, const int &type,
                                            const AcGePoint3d &basePoint,
                                            const bool &drawArrow) const;
  // The grip points of the used records, and nothing else.
  void addGripPoint(AcArray<AcGePoint3d> &points) const;
  // The moves of the grips every component may show, whatever its topology:
  // a stretch arrow, the topworks and the flip-and-rotate grip, described at
  // the end point; nothing (kNothing) for an object that is no component.
  Acad::ErrorStatus moveCommonGripPointsAt(AcDbObject *entity, const AcArray<void *> &appData,
                                           const AcGeVector3d &offset, int flags,
                                           PIPE_GRIP_INFOR &info);
  static void getGripAppDataForMoving(const AcArray<void *> &appData, pipe_grip_data *&record);
  // The record of the grip the component is asked to move, with the move
  // description's entity, group and base point taken from it; null when
  // the object is no component or no grip is hot.
  static pipe_grip_data *grippedRecord(const velmora::ComponentHost *component,
                                       const AcArray<void *> &appData, PIPE_GRIP_INFOR &info);
  static void getGripAppDataForMoving(const AcArray<void *> &appData, const int index,
                                      pipe_grip_data *&record);
  static void getGripAppDataForGripWorldDraw(const AcGePoint3d &point, pipe_grip_data *&record);
  static AcDbGripOperations::ReturnValue hotGripfunc(AcDbGripData *grip,
                                                     const AcDbObjectId &entityId, int flags);
  static bool gripWorldDraw(AcDbGripData *grip, AcGiWorldDraw *draw, const AcDbObjectId &entityId,
                            AcDbGripOperations::DrawType type, AcGePoint3d *imagePoint,
                            double gripSize);
  static bool gripWorldDraw_Replace(AcDbGripData *grip, AcGiWorldDraw *draw,
                                    const AcDbObjectId &entityId, AcDbGripOperations::DrawType type,
                                    AcGePoint3d *imagePoint, double gripSize);
  static bool gripWorldDraw_ReplaceTopwork(AcDbGripData *grip, AcGiWorldDraw *draw,
                                           const AcDbObjectId &entityId,
                                           AcDbGripOperations::DrawType type,
                                           AcGePoint3d *imagePoint, double gripSize);
  static bool gripWorldDraw_Flip_Rot_GraphicOverlay(AcDbGripData *grip, AcGiWorldDraw *draw,
                                                    const AcDbObjectId &entityId,
                                                    AcDbGripOperations::DrawType type,
                                                    AcGePoint3d *imagePoint, double gripSize);

  // ---- GeoData ----------------------------------------------------------
  // Appends every value, markers included.
  void getGeoData(AcArray<double> &values) const;
  void setGeoData(const AcArray<double> &values, const int &units);
  // Clamped below at 0; 0 outside the array.
  double getGeoDataValueAt(const int &index) const;
  // Refused outside the array and over a protected marker.
  void setGeoDataValueAt(const int &index, const double &value);
  int getGeoDataLength() const { return GeoData.length(); }

  // The end-type block of connection 0..8 as an array (element 0 the code).
  void getEndTypeDataAt(const int &connection, AcArray<double> &values) const;
  void setEndTypeDataAt(const int &connection, const AcArray<double> &values);
  void setEndtypeAt(const int &connection, const int &code);
  void getEnhanceDataAt(AcArray<double> &values) const;
  void setEnhanceDataAt(const AcArray<double> &values);
  // The marker of a connection's end-type block; 0 for no connection.
  static int endTypeMarkerOf(int connection);

  // Readers of an end-type block array; each element clamped below at 0.
  static double getOAL(const AcArray<double> &block);
  static double getFaceLength(const AcArray<double> &block);
  static double getConnectFaceDiameter(const AcArray<double> &block);
  static double getFaceFaceDiameter(const AcArray<double> &block);
  static double getConnectHubDiameter(const AcArray<double> &block);
  static double getFaceHubDiameter(const AcArray<double> &block);
  static double getPipeEngagementLength(const AcArray<double> &block);
  static double getConnectionPipeEngagementDiameter(const AcArray<double> &block);
  static double getFacePipeEngagementDiameter(const AcArray<double> &block);

  // ---- end types --------------------------------------------------------
  double getEndTypeLength(const int &connection) const;
  // The same of the connection's block, once read.
  double endTypeLengthIn(const AcArray<double> &block) const;
  // Room for an end-type block (code, sizes and engagement: eleven values
  // as filed), so that reading one grows its array once.
  static constexpr int kEndTypeBlockRoom = 16;
  // getActualLengthOfEndType of the connection whose block this is.
  double actualLengthIn(int connection, const AcArray<double> &block) const;
  double getPipeEngagementLength(const int &connection) const;
  double getPipeEngagementForCheckDimension(const int &connection) const;
  double getEndTypeOALForCheckDimension(const int &connection) const;
  double getOverlapEndTypeLen(const int &connection) const;
  double getOutDia1OfEndType(const int &connection) const;
  double getOutDia2OfEndType(const int &connection) const;
  static CString getEndTypeShortName(const int &code);
  static int getSocketThreadedMixedEndType(const int &a, const int &b);

  // ---- end-type symbols (single line) and outlines (double line) ---------
  // The end preparation of one connection, from the base point outward along
  // outward in the view plane of planeNormal, its pieces under firstMarker
  // (100 x (connection + 1)) and the numbers after it. The forms taking an
  // EntityOutput are the drawings; the others build the output from the
  // host's arguments and answer the picked piece.
  AcDbEntity *drawEndTypeSingleMode(AcGiWorldDraw *draw, AcArray<void *> *explodeList,
                                    AcArray<Adesk::Int64> &markers, const AcGePoint3d &base,
                                    const AcGeVector3d &outward, const AcGeVector3d &planeNormal,
                                    const AcArray<double> &block, double width, bool find,
                                    int selectionMarker, int firstMarker, const bool &outline,
                                    const bool &atSymbolPoint) const;
  void drawEndTypeSingleMode(velmora::EntityOutput &out, const AcGePoint3d &base,
                             const AcGeVector3d &outward, const AcGeVector3d &planeNormal,
                             const AcArray<double> &block, double width, int firstMarker,
                             bool outline, bool atSymbolPoint) const;
  void drawEndTypeOfFlangedPipeSingleLineMode(AcGiWorldDraw *draw, int &counter,
                                              AcArray<Adesk::Int64> &markers,
                                              const AcGePoint3d &base, const AcGeVector3d &outward,
                                              const AcGeVector3d &planeNormal,
                                              const AcArray<double> &block, double width,
                                              const bool &outline) const;
  // connection: the one whose outside diameter a missing end type continues
  // (-1 for none).
  AcDbEntity *drawEndType2DMode(AcGiWorldDraw *draw, AcArray<void *> *explodeList,
                                AcArray<Adesk::Int64> &markers, const AcGePoint3d &base,
                                const AcGeVector3d &outward, const AcGeVector3d &planeNormal,
                                const AcArray<double> &block, bool find, int selectionMarker,
                                int firstMarker, int connection) const;
  void drawEndType2DMode(velmora::EntityOutput &out, const AcGePoint3d &base,
                         const AcGeVector3d &outward, const AcGeVector3d &planeNormal,
                         const AcArray<double> &block, int firstMarker, int connection) const;
  void drawEndTypeOfFlangedPipe2DMode(AcGiWorldDraw *draw, const AcGePoint3d &base,
                                      const AcGeVector3d &outward, const AcGeVector3d &planeNormal,
                                      const AcArray<double> &block) const;

  // ---- queries over other components ------------------------------------
  static bool getAttachIdAt(const AcDbObjectId &componentId, int connection,
                            AcDbObjectId &neighborId, int &neighborPosition);
  static int getCompGroup(const AcDbObjectId &componentId);
  static int getProgramCode(const AcDbObjectId &componentId);
  static CString getStringItem(const CString &text, const CString &delimiters, int index);
  static std::vector<double> getExpansiveGap();

protected:
  friend class Velmora_Plant_Component;

  // The end-type point from the raw point and outward vector of its
  // connection, its block, whether it is forced within the component length
  // and the length that then applies (the actual one when forced, else the
  // drawn one).
  AcGePoint3d endTypePointOf(const AcArray<double> &block, const AcGePoint3d &point,
                             const AcGeVector3d &outward, bool forced, double length) const;
  bool endTypeKeepsPoint(const AcArray<double> &block, bool forced) const;

  // ---- insulation: what a kind insulates ---------------------------------
  // The axis legs the generic insulation grows around, each from starts[i]
  // to ends[i] at diameters[i], for a component of connectionCount
  // connections (type: the entity's); false, none, here. The topology bases
  // answer their legs.
  virtual bool getInsulationLegs(int connectionCount, int type, AcArray<AcGePoint3d> &starts,
                                 AcArray<AcGePoint3d> &ends, AcArray<double> &diameters);
  // Sleeves around the end types of a standard component too; false where
  // only a non-standard one has them (couplings, olets).
  virtual bool insulatesStandardEndTypes() const;

  // ---- grips, grip moves and snaps: what a topology writes ----------------
  // getGripPoints, moveGripPointsAt and getOsnapPoints run the fixed steps
  // once for every component: the object is a component, the grips ahead of
  // the connections', the connections' own (addConnectionGrips), the grips
  // after them; for a move, the component and its hot grip found before the
  // topology says what moving it asks; for a snap, the drawn pieces under
  // the marker before the topology's points. A topology writes only those:
  //
  //   bool PipingCompBase_3y::addGripsAhead(const GripSet &set) {
  //     addTurnGrip(set, PipeGrip::kTurnPoint);
  //     return true;
  //   }
  //   Acad::ErrorStatus PipingCompBase_1::moveGrip(const GripMove &move,
  //                                                PIPE_GRIP_INFOR &info) {
  //     if (move.record.type != 1) return PipeGrip::answer(PipeGrip::kNotHandled);
  //     return describeCommonMove(move, info);
  //   }
  //
  // The legs of the centre line other entities cross outside the 2D draw
  // modes; none here.
  virtual std::vector<velmora::CentreLineLeg> crossedLegs();
  // The grips being shown: where they go and for which component.
  struct GripSet {
    const AcDbObject *entity;
    const velmora::ComponentHost &component;
    AcArray<AcDbGripData *> &grips;
    const AcGeVector3d &viewDirection;

    // Another component is attached to this one (its side and tee grips
    // are then not offered).
    bool hasAttachedComponent() const;
  };
  // The grip being moved: the host's arguments, the component and the
  // record of its hot grip.
  struct GripMove {
    AcDbObject *entity;
    const AcArray<void *> &appData;
    const AcGeVector3d &offset;
    int flags;
    velmora::ComponentHost &component;
    pipe_grip_data &record;
  };
  // The grips shown before the connections'; false when they are the whole
  // list. None here.
  virtual bool addGripsAhead(const GripSet &set);
  // The grips shown after the connections' and the topworks'; none here.
  virtual void addGripsAfter(const GripSet &set);
  // A grip at each connection, a stretch arrow beyond each open one, and the
  // topworks and flip-and-rotate grips where the kind offers them.
  void addConnectionGrips(const GripSet &set);
  // A plain grip at the turn point, of the type given.
  void addTurnGrip(const GripSet &set, int type);
  // What moving the hot grip asks of the design application; the common
  // moves here.
  virtual Acad::ErrorStatus moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info);
  // The moves of the grips every component may show (moveCommonGripPointsAt)
  // once the grip is found.
  Acad::ErrorStatus describeCommonMove(const GripMove &move, PIPE_GRIP_INFOR &info);
  // The move description's entity, group and base point, from the record.
  static void describeFromRecord(const GripMove &move, PIPE_GRIP_INFOR &info);
  // The snap points of the pieces drawn under the marker; true when a 2D
  // drawing answered the whole query.
  virtual bool snapDrawnPieces(const velmora::SnapRequest &request);
  // The snap points of the component in 3D; none here.
  virtual void addSnapPoints(const velmora::SnapRequest &request);

  // ---- unit conversion: the fixed steps ----------------------------------
  // The factors from the units GeoData is kept in into the system measure
  // (false, nothing changed, when the pair does not convert), the units
  // taken over, every value scaled in the walk of data/GeoDataUnits.h over
  // the blocks opensBlock opens by factorOf(factors, block, position,
  // index), and the custom end-type data restored. A kind writes only its
  // rule:
  //
  //   convertGeoDataUnits(WeightKind::Mass, opensInlineBlock,
  //                  [&](const Factors &f, int block, int position, int index) {
  //                    return block == 0 ? headFactor(f, index, weightIndex)
  //                                      : keptFirstFactor(f, position);
  //                  });
  using BlockOpens = std::function<bool(int value)>;
  using BlockFactor = std::function<double(const velmora::units::Factors &factors, int block,
                                           int position, int index)>;
  bool convertGeoDataUnits(velmora::units::WeightKind kind, const BlockOpens &opensBlock,
                           const BlockFactor &factorOf, velmora::units::Factors *used = nullptr);

  // ---- drawing hooks: the geometry of a kind ------------------------------
  // Each is the drawing only, through the one output (toolkit/EntityOutput.h)
  // in the frame of the view asked for; the slot operations above call them
  // for drawing, explode and pick alike.
  //
  //   void CapsComponent::doubleLineGeometry(velmora::EntityOutput &out,
  //                                          const velmora::ViewFrame &frame) {
  //     if (!frame.inPlane()) return;
  //     out.note(1);
  //     out.line(1, start + frame.across * r, start - frame.across * r);
  //   }
  //
  // The single line in the data's own view mode, its bands `width` wide.
  virtual void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                                  double width);
  // The double line in the view of the frame.
  virtual void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame);
  // The 3D centre line of the solid and centre-line modes; false when the
  // component has none to show (nothing was delivered).
  virtual bool centreLine3DGeometry(velmora::EntityOutput &out) const;
  // Whether a find that comes with a draw context draws as well: for a
  // figure with nothing to find, drawn whenever there is a context.
  virtual bool drawsWhenFinding() const { return false; }

  // ---- what a kind adds to the shared steps -------------------------------
  // A cylinder of the insulation: its axis and outer diameter.
  struct InsulationLeg {
    AcGePoint3d from, to;
    double diameter = 0.0;
  };
  // The cylinders a kind adds to the insulation of one axis segment, ahead
  // of the segment's own (a flange's hub, a blind's ring); none here.
  virtual void addInsulationLegsOf(const AcGePoint3d &start, const AcGePoint3d &end,
                                   double thickness, std::vector<InsulationLeg> &legs) const;

  // The end-type block of connection 0..8 as filed (no connection, no
  // block).
  void getEndTypeBlockOf(int connection, AcArray<double> &block) const;
  // Values of the first block of the marker (everything after an unclosed
  // opening marker); empty when the marker does not occur.
  void getDataAtDataPos(const int &marker, AcArray<double> &values) const;
  // Replaces the values of the first closed block of the marker.
  void setDataAtDataPos(const int &marker, const AcArray<double> &values);
  // Index of the value at position of the first closed block of the marker,
  // -1 when the block is missing, unclosed or too short.
  int indexInClosedBlock(int marker, int position) const;
  // The value at that position as stored (0 when there is none), and its
  // writer, which changes nothing where there is none.
  double getBlockValueAt(int marker, int position) const;
  void setBlockValueAt(int marker, int position, double value);

  // The placement that extended-data points give an in-line component: the
  // direction from p1 to p2, the Z axis as normal unless the direction is
  // not square to it (then its perpendicular), the turn side of that frame
  // and the start point at p1.
  void placeFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2);
  // The frame itself: turnLeft -1 for every normal that leaves the axis.
  void placeFromXdataFrame(const AcGePoint3d &start, const AcGeVector3d &axis,
                           const AcGeVector3d &up);

  // Fields, in declared order.
  int programCode = 0;
  int subProgramCode = 0;
  int drawMode = 0;
  int viewMode = 0;
  int systemMeasure = 0;
  int BHOFMode = 0;
  int turnLeft = -1;
  int elbowPlantInDoubleMode = 0;
  int centerColor = 0;
  int geometryDataUnits = 0;
  int routingInfor = 0;
  int bentDataFromFile = 0;
  int bentAllowTrimmed = 0;
  bool viewSide = false;
  bool turnCenterLine = false;
  bool removedXdata = false;
  bool enhancement = false;
  bool elbowCenterLine = false;
  AcGePoint3d StartPointToDraw;
  AcGeVector3d direction;
  AcGeVector3d normal;
  AcGeVector3d topWorkDirection;
  AcGeVector3d topWorkNormal;
  AcGeVector3d topWorkSide;
  CString topWorksName;
  CString customTopWorksFileName;
  CString specification;
  AcDbObjectId centerLayer;
  AcDbObjectId centerLineType;
  double mainSize = 0.0;
  double reduceSize = 0.0;
  double singleWidth = 0.0;
  double BHOFAng = 0.0;
  double fittingWidth = 0.0;
  double weldSize = 0.0;
  double dataVersion = 2017.01;
  AcArray<double> GeoData;
  int component_type = -1;
  int component_group = 0;
  int layerByLineNumberMode = 0;
  int dbx_component_version = 3002;
  bool includeEndtype = true;
  bool drawLateralOletByAngle = true;
  bool added_endtype_to_user_shape = false;

  static std::vector<double> m_dExpensiveGap;
};
