/*
 * Keeps the state that tells one pipe from another: its program code, the values in its extension
 * block and an optional centre-line curve that it owns. Curves coming in through assignment,
 * initCurve or copyKindFrom are cloned and then handed to installCurve, which deletes the one held
 * before. Going out, a curve is either lent as a pointer that stays the pipe's or cloned for the
 * caller to delete. A transform moves the curve together with the placement, and
 * hasUsableCenterLine tells whether its geometry can be worked with.
 */
#include "components/inline/PipeComponent.h"

#include "data/GeoDataBlocks.h"
#include "data/TruncatedInt.h"
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDb2dVertex.h"
#include "platform/db/entities/AcDbCurve.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "toolkit/ToolkitConstants.h"

#include <cmath>

namespace {

// Positions within the stored block; renumbering them would make existing pipes read one value as
// another.
enum ExtensionPosition {
  kPipeLength = 1,
  kStartEndPrep = 2,
  kEndEndPrep = 3,
  kTubingRadius = 4,
  kTubingAngle = 5,
};

// Gives a new curve the caller owns, or null when there is no source. A copy that turns out not to
// be a curve is deleted here, as nobody else would hold it.
AcDbCurve *cloneOf(const AcDbCurve *curve) {
  if (curve == nullptr)
    return nullptr;
  AcRxObject *copy = curve->clone();
  AcDbCurve *asCurve = AcDbCurve::cast(copy);
  if (asCurve == nullptr)
    delete copy;
  return asCurve;
}

} // namespace

PipeComponent::PipeComponent() = default;

// The reason kept for a missing body is not copied; it describes the other pipe's last build, and
// the new pipe starts with none.
PipeComponent::PipeComponent(const PipeComponent &other)
    : PipingCompBase_2I(other), scaleCenterLine(other.scaleCenterLine),
      tubingType(other.tubingType), centerLine(cloneOf(other.centerLine)),
      miterPolyline(other.miterPolyline) {}

PipeComponent &PipeComponent::operator=(const PipeComponent &other) {
  if (this == &other)
    return *this;
  PipingCompBase_2I::operator=(other);
  scaleCenterLine = other.scaleCenterLine;
  tubingType = other.tubingType;
  miterPolyline = other.miterPolyline;
  // The clone is complete before installCurve deletes the curve held so far.
  installCurve(cloneOf(other.centerLine));
  return *this;
}

PipeComponent::~PipeComponent() { delete centerLine; }

// ---- program code ---------------------------------------------------------

int PipeComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  const int e0 = getEndTypeAt(0);
  const int e1 = getEndTypeAt(1);
  // These stored codes win over component type and end types, so a mitred, rolled or tubing pipe
  // keeps its code whatever its ends are.
  if (velmora::isOneOf(programCode, {201, 202, 208}))
    return programCode;
  // End types 1 and 55 give 1; a 2 at either end gives 125. Any other type, such as 7 against 1,
  // also gives 125 but sets usedDefault, so the caller can tell a match from a fallback.
  if (component_type == 3) {
    if (e0 == 2 || e1 == 2)
      return 125;
    auto plain = [](int e) { return velmora::isOneOf(e, {-1, 1, 55}); };
    if (plain(e0) && plain(e1))
      return 1;
    usedDefault = true;
    return 125;
  }
  if (component_type == 76)
    return 26;
  // No code for this component type; usedDefault stays false, so callers have to test for -1
  // itself.
  return -1;
}

bool PipeComponent::isBentTube() const { return programCode == 208 && tubingType == kBentTube; }

bool PipeComponent::isStraightTube() const {
  return programCode == 208 && tubingType == kStraightTube;
}

// ---- the extension block ----------------------------------------------------

double PipeComponent::getPipeLength() const {
  return getBlockValueAt(velmora::kExtensionBlock, kPipeLength);
}
void PipeComponent::setPipeLength(const double &length) {
  setBlockValueAt(velmora::kExtensionBlock, kPipeLength, length);
}

// The block holds doubles, so codes are widened when stored and truncated when read.
int PipeComponent::getStartEndPrepData() const {
  return velmora::truncatedInt(getBlockValueAt(velmora::kExtensionBlock, kStartEndPrep), 0);
}
void PipeComponent::setStartEndPrepData(const int &code) {
  setBlockValueAt(velmora::kExtensionBlock, kStartEndPrep, static_cast<double>(code));
}

int PipeComponent::getEndEndPrepData() const {
  return velmora::truncatedInt(getBlockValueAt(velmora::kExtensionBlock, kEndEndPrep), 0);
}
void PipeComponent::setEndEndPrepData(const int &code) {
  setBlockValueAt(velmora::kExtensionBlock, kEndEndPrep, static_cast<double>(code));
}

int PipeComponent::getEndPrepAtPos(const int &connection) const {
  if (connection == 0)
    return getStartEndPrepData();
  if (connection == 1)
    return getEndEndPrepData();
  return 0;
}

void PipeComponent::setEndPrepAtPos(const int &connection, const int &code) {
  if (connection == 0)
    setStartEndPrepData(code);
  else if (connection == 1)
    setEndEndPrepData(code);
}

