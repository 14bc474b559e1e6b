// Which sweeps are known to fold nowhere (and go unmeasured), that those
// build the body the kernel's own sweep measures, and that a swept body is
// the same wherever and however turned it is built.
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
#include <functional>
#include <string>
#include <vector>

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

// A swept body's profile and path, built about the origin, and the volume
// they must sweep.
struct SweptCase {
  std::string what;
  std::function<std::unique_ptr<AcDbRegion>()> profile;
  std::function<std::unique_ptr<AcDbCurve>()> path;
  double volume;
};

// A hanger's band: from the top bar's end (6, 1) down a leg to where it
// touches the ring of radius 2.5 about the origin, round the ring to the
// other leg, back up to (6, -1) and along the top bar to the start. Its
// section 0.25 thick, reaching into the loop, 1 wide; standing square to
// the first leg, or square to the top bar, at the start.
struct HangerBand {
  static constexpr double kRing = 2.5, kReach = 6, kHalfBar = 1, kThick = 0.25, kWide = 1;
  static double touchAngle() {
    return std::atan2(kHalfBar, kReach) + std::acos(kRing / std::hypot(kReach, kHalfBar));
  }
  static AcGePoint3d touch() {
    return AcGePoint3d(kRing * std::cos(touchAngle()), kRing * std::sin(touchAngle()), 0);
  }
  static std::unique_ptr<AcDbCurve> path() {
    const AcGePoint3d t = touch();
    const double ring = 2 * kPi - 2 * touchAngle();
    auto band = std::make_unique<AcDbPolyline>();
    band->addVertexAt(0, AcGePoint2d(kReach, kHalfBar), 0.0);
    band->addVertexAt(1, AcGePoint2d(t.x, t.y), std::tan(ring / 4));
    band->addVertexAt(2, AcGePoint2d(t.x, -t.y), 0.0);
    band->addVertexAt(3, AcGePoint2d(kReach, -kHalfBar), 0.0);
    band->addVertexAt(4, AcGePoint2d(kReach, kHalfBar), 0.0);
    return band;
  }
  // Square to the leg: the leg's normal there, towards the ring's centre.
  static std::unique_ptr<AcDbRegion> squareToTheLeg() {
    const AcGeVector3d in = -touch().asVector().normal() * kThick;
    const AcGePoint3d p(kReach, kHalfBar, 0);
    return polygonRegion(
        {p, p + in, p + in + AcGeVector3d(0, 0, kWide), p + AcGeVector3d(0, 0, kWide)});
  }
  static std::unique_ptr<AcDbRegion> squareToTheBar() {
    return polygonRegion({{kReach, kHalfBar, 0},
                          {kReach - kThick, kHalfBar, 0},
                          {kReach - kThick, kHalfBar, kWide},
                          {kReach, kHalfBar, kWide}});
  }
  // The loop's length times the thickness, less what the inner side loses
  // round the ring and at the top bar's two corners.
  static double volume() {
    const double d = std::hypot(kReach, kHalfBar);
    const double theta = 2 * touchAngle();
    const double ring = 2 * kPi - theta;
    const double leg = std::sqrt(d * d - kRing * kRing);
    const double perimeter = 2 * kHalfBar + 2 * leg + kRing * ring;
    return kWide * (perimeter * kThick - kThick * kThick * (ring / 2 + 2 * std::tan(theta / 4)));
  }
};

// The outer region with the inner one taken out of it.
std::unique_ptr<AcDbRegion> holed(std::unique_ptr<AcDbRegion> outer,
                                  std::unique_ptr<AcDbRegion> inner) {
  if (outer == nullptr || inner == nullptr ||
      outer->booleanOper(AcDb::kBoolSubtract, inner.get()) != Acad::eOk)
    return nullptr;
  return outer;
}

// A ring of radii 2 and 1 about the centre, square to y.
std::unique_ptr<AcDbRegion> ringAt(const AcGePoint3d &centre) {
  return holed(discRegion(centre, AcGeVector3d::kYAxis, 2),
               discRegion(centre, AcGeVector3d::kYAxis, 1));
}

std::unique_ptr<AcDbCurve> bandCurve() {
  auto path = std::make_unique<AcDbPolyline>();
  bandPath(*path);
  return path;
}

// The U of legs 10 ending in one plane and a half turn of radius 5.
std::unique_ptr<AcDbCurve> uPath() {
  auto path = std::make_unique<AcDbPolyline>();
  path->addVertexAt(0, AcGePoint2d(0, 10), 0.0);
  path->addVertexAt(1, AcGePoint2d(0, 0), 1.0);
  path->addVertexAt(2, AcGePoint2d(10, 0), 0.0);
  path->addVertexAt(3, AcGePoint2d(10, 10), 0.0);
  return path;
}

