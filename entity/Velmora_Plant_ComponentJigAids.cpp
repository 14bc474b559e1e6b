// The placement aids drawn around a component the design application places
// or drags: the compass, the dynamic dimension, the leader and the size
// warning. None of it is filed.
#include "entity/Velmora_Plant_Component.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/AcDbLayerTableRecord.h"
#include "platform/db/entities/AcDbMText.h"
#include "platform/gi/AcGiFillType.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiTextStyle.h"
#include "platform/gi/AcGiViewportDraw.h"
#include "platform/gi/AcGiViewportGeometry.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/UnitFactors.h"

#include <vector>

using namespace velmora;

namespace {

struct Tick {
  AcGePoint3d inner;
  AcGePoint3d outer;
};

std::vector<Tick> compassTicks(const AcGePoint3d &centre, const AcGeVector3d &xAxis,
                               const AcGeVector3d &zAxis, double radius,
                               const AcArray<double> &angles) {
  std::vector<Tick> ticks;
  for (int i = 0; i < angles.length(); ++i) {
    const AcGeVector3d v = AcGeVector3d(xAxis).rotateBy(angles[i], zAxis).normal();
    ticks.push_back({centre + v * (0.95 * radius), centre + v * (1.05 * radius)});
  }
  return ticks;
}

void worldLine(AcGiWorldDraw *draw, const AcGePoint3d &a, const AcGePoint3d &b) {
  const AcGePoint3d points[2] = {a, b};
  draw->geometry().polyline(2, points);
}

} // namespace

// ---- compass --------------------------------------------------------------------

void Velmora_Plant_Component::setDrawCompass(const AcGePoint3d &centre, const AcGeVector3d &xAxis,
                                             const AcGeVector3d &yAxis, const AcGeVector3d &zAxis,
                                             const double &radius, const AcArray<double> &angles) {
  assertWriteEnabled();
  compassXAxis = xAxis;
  compassYAxis = yAxis;
  compassZAxis = zAxis;
  compassCenter = centre;
  compassRadius = radius;
  compassAngles = angles;
  dimensionTextSize = radius;
}

void Velmora_Plant_Component::setShowCompassColor(const bool &show, const int &colour,
                                                  const int &background) {
  assertWriteEnabled();
  showCompass = show;
  compassColor = colour;
  if (showCompass && colour != 7 && colour == background)
    showCompass = false;
}

void Velmora_Plant_Component::setCompassLocation(const AcGePoint3d &origin,
                                                 const AcGeVector3d &xAxis,
                                                 const AcGeVector3d &yAxis,
                                                 const AcGeVector3d &zAxis) {
  assertWriteEnabled();
  CompassTransformBy(AcGeMatrix3d::alignCoordSys(compassCenter, compassXAxis, compassYAxis,
                                                 compassZAxis, origin, xAxis, yAxis, zAxis));
}

void Velmora_Plant_Component::moveCompassToPoint(const AcGePoint3d &point) {
  assertWriteEnabled();
  if (compassCenter.isEqualTo(point, Create3DSolidFunction::m_tol))
    return;
  CompassTransformBy(AcGeMatrix3d::translation(point - compassCenter));
}

void Velmora_Plant_Component::CompassTransformBy(const AcGeMatrix3d &xform) {
  assertWriteEnabled();
  compassCenter.transformBy(xform);
  compassXAxis.transformBy(xform);
  compassYAxis.transformBy(xform);
  compassZAxis.transformBy(xform);
}

void Velmora_Plant_Component::getCompassCenter(AcGePoint3d &centre) const {
  assertReadEnabled();
  centre = compassCenter;
}

void Velmora_Plant_Component::getCompassLocation(AcGePoint3d &centre, AcGeVector3d &xAxis,
                                                 AcGeVector3d &yAxis, AcGeVector3d &zAxis) const {
  assertReadEnabled();
  centre = compassCenter;
  xAxis = compassXAxis;
  yAxis = compassYAxis;
  zAxis = compassZAxis;
}

void Velmora_Plant_Component::SetMoveLineMode(const bool &mode) {
  assertWriteEnabled();
  moveLineMode = mode;
}

void Velmora_Plant_Component::DrawCompass(AcGiWorldDraw *draw) const {
  if (draw == nullptr || !(draw->isDragging() || moveLineMode) || !showCompass)
    return;
  draw->subEntityTraits().setFillType(kAcGiFillNever);
  draw->geometry().circle(compassCenter, compassRadius, compassZAxis);
  std::vector<AcGePoint3d> drawnInner;
  for (const Tick &tick :
       compassTicks(compassCenter, compassXAxis, compassZAxis, compassRadius, compassAngles)) {
    bool repeated = false;
    for (const AcGePoint3d &inner : drawnInner)
      repeated = repeated || inner.isEqualTo(tick.inner);
    drawnInner.push_back(tick.inner);
    if (!repeated)
      worldLine(draw, tick.inner, tick.outer);
  }
}

