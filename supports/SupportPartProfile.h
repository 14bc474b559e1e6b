// The profile of a support part's body: the region its outline closes,
// owned and deleted with it, and the one way the bands carry it along a
// path.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/mfc/AcArray.h"

#include <array>

class AcDb3dSolid;
class AcDbCurve;
class AcDbRegion;
class AcGeMatrix3d;

class SupportPartProfile {
public:
  // The first region the curves close; none when they close none.
  explicit SupportPartProfile(const AcArray<void *> &curves);
  // The four corners joined in order.
  explicit SupportPartProfile(const std::array<AcGePoint3d, 4> &corners);
  ~SupportPartProfile();
  SupportPartProfile(const SupportPartProfile &) = delete;
  SupportPartProfile &operator=(const SupportPartProfile &) = delete;

  explicit operator bool() const { return mRegion != nullptr; }
  AcDbRegion *region() const { return mRegion; }

  // Region and path placed by the matrix, then the region swept from where
  // it stands along the path into solid (whose body it replaces).
  bool sweepPlaced(AcDb3dSolid &solid, AcDbCurve &path, const AcGeMatrix3d &place);

private:
  AcDbRegion *mRegion = nullptr;
};
