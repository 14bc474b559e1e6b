// The light previews drawn while a component is dragged or a run is routed
// through it, and the segments they are drawn from.
#include "entity/Velmora_Plant_Component.h"

#include "data/BendShape.h"
#include "data/ComponentKinds.h"
#include "data/DrawModeDispatch.h"
#include "data/PipingCompData.h"
#include "data/SupportQueries.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>

using namespace velmora;

// Copies field by field, so a field added to SegmentPipe must be added here too or the target
// keeps its old value.
void SegmentPipe::assign(const SegmentPipe &other) {
  pipeType = other.pipeType;
  drawMode = other.drawMode;
  ets = other.ets;
  connection = other.connection;
  length = other.length;
  maxLength = other.maxLength;
  markSize = other.markSize;
  singleWidth = other.singleWidth;
  outsideDiameter = other.outsideDiameter;
  insideDiameter = other.insideDiameter;
  linetypeId = other.linetypeId;
  layerId = other.layerId;
  colorIndex = other.colorIndex;
  centerLineTypeId = other.centerLineTypeId;
  centerLayerId = other.centerLayerId;
  centerColor = other.centerColor;
  startPoint = other.startPoint;
  sideVector = other.sideVector;
  normal = other.normal;
  direction = other.direction;
  // Both lists are emptied before the append loops, or the values of an earlier segment would stay
  // in front of the new ones.
  startEndTypeData.setLogicalLength(0);
  for (int i = 0; i < other.startEndTypeData.length(); ++i)
    startEndTypeData.append(other.startEndTypeData[i]);
  endEndTypeData.setLogicalLength(0);
  for (int i = 0; i < other.endEndTypeData.length(); ++i)
    endEndTypeData.append(other.endEndTypeData[i]);
  startEndTypeLength = other.startEndTypeLength;
  endEndTypeLength = other.endEndTypeLength;
}

namespace {

void line(AcGiWorldDraw *draw, const AcGePoint3d &a, const AcGePoint3d &b) {
  const AcGePoint3d points[2] = {a, b};
  draw->geometry().polyline(2, points);
}

void arc(AcGiWorldDraw *draw, const AcGePoint3d &a, const AcGePoint3d &b, const AcGePoint3d &c) {
  draw->geometry().circularArc(a, b, c);
}

// The mark of a gasket: two bracket shapes across the two faces.
void drawGasketMark(AcGiWorldDraw *draw, const AcGePoint3d &p, const AcGePoint3d &q,
                    const AcGeVector3d &along, const AcGeVector3d &side, double r) {
  // The bars reach 0.9 r to either side of each face, and the arcs carry on to 1.1 r while bulging
  // 0.1 r away from the other face. For r = 10 the bar ends at 9 and the arc at 11.
  const AcGeVector3d s = -side;
  line(draw, p - s * (0.9 * r), p + s * (0.9 * r));
  arc(draw, p + s * (0.9 * r), p + s * r - along * (0.1 * r), p + s * (1.1 * r));
  arc(draw, p - s * (0.9 * r), p - s * r - along * (0.1 * r), p - s * (1.1 * r));
  line(draw, q - s * (0.9 * r), q + s * (0.9 * r));
  arc(draw, q + s * (0.9 * r), q + s * r + along * (0.1 * r), q + s * (1.1 * r));
  arc(draw, q - s * (0.9 * r), q - s * r + along * (0.1 * r), q - s * (1.1 * r));
  // Since s is the side vector reversed, this short tick from 1.1 r to 1.2 r sits on the positive
  // side of face q.
  line(draw, q - s * (1.1 * r), q - s * (1.2 * r));
}

// The mark of a weld: a flag at each face.
void drawWeldMark(AcGiWorldDraw *draw, const AcGePoint3d &p, const AcGePoint3d &q,
                  const AcGeVector3d &along, const AcGeVector3d &t, double r) {
  // The flag is 0.75 r long and leans 45 degrees outwards from the top of a stem of length r. For
  // r = 10, c is about 0.53 and k about 1.53, so the tip lies 5.3 along the run and 15.3 up.
  const double quarter = kPi * 0.25;
  const double c = 0.75 * std::sin(quarter);
  const double k = 1.0 + 0.75 * std::cos(quarter);
  line(draw, p, p + t * r);
  line(draw, p + t * r, p - along * (r * c) + t * (k * r));
  line(draw, q, q + t * r);
  line(draw, q + t * r, q + along * (r * c) + t * (k * r));
}

} // namespace

