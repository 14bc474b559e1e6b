// The base behaviour of the operations that a per-type class or topology
// base may replace.
#include "data/PipingCompData.h"
#include "data/ProgramCodeSets.h"
#include "toolkit/EntityOutput.h"

#include "platform/ge/AcGeContext.h"

#include <algorithm>

// The origin is also a valid position, so a caller cannot tell from the result alone that a kind
// has no such point.
AcGePoint3d PipingCompData::getEndPoint() { return AcGePoint3d::kOrigin; }
AcGePoint3d PipingCompData::getLeftPoint() { return AcGePoint3d::kOrigin; }
AcGePoint3d PipingCompData::getRightPoint() { return AcGePoint3d::kOrigin; }
AcGePoint3d PipingCompData::getLeft2Point() { return AcGePoint3d::kOrigin; }
AcGePoint3d PipingCompData::getRight2Point() { return AcGePoint3d::kOrigin; }
AcGePoint3d PipingCompData::getLeft3Point() { return AcGePoint3d::kOrigin; }
AcGePoint3d PipingCompData::getRight3Point() { return AcGePoint3d::kOrigin; }
AcGePoint3d PipingCompData::getLeft4Point() { return AcGePoint3d::kOrigin; }
// The two end vectors point away from each other, out of the component: with direction (1,0,0) the
// start gives (-1,0,0) and the end (1,0,0).
AcGeVector3d PipingCompData::getStartVector() { return -direction; }
AcGeVector3d PipingCompData::getEndVector() { return direction; }
// A default vector has zero length and therefore no direction; it must not be normalized or used
// as an axis.
AcGeVector3d PipingCompData::getLeftVector() { return AcGeVector3d(); }
AcGeVector3d PipingCompData::getRightVector() { return AcGeVector3d(); }
AcGeVector3d PipingCompData::getLeft2Vector() { return AcGeVector3d(); }
AcGeVector3d PipingCompData::getRight2Vector() { return AcGeVector3d(); }
AcGeVector3d PipingCompData::getLeft3Vector() { return AcGeVector3d(); }
AcGeVector3d PipingCompData::getRight3Vector() { return AcGeVector3d(); }
AcGeVector3d PipingCompData::getLeft4Vector() { return AcGeVector3d(); }

// The slot operations build the output from the host's arguments and run
// the kind's geometry; a piece picked comes back in entity, which stays as
// it was when nothing is picked.
void PipingCompData::drawSingleMode(AcGiWorldDraw *draw, AcDbEntity *&entity,
                                    AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList,
                                    double width, bool find, int selectionMarker) {
  velmora::EntityOutput out(draw, markers, explodeList, find, selectionMarker, findWithDraw());
  // The geometry goes through a replaceable method whose base does nothing, so a kind that does
  // not supply one adds no figure of its own here.
  singleLineGeometry(out, getViewFrame(viewMode), width);
  if (AcDbEntity *picked = out.release())
    entity = picked;
}
// The viewport form draws nothing and leaves entity and markers as they were; the work is done in
// the world-draw form.
void PipingCompData::drawDoubleMode(AcGiViewportDraw *, AcDbEntity *&, AcArray<Adesk::Int64> &,
                                    AcArray<void *> *, bool, int) {}
// The classes draw their double line per view; this one body serves them all
// with the object's own view mode.
void PipingCompData::drawDoubleMode(AcGiWorldDraw *draw, AcDbEntity *&entity,
                                    AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList,
                                    bool find, int selectionMarker) {
  drawDoubleModeByView(viewMode, draw, entity, markers, explodeList, find, selectionMarker);
}
// The view is an argument and not read from viewMode, so a class can draw the figure for another
// view without changing the object's state.
void PipingCompData::drawDoubleModeByView(int view, AcGiWorldDraw *draw, AcDbEntity *&entity,
                                          AcArray<Adesk::Int64> &markers,
                                          AcArray<void *> *explodeList, bool find,
                                          int selectionMarker) {
  velmora::EntityOutput out(draw, markers, explodeList, find, selectionMarker, findWithDraw());
  doubleLineGeometry(out, getViewFrame(view));
  if (AcDbEntity *picked = out.release())
    entity = picked;
}
bool PipingCompData::centerLine3D(AcGiWorldDraw *draw, AcDbEntity *&entity,
                                  AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList,
                                  bool find, int selectionMarker) const {
  velmora::EntityOutput out(draw, markers, explodeList, find, selectionMarker, findWithDraw());
  // The result says whether the kind has a centre line to show and is independent of a pick:
  // entity can stay unchanged while this returns true.
  const bool shown = centreLine3DGeometry(out);
  if (AcDbEntity *picked = out.release())
    entity = picked;
  return shown;
}

