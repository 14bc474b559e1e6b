// The host's primitive bodies, each centred on the world origin.
#pragma once

#include <TopoDS_Shape.hxx>

namespace velmora {

class PrimitiveBuilder {
public:
  // Each answers false (shape untouched) for sizes that make no body.
  static bool box(double x, double y, double z, TopoDS_Shape &out);
  // Axis Z from -h/2 to +h/2; elliptical when rx != ry, top y radius scaled
  // alike; rTopX 0 makes a cone.
  static bool frustum(double height, double rx, double ry, double rTopX, TopoDS_Shape &out);
  static bool sphere(double radius, TopoDS_Shape &out);
  // Ring about Z; the tube may not reach the axis.
  static bool torus(double majorRadius, double minorRadius, TopoDS_Shape &out);
  // Box x by y by z whose top slopes from the -x edge down to the +x edge.
  static bool wedge(double x, double y, double z, TopoDS_Shape &out);
};

} // namespace velmora
