#pragma once

#include "platform/ge/AcGeArrays.h"
#include "platform/ge/AcGeEntity3d.h"
#include "platform/ge/AcGeInterval.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

// Base of the 3D curves. The queries here work on any bounded curve by
// sampling (64 points per span) and refining; the classes answer exactly
// where they can.
class AcGeCurve3d : public AcGeEntity3d {
public:
  bool isKindOf(AcGe::EntityId id) const override;

  virtual void getInterval(AcGeInterval &range) const = 0;
  void getInterval(AcGeInterval &range, AcGePoint3d &startPoint, AcGePoint3d &endPoint) const;
  virtual AcGePoint3d evalPoint(double param) const = 0;
  // The point and its first numDeriv derivatives (by central differences
  // unless the curve knows them).
  virtual AcGePoint3d evalPoint(double param, int numDeriv, AcGeVector3dArray &derivArray) const;

  // The parameter of the curve point nearest p.
  virtual double paramOf(const AcGePoint3d &p, const AcGeTol &tol = AcGeContext::gTol) const;
  virtual AcGePoint3d closestPointTo(const AcGePoint3d &p,
                                     const AcGeTol &tol = AcGeContext::gTol) const;
  // The curve point nearest p as seen along dir (distance measured in the
  // plane perpendicular to dir); a zero dir is the plain closest point.
  virtual AcGePoint3d projClosestPointTo(const AcGePoint3d &p, const AcGeVector3d &dir,
                                         const AcGeTol &tol = AcGeContext::gTol) const;
  double distanceTo(const AcGePoint3d &p, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isOn(const AcGePoint3d &p, const AcGeTol &tol = AcGeContext::gTol) const override;

  bool hasStartPoint(AcGePoint3d &startPoint) const;
  bool hasEndPoint(AcGePoint3d &endPoint) const;
  virtual bool isClosed(const AcGeTol &tol = AcGeContext::gTol) const;
  // Arc length between two parameters (in either order).
  virtual double length(double fromParam, double toParam,
                        double tol = AcGeContext::gTol.equalPoint()) const;
  // Arc length over the whole interval.
  double length() const;

  // numSample points at equal parameter steps, both ends included.
  void getSamplePoints(int numSample, AcGePoint3dArray &pointArray) const;
  void getSamplePoints(int numSample, AcGePoint3dArray &pointArray,
                       AcGeDoubleArray &paramArray) const;
  // Points whose chords stay within approxEps of the curve.
  void getSamplePoints(double fromParam, double toParam, double approxEps,
                       AcGePoint3dArray &pointArray, AcGeDoubleArray &paramArray) const;

protected:
  AcGeCurve3d() = default;
  // How many spans the sampling of the generic queries covers.
  virtual int sampleSpans() const { return 1; }
  // The parameter within the bounded interval minimising the distance from
  // p, measured perpendicular to dir when dir is not null.
  double nearestParam(const AcGePoint3d &p, const AcGeVector3d *dir) const;
};