std::vector<SweptCase> sweptCases() {
  std::vector<SweptCase> cases;
  cases.push_back({"hanger band square to its leg", &HangerBand::squareToTheLeg, &HangerBand::path,
                   HangerBand::volume()});
  cases.push_back({"hanger band square to its top bar", &HangerBand::squareToTheBar,
                   &HangerBand::path, HangerBand::volume()});
  // A pipe's centre line: 10 up x = 10, a quarter turn of radius 10, 10
  // out along -x; a disc of radius 1 on it.
  cases.push_back({"disc along a bend",
                   [] { return discRegion(AcGePoint3d(10, -10, 0), AcGeVector3d::kYAxis, 1); },
                   [] {
                     auto path = std::make_unique<AcDbPolyline>();
                     bandPath(*path);
                     return std::unique_ptr<AcDbCurve>(std::move(path));
                   },
                   kPi * (20 + 10 * kPi / 2)});
  // A rectangle 2 by 3 reaching left of a path of two sharp corners, each
  // a quarter turn left: its inner side loses 2 x 1 x tan 45 at each.
  cases.push_back({"rectangle round two sharp corners",
                   [] {
                     return polygonRegion({{0, 0, 0}, {0, 2, 0}, {0, 2, 3}, {0, 0, 3}});
                   },
                   [] {
                     auto path = std::make_unique<AcDbPolyline>();
                     path->addVertexAt(0, AcGePoint2d(0, 0), 0.0);
                     path->addVertexAt(1, AcGePoint2d(10, 0), 0.0);
                     path->addVertexAt(2, AcGePoint2d(10, 10), 0.0);
                     path->addVertexAt(3, AcGePoint2d(0, 10), 0.0);
                     return std::unique_ptr<AcDbCurve>(std::move(path));
                   },
                   6 * (30 - 2 * 2 * 1)});
  // A U whose legs end in one plane, the band standing at its far end,
  // reaching 2 out of the U: the legs and the half turn at radius 6.
  cases.push_back({"band standing at the far end of a U",
                   [] {
                     return polygonRegion({{10, 10, 0}, {12, 10, 0}, {12, 10, 3}, {10, 10, 3}});
                   },
                   [] {
                     auto path = std::make_unique<AcDbPolyline>();
                     path->addVertexAt(0, AcGePoint2d(0, 10), 0.0);
                     path->addVertexAt(1, AcGePoint2d(0, 0), 1.0);
                     path->addVertexAt(2, AcGePoint2d(10, 0), 0.0);
                     path->addVertexAt(3, AcGePoint2d(10, 10), 0.0);
                     return std::unique_ptr<AcDbCurve>(std::move(path));
                   },
                   6 * (20 + 6 * kPi)});
  // Rings of area 3 pi: on the bend's centre line, the same standing 1
  // nearer the turn's centre (carried round a radius of 9), and at the far
  // end of a U.
  cases.push_back({"ring along a bend", [] { return ringAt(AcGePoint3d(10, -10, 0)); }, &bandCurve,
                   3 * kPi * (20 + 10 * kPi / 2)});
  cases.push_back({"ring beside a bend's centre line",
                   [] { return ringAt(AcGePoint3d(9, -10, 0)); }, &bandCurve,
                   3 * kPi * (20 + 9 * kPi / 2)});
  cases.push_back({"ring standing at the far end of a U",
                   [] { return ringAt(AcGePoint3d(10, 10, 0)); }, &uPath,
                   3 * kPi * (20 + 5 * kPi)});
  // The rectangle round two sharp corners less a square of 1 about its
  // centroid: an area of 5 losing the same 2 x 1 x tan 45 at each.
  cases.push_back({"holed rectangle round two sharp corners",
                   [] {
                     return holed(
                         polygonRegion({{0, 0, 0}, {0, 2, 0}, {0, 2, 3}, {0, 0, 3}}),
                         polygonRegion({{0, 0.5, 1}, {0, 1.5, 1}, {0, 1.5, 2}, {0, 0.5, 2}}));
                   },
                   [] {
                     auto path = std::make_unique<AcDbPolyline>();
                     path->addVertexAt(0, AcGePoint2d(0, 0), 0.0);
                     path->addVertexAt(1, AcGePoint2d(10, 0), 0.0);
                     path->addVertexAt(2, AcGePoint2d(10, 10), 0.0);
                     path->addVertexAt(3, AcGePoint2d(0, 10), 0.0);
                     return std::unique_ptr<AcDbCurve>(std::move(path));
                   },
                   5 * (30 - 2 * 2 * 1)});
  return cases;
}

// Offsets from the origin, at the reported places among them, and turns.
const std::vector<AcGeVector3d> kOffsets = {
    {0, 0, 0},     {0, 280, 0}, {280, 0, 0},  {0, -280, 0},        {0, 0, 280},
    {100, 100, 0}, {0, 260, 0}, {1000, 0, 0}, {-1000, 1000, 1000}, {12345.678, -9876.5, 4321}};
const std::vector<AcGeMatrix3d> kTurns = {
    AcGeMatrix3d(), AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis),
    AcGeMatrix3d::rotation(kPi, AcGeVector3d::kXAxis),
    AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kYAxis),
    AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, 3).normal())};