void PipingCompData::singleLineGeometry(velmora::EntityOutput &, const velmora::ViewFrame &,
                                        double) {}
void PipingCompData::doubleLineGeometry(velmora::EntityOutput &, const velmora::ViewFrame &) {}
bool PipingCompData::centreLine3DGeometry(velmora::EntityOutput &) const { return false; }

// All three drawing operations above take their pick behaviour from here, so a class changes it
// for all of them by replacing drawsWhenFinding.
velmora::PickWithDraw PipingCompData::findWithDraw() const {
  return drawsWhenFinding() ? velmora::PickWithDraw::DrawThenPick : velmora::PickWithDraw::PickOnly;
}

// The frame is worked out from the current vectors at each call and nothing is cached, so it
// follows a transformBy without further steps.
velmora::ViewFrame PipingCompData::getViewFrame(int view) const {
  return velmora::ViewFrame::of(view, direction, getVside(), normal);
}

velmora::CentreLineLook PipingCompData::getCentreLineLook() const {
  // The colour is narrowed to 16 bits without a sign, so only numbers from 0 to 65535 come through
  // unchanged.
  return {centerLayer, centerLineType, static_cast<Adesk::UInt16>(centerColor)};
}

bool PipingCompData::drawSubPart(AcGiWorldDraw *, AcArray<void *> *) { return false; }

bool PipingCompData::buildMassBody(AcDb3dSolid *) { return false; }

void PipingCompData::transformBy(const AcGeMatrix3d &xform) {
  // The side keeps its place in space; turnLeft keeps its sign relative to
  // the transformed frame (a mirror flips it).
  AcGeVector3d oldSide = getVside();
  // The old side has to be taken before direction and normal change, as it is the reference that
  // the new frame is compared with at the end.
  oldSide.transformBy(xform);
  // The insertion point takes the whole transform, while the vectors take only its linear part and
  // ignore any shift.
  StartPointToDraw.transformBy(xform);
  direction.transformBy(xform);
  normal.transformBy(xform);
  // The three topworks vectors are carried over one by one, so a mirror turns their frame into one
  // of the opposite hand; drawACT tests for that when it orients its dome.
  topWorkDirection.transformBy(xform);
  topWorkNormal.transformBy(xform);
  topWorkSide.transformBy(xform);
  // A cross product does not follow a mirror. With direction X and normal Z it is -Y; mirroring Y
  // leaves both vectors and the product alone but turns an old side of -Y into +Y, so the dot
  // product is negative and turnLeft becomes -1. Only the sign counts, and a zero product gives 1.
  AcGeVector3d side = direction.crossProduct(normal);
  turnLeft = side.dotProduct(oldSide) < 0.0 ? -1 : 1;
}

// The base moves nothing but reports success, so the caller cannot tell from the status whether
// the component was stretched.
Acad::ErrorStatus PipingCompData::moveStretchPointsAt(AcDbObject *, const AcArray<int> &,
                                                      const AcGeVector3d &) {
  return Acad::eOk;
}

// A kind with a reduced end needs to replace only isReducingConnection; this size, the outer size
// and the bore below all follow from it.
double PipingCompData::getSizeAtPost(const int &connection) const {
  return isReducingConnection(connection) ? reduceSize : mainSize;
}

double PipingCompData::getActualSizeAtPost(const int &connection) const {
  return isReducingConnection(connection) ? getReduceSizeOD() : getMainSizeOD();
}

double PipingCompData::getEnhaceActualSizeAtPost(const int &connection) const {
  double thickness = isReducingConnection(connection) ? getReduceThickNess() : getMainThickNess();
  // Without a usable wall thickness the bore is reported as 0, not as the full outer size.
  // Otherwise it is the outer size less two walls: 114.3 with a wall of 6 gives 102.3.
  if (thickness <= velmora::kCalcEpsilon)
    return 0.0;
  double bore = getActualSizeAtPost(connection) - 2.0 * thickness;
  // For these variants the stored dimension can only narrow the bore: a calculated 102.3 with 80
  // in dimension 2 gives 80, while 110 there leaves 102.3.
  if (velmora::codes::keepsBoreInDimension2(programCode))
    return std::min(bore, getGeoDataValueAt(2));
  return bore;
}

