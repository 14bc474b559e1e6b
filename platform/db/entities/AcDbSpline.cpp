/*
 * Holds a spline entity as one NURBS curve, plus the fit points and end tangents it was
 * interpolated from when it was made that way. Drawing and evaluation use the curve alone; the fit
 * data matters when the shape is edited, because moving a fit point interpolates the curve again.
 * Setting NURBS data drops the fit points, while setting fit data replaces the curve, so the two
 * descriptions stay in step. Filing writes both, and reading takes them back in the same order. A
 * default-constructed spline, or one whose constructor was given unusable data, is null until
 * valid data is set.
 */
#include "platform/db/entities/AcDbSpline.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/entities/CurveSpan.h"
#include "platform/db/entities/EcsFrame.h"
#include "platform/db/entities/EntityListing.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"

#include <cmath>
#include <memory>

VELMORA_RX_DEFINE_DXF_MEMBERS(AcDbSpline, AcDbCurve, 0, 0, 0, L"SPLINE", L"");

namespace {

// Upper bound for each list count that dwgInFields accepts; a larger one is treated as unreadable
// data before any item of that list is read.
constexpr Adesk::Int32 kMaxItems = 10000000;

std::vector<AcGePoint3d> toVector(const AcGePoint3dArray &points) {
  std::vector<AcGePoint3d> out;
  for (int i = 0; i < points.length(); ++i)
    out.push_back(points[i]);
  return out;
}

std::vector<double> toVector(const AcGeDoubleArray &values) {
  std::vector<double> out;
  for (int i = 0; i < values.length(); ++i)
    out.push_back(values[i]);
  return out;
}

} // namespace

AcDbSpline::AcDbSpline() = default;

// The status of setNurbsData can't be returned from here, so callers find rejected data by asking
// isNull() afterwards.
AcDbSpline::AcDbSpline(int degree, Adesk::Boolean rational, Adesk::Boolean closed, Adesk::Boolean periodic,
                       const AcGePoint3dArray &controlPoints, const AcGeDoubleArray &knots,
                       const AcGeDoubleArray &weights, double controlPtTol, double knotTol) {
  setNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, controlPtTol, knotTol);
}

// Passes zero-length tangents, which setFitData records as no tangents given.
AcDbSpline::AcDbSpline(const AcGePoint3dArray &fitPoints, int order, double fitTolerance)
    : AcDbSpline(fitPoints, AcGeVector3d(), AcGeVector3d(), order, fitTolerance) {}

AcDbSpline::AcDbSpline(const AcGePoint3dArray &fitPoints, const AcGeVector3d &startTangent,
                       const AcGeVector3d &endTangent, int order, double fitTolerance) {
  // Order is degree plus one, so 4 means the cubic that setFitData accepts. With another order
  // nothing is set and the spline stays null.
  if (order == 4)
    setFitData(fitPoints, 3, fitTolerance, startTangent, endTangent);
}

AcDbSpline::~AcDbSpline() = default;

bool AcDbSpline::isNull() const {
  assertReadEnabled();
  return !mCurve.isValid();
}

Adesk::Boolean AcDbSpline::isRational() const {
  assertReadEnabled();
  return mCurve.isRational();
}

// True when the closed flag is set or when the curve's two ends coincide. A spline set as open
// whose first and last curve points are both (0,0,0) therefore answers closed. The null test comes
// first because a null curve has no ends to evaluate.
Adesk::Boolean AcDbSpline::isClosed() const {
  assertReadEnabled();
  if (mClosed)
    return Adesk::kTrue;
  return !isNull() && mCurve.pointAt(mCurve.startParam()).isEqualTo(mCurve.pointAt(mCurve.endParam()));
}

Adesk::Boolean AcDbSpline::isPeriodic() const {
  assertReadEnabled();
  return mPeriodic;
}

int AcDbSpline::degree() const {
  assertReadEnabled();
  return mCurve.degree();
}

int AcDbSpline::numControlPoints() const {
  assertReadEnabled();
  return static_cast<int>(mCurve.controlPoints().size());
}

Acad::ErrorStatus AcDbSpline::getControlPointAt(int index, AcGePoint3d &point) const {
  // A null or negative case needs no extra test: numControlPoints() also makes the read check, and
  // an index equal to the count is already out of range.
  if (index < 0 || index >= numControlPoints())
    return Acad::eInvalidInput;
  point = mCurve.controlPoints()[index];
  return Acad::eOk;
}

