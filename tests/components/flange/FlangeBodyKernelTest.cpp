// The enhanced weld-neck flange's body against the modelling kernel's own
// construction of the same shape: one turn of its wall profile (raised
// face, disc, hub and bore) less its bolt holes, cut in one go. Volume,
// extents and faces are the kernel's, and the body is sound.
#include "FlangeSamples.h"
#include "support/KernelBody.h"
#include "support/KernelFlangeConstructions.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora::test;

class FlangeBodyKernel : public InlineComponentFixture {};

// The flange of the shape, enhanced, built.
bool buildEnhanced(const FlangeShape &shape, FLangesComponent &flange, AcDb3dSolid &body) {
  setUp(flange, shape);
  flange.setEnhancement(true);
  bool built = false;
  return flange.create3DSolid(&body, built) && built;
}

// The body is the kernel's in volume, extents and faces, and sound; a
// bored flange whose holed disc is drawn out between its turned raised face
// and hub has its bore in three, at the disc's two faces (joints).
void expectFlangeBody(const AcDb3dSolid &body, const TopoDS_Shape &kernel, int joints) {
  const TopoDS_Shape made = body.body().shape();
  const double expected = kernelVolumeOf(kernel);
  EXPECT_NEAR(kernelVolumeOf(made), expected, 1e-9 * expected);
  EXPECT_EQ(kernelFacesOf(made), kernelFacesOf(kernel) + joints);
  EXPECT_TRUE(body.isSound());
  Bnd_Box box;
  BRepBndLib::AddOptimal(kernel, box, Standard_False, Standard_False);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  AcDbExtents extents;
  ASSERT_EQ(body.getGeomExtents(extents), Acad::eOk);
  EXPECT_TRUE(nearPoint(extents.minPoint(), AcGePoint3d(x0, y0, z0), 1e-6));
  EXPECT_TRUE(nearPoint(extents.maxPoint(), AcGePoint3d(x1, y1, z1), 1e-6));
}

// The kernel's flange of the shape: its holes from the class's own start
// angle and its taps along the class's own directions.
TopoDS_Shape kernelFlangeOf(const FlangeShape &f, const FLangesComponent &flange) {
  const KernelFlange k{f.componentType, f.length,       f.thickness,  f.diameter,   f.hubLarge,
                       f.hubSmall,      f.faceDiameter, f.faceLength, f.mainOD,     f.reduceOD,
                       f.bore,          f.engagement,   f.wall,       int(f.holes), f.holeDiameter,
                       f.boltCircle,    f.tapDiameter};
  return kernelFlange(withHolesAndTapsOf(k, flange, int(f.taps)));
}

TEST_F(FlangeBodyKernel, AWeldNeckFlangeIsOneTurnOfItsWallLessItsBoltHoles) {
  for (double holes : {4.0, 8.0, 12.0}) {
    SCOPED_TRACE(holes);
    FlangeShape shape;
    shape.holes = holes;
    FLangesComponent flange;
    AcDb3dSolid body;
    ASSERT_TRUE(buildEnhanced(shape, flange, body));
    expectFlangeBody(body, kernelFlangeOf(shape, flange), 2);
  }
}

TEST_F(FlangeBodyKernel, HolesIntoTheHubOrTheRimAreCutFromTheTurnedBody) {
  // A hub reaching the holes past the disc, holes across the rim, holes
  // into one another: the holes are cut from the whole turned body.
  struct Case {
    const char *name;
    double hubLarge, boltCircle, holes;
  };
  for (const Case &c : {Case{"hub into the holes", 7.0, 7.5, 8},
                        Case{"holes across the rim", 5.0, 8.6, 8},
                        Case{"holes into one another", 5.0, 7.5, 40}}) {
    SCOPED_TRACE(c.name);
    FlangeShape shape;
    shape.hubLarge = c.hubLarge;
    shape.boltCircle = c.boltCircle;
    shape.holes = c.holes;
    FLangesComponent flange;
    AcDb3dSolid body;
    ASSERT_TRUE(buildEnhanced(shape, flange, body));
    expectFlangeBody(body, kernelFlangeOf(shape, flange), 0);
  }
}

