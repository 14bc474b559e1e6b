/*
 * Adds a stored end point to the base's point and vector. The constructors, set and transformBy
 * update all three together, because mEnd must match mPoint + mVector; a change to one has to
 * reach the others.
 */
#include "platform/ge/AcGeLineSeg3d.h"

#include "platform/ge/AcGeMatrix3d.h"

AcGeLineSeg3d::AcGeLineSeg3d() = default;

AcGeLineSeg3d::AcGeLineSeg3d(const AcGePoint3d &point1, const AcGePoint3d &point2)
    : AcGeLinearEnt3d(point1, point2 - point1), mEnd(point2) {}

AcGeLineSeg3d::AcGeLineSeg3d(const AcGePoint3d &point, const AcGeVector3d &vector)
    : AcGeLinearEnt3d(point, vector), mEnd(point + vector) {}

AcGeLineSeg3d &AcGeLineSeg3d::set(const AcGePoint3d &point1, const AcGePoint3d &point2) {
  mPoint = point1;
  mVector = point2 - point1;
  mEnd = point2;
  return *this;
}

AcGeLineSeg3d &AcGeLineSeg3d::set(const AcGePoint3d &point, const AcGeVector3d &vector) {
  mPoint = point;
  mVector = vector;
  mEnd = point + vector;
  return *this;
}

bool AcGeLineSeg3d::isKindOf(AcGe::EntityId id) const {
  return id == AcGe::kLineSeg3d || AcGeLinearEnt3d::isKindOf(id);
}

AcGeEntity3d *AcGeLineSeg3d::copy() const { return new AcGeLineSeg3d(*this); }

void AcGeLineSeg3d::getInterval(AcGeInterval &range) const { range.set(0.0, 1.0); }

AcGePoint3d AcGeLineSeg3d::midPoint() const {
  return AcGePoint3d::kOrigin + (mPoint.asVector() + mEnd.asVector()) * 0.5;
}

AcGePoint3d AcGeLineSeg3d::evalPoint(double param) const {
  // Computing the end as mPoint + mVector may round away from the given point, so both ends are
  // returned as stored.
  if (param == 0.0)
    return mPoint;
  if (param == 1.0)
    return mEnd;
  return mPoint + mVector * param;
}

AcGeLineSeg3d &AcGeLineSeg3d::transformBy(const AcGeMatrix3d &m) {
  // Maps both ends and rebuilds the vector through set; the base version would leave mEnd at its
  // old place.
  return set(m * mPoint, m * mEnd);
}