// ---- jig state ----------------------------------------------------------------

void Velmora_Plant_Component::setJiggingMode(const bool &jigging) {
  // Switching on may also prepare the two end solids of a support; switching off goes through
  // clearDataUseByJigging, which releases them and resets the other drag state.
  assertWriteEnabled();
  if (jigging) {
    jiggingMode = true;
    // A stacked support stretches its jig part between the solids of the
    // parts before and after it.
    velmora::SupportQueries *support =
        m_version < 3003 && m_data != nullptr ? m_data->supportQueries() : nullptr;
    // Just components below version 3003 whose support takes its length from the drag get these
    // solids; for the others the support pointer is null or the query says no.
    if (support != nullptr && support->hasToSetLengthByJig()) {
      // Solids left from an earlier switch-on are released first, so calling this twice in a row
      // does not leak them.
      delete supportJigStartSolid;
      delete supportJigEndSolid;
      supportJigStartSolid = new AcDb3dSolid();
      supportJigEndSolid = new AcDb3dSolid();
      // Fills both solids and also sets supportJigEndPoint, the position from which
      // updateSupportLengthForJig measures its first move.
      if (support->drawSupportForJig(supportJigStartSolid, supportJigEndSolid,
                                     supportJigEndPoint)) {
        legacySupportJig = true;
      } else {
        // A half-made pair must not remain, because DrawPipeSupportJig draws each solid whose
        // pointer is not null.
        delete supportJigStartSolid;
        delete supportJigEndSolid;
        supportJigStartSolid = supportJigEndSolid = nullptr;
      }
    }
    return;
  }
  clearDataUseByJigging();
}

bool Velmora_Plant_Component::isJiggingMode() const {
  assertReadEnabled();
  return jiggingMode;
}

// Ends a drag and brings the state back to rest, with m_transformData on again. The segments of a
// routed run are not touched here; clearDataUseByMultipleSegmentPipeJig drops those.
void Velmora_Plant_Component::clearDataUseByJigging() {
  compassAngles.removeAll();
  showCompass = false;
  showDynamicDimension = false;
  jiggingMode = false;
  m_needUpdateSolidViewport = false;
  m_transformData = true;
  legacySupportJig = false;
  delete supportJigStartSolid;
  delete supportJigEndSolid;
  supportJigStartSolid = supportJigEndSolid = nullptr;
}

// Keeps its own copies of the segments, so the caller's list may go away. The total length is
// taken as given and not summed here, yet the drawing uses it to choose between cutting the run
// short and stretching its last segment.
void Velmora_Plant_Component::initMultipleSegmentPipeJigging(
    const std::vector<SegmentPipe> &segments, const double &totalLength, const SegmentPipe &first) {
  jigSegments.clear();
  multipleSegmentJig = true;
  multipleSegmentTotalLength = totalLength;
  for (const SegmentPipe &segment : segments)
    jigSegments.push_back(segment);
  firstPipe = first;
}

void Velmora_Plant_Component::clearDataUseByMultipleSegmentPipeJig() {
  jigSegments.clear();
  multipleSegmentJig = false;
  multipleSegmentTotalLength = 0.0;
}

void Velmora_Plant_Component::setFirstPipeData(const SegmentPipe &segment) {
  assertWriteEnabled();
  firstPipe = segment;
}

void Velmora_Plant_Component::setSecondPipeData(const SegmentPipe &segment) {
  assertWriteEnabled();
  secondPipe = segment;
}

void Velmora_Plant_Component::setPipe2DataToPipe1() {
  assertWriteEnabled();
  firstPipe = secondPipe;
}

