// Writes bodies to exchange files: STEP (AP214 through the kernel's writer,
// in millimetres)
// and binary STL from our own tessellation, so that neighbouring triangles
// share their corner points exactly.
#pragma once

#include <TopoDS_Shape.hxx>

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
  static bool writeStl(const std::vector<TopoDS_Shape> &shapes, const std::string &path);
};

} // namespace velmora
