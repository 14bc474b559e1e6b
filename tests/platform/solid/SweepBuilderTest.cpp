// Which sweeps are known to fold nowhere (and go unmeasured), and that
// those build the body the kernel's own sweep measures.
#include "SolidTestSupport.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/solid/AcDbSweepOptions.h"
#include "platform/solid/detail/BodyShape.h"
#include "platform/solid/detail/EntityCurves.h"
#include "platform/solid/detail/SweepBuilder.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>

#include <cmath>

using namespace solidtest;

namespace {

constexpr double kPi = 3.14159265358979323846;

double kernelVolume(const TopoDS_Shape &shape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props, 1.0e-10);
  return props.Mass();
}

// A band's path in z = 0: up x = 10 from y = -10, a quarter turn about the
// origin to (0, 10), then out along -x for 10.
void bandPath(AcDbPolyline &path) {
  path.addVertexAt(0, AcGePoint2d(10, -10), 0.0);
  path.addVertexAt(1, AcGePoint2d(10, 0), std::tan(kPi / 8));
  path.addVertexAt(2, AcGePoint2d(0, 10), 0.0);
  path.addVertexAt(3, AcGePoint2d(-10, 10), 0.0);
}

// The rectangle standing on the path's start square to it, reaching
// `towardsCentre` from it towards the arc's centre, 3 across the plane.
std::unique_ptr<AcDbRegion> bandProfile(double towardsCentre) {
  const double x = 10 - towardsCentre;
  return polygonRegion({{10, -10, 0}, {x, -10, 0}, {x, -10, 3}, {10, -10, 3}});
}

// Up x = 10 from y = -10 and the quarter turn of bandPath, then a quarter
// turn up out of z = 0 towards +z.
velmora::CurvePath twoPlanes() {
  velmora::CurvePath path;
  path.pieces.push_back(
      velmora::CurveSpan::segment(AcGePoint3d(10, -10, 0), AcGePoint3d(10, 0, 0)));
  path.pieces.push_back(velmora::CurveSpan::arc(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis,
                                                AcGeVector3d::kXAxis, 10, 0, kPi / 2));
  path.pieces.push_back(velmora::CurveSpan::arc(AcGePoint3d(0, 10, 10), AcGeVector3d::kYAxis,
                                                -AcGeVector3d::kZAxis, 10, 0, kPi / 2));
  return path;
}

bool foldsNowhere(const AcDbRegion &profile, const AcDbCurve &path) {
  velmora::CurvePath curve;
  return velmora::EntityCurves::pathOf(&path, curve) &&
         velmora::SweepBuilder::foldsNowhere(velmora::EntityCurves::profileOf(&profile), curve);
}

// The kernel's own sweep of the same rectangle along the same path.
TopoDS_Shape kernelBand(double towardsCentre) {
  BRepBuilderAPI_MakeWire spine;
  spine.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(10, -10, 0), gp_Pnt(10, 0, 0)));
  spine.Add(BRepBuilderAPI_MakeEdge(
      GC_MakeArcOfCircle(gp_Pnt(10, 0, 0), gp_Pnt(10 / std::sqrt(2.0), 10 / std::sqrt(2.0), 0),
                         gp_Pnt(0, 10, 0))
          .Value()));
  spine.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 10, 0), gp_Pnt(-10, 10, 0)));
  const double x = 10 - towardsCentre;
  BRepOffsetAPI_MakePipeShell make(spine.Wire());
  make.SetMode(Standard_False);
  make.Add(BRepBuilderAPI_MakePolygon(gp_Pnt(10, -10, 0), gp_Pnt(x, -10, 0), gp_Pnt(x, -10, 3),
                                      gp_Pnt(10, -10, 3), Standard_True)
               .Wire());
  make.Build();
  make.MakeSolid();
  return make.Shape();
}

// A rectangle 2 thick and 3 wide along the legs and round the quarter
// turn: its area times the legs' length and times the quarter turn at its
// centroid's radius.
TEST_F(SolidTest, ABandSweptRoundATurnItClearsIsTakenUnmeasuredAtTheKernelsVolume) {
  auto profile = bandProfile(2);
  ASSERT_NE(profile, nullptr);
  AcDbPolyline path;
  bandPath(path);
  EXPECT_TRUE(foldsNowhere(*profile, path));
  AcDbSweepOptions options;
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createSweptSolid(profile.get(), &path, options), Acad::eOk);
  const double volume = kernelVolume(solid.body().shape());
  EXPECT_TRUE(relativelyNear(volume, kernelVolume(kernelBand(2)), 1e-9));
  EXPECT_TRUE(relativelyNear(volume, 6 * 20 + 6 * 9 * kPi / 2, 1e-9));
}

// Reaching as far as the arc's centre, or past it, the rectangle would
// fold: it is measured, as any sweep not known to fold nowhere.
TEST_F(SolidTest, ABandReachingTheTurnsCentreIsNotTakenUnmeasured) {
  AcDbPolyline path;
  bandPath(path);
  for (double reach : {10.0, 10.5, 14.0}) {
    SCOPED_TRACE(reach);
    auto profile = bandProfile(reach);
    ASSERT_NE(profile, nullptr);
    EXPECT_FALSE(foldsNowhere(*profile, path));
  }
  // Reaching outwards it clears any turn.
  auto outwards = polygonRegion({{10, -10, 0}, {30, -10, 0}, {30, -10, 3}, {10, -10, 3}});
  EXPECT_TRUE(foldsNowhere(*outwards, path));
}

