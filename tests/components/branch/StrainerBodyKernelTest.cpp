// The Y-strainer's body against the modelling kernel's own construction of
// the same shape: the run and the leg of the run's diameter united, less
// both bores and what of the leg reaches behind the inlet, in one cut.
// Volume, extents and faces are the kernel's.
#include "StrainerSamples.h"

#include "support/KernelBody.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace velmora::test;
using velmora::kPi;

class StrainerBodyKernel : public InlineComponentFixture {};

gp_Pnt pointOf(const AcGePoint3d &p) { return gp_Pnt(p.x, p.y, p.z); }

TEST_F(StrainerBodyKernel, ABoredStrainerIsItsRunAndLegLessBoresAndTrim) {
  struct Case {
    const char *name;
    StrainerShape shape;
  };
  // A run of 10 of diameter 2 along x from the origin, walls of 0.2; the leg
  // square to it at 5, or the derived one leaning forward past the inlet.
  for (const Case &c : {Case{"square leg", {.pair = TurnAndAngle{5.0, kPi * 0.5}, .wall = 0.2}},
                        Case{"derived leg", {.wall = 0.2}}}) {
    SCOPED_TRACE(c.name);
    StrainersComponent strainer = strainerOf(c.shape);
    strainer.setEnhancement(true);
    ASSERT_TRUE(nearPoint(strainer.getEndTypeConnectionPoint(0), AcGePoint3d::kOrigin));
    ASSERT_TRUE(nearPoint(strainer.getEndTypeConnectionPoint(1), AcGePoint3d(10, 0, 0)));
    const gp_Pnt turn = pointOf(strainer.getTurnPoint());
    const gp_Pnt legEnd = pointOf(strainer.getEndTypeConnectionPoint(2));
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(strainer.create3DSolid(&body, built));
    expectKernelsBody(body,
                      kernelUnitedLess({kernelCylinder(gp::Origin(), gp_Pnt(10, 0, 0), 2.0),
                                        kernelCylinder(turn, legEnd, 2.0)},
                                       {kernelCylinder(gp::Origin(), gp_Pnt(10, 0, 0), 1.6),
                                        kernelCylinder(turn, legEnd, 1.6),
                                        kernelCylinder(gp::Origin(), gp_Pnt(-1, 0, 0), 3.0)}));
  }
}

} // namespace