int Velmora_Plant_Component::getPipe1Type() const { return firstPipe.pipeType; }

void Velmora_Plant_Component::drawFirstPipe(const bool &draw) { drawFirstPipeFlag = draw; }

void Velmora_Plant_Component::setPosLockWhenStretchPipe(const int &position) {
  assertWriteEnabled();
  posLockWhenStretchPipe = position;
}

int Velmora_Plant_Component::getPosLockWhenStretchPipe() const {
  assertReadEnabled();
  return posLockWhenStretchPipe;
}

void Velmora_Plant_Component::setAcadSettings(const AcGeVector3d &viewDirection,
                                              const AcDbObjectId &linetype, const int &colour,
                                              const CString &text1, const CString &text2,
                                              const bool &shaded) {
  assertWriteEnabled();
  jigViewDirection = viewDirection;
  moveLineLinetype = linetype;
  moveLineColor = colour;
  dimensionText = text1;
  angleText = text2;
  // The dimension normal starts as the view direction and is then brought to unit length, while
  // jigViewDirection keeps the length it was given. The text direction is a unit vector at right
  // angles to it, so dimension text lies in the plane facing the viewer.
  dimensionNormal = viewDirection;
  shadedJig = shaded;
  dimensionNormal.normalize();
  dimensionTextDirection = dimensionNormal.perpVector().normal();
}

void Velmora_Plant_Component::updateSupportLengthForJig() {
  const velmora::SupportQueries *support = m_data != nullptr ? m_data->supportQueries() : nullptr;
  // Works just after setJiggingMode has prepared the end solid; without that there is no earlier
  // position to measure from.
  if (!legacySupportJig || support == nullptr || supportJigEndSolid == nullptr)
    return;
  // The after solid follows the end of the stretched part.
  const AcGePoint3d now = support->getStartPointForEndSolid();
  AcGeMatrix3d move;
  // The solid moves by the difference since the last call. If the end was at height 100 and is now
  // at 130, it moves by 30.
  move.setToTranslation(now - supportJigEndPoint);
  supportJigEndSolid->transformBy(move);
  // The new position must be saved, or the next call would add the same move a second time.
  supportJigEndPoint = now;
}

// Describes the component as a segment seen from the given connection: that connection becomes the
// start and the other one the far end. A component that is neither a straight run nor one of the
// two marks leaves pipeType and the end data as the caller passed them.
void Velmora_Plant_Component::getPipeSegmentInfor(const int &connection,
                                                  SegmentPipe &segment) const {
  assertReadEnabled();
  segment.connection = connection;
  const int far = connection == 0 ? 1 : 0;
  if (m_data != nullptr) {
    const int code = m_data->programCode;
    if (m_data->jiggedAs() == PipingCompData::JiggedAs::StraightRun) {
      segment.pipeType = SegmentPipe::kPipe;
      segment.maxLength = m_data->getGeoDataValueAt(3);
      segment.startEndTypeLength = m_data->getEndTypeLength(connection);
      // Emptied first, so end data from the last time this segment was filled can't remain.
      segment.startEndTypeData.setLogicalLength(0);
      m_data->getEndTypeDataAt(connection, segment.startEndTypeData);
      segment.endEndTypeLength = m_data->getEndTypeLength(far);
      segment.endEndTypeData.setLogicalLength(0);
      m_data->getEndTypeDataAt(far, segment.endEndTypeData);
    } else if (code == 173 || code == 25) {
      segment.pipeType = code == 173 ? SegmentPipe::kWeldMark : SegmentPipe::kGasketMark;
      m_data->getJigMarkSize(segment.markSize);
    }
  }
  segment.drawMode = m_data != nullptr ? m_data->drawMode : 0;
  segment.colorIndex = colorIndex();
  segment.linetypeId = linetypeId();
  segment.layerId = layerId();
  segment.ets = m_data != nullptr ? m_data->getETS() : -1;
  segment.length = getMainLen();
  segment.singleWidth = m_data != nullptr ? m_data->singleWidth : 0.0;
  segment.outsideDiameter = m_data != nullptr ? m_data->getActualSizeAtPost(connection) : 0.0;
  segment.insideDiameter = 0.0;
  // A bore is worked out just for an enhanced record with a real wall. An outside diameter of
  // 114.3 with a wall of 6.0 gives 114.3 - 12.0 = 102.3; otherwise the inside diameter stays 0.
  if (m_data != nullptr && m_data->getEnhancement() && m_data->getMainThickNess() > kCalcEpsilon)
    segment.insideDiameter = segment.outsideDiameter - 2.0 * m_data->getMainThickNess();
  if (m_data != nullptr) {
    segment.centerLineTypeId = m_data->centerLineType;
    segment.centerColor = m_data->centerColor;
    segment.centerLayerId = m_data->centerLayer;
    segment.startPoint = m_data->getConnectionPoint(connection == 0 ? 0 : 1);
  } else {
    segment.startPoint = AcGePoint3d::kOrigin;
  }
  // Seen from connection 1 the direction is reversed, so the start point plus direction times
  // length still leads to the other connection.
  segment.direction = connection == 0 ? getDirection() : -getDirection();
  segment.sideVector = getVside();
  segment.normal = getNormal();
}

