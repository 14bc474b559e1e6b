#include "platform/db/AcDbExtents.h"

#include "platform/ge/AcGeMatrix3d.h"


namespace {
constexpr double kBig = 1.0e20;
}

AcDbExtents::AcDbExtents() : mMin(kBig, kBig, kBig), mMax(-kBig, -kBig, -kBig) {}

AcDbExtents::AcDbExtents(const AcGePoint3d &min, const AcGePoint3d &max) : mMin(min), mMax(max) {}

Acad::ErrorStatus AcDbExtents::set(const AcGePoint3d &min, const AcGePoint3d &max) {
  if (min.x > max.x || min.y > max.y || min.z > max.z)
    return Acad::eInvalidExtents;
  mMin = min;
  mMax = max;
  return Acad::eOk;
}

void AcDbExtents::addExt(const AcDbExtents &other) {
  if (!other.isValidExtents())
    return;
  addPoint(other.mMin);
  addPoint(other.mMax);
}

// The host's expandBy moves both corners outwards by the vector's parts.
void AcDbExtents::expandBy(const AcGeVector3d &delta) {
  if (!isValidExtents())
    return;
  AcGePoint3d a = mMin + delta;
  AcGePoint3d b = mMax + delta;
  addPoint(a);
  addPoint(b);
}

void AcDbExtents::transformBy(const AcGeMatrix3d &m) {
  if (!isValidExtents())
    return;
  AcDbExtents box;
  for (int i = 0; i < 8; ++i) {
    AcGePoint3d corner((i & 1) ? mMax.x : mMin.x, (i & 2) ? mMax.y : mMin.y, (i & 4) ? mMax.z : mMin.z);
    box.addPoint(m * corner);
  }
  *this = box;
}

bool AcDbExtents::isValidExtents() const { return mMin.x <= mMax.x && mMin.y <= mMax.y && mMin.z <= mMax.z; }
