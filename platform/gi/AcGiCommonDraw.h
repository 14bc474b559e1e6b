// What world and viewport draws share: traits, context, regen kind.
#pragma once

#include "platform/gi/AcGiDeviationType.h"
#include "platform/gi/AcGiRegenType.h"
#include "platform/rx/AdeskTypes.h"

// Gives drawing code one abstract interface to the geometry, traits and context of the current
// draw, and to its kind, abort state and tessellation tolerance. These class types appear only as
// pointers or references, so forward declarations suffice.
class AcGeMatrix3d;
class AcGePoint3d;
class AcGiContext;
class AcGiGeometry;
class AcGiSubEntityTraits;

class AcGiCommonDraw {
public:
  virtual ~AcGiCommonDraw() = default;

  virtual AcGiGeometry *rawGeometry() const = 0;
  virtual AcGiRegenType regenType() const = 0;
  virtual Adesk::Boolean regenAbort() const = 0;
  virtual AcGiSubEntityTraits &subEntityTraits() const = 0;
  virtual Adesk::Boolean isDragging() const = 0;
  virtual AcGiContext *context() = 0;
  virtual Adesk::UInt32 numberOfIsolines() const = 0;
  virtual double deviation(const AcGiDeviationType type, const AcGePoint3d &point) const = 0;
};
