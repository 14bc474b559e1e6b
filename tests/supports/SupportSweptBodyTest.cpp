// The support parts whose bodies are swept are the same bodies wherever
// and however turned they are placed: the bundled sample's parts at a
// table of places and turns, and the sample's swivel ring hanger as it is
// opened and as it is built again.
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"
#include "support/BodyMeasures.h"
#include "support/HostSampleRun.h"
#include "supports/SupportTestParts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using velmora::test::kPi;
using velmora::test::volumeOf;

struct SweptPart {
  const char *what;
  int type;
  std::vector<double> values;
};

// The sample's parts whose bodies are swept along a path (the split ring's
// and the clamp's halves are bands like the saddle's).
const std::vector<SweptPart> kSweptParts = {
    {"U-bolt", kUbolt, {4.5, 0.5, 6.0, 0.8}},
    {"saddle", kSaddle, {4.5, 1.5, 1.5, 1.5, 0.25, 3.0, 1.2}},
    {"split ring hanger", kSplitRingHanger, {4.5, 0.5, 0.25, 1.5, 0.5, 1.0}},
    {"pipe clamp",
     kPipeClamp,
     {4.5, 5.0, 5.0, 0.5, 0.375, 2.0, 90.0, 2.0, 0.5, 0.0, 2.0, 0.5, 0.0, 1.0, 3.5}},
    {"strap", kStrap, {4.5, 1.5, 1.5, 0.0, 0.125, 1.5, 0.0, 0.6}},
    {"pipe shoe",
     kPipeShoe,
     {4.5, 12.0, 5.0, 0.375, 0.5, 6.0, 0.0, 2.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 8.0}},
    {"plate", kPlate, {0.0, 0.5, 6.0, 4.0}},
    {"swivel ring hanger", kSwivelRingHanger, {4.5, 6.0, 1.0, 0.25, 2.0, 0.9}},
};

SupportItemData partOf(const SweptPart &p) {
  SupportItemData part;
  part.partType = p.type;
  for (double v : p.values)
    part.values.append(v);
  return part;
}

struct Placed {
  double volume = 0.0;
  AcGePoint3d centroid;
};

bool build(const SupportItemData &part, const AcGePoint3d &origin, const AcGeVector3d &direction,
           const AcGeVector3d &normal, Placed &out) {
  AcDb3dSolid solid;
  if (!part.DrawSupportSolid(&solid, 3, 1, origin, direction, normal))
    return false;
  double moments[3], products[3], principal[3], radii[3];
  AcGeVector3d axes[3];
  AcDbExtents extents;
  return solid.getMassProp(out.volume, out.centroid, moments, products, principal, axes, radii,
                           extents) == Acad::eOk;
}

TEST(SupportSweptBody, EachSweptPartIsTheSameBodyWhereverAndHoweverTurnedItIsPlaced) {
  const AcGeVector3d up(0, 0, 1), east(1, 0, 0);
  const std::vector<AcGeVector3d> offsets = {
      {0, -280, 0},   {0, 280, 0},      {280, 0, 0},
      {140, -280, 0}, {100, 0, 0},      {0, 260, 0},
      {0, 0, 1000},   {-1000, 1000, 0}, {12345.678, -9876.5, 4321}};
  const std::vector<AcGeMatrix3d> turns = {
      AcGeMatrix3d(), AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis),
      AcGeMatrix3d::rotation(kPi, AcGeVector3d::kXAxis),
      AcGeMatrix3d::rotation(-kPi / 2, AcGeVector3d::kYAxis),
      AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, 3).normal())};
  for (const SweptPart &p : kSweptParts) {
    SCOPED_TRACE(p.what);
    const SupportItemData part = partOf(p);
    Placed home;
    ASSERT_TRUE(build(part, AcGePoint3d::kOrigin, up, east, home));
    ASSERT_GT(home.volume, 0.0);
    for (size_t turn = 0; turn < turns.size(); ++turn)
      for (const AcGeVector3d &offset : offsets) {
        SCOPED_TRACE(::testing::Message() << "turn " << turn << " offset " << offset.x << ", "
                                          << offset.y << ", " << offset.z);
        const AcGeMatrix3d place = AcGeMatrix3d::translation(offset) * turns[turn];
        Placed there;
        ASSERT_TRUE(build(part, AcGePoint3d::kOrigin + offset, AcGeVector3d(up).transformBy(place),
                          AcGeVector3d(east).transformBy(place), there));
        EXPECT_NEAR(there.volume, home.volume, 1e-9 * home.volume);
        EXPECT_LE(there.centroid.distanceTo(AcGePoint3d(home.centroid).transformBy(place)),
                  1e-9 * (1 + offset.length()));
      }
  }
}

// The sample's swivel ring hanger: a band 0.25 thick and 1 wide round a
// ring of 2.5 about the pipe, its legs meeting a top bar 2 long at 6. The
// loop's length times the thickness, less what the inner side loses round
// the ring and at the top bar's two corners.
double sampleBand() {
  const double ring = 2.5, reach = 6, halfBar = 1, t = 0.25;
  const double d = std::hypot(reach, halfBar);
  const double theta = 2 * (std::atan2(halfBar, reach) + std::acos(ring / d));
  const double round = 2 * kPi - theta;
  const double leg = std::sqrt(d * d - ring * ring);
  return (2 * halfBar + 2 * leg + ring * round) * t - t * t * (round / 2 + 2 * std::tan(theta / 4));
}

TEST(SupportSweptBody, TheSamplesSwivelRingHangerHoldsItsBandAtThePlacesItIsShownAt) {
  const double band = sampleBand();
  const SupportItemData part = partOf(kSweptParts.back());
  for (const AcGePoint3d &origin :
       {AcGePoint3d(0, 0, 0), AcGePoint3d(0, 280, 0), AcGePoint3d(280, 0, 0),
        AcGePoint3d(140, -280, 0), AcGePoint3d(100, 100, 0), AcGePoint3d(260, 260, 0),
        AcGePoint3d(1000, 0, 0)}) {
    SCOPED_TRACE(::testing::Message() << origin.x << ", " << origin.y << ", " << origin.z);
    Placed placed;
    ASSERT_TRUE(build(part, origin, AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), placed));
    EXPECT_NEAR(placed.volume, band, 1e-9 * band);
  }
}

class SupportSweptBodySample : public velmora::test::HostSampleRunFixture {
protected:
  SupportSweptBodySample()
      : HostSampleRunFixture("../support-swept-body-", L"support part run: ", false) {}
};

// Written by the host program and opened, the hanger's body holds its whole
// band, and building it again from its part changes nothing.
TEST_F(SupportSweptBodySample, TheSwivelRingHangerHoldsTheSameBodyOpenedAndBuiltAgain) {
  size_t at = tags.size();
  for (size_t i = 0; i < tags.size(); ++i)
    if (tags[i] == L"swivel ring hanger")
      at = i;
  ASSERT_LT(at, tags.size());
  Velmora_Plant_Component *component = nullptr;
  ASSERT_EQ(acdbOpenObject(component, ids[at], AcDb::kForWrite), Acad::eOk);
  const double opened = volumeOf(*component);
  ASSERT_TRUE(component->updateSolid());
  const double rebuilt = volumeOf(*component);
  component->close();
  EXPECT_NEAR(opened, sampleBand(), 1e-9 * sampleBand());
  EXPECT_NEAR(rebuilt, opened, 1e-9 * opened);
}

} // namespace
