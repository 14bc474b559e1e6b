/*
 * Fills the point and vector of the linear base and reports an interval without ends, so the
 * base's clampParam leaves a line's parameters unchanged.
 */
#include "platform/ge/AcGeLine3d.h"

// With unit vectors, the parameter on these three axes equals the signed distance from the origin.
const AcGeLine3d AcGeLine3d::kXAxis(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0));
const AcGeLine3d AcGeLine3d::kYAxis(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0));
const AcGeLine3d AcGeLine3d::kZAxis(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1));

AcGeLine3d::AcGeLine3d() = default;

AcGeLine3d::AcGeLine3d(const AcGePoint3d &point, const AcGeVector3d &vector)
    : AcGeLinearEnt3d(point, vector) {}

// point1 lies at parameter 0 and point2 at parameter 1, though the line runs on past both.
AcGeLine3d::AcGeLine3d(const AcGePoint3d &point1, const AcGePoint3d &point2)
    : AcGeLinearEnt3d(point1, point2 - point1) {}

AcGeLine3d &AcGeLine3d::set(const AcGePoint3d &point, const AcGeVector3d &vector) {
  mPoint = point;
  mVector = vector;
  return *this;
}

AcGeLine3d &AcGeLine3d::set(const AcGePoint3d &point1, const AcGePoint3d &point2) {
  return set(point1, point2 - point1);
}

bool AcGeLine3d::isKindOf(AcGe::EntityId id) const {
  return id == AcGe::kLine3d || AcGeLinearEnt3d::isKindOf(id);
}

AcGeEntity3d *AcGeLine3d::copy() const { return new AcGeLine3d(*this); }

void AcGeLine3d::getInterval(AcGeInterval &range) const { range.setUnbounded(); }
