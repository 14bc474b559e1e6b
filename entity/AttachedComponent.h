// What the olet queries of a header read of a component attached to it:
// the attached component is opened for read and closed again at once.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

namespace velmora {

// The component type of a lateral olet, whose footprint on its header is
// not the same on both sides.
constexpr int kLateralOletType = 35;

struct AttachedComponent {
  bool opened = false;
  int type = 0;
  int programCode = 0;
  // Its footprint diameter along the header (getOletDiameterBoundary).
  double footprint = 0.0;
  // A lateral olet's reach along the header beyond its connection point.
  double overlap1 = 0.0;
  double overlap2 = 0.0;
  // Its data object's direction and connection point 0 (X and the origin
  // without one).
  AcGeVector3d direction = AcGeVector3d::kXAxis;
  AcGePoint3d connectionPoint0;
  // A support's first-part diameter (pipe, rod or spring hanger); 0 for
  // other components.
  double firstPartDiameter = 0.0;
  // Placed beyond an end of the header's run, it sits at that end
  // (PipingCompData::stopsAtRunEnds).
  bool stopsAtRunEnds = false;

  bool isLateralOlet() const { return opened && type == kLateralOletType; }
};

// Zeros (opened false) when the id does not open as a component.
AttachedComponent readAttached(const AcDbObjectId &id);

} // namespace velmora