// ---- one segment ------------------------------------------------------------------

bool Velmora_Plant_Component::DrawSegmentPipeForJigging(AcGiWorldDraw *draw, const bool &shaded,
                                                        const SegmentPipe &segment) const {
  if (draw == nullptr)
    return false;
  // p and f are the full ends of the segment, while s and e bound the pipe body between its end
  // shapes. They differ just for a pipe: with a length of 1000 and end lengths of 50 and 60, the
  // body runs from 50 to 940.
  const AcGePoint3d p = segment.startPoint;
  const AcGeVector3d d = segment.direction.normal();
  // Uses the direction as it was given and not the unit vector d, so the length comes out true
  // just for a unit direction.
  const AcGePoint3d f = p + segment.direction * segment.length;
  AcGePoint3d s = p;
  AcGePoint3d e = f;
  AcGiSubEntityTraits &traits = draw->subEntityTraits();
  traits.setLineType(segment.linetypeId);
  traits.setLayer(segment.layerId);
  traits.setColor(static_cast<Adesk::UInt16>(segment.colorIndex));
  switch (segment.pipeType) {
  case SegmentPipe::kPipe:
    s = p + d * segment.startEndTypeLength;
    e = f - d * segment.endEndTypeLength;
    break;
  // Both marks are complete once drawn, so they return here and the draw mode below has no say.
  case SegmentPipe::kGasketMark:
    drawGasketMark(draw, p, f, d, segment.sideVector, segment.markSize);
    return true;
  case SegmentPipe::kWeldMark:
    drawWeldMark(draw, p, f, d, segment.sideVector, segment.markSize);
    return true;
  default:
    break;
  }
  const bool turnCentreLine = m_data != nullptr && m_data->turnCenterLine;
  const bool pipe = segment.pipeType == SegmentPipe::kPipe;
  switch (segment.drawMode) {
  case kDrawModeSolid:
  case kDrawModeEnhanced: {
    Create3DSolidFunction::drawMeshPipe(draw, shaded, jigViewDirection, s, e,
                                        segment.outsideDiameter, segment.insideDiameter);
    if (pipe && m_data != nullptr) {
      AcGiGeometry *geometry = &draw->geometry();
      const double t = m_insulationThickness;
      const bool insulated = m_hasInsulation && t > kCalcEpsilon;
      // Traits hold until they are set again, so the insulation's colour and layer are set just
      // ahead of its meshes and not once at the top.
      auto insulationTraits = [&] {
        traits.setColor(256);
        traits.setLayer(m_insulationLayer);
      };
      // End shapes are drawn pointing away from the body, hence -d at the start and d at the far
      // end.
      m_data->drawEndType3DModeMesh(geometry, shaded, jigViewDirection, s, -d,
                                    segment.startEndTypeData, 0);
      if (insulated) {
        insulationTraits();
        m_data->drawInsulationEndType3DMesh(geometry, shaded, jigViewDirection, s, -d,
                                            segment.startEndTypeData, segment.connection, t);
        insulationTraits();
        // Insulation lies on both sides of the pipe, so the diameter grows by twice the thickness:
        // 114.3 with 50 of insulation becomes 214.3.
        Create3DSolidFunction::drawMeshPipe(draw, shaded, jigViewDirection, s, e,
                                            segment.outsideDiameter + 2.0 * t,
                                            segment.insideDiameter);
      }
      m_data->drawEndType3DModeMesh(geometry, shaded, jigViewDirection, e, d,
                                    segment.endEndTypeData, 0);
      // The segment may have been read from either connection, so the far end's index is the other
      // one of 0 and 1.
      if (insulated)
        m_data->drawInsulationEndType3DMesh(geometry, shaded, jigViewDirection, e, d,
                                            segment.endEndTypeData, segment.connection == 0 ? 1 : 0,
                                            t);
    }
    // The centre line runs from p to f, through the end shapes as well, and comes last because it
    // changes the traits.
    if (turnCentreLine) {
      applyCentreLineTraits(draw);
      line(draw, p, f);
    }
    break;
  }
  case kDrawModeDoubleLine: {
    // Half the outside diameter to either side of the axis gives the two edges of the pipe, each
    // ending where the end shapes begin.
    const AcGeVector3d half = segment.sideVector * (segment.outsideDiameter / 2.0);
    line(draw, s + half, e + half);
    line(draw, s - half, e - half);
    if (pipe && m_data != nullptr) {
      AcArray<Adesk::Int64> markers;
      // The object returned by the end drawing belongs to the caller. Just its drawing is wanted
      // in a preview, so it is deleted at once; the same holds for the calls like it below.
      delete m_data->drawEndType2DMode(draw, nullptr, markers, s, -d, segment.normal,
                                       segment.startEndTypeData, false, 0, 0, -1);
      delete m_data->drawEndType2DMode(draw, nullptr, markers, e, d, segment.normal,
                                       segment.endEndTypeData, false, 0, 0, -1);
    }
    if (getTurnCenterLine()) {
      applyCentreLineTraits(draw);
      line(draw, p, f);
    }
    break;
  }
  case kDrawModeSingleLine:
    // The filled line covers the whole length from p to f, while the end shapes below are still
    // placed at s and e.
    Create3DSolidFunction::createfillPoly(draw, p, f, segment.normal, segment.singleWidth);
    if (pipe && m_data != nullptr) {
      AcArray<Adesk::Int64> markers;
      const bool outline = segment.ets < 100;
      delete m_data->drawEndTypeSingleMode(draw, nullptr, markers, s, -d, segment.normal,
                                           segment.startEndTypeData, segment.singleWidth, false, 0,
                                           0, outline, false);
      delete m_data->drawEndTypeSingleMode(draw, nullptr, markers, e, d, segment.normal,
                                           segment.endEndTypeData, segment.singleWidth, false, 0, 0,
                                           outline, false);
    }
    break;
  case kDrawModeCentreLine:
    applyCentreLineTraits(draw);
    line(draw, p, f);
    break;
  default:
    break;
  }
  return true;
}

