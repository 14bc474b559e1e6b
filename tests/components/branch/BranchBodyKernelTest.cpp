// The bored branch fittings' bodies against the modelling kernel's own
// cheapest construction of the same shapes: the legs united in one run and
// their bores cut in another (with the kernel's fuzzy tolerance where legs
// share their ends, without which it cuts only part of the bores). Volume,
// extents and faces are the kernel's.
#include "CrossLateralSamples.h"
#include "TeeWyeSamples.h"
#include "support/KernelBody.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopTools_ListOfShape.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace velmora::test;

class BranchBodyKernel : public InlineComponentFixture {};

struct Leg {
  gp_Pnt from, to;
  double d, bore;
};

TopoDS_Shape cylinder(const gp_Pnt &from, const gp_Pnt &to, double d) {
  return BRepPrimAPI_MakeCylinder(gp_Ax2(from, gp_Dir(gp_Vec(from, to))), d / 2, from.Distance(to))
      .Shape();
}

TopoDS_Shape kernelLegs(const std::vector<Leg> &legs, bool fuzzy) {
  TopTools_ListOfShape first, others, bores;
  double span = 0.0;
  for (size_t i = 0; i < legs.size(); ++i) {
    (i == 0 ? first : others).Append(cylinder(legs[i].from, legs[i].to, legs[i].d));
    bores.Append(cylinder(legs[i].from, legs[i].to, legs[i].bore));
    span = std::max(span, legs[i].from.Distance(legs[i].to) + legs[i].d);
  }
  BRepAlgoAPI_Fuse fuse;
  fuse.SetArguments(first);
  fuse.SetTools(others);
  if (fuzzy)
    fuse.SetFuzzyValue(1e-7 * span);
  fuse.Build();
  TopTools_ListOfShape body;
  body.Append(fuse.Shape());
  BRepAlgoAPI_Cut cut;
  cut.SetArguments(body);
  cut.SetTools(bores);
  if (fuzzy)
    cut.SetFuzzyValue(1e-7 * span);
  cut.Build();
  return cut.Shape();
}

TEST_F(BranchBodyKernel, ABoredTeeIsItsRunAndBranchLessBothBores) {
  struct Case {
    double OD, ROD, CBRH, tm, tr;
  };
  for (const Case &c : {Case{168.3, 168.3, 143.0, 7.11, 7.11}, Case{168.3, 114.3, 130.0, 7.11, 6.02}}) {
    SCOPED_TRACE(c.ROD);
    // Along x from the origin over 286, the branch from the middle to +y.
    TeesComponent tee;
    std::vector<double> values = {c.OD, c.ROD, 143.0, 143.0, c.CBRH, 1.0};
    for (int k = 0; k < 3; ++k)
      appendEndType(values, k, kButtweld);
    values.insert(values.end(), {-1000.0, c.tm, c.tr, -1000.0});
    handOver(tee, values, 9, 14);
    tee.setDirection(AcGeVector3d::kXAxis);
    tee.setNormal(AcGeVector3d::kZAxis);
    tee.setTurnLeft(-1);
    tee.setEnhancement(true);
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(tee.create3DSolid(&body, built));
    ASSERT_TRUE(built);
    const gp_Pnt turn(143, 0, 0);
    expectKernelsBody(body,
                      kernelLegs({{gp::Origin(), gp_Pnt(286, 0, 0), c.OD, c.OD - 2 * c.tm},
                                  {turn, gp_Pnt(143, c.CBRH, 0), c.ROD, c.ROD - 2 * c.tr}},
                                 false));
  }
}

