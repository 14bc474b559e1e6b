/*
 * Builds the solids of the four olet families and compares their volume and extents with sums of
 * frustums, cones and cylinders. The fixture's build helpers run create3DSolid and measure the
 * result, so a test states a shape and the expected pieces. Later tests switch enhancement on,
 * which subtracts bores, sockets and the header elbow from the same outer body. The elbow itself
 * is checked through createTempElbow, and the last test lists the records that must yield no body.
 */
#include "OletSamples.h"

#include "support/BodyMeasures.h"

#include "platform/solid/AcDb3dSolid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using namespace velmora::test;

// The frustum builder pushes the apex of a filling cone this far on.
constexpr double kApexPush = 0.001;

// Takes a radius, whereas frustumVolume and cylinderVolume are given diameters; mixing them up
// changes a volume fourfold.
double coneVolume(double radius, double height) { return kPi * radius * radius * height / 3.0; }

class OletBodies : public InlineComponentFixture {
protected:
  // The body and whether its first piece was made.
  struct Built {
    // What create3DSolid returned; volume and box mean something only when this is true, so the
    // tests assert it first.
    bool made;
    bool flag;
    double volume;
    AcDbExtents box;
  };
  // Takes the component itself, so that a test can switch enhancement on before the body is made.
  static Built build(OLetsComponent &olet) {
    AcDb3dSolid body;
    bool flag = false;
    // Braced initialisers are evaluated left to right, so the call has already written the flag
    // when the second member copies it. Swapping the first two members would store the flag's old
    // value.
    Built built{olet.create3DSolid(&body, flag), flag, 0.0, {}};
    if (built.made) {
      built.volume = volumeOf(body);
      built.box = extentsOf(body);
    }
    return built;
  }
  static Built build(const OletShape &shape) {
    OLetsComponent olet = oletOf(shape);
    return build(olet);
  }
};

TEST_F(OletBodies, AStraightOletWidensToItsBevel) {
  // Code 62 on the header's axis: the base 2 out, the top face at 5.
  const double e = 3.0 * 0.33 * std::sqrt(2.0) * 0.5;
  const Built built = build({.type = 34, .hub = 2.0, .proj = 3.0, .branchEnd = {.code = 1}});
  ASSERT_TRUE(built.made);
  EXPECT_TRUE(built.flag);
  EXPECT_NEAR(e, 0.70003571, 1e-8);
  EXPECT_NEAR(built.volume,
              frustumVolume(2.0, 2.0 + 2.0 * e, 3.0 - e) + frustumVolume(2.0, 2.0 + 2.0 * e, e),
              1e-4);
  EXPECT_TRUE(nearPoint(built.box.minPoint(), AcGePoint3d(2.0, -1.0 - e, -1.0 - e), 1e-6));
  EXPECT_TRUE(nearPoint(built.box.maxPoint(), AcGePoint3d(5.0, 1.0 + e, 1.0 + e), 1e-6));
  // Threaded (61): the top stands the thread beyond the branch end.
  const Built threaded =
      build({.type = 34, .hub = 2.0, .proj = 3.0, .branchEnd = {.code = 15, .oal = 0.5}});
  // The branch end of 61 is at 2 + 3 - 0.5 = 4.5, and the thread of 0.5 brings the top back to 5,
  // the same as for 62.
  EXPECT_NEAR(threaded.box.maxPoint().x, 5.0, 1e-6);
  EXPECT_NEAR(threaded.box.minPoint().x, 2.0, 1e-6);
}

TEST_F(OletBodies, AnElbowSeatedOletFillsItsBaseDownToTheElbowsAxis) {
  // Standard elbow: R 6, Ro 8; the top face at the wall plus the
  // projection, the threaded one (58) its thread above its branch end.
  struct Case {
    int branchEnd;
    double oal;
    // Factor by which the base is wider than the hub: 1.33 for end 1, 1.15 for the threaded end
    // 15.
    double k;
  };
  const double top = std::sqrt(28.0) + 3.0;
  for (const Case &c : {Case{1, 0.0, 1.33}, Case{15, 0.5, 1.15}}) {
    SCOPED_TRACE(c.branchEnd);
    const Built built =
        build({.type = 33, .hub = 2.0, .proj = 3.0, .branchEnd = {.code = c.branchEnd, .oal = c.oal}});
    ASSERT_TRUE(built.made);
    const double base = c.k * 1.0;
    // Where the base's rim meets the elbow's outer wall, a circle of radius 8 about a centre 6 to
    // the side of the seat. For a base radius of 1.33 that is sqrt(64 - 4.67 * 4.67) = 6.4955,
    // leaving a frustum 1.796 high below the top at 8.2915.
    const double t = std::sqrt(64.0 - (base - 6.0) * (base - 6.0));
    EXPECT_NEAR(built.volume,
                frustumVolume(2.0 * base, 2.0, top - t) + coneVolume(base, t + kApexPush), 1e-3);
    EXPECT_NEAR(built.box.maxPoint().x, top, 1e-6);
    EXPECT_NEAR(built.box.minPoint().x, -kApexPush, 1e-6);
  }
}

