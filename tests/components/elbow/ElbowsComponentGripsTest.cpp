// The elbow's grips and the moves it describes for the design application.
#include "components/elbow/ElbowSamples.h"
#include "support/ComponentGripFixture.h"

#include "data/PipeGripData.h"
#include "entity/Velmora_Plant_Component.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using velmora::kPi;
using velmora::test::ComponentGripFixture;
using velmora::test::ElbowShape;
using velmora::test::expectPoint;
using velmora::test::makeElbow;

// Adds to the shared grip fixture a way to make an elbow entity whose connections are held or
// free, which decides the moves on offer.
class ElbowGrips : public ComponentGripFixture {
protected:
  // An elbow entity held at the connections asked for.
  Velmora_Plant_Component *owner(bool held0, bool held1, int nozzle = -1) {
    // The entity is handed over to held(), so the pointer returned is only borrowed and must not
    // be deleted by a test.
    auto elbow = std::make_unique<Velmora_Plant_Component>(4, CString(L"elbow"));
    elbow->createNewGeoParam(4, false);
    Velmora_Plant_Component *component = held(std::move(elbow), held0, held1);
    // A nozzle value of -1 stands for none; 0 marks connection 0 and stops its start grip from
    // moving the elbow.
    component->setComponentStatus(0, nozzle);
    return component;
  }

  // Keeps the order of the grips, so index 0 is the first one shown of that type.
  static std::vector<Shown> ofType(const std::vector<Shown> &grips, int type) {
    std::vector<Shown> found;
    std::copy_if(grips.begin(), grips.end(), std::back_inserter(found),
                 [type](const Shown &g) { return g.type == type; });
    return found;
  }
};

ElbowShape shapeAt(double angle) {
  ElbowShape shape;
  shape.angle = angle;
  shape.radius = 6;
  return shape;
}

// The grip in the bend depends on the angle: 90 degrees gives the side grip at the corner, 45
// degrees the replace grip at the middle of the arc, and the two do not appear together.
TEST_F(ElbowGrips, AQuarterShowsItsCornerAndOtherAnglesTheirMiddle) {
  Velmora_Plant_Component *entity = owner(false, false);
  auto quarter = makeElbow(shapeAt(kPi / 2));
  auto grips = gripsOf(quarter, entity);
  ASSERT_EQ(ofType(grips, PipeGrip::kTeeSide).size(), 1u);
  expectPoint(ofType(grips, PipeGrip::kTeeSide)[0].point, quarter.cornerPoint());
  expectPoint(ofType(grips, PipeGrip::kTeeSide)[0].base, AcGePoint3d::kOrigin);
  EXPECT_TRUE(ofType(grips, PipeGrip::kReplace).empty());
  // Connection grips and free arrows follow.
  EXPECT_EQ(ofType(grips, 0).size(), 1u);
  EXPECT_EQ(ofType(grips, 3).size(), 1u);

  clearGripTables();
  auto fortyFive = makeElbow(shapeAt(kPi / 4));
  grips = gripsOf(fortyFive, entity);
  EXPECT_TRUE(ofType(grips, PipeGrip::kTeeSide).empty());
  ASSERT_EQ(ofType(grips, PipeGrip::kReplace).size(), 1u);
  expectPoint(ofType(grips, PipeGrip::kReplace)[0].point, fortyFive.midPoint());

  clearGripTables();
  // Once the extended data counts as removed, the corner grip goes too, even at a quarter.
  quarter.setRemovedXdata(true);
  grips = gripsOf(quarter, entity);
  EXPECT_TRUE(ofType(grips, PipeGrip::kTeeSide).empty());
}

