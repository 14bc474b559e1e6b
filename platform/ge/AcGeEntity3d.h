#pragma once

#include "platform/ge/AcGeContext.h"
#include "platform/ge/AcGeEntityId.h"

class AcGeMatrix3d;
class AcGePoint3d;

// Base of the 3D geometric entities. Copies are owned by the caller
// (plain new/delete).
class AcGeEntity3d {
public:
  virtual ~AcGeEntity3d();

  virtual AcGe::EntityId type() const = 0;
  virtual bool isKindOf(AcGe::EntityId id) const;
  virtual AcGeEntity3d *copy() const = 0;
  virtual AcGeEntity3d &transformBy(const AcGeMatrix3d &m) = 0;
  virtual bool isOn(const AcGePoint3d &p, const AcGeTol &tol = AcGeContext::gTol) const = 0;

protected:
  AcGeEntity3d() = default;
  AcGeEntity3d(const AcGeEntity3d &) = default;
  AcGeEntity3d &operator=(const AcGeEntity3d &) = default;
};