// ---- pipes -----------------------------------------------------------------------

bool Velmora_Plant_Component::DrawPipeForJigging(AcGiWorldDraw *draw) {
  if (draw == nullptr)
    return true;
  // A routed run is drawn from its stored segments; a single pipe is read from the record again on
  // each draw, so it follows the drag.
  if (multipleSegmentJig)
    return DrawMultipleSegmentPipeForJigging(draw);
  getPipeSegmentInfor(0, firstPipe);
  DrawSegmentPipeForJigging(draw, shadedJig, firstPipe);
  return true;
}

bool Velmora_Plant_Component::DrawMultipleSegmentPipeForJigging(AcGiWorldDraw *draw) {
  const AcGePoint3d end = m_data != nullptr ? m_data->getConnectionPoint(1) : AcGePoint3d();
  const AcGePoint3d start = m_data != nullptr ? m_data->getConnectionPoint(0) : AcGePoint3d();
  const AcGeVector3d along = m_data != nullptr ? m_data->getDirection() : AcGeVector3d::kXAxis;
  // The distance between the record's two connections is how far the run has been dragged so far,
  // and it decides how many segments show.
  const double reach = start.distanceTo(end);
  AcGePoint3d running = start;
  const size_t count = jigSegments.size();
  // The drag ends within the known run, so segments are drawn in order until one passes the end.
  // For three segments of 6 and a reach of 10, the first is drawn whole, the second is cut to 4
  // and the third is left out.
  if (reach <= multipleSegmentTotalLength) {
    for (SegmentPipe &segment : jigSegments) {
      running += along * segment.length;
      if (reach <= running.distanceTo(start)) {
        // The cut length is for this draw alone. It is put back afterwards, or the segment would
        // stay short when the drag moves out again.
        const double kept = segment.length;
        segment.length = segment.startPoint.distanceTo(end);
        DrawSegmentPipeForJigging(draw, shadedJig, segment);
        segment.length = kept;
        break;
      }
      DrawSegmentPipeForJigging(draw, shadedJig, segment);
    }
    return true;
  }
  // Past the known run, each segment but the last keeps its length, and running ends up where the
  // last one begins. Comparing i + 1 with the count also keeps an empty list from wrapping below
  // zero.
  for (size_t i = 0; i + 1 < count; ++i) {
    DrawSegmentPipeForJigging(draw, shadedJig, jigSegments[i]);
    running += getDirection() * jigSegments[i].length;
  }
  if (count > 0) {
    SegmentPipe &last = jigSegments.back();
    // The last segment takes up the rest. With three segments of 6 and a reach of 20 it begins at
    // 12 and is drawn 8 long.
    const double d = running.distanceTo(end);
    // When the rest is longer than one pipe may be, the segment is made to start at the end of the
    // segments before it; a maximum of 0 switches this check off.
    if (last.maxLength > 0.0 && d > last.maxLength)
      last.startPoint = running;
    const double kept = last.length;
    last.length = d;
    DrawSegmentPipeForJigging(draw, shadedJig, last);
    last.length = kept;
  }
  return true;
}

