/*
 * Checks which points an elbow or a bent tube accepts for attaching a support. Each test builds
 * one component and runs a table of points through the same query, with a clearance that draws the
 * surface points towards the pipe axis. The last test covers a component that is no elbow and an
 * elbow without data.
 */
#include "OletHeaders.h"
#include "support/ModuleFixture.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"

#include <cmath>

namespace {

using namespace velmora::testing;

class SupportInsertionPoint : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    acrxEntryPoint(AcRx::kLoadDwgMsg, nullptr);
  }
};

// An elbow that holds no data object.
class BareElbow : public Velmora_Plant_Component {
public:
  BareElbow() {
    // The pointer is cleared after the delete so that nothing later uses or frees the old data
    // object.
    delete m_data;
    m_data = nullptr;
    m_group = 4;
  }
};

// One row of a table; the text is printed when the row fails.
struct Case {
  const char *what;
  AcGePoint3d point;
  double clearance;
  bool expected;
};

// The elbow runs its arc from (2,0,0) to (12,10,0) about (2,10,0), diameter
// 4, in the world XY plane.
TEST_F(SupportInsertionPoint, AnElbowTakesItsSixteenSupportPoints) {
  // The surface lies 2 from the axis. A clearance of 1.0 moves the point inwards by half of that,
  // from z = 2 to z = 1.5, and the old point is then refused.
  auto elbow = makeElbow();
  const Case cases[] = {
      {"above the arc start", {2, 0, 2}, 0.0, true},
      {"outside the arc start", {2, -2, 0}, 0.0, true},
      {"outside the arc end", {14, 10, 0}, 0.0, true},
      {"the corner", {12, 0, 0}, 0.0, true},
      {"the arc start", {2, 0, 0}, 0.0, true},
      {"within tolerance of the arc end", {12.005, 10, 0}, 0.0, true},
      {"off the elbow", {5, 5, 5}, 0.0, false},
      {"the surface point once a clearance pulls it in", {2, 0, 2}, 1.0, false},
      {"the pulled-in point", {2, 0, 1.5}, 1.0, true},
      {"the pulled-in point moved along the pipe", {2.5, 0, 1.5}, 1.0, true},
  };
  for (const Case &c : cases)
    EXPECT_EQ(elbow->isElbowSupportInsertionPoint(c.point, c.clearance), c.expected) << c.what;
}

// The tube bends from the origin along X to (10,10,0) about (0,10,0),
// diameter 4.
TEST_F(SupportInsertionPoint, ABentTubeTakesItsEndsMiddleCornerAndSurfacePoints) {
  auto tube = makeBentTube();
  // The middle of the arc lies at 45 degrees on a radius of 10 about (0,10,0). half is 10 - 7.071
  // = 2.929, which gives the point (7.071, 2.929, 0).
  const double half = 10.0 - 10.0 / std::sqrt(2.0);
  const Case cases[] = {
      {"above its start", {0, 0, 2}, 0.0, true},
      {"outside its start", {0, -2, 0}, 0.0, true},
      {"outside its end", {12, 10, 0}, 0.0, true},
      {"its end", {10, 10, 0}, 0.0, true},
      {"its start", {0, 0, 0}, 0.0, true},
      {"the middle of its arc", {10.0 - half, half, 0}, 0.0, true},
      {"its corner", {10, 0, 0}, 0.0, true},
      {"off the tube", {3, 3, 3}, 0.0, false},
      {"outside its start, pulled in by the clearance", {0, -1, 0}, 2.0, true},
      {"outside its start, no longer there", {0, -2, 0}, 2.0, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(tube->isElbowSupportInsertionPoint(c.point, c.clearance), c.expected) << c.what;
}

TEST_F(SupportInsertionPoint, OtherHeadersTakeNone) {
  auto run = makeRun(10.0, 4.0);
  EXPECT_FALSE(run->isElbowSupportInsertionPoint(AcGePoint3d(0, 0, 0), 0.0));
  EXPECT_FALSE(run->isElbowSupportInsertionPoint(AcGePoint3d(0, 0, 2), 0.0));
  // An elbow without its data: every candidate is the origin.
  BareElbow bare;
  EXPECT_TRUE(bare.isElbowSupportInsertionPoint(AcGePoint3d(0, 0, 0), 0.0));
  EXPECT_FALSE(bare.isElbowSupportInsertionPoint(AcGePoint3d(1, 0, 0), 0.0));
}

} // namespace
