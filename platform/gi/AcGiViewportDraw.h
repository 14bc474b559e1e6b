// A draw request for one viewport.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/gi/AcGiCommonDraw.h"

// Ties the common draw interface to one viewport: implementations supply the viewport's view, its
// ids and the geometry that takes the primitives drawn for it.
class AcGiViewport;
class AcGiViewportGeometry;

class AcGiViewportDraw : public AcGiCommonDraw {
public:
  virtual AcGiViewportGeometry &geometry() const = 0;
  virtual AcGiViewport &viewport() const = 0;
  virtual Adesk::UInt32 sequenceNumber() const = 0;
  virtual Adesk::Boolean isValidId(const Adesk::ULongPtr viewportId) const = 0;
  virtual AcDbObjectId viewportObjectId() const = 0;
};
