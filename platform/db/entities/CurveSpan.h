// One smooth piece of a host curve: a straight segment, an arc of a conic
// written as centre + cos t * u + sin t * v (circles, ellipses and their
// affine images alike), or a B-spline. Curves are broken into pieces so that
// intersections, snaps, extents and the curve queries are written once.
#pragma once

#include "platform/db/entities/NurbsCurve.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

#include <memory>
#include <vector>

namespace velmora {

struct CurveSpan {
  enum class Kind { kLine, kConic, kNurbs };

  static CurveSpan segment(const AcGePoint3d &start, const AcGePoint3d &end);
  // Circular arc about unitNormal, angles measured from unitRef (which must
  // be perpendicular to the normal), counter-clockwise from startAngle to
  // endAngle (endAngle > startAngle).
  static CurveSpan arc(const AcGePoint3d &centre, const AcGeVector3d &unitNormal,
                        const AcGeVector3d &unitRef, double radius, double startAngle,
                        double endAngle);
  static CurveSpan conic(const AcGePoint3d &centre, const AcGeVector3d &u, const AcGeVector3d &v,
                          double t0, double t1);
  static CurveSpan spline(std::shared_ptr<const NurbsCurve> curve);

  Kind kind = Kind::kLine;
  AcGePoint3d origin;
  AcGeVector3d u, v;
  std::shared_ptr<const NurbsCurve> nurbs;
  double t0 = 0.0, t1 = 1.0;
  // Parameter of the owning curve at own parameter t.
  double paramBase = 0.0, paramScale = 1.0;

  double entityParam(double t) const { return paramBase + (t - t0) * paramScale; }
  double ownParam(double param) const { return t0 + (param - paramBase) / paramScale; }

  AcGePoint3d pointAt(double t) const;
  AcGeVector3d derivAt(double t) const;
  void evaluate(double t, AcGePoint3d &point, AcGeVector3d &first, AcGeVector3d &second) const;
  AcGePoint3d startPoint() const { return pointAt(t0); }
  AcGePoint3d endPoint() const { return pointAt(t1); }

  bool isFullConic() const;
  bool isCircular() const; // conic with u and v perpendicular and equally long
  double radius() const { return u.length(); }
  AcGeVector3d conicNormal() const; // unit(u x v)
  double sweep() const { return t1 - t0; }

  // Arc length between own parameters ta <= tb.
  double lengthBetween(double ta, double tb) const;
  // Own parameter at arc length dist from t0 (clamped to the piece).
  double paramAtLength(double dist) const;
  // Own parameter of the point nearest to q within [lo, hi].
  double closestParam(const AcGePoint3d &q, double lo, double hi) const;
  double closestParam(const AcGePoint3d &q) const { return closestParam(q, t0, t1); }
  // Tight box of the piece.
  void addExtents(AcGePoint3d &minPt, AcGePoint3d &maxPt) const;
  // Sample points including both ends, about perTurn per full conic turn or
  // per B-spline span (at least minCount - 1 steps).
  std::vector<double> sampleParams(int perTurn, int minCount) const;

  // The piece seen along unitDir onto the plane through planePoint with that
  // normal; parameters are kept.
  CurveSpan projected(const AcGePoint3d &planePoint, const AcGeVector3d &unitDir) const;
  // Conic coordinates (alpha, beta) of a point: p ~ origin + alpha u + beta v.
  void conicCoordinates(const AcGePoint3d &p, double &alpha, double &beta) const;
};

// Angle in [from, from + 2 pi).
double normalizeAngleFrom(double angle, double from);

// Steps for sampling a sweep at perTurn steps a full turn, at least
// minSteps; a sweep that is not finite (a damaged record) gets minSteps and
// a huge one is capped, so that no count overflows.
int sampleSteps(double sweep, int perTurn, int minSteps);

} // namespace velmora
