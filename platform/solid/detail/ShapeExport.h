// Writes bodies to exchange files: STEP (AP214 through the kernel's writer)
// and binary STL from our own tessellation, so that neighbouring triangles
// share their corner points exactly.
#pragma once

#include <TopoDS_Shape.hxx>

#include <string>
#include <vector>

namespace velmora {

class ShapeExport {
public:
  // A shape with a name (same order; empty or missing: the writer's own)
  // is written as a product of that name.
  static bool writeStep(const std::vector<TopoDS_Shape> &shapes, const std::string &path,
                        const std::vector<std::string> &names = {});
  static bool writeStl(const std::vector<TopoDS_Shape> &shapes, const std::string &path);
};

} // namespace velmora