// A rectangle centred on a quarter arc and reaching its radius either
// side of it sweeps as much volume behind the centre as before it: the
// measure finds none, and the sweep is refused, the body kept.
TEST_F(SolidTest, ARectangleFoldedOverTheArcsCentreIsRefused) {
  auto profile = polygonRegion({{10, 0, 0}, {-10, 0, 0}, {-10, 0, 3}, {10, 0, 3}});
  ASSERT_NE(profile, nullptr);
  AcDbArc path(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 10, 0, kPi / 2);
  EXPECT_FALSE(foldsNowhere(*profile, path));
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createBox(1, 1, 1), Acad::eOk);
  AcDbSweepOptions options;
  EXPECT_NE(solid.createSweptSolid(profile.get(), &path, options), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(solid), 1.0, 1e-12));
}

// What else is measured: a rectangle along a path with a corner, along a
// path out of one plane, or standing off the path.
TEST_F(SolidTest, SweepsWithACornerOutOfAPlaneOrOffThePathAreMeasured) {
  auto profile = bandProfile(2);
  ASSERT_NE(profile, nullptr);
  AcDbPolyline cornered;
  cornered.addVertexAt(0, AcGePoint2d(10, -10), 0.0);
  cornered.addVertexAt(1, AcGePoint2d(10, 0), 0.0);
  cornered.addVertexAt(2, AcGePoint2d(0, 10), 0.0);
  EXPECT_FALSE(foldsNowhere(*profile, cornered));

  AcGePoint3dArray corners;
  corners.append(AcGePoint3d(10, -10, 0));
  corners.append(AcGePoint3d(10, 0, 0));
  AcDb3dPolyline straight(AcDb::k3dSimplePoly, corners);
  EXPECT_TRUE(foldsNowhere(*profile, straight));
  const TopoDS_Face face = velmora::EntityCurves::profileOf(profile.get());
  EXPECT_FALSE(velmora::SweepBuilder::foldsNowhere(face, twoPlanes()));

  auto aside = polygonRegion({{15, -10, 0}, {13, -10, 0}, {13, -10, 3}, {15, -10, 3}});
  AcDbPolyline path;
  bandPath(path);
  EXPECT_FALSE(foldsNowhere(*aside, path));
}

// A disc centred on the path reaches its radius whichever way the path
// turns, so a path of arcs in several planes still needs no measuring.
TEST_F(SolidTest, ADiscAlongArcsInTwoPlanesIsTakenUnmeasured) {
  auto disc = discRegion(AcGePoint3d(10, -10, 0), AcGeVector3d::kYAxis, 2);
  ASSERT_NE(disc, nullptr);
  const velmora::CurvePath path = twoPlanes();
  const TopoDS_Face face = velmora::EntityCurves::profileOf(disc.get());
  EXPECT_TRUE(velmora::SweepBuilder::foldsNowhere(face, path));
  // A disc as wide as the turns' radius is measured.
  auto wide = discRegion(AcGePoint3d(10, -10, 0), AcGeVector3d::kYAxis, 10);
  EXPECT_FALSE(
      velmora::SweepBuilder::foldsNowhere(velmora::EntityCurves::profileOf(wide.get()), path));
}

// A U whose legs end in one plane: the profile standing at either end is
// found where it stands, not at the other end in its plane.
TEST_F(SolidTest, AProfileStandingAtEitherEndOfAUIsFoundWhereItStands) {
  AcDbPolyline path;
  path.addVertexAt(0, AcGePoint2d(0, 10), 0.0);
  path.addVertexAt(1, AcGePoint2d(0, 0), 1.0);
  path.addVertexAt(2, AcGePoint2d(10, 0), 0.0);
  path.addVertexAt(3, AcGePoint2d(10, 10), 0.0);
  for (double end : {0.0, 10.0}) {
    SCOPED_TRACE(end);
    auto disc = discRegion(AcGePoint3d(end, 10, 0), AcGeVector3d::kYAxis, 1);
    ASSERT_NE(disc, nullptr);
    EXPECT_TRUE(foldsNowhere(*disc, path));
    // A rectangle reaching 2 outwards from the U, 3 across its plane.
    const double out = end == 0.0 ? -2.0 : 12.0;
    auto band = polygonRegion({{end, 10, 0}, {out, 10, 0}, {out, 10, 3}, {end, 10, 3}});
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(foldsNowhere(*band, path));
    AcDb3dSolid solid;
    AcDbSweepOptions options;
    ASSERT_EQ(solid.createSweptSolid(band.get(), &path, options), Acad::eOk);
    // The legs and the half turn at the centroid's radius, 5 + 1.
    EXPECT_TRUE(relativelyNear(volumeOf(solid), 6 * (20 + 6 * kPi), 1e-9));
  }
}

} // namespace
