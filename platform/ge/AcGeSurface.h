#pragma once

#include "platform/ge/AcGeEntity3d.h"

// Base of the surfaces; only planes are modelled.
class AcGeSurface : public AcGeEntity3d {
public:
  bool isKindOf(AcGe::EntityId id) const override;

protected:
  AcGeSurface() = default;
};