AcGePoint3d centroidOf(const AcDb3dSolid &solid) {
  double volume = 0.0;
  AcGePoint3d centroid;
  double moments[3], products[3], principal[3], radii[3];
  AcGeVector3d axes[3];
  AcDbExtents extents;
  solid.getMassProp(volume, centroid, moments, products, principal, axes, radii, extents);
  return centroid;
}

// Each body, built with its profile and path turned and moved alike, holds
// the volume it must and has its centroid moved with them.
TEST_F(SolidTest, ASweptBodyIsTheSameWhereverAndHoweverTurnedItIsBuilt) {
  for (const SweptCase &c : sweptCases()) {
    SCOPED_TRACE(c.what);
    AcGePoint3d home;
    {
      auto profile = c.profile();
      auto path = c.path();
      ASSERT_NE(profile, nullptr);
      AcDb3dSolid solid;
      AcDbSweepOptions options;
      ASSERT_EQ(solid.createSweptSolid(profile.get(), path.get(), options), Acad::eOk);
      EXPECT_TRUE(relativelyNear(volumeOf(solid), c.volume, 1e-9));
      home = centroidOf(solid);
    }
    for (size_t turn = 0; turn < kTurns.size(); ++turn)
      for (const AcGeVector3d &offset : kOffsets) {
        SCOPED_TRACE(::testing::Message() << "turn " << turn << " offset " << offset.x << ", "
                                          << offset.y << ", " << offset.z);
        const AcGeMatrix3d place = AcGeMatrix3d::translation(offset) * kTurns[turn];
        auto profile = c.profile();
        auto path = c.path();
        ASSERT_EQ(profile->transformBy(place), Acad::eOk);
        ASSERT_EQ(path->transformBy(place), Acad::eOk);
        AcDb3dSolid solid;
        AcDbSweepOptions options;
        ASSERT_EQ(solid.createSweptSolid(profile.get(), path.get(), options), Acad::eOk);
        EXPECT_TRUE(relativelyNear(volumeOf(solid), c.volume, 1e-9));
        const AcGePoint3d moved = home;
        EXPECT_LE(centroidOf(solid).distanceTo(AcGePoint3d(moved).transformBy(place)),
                  1e-9 * (1 + offset.length()));
      }
  }
}

// The volume a sweep must hold is found from the profile and the path
// alone, where it is known.
TEST_F(SolidTest, TheVolumeASweepMustHoldIsKnownFromItsProfileAndPath) {
  for (const SweptCase &c : sweptCases()) {
    SCOPED_TRACE(c.what);
    auto profile = c.profile();
    auto path = c.path();
    velmora::CurvePath curve;
    ASSERT_TRUE(velmora::EntityCurves::pathOf(path.get(), curve));
    double volume = 0.0;
    ASSERT_TRUE(velmora::SweepBuilder::sweptVolume(velmora::EntityCurves::profileOf(profile.get()),
                                                   curve, volume));
    EXPECT_TRUE(relativelyNear(volume, c.volume, 1e-12));
  }
  // Unknown: a profile that is not square to the path, or off it.
  AcDbPolyline path;
  bandPath(path);
  velmora::CurvePath curve;
  ASSERT_TRUE(velmora::EntityCurves::pathOf(&path, curve));
  double volume = 0.0;
  auto slanted = polygonRegion({{10, -10, 0}, {8, -9, 0}, {8, -9, 3}, {10, -10, 3}});
  EXPECT_FALSE(velmora::SweepBuilder::sweptVolume(velmora::EntityCurves::profileOf(slanted.get()),
                                                  curve, volume));
  auto away = polygonRegion({{10, -5, 0}, {8, -5, 0}, {8, -5, 3}, {10, -5, 3}});
  EXPECT_FALSE(velmora::SweepBuilder::sweptVolume(velmora::EntityCurves::profileOf(away.get()),
                                                  curve, volume));
}

// A body that misses the volume it must hold is refused, and one that holds
// it is taken.
TEST_F(SolidTest, ASweepMissingTheVolumeItMustHoldIsRefused) {
  BRepBuilderAPI_MakeWire spine;
  spine.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(10, -10, 0), gp_Pnt(10, 0, 0)));
  spine.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(10, 0, 0), gp_Pnt(0, 10, 0)));
  auto profile = bandProfile(2);
  const TopoDS_Face face = velmora::EntityCurves::profileOf(profile.get());
  // 6 along 10, then mitred a quarter turn left with the centroid 1 inside.
  const double volume = 6 * (10 + 10 * std::sqrt(2.0) - 2 * 1 * std::tan(kPi / 8));
  TopoDS_Shape shape;
  ASSERT_TRUE(velmora::SweepBuilder::pipe(face, spine.Wire(), shape, true, volume));
  EXPECT_TRUE(relativelyNear(kernelVolume(shape), volume, 1e-9));
  EXPECT_FALSE(velmora::SweepBuilder::pipe(face, spine.Wire(), shape, true, volume * 1.01));
}

} // namespace
