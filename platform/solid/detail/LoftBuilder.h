// Bodies through a row of closed sections.
#pragma once

#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>

#include <vector>

namespace velmora {

class LoftBuilder {
public:
  // Through the sections in order; ruled makes straight sides between
  // neighbours, else one smooth skin. A section may be a point (a vertex) at
  // either end.
  static bool throughSections(const std::vector<TopoDS_Shape> &sections, bool ruled,
                              TopoDS_Shape &out);
  // Sections carried along the spine, blended from one to the next.
  static bool alongSpine(const std::vector<TopoDS_Wire> &sections, const TopoDS_Wire &spine,
                         TopoDS_Shape &out);
};

} // namespace velmora
