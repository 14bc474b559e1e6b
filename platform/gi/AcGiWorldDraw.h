// A view-independent draw request.
#pragma once

#include "platform/gi/AcGiCommonDraw.h"

class AcGiWorldGeometry;

class AcGiWorldDraw : public AcGiCommonDraw {
public:
  virtual AcGiWorldGeometry &geometry() const = 0;
};
