// Writes bodies to exchange files: STEP (AP214 in millimetres, each distinct
// body's product through the kernel's writer and the assembly placing them
// written on after it, so that the time and memory follow the distinct
// bodies) and binary STL from our own tessellation, so that neighbouring triangles
// share their corner points exactly.
#pragma once

#include <TopoDS_Shape.hxx>

#include <functional>
#include <string>
#include <vector>

namespace velmora {

class ShapeExport {
public:
  // What goes with the shapes (each list in their order; a missing entry
  // is an empty name, a unit of a millimetre).
  struct StepContents {
    std::vector<std::string> names;
    // The length of each shape's unit in millimetres.
    std::vector<double> unitMillimetres;
    std::string assemblyName = "Solids";
  };
  // An assembly named assemblyName of the shapes, each placed as an
  // instance of the shape's geometry (written once for all the shapes that
  // share it) and named as given, the product by its first instance. False,
  // with what failed in failure, when the file cannot be written.
  static bool writeStep(const std::vector<TopoDS_Shape> &shapes, const std::string &path,
                        const StepContents &contents, std::string *failure = nullptr);
  // Each shape's triangles in the order of the shapes; with `keep` given,
  // it is asked of each shape in turn, on the calling thread, once the
  // shape's mesh is made, and a shape it refuses is left out. Meshes are
  // made on a few threads as the file is written, and those made for it go
  // after the last shape that shares them.
  static bool writeStl(const std::vector<TopoDS_Shape> &shapes, const std::string &path,
                       const std::function<bool(size_t)> &keep = {});
};

} // namespace velmora
