// The U-bend's body is the same wherever and however turned the bend is
// placed: its run at a table of places and turns.
#include "SanitarySamples.h"
#include "support/BodyMeasures.h"

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace velmora::test;

// Holds the two results compared between placements: volume must not change at all, and the
// centroid must move exactly with the placement.
struct Built {
  double volume = 0.0;
  AcGePoint3d centroid;
};

// False means the solid was not built or its mass properties could not be read, and then out must
// not be used.
bool buildPlaced(const AcGeMatrix3d &place, Built &out) {
  SanitaryComponent u;
  makeUBend(u, {});
  // Without the branch the body is a plain tube, whose volume can be worked out by hand.
  u.setUBendHasBranch(false);
  // The constants are copied first because transformBy changes its object. The point takes both
  // turn and shift, while the two vectors take the turn alone.
  u.setStartPointToDraw(AcGePoint3d(AcGePoint3d::kOrigin).transformBy(place));
  u.setDirection(AcGeVector3d(AcGeVector3d::kXAxis).transformBy(place));
  u.setNormal(AcGeVector3d(AcGeVector3d::kZAxis).transformBy(place));
  AcDb3dSolid solid;
  bool flag = false;
  if (!u.create3DSolid(&solid, flag))
    return false;
  double moments[3], products[3], principal[3], radii[3];
  AcGeVector3d axes[3];
  AcDbExtents extents;
  return solid.getMassProp(out.volume, out.centroid, moments, products, principal, axes, radii,
                           extents) == Acad::eOk;
}

TEST(SanitaryUBendPlacedBody, TheRunIsTheSameBodyWhereverAndHoweverTurnedTheBendIsPlaced) {
  Built home;
  ASSERT_TRUE(buildPlaced(AcGeMatrix3d(), home));
  // Straights of 200 and 150 and a half turn of radius 100, 50 across.
  const double run = cylinderVolume(50, 200 + kPi * 100 + 150);
  EXPECT_NEAR(home.volume, run, 1e-3 * run);
  const std::vector<AcGeVector3d> offsets = {
      {0, 280, 0}, {280, 0, 0}, {0, -280, 1000}, {12345.678, -9876.5, 4321}};
  const std::vector<AcGeMatrix3d> turns = {
      AcGeMatrix3d(), AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis),
      AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, 3).normal())};
  for (size_t turn = 0; turn < turns.size(); ++turn)
    for (const AcGeVector3d &offset : offsets) {
      SCOPED_TRACE(::testing::Message() << "turn " << turn << " offset " << offset.x << ", "
                                        << offset.y << ", " << offset.z);
      // The product applies the turn first, about the origin, and then the shift, so the bend's
      // start lands exactly on the offset.
      const AcGeMatrix3d place = AcGeMatrix3d::translation(offset) * turns[turn];
      Built there;
      ASSERT_TRUE(buildPlaced(place, there));
      EXPECT_NEAR(there.volume, home.volume, 1e-7 * home.volume);
      // The tolerance grows with the distance from the origin, as rounding in the coordinates
      // does. The farthest offset is about 16390 long, which allows about 0.0016.
      EXPECT_LE(there.centroid.distanceTo(AcGePoint3d(home.centroid).transformBy(place)),
                1e-7 * (1 + offset.length()));
    }
}

} // namespace
