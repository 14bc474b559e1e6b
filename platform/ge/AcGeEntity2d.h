#pragma once

#include "platform/ge/AcGeContext.h"
#include "platform/ge/AcGeEntityId.h"

class AcGePoint2d;

// Base of the 2D geometric entities (hatch loop edges). Copies are owned by
// the caller (plain new/delete).
class AcGeEntity2d {
public:
  virtual ~AcGeEntity2d();

  virtual AcGe::EntityId type() const = 0;
  virtual bool isKindOf(AcGe::EntityId id) const;
  virtual AcGeEntity2d *copy() const = 0;
  virtual bool isOn(const AcGePoint2d &p, const AcGeTol &tol = AcGeContext::gTol) const = 0;

protected:
  AcGeEntity2d() = default;
  AcGeEntity2d(const AcGeEntity2d &) = default;
  AcGeEntity2d &operator=(const AcGeEntity2d &) = default;
};
