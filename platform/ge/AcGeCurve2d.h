#pragma once

#include "platform/ge/AcGeArrays.h"
#include "platform/ge/AcGeEntity2d.h"
#include "platform/ge/AcGeInterval.h"
#include "platform/ge/AcGePoint2d.h"

// Base of the 2D curves; the generic closest point samples 64 points and
// refines between them.
class AcGeCurve2d : public AcGeEntity2d {
public:
  bool isKindOf(AcGe::EntityId id) const override;

  virtual void getInterval(AcGeInterval &range) const = 0;
  virtual AcGePoint2d evalPoint(double param) const = 0;
  virtual AcGePoint2d closestPointTo(const AcGePoint2d &p,
                                     const AcGeTol &tol = AcGeContext::gTol) const;
  virtual double paramOf(const AcGePoint2d &p, const AcGeTol &tol = AcGeContext::gTol) const;
  double distanceTo(const AcGePoint2d &p, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isOn(const AcGePoint2d &p, const AcGeTol &tol = AcGeContext::gTol) const override;
  bool hasStartPoint(AcGePoint2d &startPoint) const;
  bool hasEndPoint(AcGePoint2d &endPoint) const;
  virtual bool isClosed(const AcGeTol &tol = AcGeContext::gTol) const;
  // numSample points at equal parameter steps, both ends included.
  void getSamplePoints(int numSample, AcGePoint2dArray &pointArray) const;

protected:
  AcGeCurve2d() = default;
};