// ---- elbows ---------------------------------------------------------------------------

bool Velmora_Plant_Component::DrawPipeElbowForRouting(AcGiWorldDraw *draw) {
  if (m_data == nullptr || draw == nullptr)
    return true;
  // Supplies the corner's angle and the lengths of the pipes before and after it, so this one call
  // settles the whole preview.
  velmora::RoutedElbow elbow;
  const bool routed = m_data->getRoutedElbow(elbow);
  // Set again on each draw, because the horizontal view further down replaces it with the centre
  // line mode.
  secondPipe.drawMode = m_data->drawMode;
  if (drawFirstPipeFlag && routed) {
    firstPipe.length = elbow.firstPipeLength;
    DrawSegmentPipeForJigging(draw, shadedJig, firstPipe);
  }
  const double angle = elbow.angle;
  const double secondLength = elbow.secondPipeLength;
  // With no turn there is no elbow to draw, so the second pipe carries straight on from connection
  // 0 along the component's own direction.
  if (std::fabs(angle) < kCalcEpsilon) {
    secondPipe.startPoint = m_data->getConnectionPoint(0);
    secondPipe.direction = getDirection();
    secondPipe.normal = getNormal();
    secondPipe.sideVector = getVside();
    secondPipe.length = secondLength;
    DrawSegmentPipeForJigging(draw, shadedJig, secondPipe);
    return true;
  }
  DrawElbowForJigging(draw, shadedJig);
  // The second pipe leaves the elbow at connection 1 along its end vector. Its side vector is
  // rebuilt from the normal and the new direction, so it stays square to both after the turn.
  secondPipe.startPoint = m_data->getConnectionPoint(1);
  secondPipe.direction = m_data->getEndVector();
  secondPipe.normal = getNormal();
  secondPipe.sideVector = secondPipe.normal.crossProduct(secondPipe.direction).normal();
  secondPipe.length = secondLength;
  // In the horizontal view the second pipe is reduced to its centre line. In the vertical view the
  // component's direction serves as the normal, and the side vector has to be worked out again
  // from it.
  if (m_data->viewMode == kViewHorizontal) {
    secondPipe.drawMode = kDrawModeCentreLine;
  } else if (m_data->viewMode == kViewVertical) {
    secondPipe.normal = getDirection();
    secondPipe.sideVector = secondPipe.normal.crossProduct(secondPipe.direction).normal();
  }
  DrawSegmentPipeForJigging(draw, shadedJig, secondPipe);
  return true;
}