bool PipingCompData::isReducingConnection(const int &) const { return false; }

// These lengths are 0 until a kind replaces them, and getActualTurnLen further down then consists
// of the adjustment alone.
double PipingCompData::getMainLen() const { return 0.0; }
double PipingCompData::getTurnLen() const { return 0.0; }
double PipingCompData::getLeftLen() const { return 0.0; }
double PipingCompData::getRightLen() const { return 0.0; }
double PipingCompData::getTotalLen() const { return 0.0; }

// drawTopWorks places the whole operator from this point, so a kind with topworks has to replace
// it.
AcGePoint3d PipingCompData::getTurnPoint() { return AcGePoint3d::kOrigin; }
// The indices are added behind whatever the list already holds: three connections append 0, 1 and
// 2. A caller that reuses a list must empty it first.
void PipingCompData::getListConnections(AcArray<int> &connections) const {
  const int count = getNumberConnections();
  for (int k = 0; k < count; ++k)
    connections.append(k);
}
// The six points are left exactly as passed in, so the caller has to give them values beforehand.
void PipingCompData::getConnectionPointsForXdata(AcGePoint3d &, AcGePoint3d &, AcGePoint3d &,
                                                 AcGePoint3d &, AcGePoint3d &, AcGePoint3d &) {}
void PipingCompData::getOptionToMeasure(AcArray<AcGePoint3d> &) {}
void PipingCompData::setLocationFromXdataPoints(const AcGePoint3d &, const AcGePoint3d &,
                                                const AcGePoint3d &, const AcGePoint3d &,
                                                const AcGePoint3d &, const AcGePoint3d &) {}
bool PipingCompData::isPointOnCenterLine(const AcGePoint3d &, const AcGeVector3d &, const int &) {
  return false;
}
bool PipingCompData::isPointOnSurface(const AcGePoint3d &, const AcGeVector3d &) { return false; }

int PipingCompData::GetCurrentVersion() const { return 3002; }
bool PipingCompData::DrawComponentByHardCode() const { return false; }
bool PipingCompData::buildsEndTypeAt(int) const { return true; }
// Like the other queries here that return false, this one leaves its output arguments unwritten;
// they may be read only after a true result.
bool PipingCompData::getJigBranchStub(AcGePoint3d &, AcGePoint3d &) const { return false; }
// Unlike getListConnections, this one empties the list, so old sizes cannot be mistaken for those
// of this component.
void PipingCompData::getListConnectionSize(AcArray<double> &sizes) const { sizes.removeAll(); }