int AcDbSpline::numFitPoints() const {
  assertReadEnabled();
  return static_cast<int>(mFitPoints.size());
}

Acad::ErrorStatus AcDbSpline::getFitPointAt(int index, AcGePoint3d &point) const {
  if (index < 0 || index >= numFitPoints())
    return Acad::eInvalidInput;
  point = mFitPoints[index];
  return Acad::eOk;
}

bool AcDbSpline::hasFitData() const {
  assertReadEnabled();
  return !mFitPoints.empty();
}

Acad::ErrorStatus AcDbSpline::getNurbsData(int &degree, Adesk::Boolean &rational, Adesk::Boolean &closed,
                                           Adesk::Boolean &periodic, AcGePoint3dArray &controlPoints,
                                           AcGeDoubleArray &knots, AcGeDoubleArray &weights, double &controlPtTol,
                                           double &knotTol) const {
  assertReadEnabled();
  // Tested before the first output is written, so a null spline leaves the caller's arguments as
  // they were.
  if (isNull())
    return Acad::eInvalidInput;
  degree = mCurve.degree();
  rational = mCurve.isRational();
  // The computed answer, not the stored flag: a curve set as open whose ends meet is reported
  // closed here.
  closed = isClosed();
  periodic = mPeriodic;
  controlPoints.removeAll();
  for (const AcGePoint3d &p : mCurve.controlPoints())
    controlPoints.append(p);
  knots.removeAll();
  for (double k : mCurve.knots())
    knots.append(k);
  weights.removeAll();
  for (double w : mCurve.weights())
    weights.append(w);
  controlPtTol = mControlPtTol;
  knotTol = mKnotTol;
  return Acad::eOk;
}