bool Velmora_Plant_Component::DrawElbowForJigging(AcGiWorldDraw *draw, const bool &shaded) {
  if (draw == nullptr || m_data == nullptr)
    return true;
  AcGiSubEntityTraits &traits = draw->subEntityTraits();
  traits.setLineType(linetypeId());
  traits.setLayer(layerId());
  traits.setColor(colorIndex());
  PieceRun run;
  run.draw = draw;
  AcArray<Adesk::Int64> markers;
  switch (m_data->drawMode) {
  case kDrawModeSolid:
  case kDrawModeEnhanced:
    // The solid modes need the routed bend; a record that can't give one draws nothing here and
    // the method still returns true.
    if (velmora::RoutedElbow elbow; m_data->getRoutedElbow(elbow)) {
      const double outside = elbow.diameter;
      const double thickness = m_data->getMainThickNess();
      const double inside =
          m_data->getEnhancement() && thickness > kCalcEpsilon ? outside - 2.0 * thickness : 0.0;
      const AcGePoint3d centre = elbow.bend.centre;
      // first and second are the connection points of the end shapes, while from and to are the
      // ends of the curved part, so the straight pieces between them are known as well.
      const AcGePoint3d first = m_data->getEndTypeConnectionPoint(0);
      const AcGePoint3d from = elbow.bend.start;
      const AcGePoint3d middle = elbow.bend.middle;
      const AcGePoint3d second = m_data->getEndTypeConnectionPoint(1);
      const AcGePoint3d to = elbow.bend.end;
      const double angle = elbow.angle;
      Create3DSolidFunction::drawEllbow(draw, shaded, jigViewDirection, centre, first, from, middle,
                                        second, to, angle, outside, inside);
      m_data->drawEndType3DMesh(&draw->geometry(), shaded, jigViewDirection);
      const double t = m_insulationThickness;
      if (m_hasInsulation && t > kCalcEpsilon) {
        traits.setColor(256);
        traits.setLayer(m_insulationLayer);
        // The insulation is drawn as a shell: the pipe's outside diameter becomes its inner one,
        // and twice the thickness is added for the outer.
        Create3DSolidFunction::drawEllbow(draw, shaded, jigViewDirection, centre, first, from,
                                          middle, second, to, angle, outside + 2.0 * t, outside);
        m_data->drawInsulationEndType3DMesh(&draw->geometry(), shaded, jigViewDirection, t);
      }
      if (m_data->turnCenterLine) {
        applyCentreLineTraits(draw);
        // The centre line is the arc through the bend's three points plus a straight lead from
        // each connection to the near end of the arc.
        arc(draw, from, middle, to);
        line(draw, m_data->getConnectionPoint(0), from);
        line(draw, to, m_data->getConnectionPoint(1));
      }
    }
    break;
  case kDrawModeDoubleLine:
    // The pieces draw themselves through run.draw, and the object returned is not needed
    // afterwards, so it is deleted.
    delete runPieces(*m_data, PieceRoutine::DoubleLine, run, markers);
    break;
  case kDrawModeSingleLine:
    // The width must be in place before the pieces run, as the single line routine gets its
    // settings through this structure.
    run.width = m_data->singleWidth;
    delete runPieces(*m_data, PieceRoutine::SingleLine, run, markers);
    break;
  default:
    break;
  }
  return true;
}

