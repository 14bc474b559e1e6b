// Writes solids to exchange files: STEP, and binary STL whose triangles
// share their corner points exactly (a closed body gives a closed mesh).
#pragma once

#include <string>
#include <vector>

class AcDb3dSolid;

namespace velmora {

class SolidExport {
public:
  // Empty solids are skipped; false when the file cannot be written.
  // Each solid's product takes its name from names, where given (one a
  // solid, in order).
  static bool writeStep(const std::vector<const AcDb3dSolid *> &solids, const std::string &path,
                        const std::vector<std::string> &names = {});
  static bool writeStl(const std::vector<const AcDb3dSolid *> &solids, const std::string &path);
};

} // namespace velmora
