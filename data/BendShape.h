// A bend as the entity asks for it (olets seated on it, the routing jig),
// answered by the kinds that have one through PipingCompData::getBendShape
// and getRoutedElbow:
//
//   velmora::BendShape bend;
//   if (data->getBendShape(bend))
//     footprintOnArc(bend.centre, bend.start, bend.end, bend.radius);
#pragma once

#include "platform/ge/AcGePoint3d.h"

namespace velmora {

// Where the arc starts and ends, the middle of the arc, its centre, the
// corner where the two tangents meet, and the radius.
struct BendShape {
  AcGePoint3d start;
  AcGePoint3d end;
  AcGePoint3d middle;
  AcGePoint3d centre;
  AcGePoint3d corner;
  double radius = 0.0;
};

// What a routing jig draws of an elbow: its bend, the bend angle as the
// elbow files it, the outside diameter at connection 0 and the straights
// routed before and after it.
struct RoutedElbow {
  BendShape bend;
  double angle = 0.0;
  double diameter = 0.0;
  double firstPipeLength = 0.0;
  double secondPipeLength = 0.0;
};

} // namespace velmora