TEST_F(OletBodies, ALateralOletSquareToItsHeaderIsAFrustumOnACone) {
  const Built built =
      build({.type = 35, .hub = 2.0, .proj = 3.0, .angleDegrees = 90.0, .branchEnd = {.code = 1}});
  ASSERT_TRUE(built.made);
  // The frustum runs from the header's surface at 2 to the top at 5; below it the whole cone
  // counts, as this olet is not enhanced and nothing is cut away.
  EXPECT_NEAR(built.volume, frustumVolume(2.0, 2.66, 3.0) + coneVolume(1.33, 2.0 + kApexPush),
              1e-3);
  EXPECT_NEAR(built.box.maxPoint().x, 5.0, 1e-6);
  EXPECT_NEAR(built.box.maxPoint().y, 1.33, 1e-6);
}

TEST_F(OletBodies, AStemOletStandsOnItsCollar) {
  const Built built =
      build({.type = 36, .hub = 2.0, .proj = 5.0, .branchEnd = {.code = 1}});
  // The heights add up to the projection: 0.66 widening, 1.34 narrowing and 3 of plain stem make
  // 5, starting from the surface at 2.
  ASSERT_TRUE(built.made);
  // Base on the header's surface at 2, collar 3.32 wide at 2.66, stem of 2
  // from 4 to 7.
  EXPECT_NEAR(built.volume,
              cylinderVolume(2.0, 3.0) + frustumVolume(3.32, 2.0, 1.34) +
                  frustumVolume(2.0, 3.32, 0.66),
              1e-4);
  EXPECT_TRUE(nearPoint(built.box.minPoint(), AcGePoint3d(2.0, -1.66, -1.66), 1e-6));
  EXPECT_TRUE(nearPoint(built.box.maxPoint(), AcGePoint3d(7.0, 1.66, 1.66), 1e-6));
}

TEST_F(OletBodies, EnhancedBoresOfTheBranchPipe) {
  const double e = 3.0 * 0.33 * std::sqrt(2.0) * 0.5;
  const double plain =
      frustumVolume(2.0, 2.0 + 2.0 * e, 3.0 - e) + frustumVolume(2.0, 2.0 + 2.0 * e, e);
  struct Case {
    const char *what;
    double branchOd;
    double bore;
  };
  // The bore is the branch pipe less two walls, 1.5 - 0.4 = 1.1. A pipe wider than the hub, or
  // none, falls back on the hub: 2 - 0.4 = 1.6.
  for (const Case &c : {Case{"its own bore", 1.5, 1.1}, Case{"wider than the hub", 2.5, 1.6},
                        Case{"no branch pipe", 0.0, 1.6}}) {
    SCOPED_TRACE(c.what);
    OLetsComponent olet = oletOf({.type = 34, .hub = 2.0, .proj = 3.0, .branchEnd = {.code = 1},
                                  .seating = Seating{.branchOd = c.branchOd, .branchWall = 0.2},
                                  .wall = 0.2});
    olet.setEnhancement(true);
    const Built built = build(olet);
    ASSERT_TRUE(built.made);
    EXPECT_NEAR(built.volume, plain - cylinderVolume(c.bore, 3.0), 1e-4);
  }
  // Not enhanced, or no wall: no bore.
  OLetsComponent solid = oletOf({.type = 34, .hub = 2.0, .proj = 3.0, .branchEnd = {.code = 1}});
  // Enhancement is on here, but the shape gives neither a wall nor a branch pipe, so the full
  // volume must remain.
  solid.setEnhancement(true);
  EXPECT_NEAR(build(solid).volume, plain, 1e-4);
}

TEST_F(OletBodies, AnEnhancedSocketOletTakesTheSocketAndTheBore) {
  // Code 58 on a standard elbow: socket 0.5 deep of the pipe's 1.5, bore
  // of 1.1 from the base up to the branch end.
  const OletShape shape{.type = 33, .hub = 2.0, .proj = 3.0,
                        .branchEnd = {.code = 15, .oal = 0.5},
                        .seating = Seating{.branchOd = 1.5, .branchWall = 0.2}, .wall = 0.2};
  OLetsComponent plain = oletOf(shape);
  // The uncut body is measured rather than calculated, so the comparison below depends on the cuts
  // alone.
  const double whole = build(plain).volume;
  OLetsComponent olet = oletOf(shape);
  olet.setEnhancement(true);
  const double t = std::sqrt(64.0 - (1.15 - 6.0) * (1.15 - 6.0));
  // The bore ends at 7.7915, where the socket starts, and the socket goes on to the top at 8.2915.
  // The two cuts do not overlap, so their volumes can be subtracted one by one.
  const double branchEnd = std::sqrt(28.0) + 2.5;
  EXPECT_NEAR(build(olet).volume,
              whole - cylinderVolume(1.5, 0.5) - cylinderVolume(1.1, branchEnd - t), 1e-3);
}