// The candidate curve is built and checked before assertWriteEnabled, so a rejected call changes
// nothing in the spline.
Acad::ErrorStatus AcDbSpline::setNurbsData(int degree, Adesk::Boolean rational, Adesk::Boolean closed,
                                           Adesk::Boolean periodic, const AcGePoint3dArray &controlPoints,
                                           const AcGeDoubleArray &knots, const AcGeDoubleArray &weights,
                                           double controlPtTol, double knotTol) {
  // Weights passed with rational false are ignored, and the curve is built with an empty weight
  // list.
  const std::vector<double> w = rational ? toVector(weights) : std::vector<double>();
  velmora::NurbsCurve curve(degree, toVector(knots), toVector(controlPoints), w);
  if (!curve.isValid())
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mCurve = curve;
  mClosed = closed;
  mPeriodic = periodic;
  mControlPtTol = controlPtTol;
  mKnotTol = knotTol;
  // The old fit points no longer describe this curve. If they stayed, the next stretch would
  // interpolate through them and overwrite the data just set.
  mFitPoints.clear();
  mTangentsExist = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getFitData(AcGePoint3dArray &fitPoints, int &degree, double &fitTolerance,
                                         Adesk::Boolean &tangentsExist, AcGeVector3d &startTangent,
                                         AcGeVector3d &endTangent) const {
  assertReadEnabled();
  if (mFitPoints.empty())
    return Acad::eNotApplicable;
  fitPoints.removeAll();
  for (const AcGePoint3d &p : mFitPoints)
    fitPoints.append(p);
  // A constant is enough, since setFitData takes no degree but 3.
  degree = 3;
  fitTolerance = mFitTolerance;
  tangentsExist = mTangentsExist;
  startTangent = mStartTangent;
  endTangent = mEndTangent;
  return Acad::eOk;
}

// Needs at least two points and degree 3. As in setNurbsData, the new curve is checked before any
// member changes, so a failure keeps the previous shape.
Acad::ErrorStatus AcDbSpline::setFitData(const AcGePoint3dArray &fitPoints, int degree, double fitTolerance,
                                         const AcGeVector3d &startTangent, const AcGeVector3d &endTangent) {
  if (degree != 3 || fitPoints.length() < 2)
    return Acad::eInvalidInput;
  const velmora::NurbsCurve curve = velmora::NurbsCurve::interpolate(toVector(fitPoints), startTangent, endTangent);
  if (!curve.isValid())
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mFitPoints = toVector(fitPoints);
  mFitTolerance = fitTolerance;
  mStartTangent = startTangent;
  mEndTangent = endTangent;
  // One tangent is enough to set the flag: a start of (1,0,0) with a zero end gives true.
  mTangentsExist = !startTangent.isZeroLength() || !endTangent.isZeroLength();
  mCurve = curve;
  // Only the stored flags are cleared; isClosed() still answers true if the first and last fit
  // points bring the curve's ends together.
  mClosed = false;
  mPeriodic = false;
  return Acad::eOk;
}

// The curve keeps its shape. From then on grips and stretch points are the control points instead
// of the fit points.
Acad::ErrorStatus AcDbSpline::purgeFitData() {
  assertWriteEnabled();
  mFitPoints.clear();
  mTangentsExist = false;
  mStartTangent = mEndTangent = AcGeVector3d();
  return Acad::eOk;
}

// Rebuilds the curve from the stored fit points and tangents; to be called after fit points
// change, as the curve doesn't follow them by itself.
void AcDbSpline::interpolateFitPoints() {
  mCurve = velmora::NurbsCurve::interpolate(mFitPoints, mStartTangent, mEndTangent);
}

Acad::ErrorStatus AcDbSpline::getOffsetCurves(double, AcDbVoidPtrArray &) const { return Acad::eNotApplicable; }

// The order and types here must match dwgInFields item by item. Each list is preceded by its
// count, which is how the reader knows where the next one starts.
Acad::ErrorStatus AcDbSpline::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writeInt32(mCurve.degree());
  filer->writeBool(mClosed);
  filer->writeBool(mPeriodic);
  filer->writeDouble(mControlPtTol);
  filer->writeDouble(mKnotTol);
  filer->writeInt32(static_cast<Adesk::Int32>(mCurve.knots().size()));
  for (double k : mCurve.knots())
    filer->writeDouble(k);
  filer->writeInt32(static_cast<Adesk::Int32>(mCurve.controlPoints().size()));
  for (const AcGePoint3d &p : mCurve.controlPoints())
    filer->writePoint3d(p);
  filer->writeInt32(static_cast<Adesk::Int32>(mCurve.weights().size()));
  for (double w : mCurve.weights())
    filer->writeDouble(w);
  filer->writeInt32(static_cast<Adesk::Int32>(mFitPoints.size()));
  for (const AcGePoint3d &p : mFitPoints)
    filer->writePoint3d(p);
  filer->writeDouble(mFitTolerance);
  filer->writeBool(mTangentsExist);
  filer->writeVector3d(mStartTangent);
  filer->writeVector3d(mEndTangent);
  return filer->filerStatus();
}

// Everything is read into locals and assigned only once the filer reports success at the end, so a
// failed read doesn't leave the spline's own members half replaced.
Acad::ErrorStatus AcDbSpline::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  Adesk::Int32 degree = 0, count = 0;
  bool closed = false, periodic = false, tangentsExist = false;
  double controlTol = 0.0, knotTol = 0.0, fitTol = 0.0;
  std::vector<double> knots, weights;
  std::vector<AcGePoint3d> control, fit;
  AcGeVector3d startTangent, endTangent;
  auto readCount = [&]() {
    // Starting from -1 makes a read that stores nothing fail the range test, instead of reusing
    // the previous list's count.
    count = -1;
    filer->readInt32(&count);
    return filer->filerStatus() == Acad::eOk && count >= 0 && count <= kMaxItems;
  };
  filer->readInt32(&degree);
  filer->readBool(&closed);
  filer->readBool(&periodic);
  filer->readDouble(&controlTol);
  filer->readDouble(&knotTol);
  if (!readCount())
    return Acad::eMakeMeProxy;
  // Checking the filer on each pass stops a truncated stream at once, rather than filling the list
  // up to its claimed count. The next readCount() then reports the failure.
  for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    double k = 0.0;
    filer->readDouble(&k);
    knots.push_back(k);
  }
  if (!readCount())
    return Acad::eMakeMeProxy;
  for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint3d p;
    filer->readPoint3d(&p);
    control.push_back(p);
  }
  if (!readCount())
    return Acad::eMakeMeProxy;
  for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    double w = 0.0;
    filer->readDouble(&w);
    weights.push_back(w);
  }
  if (!readCount())
    return Acad::eMakeMeProxy;
  for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint3d p;
    filer->readPoint3d(&p);
    fit.push_back(p);
  }
  filer->readDouble(&fitTol);
  filer->readBool(&tangentsExist);
  filer->readVector3d(&startTangent);
  filer->readVector3d(&endTangent);
  // Catches a failure in the fit point loop or in the values after it, which no later readCount()
  // would see.
  if (filer->filerStatus() != Acad::eOk)
    return Acad::eMakeMeProxy;
  // Kept as written (a null spline too), so that it writes back the same.
  mCurve = velmora::NurbsCurve(degree, knots, control, weights);
  mClosed = closed;
  mPeriodic = periodic;
  mControlPtTol = controlTol;
  mKnotTol = knotTol;
  mFitPoints = fit;
  mFitTolerance = fitTol;
  mTangentsExist = tangentsExist;
  mStartTangent = startTangent;
  mEndTangent = endTangent;
  return Acad::eOk;
}

