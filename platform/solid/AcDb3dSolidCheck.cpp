// Whether a built body is one a drawing may keep: the checker's verdict, closed
// shells, a volume that is a positive number, and proportions the kernel can
// hold and mesh.
#include "platform/solid/AcDb3dSolid.h"

#include "platform/solid/detail/BodyMesh.h"
#include "platform/solid/detail/BodyShape.h"
#include "platform/solid/detail/KernelCall.h"
#include "platform/solid/detail/RevolutionBody.h"
#include "platform/solid/detail/ShapeMeasure.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Shell.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>

namespace {

enum Verdict { kSound = 1, kNoClosedSolid = 2, kOutOfProportion = 3, kPastMeshing = 4 };

const char *const kNoClosedSolidText = "its body is not a closed solid of positive volume";
const char *const kOutOfProportionText =
    "its body's largest dimension is more than 1e6 times its smallest, past what the modeller "
    "resolves";
const char *const kPastMeshingText =
    "its body is too long for its girth to be meshed within bounds";
const char *const kOpenMeshText =
    "its body's mesh is not a closed surface around a positive volume";
const char *const kPastSinglePrecisionText =
    "its body lies too far from the origin for its size: STL's single-precision numbers would "
    "open its mesh";

// Whether the mesher can mesh the body within its bounds (BodyMesh.h).
bool meshable(const TopoDS_Shape &shape) {
  double deflection = velmora::BodyMesh::deflectionFor(shape), angle = 0.0;
  return velmora::BodyMesh::settingsFor(shape, deflection, angle);
}

// Every shell closed, as the checker's own shell test tells it.
bool shellsClosed(const TopoDS_Shape &shape) {
  for (TopExp_Explorer shell(shape, TopAbs_SHELL); shell.More(); shell.Next())
    if (BRepCheck_Shell(TopoDS::Shell(shell.Current())).Closed() != BRepCheck_NoError)
      return false;
  return true;
}

// A slab's span along the axis and its wall, the smallest of them against
// the profile's whole span: a body of revolution's proportions from its
// profile, at no cost of the kernel.
bool profileInProportion(const velmora::RevolutionProfile &profile) {
  const std::vector<velmora::RevolutionSlab> &slabs = profile.slabs();
  if (slabs.empty())
    return false;
  double first = slabs.front().t0, last = slabs.front().t1, widest = 0.0, smallest = HUGE_VAL;
  for (const velmora::RevolutionSlab &s : slabs) {
    first = std::min(first, s.t0);
    last = std::max(last, s.t1);
    widest = std::max({widest, s.out0, s.out1});
    smallest = std::min({smallest, s.t1 - s.t0, std::max(s.out0 - s.in0, s.out1 - s.in1)});
  }
  const double span = std::max(last - first, 2.0 * widest);
  return smallest >= span / AcDb3dSolid::kWidestProportion;
}

// Twice the volume over the area is a body's smallest dimension (a rod's
// radius, a plate's or a tube's wall), to within a small factor.
bool shapeInProportion(const TopoDS_Shape &shape, double volume) {
  const double area = velmora::ShapeMeasure::area(shape);
  const double size = velmora::ShapeMeasure::size(shape);
  return std::isfinite(area) && area > 0.0 &&
         2.0 * volume / area >= size / AcDb3dSolid::kWidestProportion;
}

} // namespace

const char *AcDb3dSolid::whyUnsound() const {
  assertReadEnabled();
  if (mBody->isEmpty())
    return kNoClosedSolidText;
  // A body held as its profile is sound by its making: one turn of each
  // outline of slabs of some thickness, so the checker has nothing to find;
  // its proportions are the profile's, at no cost of the kernel.
  if (mBody->revolution().isValid()) {
    const bool solid = velmora::kernelCall([&] {
      const TopoDS_Shape &shape = mBody->shape();
      return !shape.IsNull() && TopExp_Explorer(shape, TopAbs_SOLID).More();
    });
    if (!solid)
      return kNoClosedSolidText;
    if (!profileInProportion(*mBody->revolution().profile()))
      return kOutOfProportionText;
    // Its faces are measured for the mesher once for all that share them.
    const int meshing = velmora::BodyMesh::sharedVerdict(
        mBody->shape(),
        [](const TopoDS_Shape &shape) { return meshable(shape) ? kSound : kPastMeshing; });
    return meshing == kSound ? nullptr : kPastMeshingText;
  }
  // Placing a body does not change its soundness: bodies that share their
  // geometry are checked once.
  const int verdict =
      velmora::BodyMesh::sharedVerdict(mBody->shape(), [](const TopoDS_Shape &shape) {
        int found = kNoClosedSolid;
        velmora::kernelCall([&] {
          if (shape.IsNull() || !TopExp_Explorer(shape, TopAbs_SOLID).More())
            return false;
          if (!shellsClosed(shape) || !BRepCheck_Analyzer(shape).IsValid())
            return false;
          const double volume = velmora::ShapeMeasure::volumeProperties(shape).Mass();
          if (!std::isfinite(volume) || !(volume > 0.0))
            return false;
          found = !shapeInProportion(shape, volume) ? kOutOfProportion
                  : !meshable(shape)                ? kPastMeshing
                                                    : kSound;
          return true;
        });
        return found;
      });
  switch (verdict) {
  case kSound:
    return nullptr;
  case kOutOfProportion:
    return kOutOfProportionText;
  case kPastMeshing:
    return kPastMeshingText;
  default:
    return kNoClosedSolidText;
  }
}

bool AcDb3dSolid::isSound() const { return whyUnsound() == nullptr; }

const char *AcDb3dSolid::whyNotShown() const {
  if (const char *why = whyUnsound())
    return why;
  // The mesh is made once for every body that shares the geometry, and
  // kept for the drawing or the export that asks.
  const velmora::BodyMesh::Placed placed = velmora::BodyMesh::shared(mBody->shape());
  return placed.mesh != nullptr && placed.mesh->closed ? nullptr : kOpenMeshText;
}

const char *AcDb3dSolid::whyNotInStl() const {
  if (const char *why = whyNotShown())
    return why;
  // STL holds single-precision numbers: far from the origin their step may
  // run a body's nearest corners together and open its mesh.
  return velmora::BodyMesh::closedInSinglePrecision(velmora::BodyMesh::shared(mBody->shape()))
             ? nullptr
             : kPastSinglePrecisionText;
}
