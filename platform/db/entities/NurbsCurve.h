// A non-uniform rational B-spline in space, evaluated with its first two
// derivatives. Host splines, their intersections and snaps work on it.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

#include <functional>
#include <vector>

namespace velmora {

class NurbsCurve {
public:
  NurbsCurve() = default;
  // Weights may be empty (polynomial curve). The data is taken as given; use
  // isValid() before evaluating.
  NurbsCurve(int degree, std::vector<double> knots, std::vector<AcGePoint3d> controlPoints,
             std::vector<double> weights = {});

  // The cubic through the points, parameterised by chord length from 0,
  // with end tangents when given (zero vectors leave that end free).
  static NurbsCurve interpolate(const std::vector<AcGePoint3d> &fitPoints,
                                const AcGeVector3d &startTangent = AcGeVector3d(),
                                const AcGeVector3d &endTangent = AcGeVector3d());

  bool isValid() const;
  bool isRational() const { return !mWeights.empty(); }
  int degree() const { return mDegree; }
  const std::vector<double> &knots() const { return mKnots; }
  const std::vector<AcGePoint3d> &controlPoints() const { return mControlPoints; }
  const std::vector<double> &weights() const { return mWeights; }

  double startParam() const;
  double endParam() const;
  // Parameters where a new polynomial span starts, from start to end inclusive.
  std::vector<double> spanBreaks() const;

  AcGePoint3d pointAt(double t) const;
  // Point and derivatives d/dt, d2/dt2 at t (clamped into the domain).
  void evaluate(double t, AcGePoint3d &point, AcGeVector3d &first, AcGeVector3d &second) const;

  // The same curve with every control point mapped (affine maps keep the
  // curve's image exact).
  NurbsCurve mapped(const std::function<AcGePoint3d(const AcGePoint3d &)> &map) const;

private:
  int findSpan(double t) const;
  // Basis functions and their first two derivatives of span at t.
  void basisDerivatives(int span, double t, double ders[3][16]) const;

  int mDegree = 0;
  std::vector<double> mKnots;
  std::vector<AcGePoint3d> mControlPoints;
  std::vector<double> mWeights;
};

} // namespace velmora