void Velmora_Plant_Component::DrawCompass(AcGiViewportDraw *draw) const {
  if (draw == nullptr || !showCompass)
    return;
  draw->subEntityTraits().setFillType(kAcGiFillNever);
  draw->geometry().circle(compassCenter, compassRadius, compassZAxis);
  for (const Tick &tick :
       compassTicks(compassCenter, compassXAxis, compassZAxis, compassRadius, compassAngles)) {
    const AcGePoint3d points[2] = {tick.inner, tick.outer};
    draw->geometry().polyline(2, points);
  }
}

// ---- dynamic dimension -------------------------------------------------------------

void Velmora_Plant_Component::setShowDimColor(const bool &show, const int &colour,
                                              const int &compassColour, const int &background) {
  assertWriteEnabled();
  showDynamicDimension = show;
  if (colour == -2) {
    const int c = compassColour == -1 ? compassColor : compassColour;
    if (c == background && c != 7)
      showDynamicDimension = false;
    else
      dimensionColor = c;
  } else if (colour == 256) {
    AcDbDatabase *database = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTableRecord *layer = nullptr;
    if (database != nullptr &&
        acdbOpenObject(layer, database->clayer(), AcDb::kForRead) == Acad::eOk) {
      dimensionColor = layer->color().colorIndex();
      layer->close();
    }
  } else {
    dimensionColor = colour;
  }
  dimensionTextSize = 4.0 * (m_data != nullptr ? m_data->getActualSizeAtPost(0) : 0.0);
}

void Velmora_Plant_Component::setDimensionStyle(const int &style) {
  assertWriteEnabled();
  dimensionStyle = style;
}

void Velmora_Plant_Component::SetDynamicDimLocation(const int &location) {
  assertWriteEnabled();
  dynamicDimLocation = location;
}

void Velmora_Plant_Component::SetJigMessage(const CString &message) {
  assertWriteEnabled();
  jigMessage = message;
}

void Velmora_Plant_Component::SetDimVectors(const AcGeVector3d &normal,
                                            const AcGeVector3d &textDirection) {
  assertWriteEnabled();
  dimensionNormal = normal;
  dimensionTextDirection = textDirection;
}

void Velmora_Plant_Component::UpdateDynamicDimensions(const AcGeVector3d &direction,
                                                      const double &value, const AcGePoint3d &p1,
                                                      const AcGePoint3d &p2,
                                                      const AcGePoint3d &p3) {
  assertWriteEnabled();
  dimensionDirection = direction;
  dimensionValue = value;
  dimensionStart = p1;
  dimensionEnd = p2;
  dimensionTextPosition = p3;
}

void Velmora_Plant_Component::updateLineDimension(const double &value,
                                                  const AcGeVector3d &direction,
                                                  const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                  const double &offset) {
  assertWriteEnabled();
  dimensionStart = p1;
  dimensionEnd = p2;
  dimensionOffset = offset;
  dimensionValue = value;
  dimensionDirection = direction;
}

void Velmora_Plant_Component::updateAngleDimension(const AcGePoint3d &vertex,
                                                   const AcGePoint3d &start,
                                                   const AcGePoint3d &middle,
                                                   const AcGePoint3d &end, const double &value) {
  assertWriteEnabled();
  angleVertex = vertex;
  angleStart = start;
  angleMiddle = middle;
  angleEnd = end;
  angleValue = value;
}

void Velmora_Plant_Component::CenterText(AcGePoint3d &, const CString &text,
                                         const double &scale) const {
  // Measured with the drawing's standard style; the point stays where it is.
  AcGiTextStyle style;
  style.setTextSize(scale);
  style.extents(text.GetString(), Adesk::kFalse, text.GetLength(), Adesk::kFalse);
}

