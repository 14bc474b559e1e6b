#pragma once

#include "platform/ge/AcGeCurve3d.h"
#include "platform/ge/AcGeKnotVector.h"

// A (rational) B-spline curve evaluated by its own basis functions. The
// parameter range is [knot[degree], knot[numControlPoints]]. A definition
// whose counts do not fit (knots != control points + degree + 1, weights
// not one per control point or not positive) is kept but evaluates to its
// first control point over an empty range.
//
// setFitData stores the fit data and rebuilds the curve as the
// interpolating spline through the fit points (chord-length parameters on
// [0, 1], knots by averaging): with the end tangents it is cubic and its end
// derivatives are the unit tangents times the total chord length (a zero
// tangent leaves that end free); with a degree it has that degree (lowered
// when there are too few points). The fit tolerance is stored, not used:
// the curve always passes through the fit points. The rebuilt curve is
// non-rational and non-periodic.
class AcGeNurbCurve3d : public AcGeCurve3d {
public:
  AcGeNurbCurve3d();
  AcGeNurbCurve3d(int degree, const AcGeKnotVector &knots, const AcGePoint3dArray &controlPoints,
                  bool isPeriodic = false);
  AcGeNurbCurve3d(int degree, const AcGeKnotVector &knots, const AcGePoint3dArray &controlPoints,
                  const AcGeDoubleArray &weights, bool isPeriodic = false);
  // The interpolating cubic through fitPoints (see setFitData).
  AcGeNurbCurve3d(const AcGePoint3dArray &fitPoints, const AcGeVector3d &startTangent,
                  const AcGeVector3d &endTangent, bool startTangentDefined = true,
                  bool endTangentDefined = true, const AcGeTol &fitTolerance = AcGeContext::gTol);

  int degree() const { return mDegree; }
  int order() const { return mDegree + 1; }
  int numControlPoints() const { return mControlPoints.length(); }
  AcGePoint3d controlPointAt(int index) const;
  AcGeNurbCurve3d &setControlPointAt(int index, const AcGePoint3d &point);
  int numWeights() const { return mWeights.length(); }
  double weightAt(int index) const; // 1 for a non-rational curve
  AcGeNurbCurve3d &setWeightAt(int index, double weight);
  const AcGeKnotVector &knots() const { return mKnots; }
  int numKnots() const { return mKnots.length(); }
  double knotAt(int index) const;
  bool isRational() const { return !mWeights.isEmpty(); }
  bool isPeriodic() const { return mPeriodic; }
  void getDefinitionData(int &degree, bool &rational, bool &periodic, AcGeKnotVector &knots,
                         AcGePoint3dArray &controlPoints, AcGeDoubleArray &weights) const;

  // Joins the end back to the start with a straight piece when the curve
  // is open and its knots are clamped at the end; otherwise unchanged.
  AcGeNurbCurve3d &makeClosed();

  AcGeNurbCurve3d &setFitData(const AcGePoint3dArray &fitPoints, const AcGeVector3d &startTangent,
                              const AcGeVector3d &endTangent,
                              const AcGeTol &fitTol = AcGeContext::gTol);
  AcGeNurbCurve3d &setFitData(int degree, const AcGePoint3dArray &fitPoints,
                              const AcGeTol &fitTol = AcGeContext::gTol);
  bool getFitData(AcGePoint3dArray &fitPoints, AcGeTol &fitTolerance, bool &tangentsExist,
                  AcGeVector3d &startTangent, AcGeVector3d &endTangent) const;
  bool hasFitData() const { return !mFitPoints.isEmpty(); }
  int numFitPoints() const { return mFitPoints.length(); }
  bool getFitPointAt(int index, AcGePoint3d &point) const;
  AcGeNurbCurve3d &purgeFitData();

  AcGe::EntityId type() const override { return AcGe::kNurbCurve3d; }
  bool isKindOf(AcGe::EntityId id) const override;
  AcGeEntity3d *copy() const override;
  AcGeNurbCurve3d &transformBy(const AcGeMatrix3d &m) override;

  void getInterval(AcGeInterval &range) const override;
  using AcGeCurve3d::evalPoint;
  AcGePoint3d evalPoint(double param) const override;
  AcGePoint3d evalPoint(double param, int numDeriv, AcGeVector3dArray &derivArray) const override;

protected:
  int sampleSpans() const override;

private:
  bool isValidDefinition() const;
  // Rebuilds the curve through the stored fit points; false leaves it as it was.
  bool interpolate(int degree, const AcGeVector3d *startDeriv, const AcGeVector3d *endDeriv);

  int mDegree = 1;
  AcGeKnotVector mKnots;
  AcGePoint3dArray mControlPoints;
  AcGeDoubleArray mWeights; // empty when non-rational
  bool mPeriodic = false;

  AcGePoint3dArray mFitPoints;
  AcGeTol mFitTolerance;
  bool mTangentsExist = false;
  AcGeVector3d mStartTangent;
  AcGeVector3d mEndTangent;
};
