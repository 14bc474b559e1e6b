// What the current draw request is for.
#pragma once

#include "platform/rx/AdeskTypes.h"

class AcDbDatabase;

class AcGiContext {
public:
  virtual ~AcGiContext() = default;

  virtual Adesk::Boolean isPsOut() const = 0;
  virtual Adesk::Boolean isPlotGeneration() const = 0;
  virtual AcDbDatabase *database() const = 0;
  virtual bool isBoundaryClipping() const = 0;
};