TEST_F(ElbowGrips, MitredElbowsShowTheirMitreCornersButTheCorner) {
  Velmora_Plant_Component *entity = owner(false, false);
  struct Case {
    double segments;
    size_t mitreGrips;
  };
  // A bend of n segments has n - 1 mitre corners, so 3 and 4 segments show 2 and 3 grips. Two
  // segments have a single corner, which is the elbow's own, and it gets no mitre grip.
  for (const Case &c : {Case{1, 0}, Case{2, 0}, Case{3, 2}, Case{4, 3}}) {
    SCOPED_TRACE(c.segments);
    clearGripTables();
    ElbowShape shape = shapeAt(kPi / 3);
    shape.programCode = 200;
    shape.subProgramCode = 120;
    shape.segments = c.segments;
    auto mitred = makeElbow(shape);
    const auto grips = gripsOf(mitred, entity);
    EXPECT_EQ(ofType(grips, PipeGrip::kInlineMid).size(), c.mitreGrips);
    EXPECT_TRUE(ofType(grips, PipeGrip::kReplace).empty());
    // Mitre corners lie outside the arc, at radius / cos(half the angle between corners). For 60
    // degrees in 3 segments that is 6 / cos 15, about 6.21; in 4 segments 6 / cos 10, about 6.09.
    // Multiplying back must give 6.
    for (const Shown &g : ofType(grips, PipeGrip::kInlineMid))
      EXPECT_NEAR(g.point.distanceTo(mitred.centerPoint()) *
                      std::cos(kPi / 3 / (c.segments - 1) / 2),
                  6.0, 1e-9);
  }
}

TEST_F(ElbowGrips, MovesDescribeWhatTheDesignApplicationDoes) {
  auto elbow = makeElbow(shapeAt(kPi / 2));
  struct Case {
    bool held0, held1;
    int nozzle;
    AcGePoint3d grip;
    int answer, action, connection;
  };
  const AcGePoint3d start = elbow.getConnectionPoint(0), end = elbow.getConnectionPoint(1);
  // Answer 10 goes with a described move and 1 with none, where action and connection stay -1. An
  // end grip is described only while its own end is free and the other is held. The corner needs
  // neither end held.
  const Case cases[] = {
      {false, true, -1, start, 10, 3, 0}, {false, false, -1, start, 1, -1, -1},
      {false, true, 0, start, 1, -1, -1}, {true, false, -1, end, 10, 3, 1},
      {true, true, -1, end, 1, -1, -1},   {false, false, -1, elbow.cornerPoint(), 10, 4, 102},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.held0 << c.held1 << " nozzle " << c.nozzle);
    clearGripTables();
    Velmora_Plant_Component *entity = owner(c.held0, c.held1, c.nozzle);
    // Run for the grips it leaves behind, not for its result; the move that follows is made at one
    // of them.
    gripsOf(elbow, entity);
    const Moved moved = move(elbow, entity, c.grip);
    EXPECT_EQ(moved.answer, c.answer);
    EXPECT_EQ(moved.info.gripAction, c.action);
    EXPECT_EQ(moved.info.connectionIndex, c.connection);
    // The group is filled in for described moves only, so it is not compared elsewhere.
    if (c.answer == 10) {
      EXPECT_EQ(moved.info.componentGroup, 4);
    }
  }
  // The middle of a 45-degree elbow asks for its replacement.
  clearGripTables();
  auto fortyFive = makeElbow(shapeAt(kPi / 4));
  Velmora_Plant_Component *entity = owner(false, false);
  gripsOf(fortyFive, entity);
  const Moved replaced = move(fortyFive, entity, fortyFive.midPoint());
  EXPECT_EQ(replaced.answer, 10);
  EXPECT_EQ(replaced.info.gripAction, 13);
  EXPECT_EQ(replaced.info.connectionIndex, -1);
  expectPoint(replaced.info.point, fortyFive.midPoint());
  // Not a component: nothing.
  EXPECT_EQ(fortyFive.moveGripPointsAt(nullptr, AcArray<void *>(), {1, 0, 0}, 0,
                                       *std::make_unique<PIPE_GRIP_INFOR>()),
            1);
}

} // namespace