// Kinds of one bore through the disc and no taps have their disc drawn
// out between the raised face and the hub (joints 2); a slip-on's socket
// steps inside the disc, a blind flange has no bore, a stub end no holes and
// an orifice flange's taps cross the disc.
struct KindCase {
  const char *name;
  int componentType;
  double bore, hubSmall;
  double taps;
  int joints;
};

TEST_F(FlangeBodyKernel, EachKindIsOneTurnOfItsWallLessItsHolesAndTaps) {
  const KindCase cases[] = {
      {"slip-on", 24, 3.8, 4.8, 0, 0},
      {"slip-on socket", 28, 3.8, 4.8, 0, 0},
      {"socket weld", 21, 3.8, 4.8, 0, 2},
      {"threaded", 27, 3.8, 4.8, 0, 2},
      {"weld neck engaged", 22, 4.0, 4.5, 0, 2},
      {"plain weld", 29, 4.0, 4.5, 0, 2},
      {"lap joint", 26, 4.6, 5.0, 0, 2},
      {"blind", 25, 0.0, 0.0, 0, 0},
      {"threaded through", 66, 0.0, 5.0, 0, 2},
      {"stub end", 20, 0.0, 4.5, 0, 0},
      {"orifice, two taps", 23, 4.0, 4.5, 2, 0},
      {"orifice, three taps", 23, 4.0, 4.5, 3, 0}};
  for (const KindCase &c : cases) {
    SCOPED_TRACE(c.name);
    FlangeShape shape;
    shape.componentType = c.componentType;
    shape.bore = c.bore;
    shape.hubSmall = c.hubSmall;
    shape.taps = c.taps;
    shape.tapDiameter = c.taps > 0 ? 0.5 : 0.0;
    FLangesComponent flange;
    AcDb3dSolid body;
    ASSERT_TRUE(buildEnhanced(shape, flange, body));
    expectFlangeBody(body, kernelFlangeOf(shape, flange), c.joints);
  }
}

// A full-face gasket: its ring drawn out over its thickness less its bolt
// holes, cut in one go, the first at the class's start angle from the
// normal; holes that run into the rim, the bore or one another too.
TEST_F(FlangeBodyKernel, AGasketIsItsRingLessItsBoltHoles) {
  struct Case {
    const char *name;
    int holes;
    double circle, hole;
  };
  const Case cases[] = {{"four holes", 4, 7.5, 0.75},
                        {"eight holes", 8, 7.5, 0.75},
                        {"holes into the rim", 8, 7.5, 1.6},
                        {"holes into the bore", 8, 5.5, 1.4},
                        {"holes into one another", 16, 6.75, 1.5}};
  const double od = 9.0, thickness = 0.125, id = 4.5, first = 0.3;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    GasketBoltComponent gasket;
    setUpJoint(gasket, 55, 6, {4.5, 4.5, od, thickness, 0, 1.0, id},
               {double(c.holes), first, c.circle, c.hole});
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(gasket.create3DSolid(&body, built));
    ASSERT_TRUE(built);
    EXPECT_TRUE(body.isSound());
    expectKernelsBody(body,
                      kernelGasket({od, thickness, id, first, c.circle, c.hole, c.holes}));
  }
}

// A spectacle blind, open or closed: where its web keeps clear of the bore,
// the bored disc's ring drawn out, the web and the other disc united in one
// go; where the web runs into the bore, the discs and the web united and
// then bored.
TEST_F(FlangeBodyKernel, ASpectacleIsItsDiscsAndWebUnited) {
  struct Case {
    const char *name;
    double od, disc, thickness, centres;
  };
  const Case cases[] = {{"web clear of the bore", 100, 200, 10, 250},
                        {"4 inch", 114.3, 157.2, 12.7, 190.5},
                        {"web into the bore", 100, 110, 10, 150}};
  for (const Case &c : cases)
    for (bool open : {true, false}) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(open);
      SpecBLDRingComponent item;
      setUpJoint(item, 58, 12, {c.od, c.od, c.disc, c.thickness, c.centres, 9}, {open ? 1.0 : 0.0});
      const AcGeVector3d side = item.getVside();
      expectBuildsKernelsBody(item,
                              kernelSpectacle({c.disc, c.thickness, c.od, c.centres,
                                               gp_Dir(side.x, side.y, side.z), gp::DZ(), open}));
    }
}

} // namespace