TEST_F(OletBodies, TheHeaderElbowStartsWithTheEndTheOletSitsAt) {
  const double pi = kPi;
  for (int end : {0, 1}) {
    SCOPED_TRACE(end);
    OLetsComponent olet = oletOf(
        {.type = 33,
         .branchEnd = {.code = 1},
         .seating = Seating{.radiusElbow = 6.0, .mainDiameter = 4.5, .reduceDiameter = 3.5,
                            .angleElbow = pi / 2, .connectToPos = double(end)}});
    // The caller owns the returned solid, hence the unique_ptr.
    std::unique_ptr<AcDb3dSolid> elbow(olet.createTempElbow());
    ASSERT_NE(elbow, nullptr);
    const AcDbExtents box = extentsOf(*elbow);
    // End 1 puts the reduced diameter first. The first end shows in the lowest y and the second in
    // the highest x: end 0 gives -2.25 and 7.75, end 1 gives -1.75 and 8.25.
    const double first = end == 1 ? 3.5 : 4.5;
    const double second = end == 1 ? 4.5 : 3.5;
    // From the origin along X, bending towards +Y about (0, 6, 0).
    EXPECT_NEAR(box.minPoint().y, -first / 2, 0.02);
    EXPECT_NEAR(box.maxPoint().x, 6.0 + second / 2, 0.02);
  }
  OLetsComponent even = oletOf({.type = 33,
                                .branchEnd = {.code = 1},
                                .seating = Seating{.radiusElbow = 6.0, .mainDiameter = 4.0,
                                                   .reduceDiameter = 4.0, .angleElbow = pi / 2,
                                                   .connectToPos = 0}});
  std::unique_ptr<AcDb3dSolid> elbow(even.createTempElbow());
  ASSERT_NE(elbow, nullptr);
  // With equal ends the elbow is a quarter torus: section area times the length of its centre
  // line. The 4.0 is the radius 2 squared, not the diameter.
  EXPECT_NEAR(volumeOf(*elbow), kPi * 4.0 * 6.0 * pi / 2, 1e-3);
  // No elbow to rebuild.
  OLetsComponent none = oletOf({.type = 33, .branchEnd = {.code = 1}});
  EXPECT_EQ(none.createTempElbow(), nullptr);
}

TEST_F(OletBodies, AnEnhancedElbowSeatedOletIsCutToItsElbow) {
  const Seating seating{.radiusElbow = 6.0, .mainDiameter = 4.0, .reduceDiameter = 4.0,
                        .angleElbow = kPi / 2, .connectToPos = 0};
  const OletShape shape{.type = 33, .hub = 2.0, .proj = 3.0, .branchEnd = {.code = 1},
                        .seating = seating, .wall = 0.2};
  const double whole = build(shape).volume;
  OLetsComponent olet = oletOf(shape);
  olet.setEnhancement(true);
  const Built cut = build(olet);
  ASSERT_TRUE(cut.made);
  // Bored from its base to its top, and the filling cone gone where it
  // lies in the elbow, up to where the axis leaves the elbow's wall.
  const double t = std::sqrt(64.0 - (1.33 - 6.0) * (1.33 - 6.0));
  const double top = std::sqrt(28.0) + 3.0;
  const double inElbow = std::sqrt(28.0);
  // The cone has radius 1.33 at t and narrows evenly towards the seat, so at the wall it is 1.33 *
  // 5.2915 / 6.4955 = 1.0835. The elbow takes an irregular part of it, so the test asks for a loss
  // of at least half that volume besides the bore.
  const double coneInElbow = coneVolume(1.33 * inElbow / t, inElbow);
  EXPECT_LT(cut.volume, whole - cylinderVolume(1.6, top - t) - 0.5 * coneInElbow);
  EXPECT_GT(cut.volume, 0.0);
}

TEST_F(OletBodies, NoBodyWithoutARecordOrAFamily) {
  // A NaN compares false with everything, so a plain test for hub <= 0 would let it through; an
  // infinite projection likewise passes a test for being positive.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char *what;
    OletShape shape;
  };
  const Case cases[] = {
      {"a record of zeros",
       {.type = 34, .mainOd = 0, .psa = 0, .hub = 0, .proj = 0, .angleDegrees = 0, .weight = 0}},
      {"no hub", {.type = 34, .hub = 0.0}},
      {"a hub of no number", {.type = 34, .hub = nan}},
      {"an endless projection", {.type = 36, .proj = inf}},
      {"a header of no number", {.type = 35, .psa = nan}},
      {"a lateral olet lying along its header", {.type = 35, .angleDegrees = 0.0}},
      {"a lateral olet lying back", {.type = 35, .angleDegrees = 180.0}},
      {"no family", {.type = 40}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    OLetsComponent olet = oletOf(c.shape);
    AcDb3dSolid body;
    bool flag = false;
    EXPECT_FALSE(olet.create3DSolid(&body, flag));
    EXPECT_FALSE(flag);
  }
  OLetsComponent olet = oletOf({.type = 34});
  bool flag = false;
  // A null body has to be refused before anything is written to it.
  EXPECT_FALSE(olet.create3DSolid(nullptr, flag));
}

} // namespace
