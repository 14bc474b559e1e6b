// Writes solids to exchange files: STEP (in millimetres, an assembly of
// placed instances, a body shared by several solids written once), and
// binary STL whose triangles share their corner points exactly (a closed
// body gives a closed mesh).
#pragma once

#include <functional>
#include <string>
#include <vector>

class AcDb3dSolid;

namespace velmora {

class SolidExport {
public:
  // Empty solids are skipped; false when the file cannot be written, with
  // what failed in failure. Each solid's instance takes its name from
  // names, where given, and its lengths are in the unit unitMillimetres
  // gives (one a solid, in order; missing: millimetres).
  static bool writeStep(const std::vector<const AcDb3dSolid *> &solids, const std::string &path,
                        const std::vector<std::string> &names = {},
                        const std::vector<double> &unitMillimetres = {},
                        std::string *failure = nullptr);
  static bool writeStl(const std::vector<const AcDb3dSolid *> &solids, const std::string &path);
  // The same, leaving out each solid that STL cannot hold
  // (AcDb3dSolid::whyNotInStl), which is told to leftOut with its index in
  // solids and the reason, in order, as the file is written; written counts
  // the solids written.
  static bool writeStl(const std::vector<const AcDb3dSolid *> &solids, const std::string &path,
                       const std::function<void(size_t, const char *)> &leftOut, size_t &written);
};

} // namespace velmora