void Velmora_Plant_Component::DrawDynamicDimension(AcGiWorldDraw *draw) const {
  if (draw == nullptr || !draw->isDragging() || m_data == nullptr)
    return;
  const double height = 0.1 * dimensionTextSize;
  auto text = [&](const AcGePoint3d &at, const CString &message) {
    draw->geometry().text(at, dimensionNormal, dimensionTextDirection, height, 1.0, 0.0,
                          message.GetString());
  };
  if (dimensionStyle == 2) {
    worldLine(draw, angleVertex, angleStart);
    worldLine(draw, angleVertex, angleEnd);
    draw->geometry().circularArc(angleStart, angleMiddle, angleEnd);
    text(angleMiddle, angleText);
    return;
  }
  const AcGePoint3d p1 = dimensionStart;
  const AcGePoint3d p2 = dimensionEnd;
  CString shown = dimensionText;
  // An elbow adds its bend angle as text; that text comes with the elbows.
  const AcGeVector3d n = dimensionNormal.crossProduct(p2 - p1).normal();
  AcGePoint3d middle = p1 + (p2 - p1) * 0.5;
  const double e = dimensionOffset > 0.0 ? dimensionOffset : m_data->getActualSizeAtPost(0);
  middle += n * e;
  double width = p1.distanceTo(p2) * 0.5 * 0.8 - shown.GetLength() * dimensionTextSize * 0.01;
  if (m_data->systemMeasure == velmora::units::kMeasureMetric)
    width /= velmora::units::kInchToMillimetre;
  auto *self = const_cast<Velmora_Plant_Component *>(this);
  self->dimensionTextDirection = dimensionTextDirection.normal();
  middle -= dimensionTextDirection * (0.5 * width);
  worldLine(draw, p1 + n * e, p2 + n * e);
  worldLine(draw, p1, p1 + n * (1.2 * e));
  worldLine(draw, p2, p2 + n * (1.2 * e));
  if (dimensionStyle == 0 && shown.Find(jigMessage) < 0)
    shown += jigMessage;
  AcGePoint3d at;
  if (dynamicDimLocation == 1) {
    at = p2 + (p2 - p1).normal() * 4.0;
  } else if (dynamicDimLocation == 0) {
    at = p1 + n * (1.4 * e);
  } else {
    CenterText(middle, shown, height);
    at = middle;
  }
  self->dimensionTextPosition = at;
  text(at, shown);
}

// ---- leader ----------------------------------------------------------------------

void Velmora_Plant_Component::showLeaderAtConnection(const bool &show, const int &connection) {
  assertWriteEnabled();
  showLeader = show;
  leaderConnection = connection;
}

void Velmora_Plant_Component::drawLeaderAtConnection(AcGiWorldDraw *draw) const {
  if (draw == nullptr || !showLeader || leaderConnection < 0 || m_data == nullptr ||
      leaderConnection >= m_data->getNumberConnections())
    return;
  AcGiSubEntityTraits &traits = draw->subEntityTraits();
  traits.setColor(static_cast<Adesk::UInt16>(m_highlightColor));
  AcGeVector3d along;
  AcGePoint3d at;
  if (!getVectorAtConnection(leaderConnection, along))
    along = AcGeVector3d(0, 0, 0);
  if (!getPointAtConnection(leaderConnection, at))
    at = AcGePoint3d::kOrigin;
  const double size = getActualSizeAtPost(leaderConnection);
  const double d = 0.2 * size;
  const AcGeVector3d unit = along.normal();
  const AcGePoint3d tip = at + unit * d;
  const AcGePoint3d tail = tip + unit * (4.0 * d);
  const AcGeVector3d noView(0, 0, 0);
  constexpr int kAllSurfaces = 15;
  Create3DSolidFunction::drawCylinderMeshStraight(&draw->geometry(), true, noView, at, tip, 0.0,
                                                  0.2 * size, 0.0, kAllSurfaces);
  Create3DSolidFunction::drawCylinderMeshStraight(&draw->geometry(), true, noView, tip, tail,
                                                  0.1 * size, 0.0, 0.0, kAllSurfaces);
  traits.setColor(colorIndex());
}

// ---- size warning -------------------------------------------------------------------

void Velmora_Plant_Component::SetDrawRedCircle(const bool &draw, double size) {
  assertWriteEnabled();
  drawRedCircle = draw;
  missingSize = size;
  hideSizeWarning = !draw;
  if (draw && sizeWarningText == nullptr) {
    sizeWarningText = new AcDbMText();
  } else if (!draw) {
    delete sizeWarningText;
    sizeWarningText = nullptr;
  }
}

void Velmora_Plant_Component::SetDisplayWarning(const bool &value) { displayWarning = value; }

bool Velmora_Plant_Component::DrawRedCircle(AcGiWorldDraw *draw) {
  if (draw == nullptr || hideSizeWarning || m_data == nullptr || !(m_data->mainSize > 0.0) ||
      sizeWarningText == nullptr)
    return false;
  CString message;
  CString size;
  size.Format(L"%.2f", missingSize);
  message.Format(L"Size %s does not exists", size.GetString());
  dimensionNormal = jigViewDirection.normal();
  dimensionTextDirection = dimensionNormal.perpVector().normal();
  draw->subEntityTraits().setColor(7);
  sizeWarningText->setLocation(m_data->getConnectionPoint(0));
  sizeWarningText->setNormal(dimensionNormal);
  sizeWarningText->setDirection(dimensionTextDirection);
  sizeWarningText->setRotation(0.0);
  sizeWarningText->setWidth(20.0);
  sizeWarningText->setTextHeight(2.0);
  sizeWarningText->setContents(message.GetString());
  sizeWarningText->setAttachment(AcDbMText::kMiddleCenter);
  sizeWarningText->setUseBackgroundColor(false);
  AcCmColor fill;
  fill.setColorIndex(displayWarning ? 1 : 2);
  sizeWarningText->setBackgroundFillColor(fill);
  sizeWarningText->worldDraw(draw);
  return true;
}