TEST_F(BranchBodyKernel, ABoredCrossIsItsRunAndBranchLessBothBores) {
  // A 6" x 4" cross along x from the origin: run arms of 143, branch arms
  // of 130 to +y and -y from the run's middle, butt-weld ends.
  CrosseComponent cross;
  setUpCross(cross, 13, sameEnds(4, End{1}), {168.3, 114.3, {143.0, 143.0, 130.0, 130.0}});
  std::vector<double> values = valuesOf(cross);
  values.insert(values.end(), {-1000.0, 7.11, 6.02, -1000.0});
  cross.setGeoData(toArray(values), 1);
  cross.setEnhancement(true);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(cross.create3DSolid(&body, built));
  ASSERT_TRUE(built);
  expectKernelsBody(body, kernelLegs({{gp::Origin(), gp_Pnt(286, 0, 0), 168.3, 168.3 - 2 * 7.11},
                                      {gp_Pnt(143, -130, 0), gp_Pnt(143, 130, 0), 114.3,
                                       114.3 - 2 * 6.02}},
                                     false));
}

TEST_F(BranchBodyKernel, ABoredLateralIsItsRunAndBranchLessBothBoresAndWhatStandsBehindIt) {
  // A run of 16 along x from the origin, the branch of 10 at 45 degrees from
  // 6 along it, both of 4 with walls of 0.5; the part behind connection 0
  // trimmed away in the same cut.
  struct Case {
    const char *name;
    double shortEnd;
  };
  for (const Case &c : {Case{"the branch clear of the run's end", 6.0},
                        Case{"the branch standing out behind it", 1.0}}) {
    SCOPED_TRACE(c.name);
    LateralShape shape;
    shape.shortEnd = c.shortEnd;
    LateralsComponent lateral;
    setUpLateral(lateral, 61, sameEnds(3, End{1}), shape);
    std::vector<double> values = valuesOf(lateral);
    values.insert(values.end(), {-1000.0, 0.5, 0.5, -1000.0});
    lateral.setGeoData(toArray(values), 1);
    lateral.setEnhancement(true);
    const double out = 10.0 * std::sqrt(0.5), run = c.shortEnd + 10.0;
    const gp_Pnt turn(c.shortEnd, 0, 0), branchEnd(c.shortEnd + out, out, 0);
    ASSERT_TRUE(nearPoint(lateral.getEndTypeConnectionPoint(1), AcGePoint3d(run, 0, 0)));
    ASSERT_TRUE(nearPoint(lateral.getEndTypeConnectionPoint(2),
                          AcGePoint3d(branchEnd.X(), branchEnd.Y(), 0), 1e-9));
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(lateral.create3DSolid(&body, built));
    expectKernelsBody(body, kernelUnitedLess({kernelCylinder(gp::Origin(), gp_Pnt(run, 0, 0), 4.0),
                                              kernelCylinder(turn, branchEnd, 4.0)},
                                             {kernelCylinder(gp::Origin(), gp_Pnt(run, 0, 0), 3.0),
                                              kernelCylinder(turn, branchEnd, 3.0),
                                              kernelCylinder(gp::Origin(), gp_Pnt(-2, 0, 0), 4.0)}));
  }
}

TEST_F(BranchBodyKernel, ABoredWyeIsItsThreeLegsLessTheirBores) {
  // The inlet 250 along x, both outlets 200 at 45 degrees either side.
  YShapeComponent wye;
  handOver(wye, {168.3, 168.3, 250.0, 200.0, 200.0, 1.0, -1000.0, 7.11, 7.11, -1000.0}, 21, 18);
  wye.setDirection(AcGeVector3d::kXAxis);
  wye.setNormal(AcGeVector3d::kZAxis);
  wye.setTurnLeft(-1);
  wye.setEnhancement(true);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(wye.create3DSolid(&body, built));
  ASSERT_TRUE(built);
  const double out = 200.0 * std::sqrt(0.5), bore = 168.3 - 2 * 7.11;
  const gp_Pnt turn(250, 0, 0);
  expectKernelsBody(body, kernelLegs({{gp::Origin(), turn, 168.3, bore},
                                      {turn, gp_Pnt(250 + out, out, 0), 168.3, bore},
                                      {turn, gp_Pnt(250 + out, -out, 0), 168.3, bore}},
                                     true));
}

} // namespace
