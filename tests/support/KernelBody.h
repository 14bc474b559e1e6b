// A body measured against the modelling kernel's own construction of the
// same shape: the volume, the faces and the tight extents are the kernel's.
// Only test programs that link the kernel include it.
#pragma once

#include "support/KernelConstructions.h"

#include "platform/db/AcDbExtents.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/detail/BodyShape.h"
#include "support/PointChecks.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace velmora::test {

// The body has the kernel's volume (within 1e-9 of it), faces and tight
// extents.
inline void expectKernelsBody(const AcDb3dSolid &body, const TopoDS_Shape &kernel) {
  const TopoDS_Shape made = body.body().shape();
  const double expected = kernelVolumeOf(kernel);
  EXPECT_NEAR(kernelVolumeOf(made), expected, 1e-9 * expected);
  EXPECT_EQ(kernelFacesOf(made), kernelFacesOf(kernel));
  Bnd_Box box;
  BRepBndLib::AddOptimal(kernel, box, Standard_False, Standard_False);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  AcDbExtents extents;
  ASSERT_EQ(body.getGeomExtents(extents), Acad::eOk);
  EXPECT_TRUE(nearPoint(extents.minPoint(), AcGePoint3d(x0, y0, z0), 1e-6));
  EXPECT_TRUE(nearPoint(extents.maxPoint(), AcGePoint3d(x1, y1, z1), 1e-6));
}

// The body the data builds (and says it built) is the kernel's.
template <class Data> void expectBuildsKernelsBody(Data &data, const TopoDS_Shape &kernel) {
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(data.create3DSolid(&body, built));
  EXPECT_TRUE(built);
  expectKernelsBody(body, kernel);
}

} // namespace velmora::test
