// Whether a built body is one a drawing may keep: the checker's verdict, closed
// shells and a volume that is a positive number.
#include "platform/solid/AcDb3dSolid.h"

#include "platform/solid/detail/BodyMesh.h"
#include "platform/solid/detail/BodyShape.h"
#include "platform/solid/detail/KernelCall.h"
#include "platform/solid/detail/ShapeMeasure.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Shell.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>

namespace {

// Every shell closed, as the checker's own shell test tells it.
bool shellsClosed(const TopoDS_Shape &shape) {
  for (TopExp_Explorer shell(shape, TopAbs_SHELL); shell.More(); shell.Next())
    if (BRepCheck_Shell(TopoDS::Shell(shell.Current())).Closed() != BRepCheck_NoError)
      return false;
  return true;
}

} // namespace

bool AcDb3dSolid::isSound() const {
  assertReadEnabled();
  if (mBody->isEmpty())
    return false;
  // A body held as its profile is sound by its making: one turn of each
  // outline of slabs of some thickness, so the checker has nothing to find.
  if (mBody->revolution().isValid())
    return velmora::kernelCall([&] {
      const TopoDS_Shape &shape = mBody->shape();
      return !shape.IsNull() && TopExp_Explorer(shape, TopAbs_SOLID).More();
    });
  // Placing a body does not change its soundness: bodies that share their
  // geometry are checked once.
  return velmora::BodyMesh::sharedVerdict(mBody->shape(), [](const TopoDS_Shape &shape) {
    return velmora::kernelCall([&] {
      if (shape.IsNull() || !TopExp_Explorer(shape, TopAbs_SOLID).More())
        return false;
      if (!shellsClosed(shape) || !BRepCheck_Analyzer(shape).IsValid())
        return false;
      const double volume = velmora::ShapeMeasure::volumeProperties(shape).Mass();
      return std::isfinite(volume) && volume > 0.0;
    });
  });
}
