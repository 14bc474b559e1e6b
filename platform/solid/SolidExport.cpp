#include "platform/solid/SolidExport.h"

#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/detail/BodyShape.h"
#include "platform/solid/detail/ShapeExport.h"

namespace velmora {
namespace {

std::vector<TopoDS_Shape> bodiesOf(const std::vector<const AcDb3dSolid *> &solids) {
  std::vector<TopoDS_Shape> shapes;
  for (const AcDb3dSolid *solid : solids)
    if (solid != nullptr && !solid->body().isEmpty())
      shapes.push_back(solid->body().shape());
  return shapes;
}

} // namespace

bool SolidExport::writeStep(const std::vector<const AcDb3dSolid *> &solids,
                            const std::string &path) {
  return ShapeExport::writeStep(bodiesOf(solids), path);
}

bool SolidExport::writeStl(const std::vector<const AcDb3dSolid *> &solids,
                           const std::string &path) {
  return ShapeExport::writeStl(bodiesOf(solids), path);
}

} // namespace velmora
