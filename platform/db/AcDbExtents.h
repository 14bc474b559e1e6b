// An axis-aligned box. A new one is empty (minimum +big, maximum -big), so
// the first point or box added sets it.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/rx/AcadErrorStatus.h"

class AcGeMatrix3d;

class AcDbExtents {
public:
  AcDbExtents();
  AcDbExtents(const AcGePoint3d &min, const AcGePoint3d &max);

  AcGePoint3d minPoint() const { return mMin; }
  AcGePoint3d maxPoint() const { return mMax; }
  // Refuses a box whose minimum exceeds its maximum on some axis.
  Acad::ErrorStatus set(const AcGePoint3d &min, const AcGePoint3d &max);
  // Here, where a body's many nodes are added one after another.
  void addPoint(const AcGePoint3d &p) {
    mMin.x = p.x < mMin.x ? p.x : mMin.x;
    mMin.y = p.y < mMin.y ? p.y : mMin.y;
    mMin.z = p.z < mMin.z ? p.z : mMin.z;
    mMax.x = mMax.x < p.x ? p.x : mMax.x;
    mMax.y = mMax.y < p.y ? p.y : mMax.y;
    mMax.z = mMax.z < p.z ? p.z : mMax.z;
  }
  void addExt(const AcDbExtents &other);
  // Takes in both corners moved by delta (the host's rule).
  void expandBy(const AcGeVector3d &delta);
  // The box of the eight transformed corners.
  void transformBy(const AcGeMatrix3d &m);
  bool isValidExtents() const;
  bool operator==(const AcDbExtents &other) const { return mMin == other.mMin && mMax == other.mMax; }

private:
  AcGePoint3d mMin;
  AcGePoint3d mMax;
};