Adesk::Boolean AcDbSpline::subWorldDraw(AcGiWorldDraw *mode) {
  assertReadEnabled();
  // A null spline draws nothing but still reports the drawing as done.
  if (isNull())
    return Adesk::kTrue;
  // The curve is drawn as a polyline through sampled points, so what appears is an approximation
  // of it.
  const velmora::CurveSpan piece = velmora::CurveSpan::spline(std::make_shared<velmora::NurbsCurve>(mCurve));
  std::vector<AcGePoint3d> points;
  for (double t : piece.sampleParams(32, 2))
    points.push_back(mCurve.pointAt(t));
  mode->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
  return Adesk::kTrue;
}

void AcDbSpline::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  velmora::listValue(L"degree", mCurve.degree());
  for (const AcGePoint3d &p : mCurve.controlPoints())
    velmora::listPoint(L"control point", p);
  for (const AcGePoint3d &p : mFitPoints)
    velmora::listPoint(L"fit point", p);
}

// Fit points and tangents move along with the curve. If they stayed behind, the next fit point
// edit would interpolate the curve back at its old place.
Acad::ErrorStatus AcDbSpline::subTransformBy(const AcGeMatrix3d &xform) {
  assertWriteEnabled();
  mCurve = mCurve.mapped([&](const AcGePoint3d &p) { return velmora::transformedPoint(xform, p); });
  for (AcGePoint3d &p : mFitPoints)
    p = velmora::transformedPoint(xform, p);
  mStartTangent = velmora::transformedVector(xform, mStartTangent);
  mEndTangent = velmora::transformedVector(xform, mEndTangent);
  return Acad::eOk;
}

// Grips are the stretch points in the same order, so an index means the same point in both move
// methods. The snap mode and id arrays are left untouched.
Acad::ErrorStatus AcDbSpline::subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &, AcDbIntArray &) const {
  return subGetStretchPoints(gripPoints);
}

Acad::ErrorStatus AcDbSpline::subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  return subMoveStretchPointsAt(indices, offset);
}

// Fit points when there are some, otherwise control points. subMoveStretchPointsAt makes the same
// choice, and the indices only match while both do. Points are appended to what the array already
// holds.
Acad::ErrorStatus AcDbSpline::subGetStretchPoints(AcGePoint3dArray &stretchPoints) const {
  assertReadEnabled();
  const std::vector<AcGePoint3d> &points = mFitPoints.empty() ? mCurve.controlPoints() : mFitPoints;
  for (const AcGePoint3d &p : points)
    stretchPoints.append(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  assertWriteEnabled();
  if (!mFitPoints.empty()) {
    // Indices outside the list are skipped without an error: with 4 fit points, {1, 7} moves only
    // the second point. An index listed twice is moved twice.
    for (int i = 0; i < indices.length(); ++i)
      if (indices[i] >= 0 && indices[i] < static_cast<int>(mFitPoints.size()))
        mFitPoints[indices[i]] += offset;
    interpolateFitPoints();
    return Acad::eOk;
  }
  std::vector<AcGePoint3d> control = mCurve.controlPoints();
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] >= 0 && indices[i] < static_cast<int>(control.size()))
      control[indices[i]] += offset;
  // Degree, knots and weights carry over unchanged; only the control points differ.
  mCurve = velmora::NurbsCurve(mCurve.degree(), mCurve.knots(), control, mCurve.weights());
  return Acad::eOk;
}