double PipeComponent::getTubingElbowRadius() const {
  return getBlockValueAt(velmora::kExtensionBlock, kTubingRadius);
}
void PipeComponent::setTubingElbowRadius(const double &radius) {
  setBlockValueAt(velmora::kExtensionBlock, kTubingRadius, radius);
}

double PipeComponent::getTubingElbowAngle() const {
  return getBlockValueAt(velmora::kExtensionBlock, kTubingAngle);
}
void PipeComponent::setTubingElbowAngle(const double &angle) {
  setBlockValueAt(velmora::kExtensionBlock, kTubingAngle, angle);
}

// ---- the curve held -----------------------------------------------------------

void PipeComponent::installCurve(AcDbCurve *curve) {
  // Without this test, installing the curve already held would delete it and leave centerLine
  // pointing at freed memory.
  if (curve == centerLine)
    return;
  delete centerLine;
  centerLine = curve;
}

void PipeComponent::initCurve(const AcDbCurve *curve) {
  if (curve == nullptr)
    return;
  // Cloning comes first, so even the pipe's own curve may be passed in. If the copy fails to be a
  // curve, the pipe ends up with none.
  installCurve(cloneOf(curve));
}

void PipeComponent::clearCenterLine() { installCurve(nullptr); }

void PipeComponent::getCenterLinePointer(AcDbCurve *&curve) const { curve = centerLine; }

void PipeComponent::copyKindFrom(const PipingCompData &source) {
  const auto *from = dynamic_cast<const PipeComponent *>(&source);
  if (from == nullptr)
    return;
  setTubingType(from->getTubingType());
  // Must start as null, because getCenterLineForClone leaves it untouched when the source has no
  // curve. In that case initCurve changes nothing and this pipe keeps its own centre line.
  AcDbCurve *curve = nullptr;
  from->getCenterLineForClone(curve);
  initCurve(curve);
  // initCurve made its own clone, so this intermediate one has to be released.
  delete curve;
}

void PipeComponent::getCenterLineForClone(AcDbCurve *&curve) const {
  if (centerLine != nullptr)
    curve = cloneOf(centerLine);
}

bool PipeComponent::getSplineData(int &degree, bool &rational, bool &closed, bool &periodic,
                                  double &controlPointTolerance, double &knotTolerance,
                                  AcArray<AcGePoint3d> &controlPoints, AcArray<double> &knots,
                                  AcArray<double> &weights) const {
  // The cast gives null both for no curve and for one of another class; the caller's arrays are
  // then still as they were.
  const AcDbSpline *spline = AcDbSpline::cast(centerLine);
  if (spline == nullptr)
    return false;
  // getNurbsData fills references to Adesk::Boolean, which cannot bind to the caller's bool, hence
  // the locals copied back afterwards.
  Adesk::Boolean isRational = false;
  Adesk::Boolean isClosed = false;
  Adesk::Boolean isPeriodic = false;
  controlPoints.setLogicalLength(0);
  knots.setLogicalLength(0);
  weights.setLogicalLength(0);
  spline->getNurbsData(degree, isRational, isClosed, isPeriodic, controlPoints, knots, weights,
                       controlPointTolerance, knotTolerance);
  rational = isRational;
  closed = isClosed;
  periodic = isPeriodic;
  return true;
}

// Every query must succeed and every number must be finite before the length is judged. That
// length is measured along the curve, so a closed curve whose ends meet still passes.
bool PipeComponent::hasUsableCenterLine() const {
  if (centerLine == nullptr)
    return false;
  AcGePoint3d start;
  AcGePoint3d end;
  double startParam = 0.0;
  double endParam = 0.0;
  double length = 0.0;
  if (centerLine->getStartPoint(start) != Acad::eOk || centerLine->getEndPoint(end) != Acad::eOk ||
      centerLine->getStartParam(startParam) != Acad::eOk ||
      centerLine->getEndParam(endParam) != Acad::eOk ||
      centerLine->getDistAtParam(endParam, length) != Acad::eOk)
    return false;
  const double values[] = {start.x, start.y, start.z, end.x, end.y, end.z, length};
  for (double value : values)
    if (!std::isfinite(value))
      return false;
  // Vertices are checked one by one, as the end points and the length need not reveal a bad value
  // in between.
  if (const AcDbPolyline *polyline = AcDbPolyline::cast(centerLine)) {
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
      AcGePoint2d point;
      double bulge = 0.0;
      polyline->getPointAt(i, point);
      polyline->getBulgeAt(i, bulge);
      if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(bulge))
        return false;
    }
  }
  // A bulge that is no number may still give the curve a finite length.
  if (const AcDb2dPolyline *polyline = AcDb2dPolyline::cast(centerLine)) {
    for (const AcDb2dVertex *vertex : polyline->shapeVertices())
      if (!std::isfinite(vertex->bulge()))
        return false;
  }
  return length > velmora::kCalcEpsilon;
}

void PipeComponent::transformBy(const AcGeMatrix3d &xform) {
  PipingCompData::transformBy(xform);
  // The curve has coordinates of its own; left out, it would stay behind when the pipe is moved or
  // turned.
  if (centerLine != nullptr)
    centerLine->transformBy(xform);
}