double PipingCompData::getStraightLengthOfRunAt(int) const { return 0.0; }
double PipingCompData::getSocketStraightLengthAt(int connection) const {
  return getPipeEngagementLength(connection);
}
bool PipingCompData::getStraightConnectionAt(const AcGePoint3d &, int &) const { return false; }
int PipingCompData::getEndPrepAtPos(const int &) const { return 0; }
double PipingCompData::getActualTurnLen() const {
  // getTurnLen is called through the object, so a kind that replaces it gets the adjustment at
  // connection 0 added without replacing this method too.
  return getTurnLen() + getAdjustConnectionPointAt(0);
}
bool PipingCompData::isFixedLength() const { return false; }
int PipingCompData::getTubingType() const { return 0; }
// The pointer is set to null and not left alone, so a caller can test it even if it came in
// uninitialized.
void PipingCompData::getCenterLinePointer(AcDbCurve *&curve) const { curve = nullptr; }
int PipingCompData::getUserShapeType() const { return 0; }
CString PipingCompData::getFileName3dSolid() const { return CString(); }
std::string PipingCompData::whyNoBody() const { return {}; }
bool PipingCompData::showGasketWeldBoltAs2DMode() const { return false; }
bool PipingCompData::getJigMarkSize(double &) const { return false; }
void PipingCompData::setBoltSetLabel(const CString &) {}
void PipingCompData::SetNeighborWithCoupling(const bool &) {}
bool PipingCompData::getLapJointStubPoint(AcGePoint3d &) { return false; }
bool PipingCompData::getBendShape(velmora::BendShape &) const { return false; }
bool PipingCompData::getRoutedElbow(velmora::RoutedElbow &) const { return false; }
bool PipingCompData::getAllVertexsOfMiterPipe(AcArray<AcGePoint3d> &) { return false; }
double PipingCompData::getBigOd() const { return 0.0; }
double PipingCompData::getOverlapOfLateralOlets1() const { return 0.0; }
double PipingCompData::getOverlapOfLateralOlets2() const { return 0.0; }
// Fields that a derived class adds are not copied by this call unless that class replaces it.
void PipingCompData::copyKindFrom(const PipingCompData &) {}
bool PipingCompData::explodeOwnPieces(AcArray<void *> &) { return false; }
// The const and non-const forms are separate methods, so a class that answers support queries has
// to replace both; for other kinds the caller must expect null.
velmora::SupportQueries *PipingCompData::supportQueries() { return nullptr; }
const velmora::SupportQueries *PipingCompData::supportQueries() const { return nullptr; }
bool PipingCompData::carriesTopworks() const { return false; }
bool PipingCompData::seatsOnBendArc() const { return false; }
PipingCompData::BlockShowing PipingCompData::showsFromBlock() const {
  return BlockShowing::Never;
}
// This default and the next are true, so a kind has to opt out of them, whereas most of the traits
// around them are opted into.
bool PipingCompData::bodyFollowsRecordAlone() const { return true; }
bool PipingCompData::takesEndTypesOnBody() const { return true; }
bool PipingCompData::lengthFollowsItsEnds() const { return false; }
// The body's weight passes through unchanged; a kind that files another figure replaces this.
double PipingCompData::weightFiledFor(double bodyWeight) const { return bodyWeight; }
bool PipingCompData::seatsOletsAtRunEnd() const { return false; }
bool PipingCompData::seatsOletsOnBranch() const { return false; }
bool PipingCompData::getFootprintOnHeader(double &) const { return false; }
bool PipingCompData::stopsAtRunEnds() const { return false; }
bool PipingCompData::holdsGasketBoltSetsAsCoupling() const { return false; }
bool PipingCompData::getFaceTapSeat(const AcGeVector3d &, AcGePoint3d &) const { return false; }
bool PipingCompData::seatsRunOletsOnFlatSide() const { return false; }
bool PipingCompData::seatsTapsMidwayOnReducedEnd() const { return false; }
// Stretch arrows are on at every connection by default, while the special grips below are off
// until a kind offers them.
bool PipingCompData::hasStretchArrowAt(int) const { return true; }
bool PipingCompData::isTakenByAttachment(const velmora::ComponentHost &, int) const {
  return false;
}
bool PipingCompData::offersReplaceGrip() const { return false; }
bool PipingCompData::offersTopworksGrip() const { return false; }
bool PipingCompData::offersFlipRotateGrip() const { return false; }
bool PipingCompData::offersSideArrowGrip(const velmora::ComponentHost &) const { return false; }
bool PipingCompData::offersTeeSideGrip() const { return false; }
bool PipingCompData::movesHeldByItsRunGrips() const { return false; }
// One of the few true defaults in this group: a kind whose end types must not move its connections
// has to say so.
bool PipingCompData::movesConnectionsByEndType() const { return true; }
bool PipingCompData::actualLengthIsStoredOAL() const { return false; }
bool PipingCompData::endsPipeWalkBefore(int) const { return false; }
bool PipingCompData::isShapedByUser() const { return false; }
PipingCompData::FlatShowing PipingCompData::showsFlat() const {
  return FlatShowing::ByDrawMode;
}
PipingCompData::JiggedAs PipingCompData::jiggedAs() const { return JiggedAs::Body; }
bool PipingCompData::placesBlockAtTurnPoint() const { return false; }
bool PipingCompData::isBodyOfRevolution() const { return false; }
bool PipingCompData::picksHiddenViewByRun() const { return false; }
bool PipingCompData::explodesWithEndTypes() const { return true; }
// On false the colour argument is not set, so the caller keeps the colour it already had.
bool PipingCompData::colourOfExplodedPieces(int, int &) const { return false; }
bool PipingCompData::copiesByPlacement() const { return false; }
bool PipingCompData::holdsBendRadiusAndAngle() const { return false; }
bool PipingCompData::reportsRightLeg() const { return false; }