// ---- U-bends and supports ---------------------------------------------------------

bool Velmora_Plant_Component::DrawUbenBranchProject(AcGiWorldDraw *draw) {
  AcGePoint3d root, tip;
  // A record without a branch stub draws nothing, and root and tip are not used in that case.
  if (m_data == nullptr || draw == nullptr || !m_data->getJigBranchStub(root, tip))
    return true;
  Create3DSolidFunction::drawMeshPipe(draw, shadedJig, jigViewDirection, root, tip,
                                      m_data->getReduceSizeOD(), 0);
  AcArray<double> block;
  m_data->getEndTypeDataAt(2, block);
  // The branch is connection 2; its end shape is drawn just when its data holds more than four
  // values.
  if (block.length() > 4)
    m_data->drawEndType3DModeMesh(&draw->geometry(), shadedJig, jigViewDirection,
                                  m_data->getEndTypeConnectionPoint(2),
                                  m_data->getEndTypeConnectionVector(2), block, 0);
  return true;
}

bool Velmora_Plant_Component::DrawPipeSupportJig(AcGiWorldDraw *draw) {
  if (m_data == nullptr || draw == nullptr)
    return true;
  AcGiSubEntityTraits &traits = draw->subEntityTraits();
  traits.setColor(colorIndex());
  traits.setLineType(linetypeId());
  traits.setLayer(layerId());
  // The two solids exist just between a successful setJiggingMode and the end of the drag, so each
  // is checked on its own.
  if (supportJigStartSolid != nullptr)
    supportJigStartSolid->worldDraw(draw);
  if (supportJigEndSolid != nullptr)
    supportJigEndSolid->worldDraw(draw);
  // The stretched middle part is drawn as a pipe between the record's present end points, so it
  // follows the drag while the start solid stays put and the end solid is moved by
  // updateSupportLengthForJig.
  if (const velmora::SupportQueries *support = m_data != nullptr ? m_data->supportQueries() : nullptr)
    Create3DSolidFunction::drawMeshPipe(
        draw, shadedJig, jigViewDirection, support->getEndPointForStartSolid(),
        support->getStartPointForEndSolid(), support->getStretchPartDiameter(), 0.0);
  return true;
}

void Velmora_Plant_Component::DrawPipeSupport2016Jigging(AcGiWorldDraw *draw) {
  const velmora::SupportQueries *support = m_data != nullptr ? m_data->supportQueries() : nullptr;
  if (draw == nullptr || support == nullptr || !support->IsPipeRodSpringHangerJigging())
    return;
  // A shoe or a plate as its profile at both ends joined along the
  // extrusion; the others as a pipe along the jig line.
  AcArray<AcGePoint3d> profile;
  AcGeVector3d extrusion;
  if (support->GetMeshPointForJigging(profile, extrusion)) {
    // The far outline is a copy of the profile moved by the extrusion, so points with the same
    // index belong together and can be joined.
    AcArray<AcGePoint3d> far = profile;
    for (int i = 0; i < far.length(); ++i)
      far[i] += extrusion;
    draw->geometry().polyline(static_cast<Adesk::UInt32>(profile.length()), profile.asArrayPtr());
    draw->geometry().polyline(static_cast<Adesk::UInt32>(far.length()), far.asArrayPtr());
    // Stops one point before the last: five points give four joining edges. In a closed profile,
    // whose last point repeats the first, each edge is thus drawn once.
    for (int i = 0; i + 1 < profile.length(); ++i) {
      const AcGePoint3d edge[2] = {profile[i], far[i]};
      draw->geometry().polyline(2, edge);
    }
    return;
  }
  // Reached when the support has no profile to offer; if it gives no jig line either, nothing is
  // drawn.
  AcGePoint3d start;
  AcGePoint3d end;
  double diameter = 0.0;
  if (support->GetPipeRodSpringHangerJiggingInfor(start, end, diameter))
    Create3DSolidFunction::drawMeshPipe(draw, shadedJig, jigViewDirection, start, end, diameter,
                                        0.0);
}
