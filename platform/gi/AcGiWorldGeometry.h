// Geometry of a world draw: view-independent.
#pragma once

#include "platform/gi/AcGiGeometry.h"

class AcGiWorldGeometry : public AcGiGeometry {
public:
  // A line in world coordinates, whatever model transform is pushed.
  virtual Adesk::Boolean worldLine(const AcGePoint3d points[2]) = 0;
  virtual void setExtents(AcGePoint3d *newExtents) const = 0;
};
