/*
 * Gathers the shapes of the solids that have a body and hands them to ShapeExport, which writes
 * the file. Skipping a solid shifts the positions of those after it, so names and units are
 * collected beside the shapes, and the STL writer that reports omissions keeps a table back to the
 * caller's indices.
 */
#include "platform/solid/SolidExport.h"

#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/detail/BodyShape.h"
#include "platform/solid/detail/ShapeExport.h"

namespace velmora {
namespace {

std::vector<TopoDS_Shape> bodiesOf(const std::vector<const AcDb3dSolid *> &solids,
                                   ShapeExport::StepContents *kept = nullptr,
                                   const std::vector<std::string> &names = {},
                                   const std::vector<double> &units = {}) {
  std::vector<TopoDS_Shape> shapes;
  for (size_t i = 0; i < solids.size(); ++i) {
    const AcDb3dSolid *solid = solids[i];
    if (solid == nullptr || solid->body().isEmpty())
      continue;
    shapes.push_back(solid->body().shape());
    // Looked up by the solid's place in the caller's list, not among the shapes. With solids A,
    // empty, C and two names, C is at index 2 and gets an empty name, and a missing unit counts as
    // 1.0.
    if (kept != nullptr) {
      kept->names.push_back(i < names.size() ? names[i] : std::string());
      kept->unitMillimetres.push_back(i < units.size() ? units[i] : 1.0);
    }
  }
  return shapes;
}

} // namespace

bool SolidExport::writeStep(const std::vector<const AcDb3dSolid *> &solids, const std::string &path,
                            const std::vector<std::string> &names,
                            const std::vector<double> &unitMillimetres, std::string *failure) {
  ShapeExport::StepContents kept;
  const std::vector<TopoDS_Shape> shapes = bodiesOf(solids, &kept, names, unitMillimetres);
  return ShapeExport::writeStep(shapes, path, kept, failure);
}

bool SolidExport::writeStl(const std::vector<const AcDb3dSolid *> &solids,
                           const std::string &path) {
  return ShapeExport::writeStl(bodiesOf(solids), path);
}

bool SolidExport::writeStl(const std::vector<const AcDb3dSolid *> &solids, const std::string &path,
                           const std::function<void(size_t, const char *)> &leftOut,
                           size_t &written) {
  written = 0;
  std::vector<TopoDS_Shape> shapes;
  // For solids A, null, C this holds 0, 2, so shape 1 is reported to leftOut as index 2.
  std::vector<size_t> from;
  for (size_t i = 0; i < solids.size(); ++i) {
    if (solids[i] == nullptr || solids[i]->body().isEmpty())
      continue;
    shapes.push_back(solids[i]->body().shape());
    from.push_back(i);
  }
  return ShapeExport::writeStl(shapes, path, [&](size_t k) {
    if (const char *why = solids[from[k]]->whyNotInStl()) {
      // Without a leftOut the reason is dropped, but the solid is still left out.
      if (leftOut)
        leftOut(from[k], why);
      return false;
    }
    ++written;
    return true;
  });
}

} // namespace velmora
