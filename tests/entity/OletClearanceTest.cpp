/*
 * Attaches olets, taps and base balls to a run along the x axis and checks how much of it they
 * leave free. An attachment sits at a fraction of the run's length and takes up its footprint
 * around that spot; free lengths, distances from the start, queries between two points and
 * clearance lists are checked against that arithmetic. The last two tests look at the footprint by
 * itself. Attachments live in the fixture's drawing and the run is given their ids, so each is
 * added to the drawing before it is attached.
 */
#include "OletHeaders.h"
#include "support/ModuleFixture.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "supports/PipeSupportComponent.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace velmora::testing;

const AcGeVector3d kUp(0, 0, 1);

// googletest builds a new fixture for each test, so the attachments of one test are not there in
// the next.
class OletClearance : public ModuleFixture {
protected:
  AttachedDrawing drawing;
};

// The run of 100 and the olet of footprint 10 of the examples, scaled.
struct Scaled {
  double unit;
  int systemMeasure;
};
// Lengths grow by the unit, and so do the expected results; the 4.0 passed to makeRun stays the
// same in both systems.
const Scaled kUnits[] = {{1.0, 1}, {25.4, 2}};

TEST_F(OletClearance, ARunWithNothingOnItIsFreeFromEndToEnd) {
  for (const Scaled &s : kUnits) {
    auto run = makeRun(100.0 * s.unit, 4.0, s.systemMeasure);
    EXPECT_DOUBLE_EQ(run->getPipeLengthAvariablesCutted(0), 100.0 * s.unit);
    EXPECT_DOUBLE_EQ(run->getPipeLengthAvariablesCutted(1), 100.0 * s.unit);
    // With nothing attached the two distances fall back to the ends of the run: the length as the
    // maximum, 0 as the minimum.
    EXPECT_DOUBLE_EQ(run->getMaxDisFromStartToOlet(), 100.0 * s.unit);
    EXPECT_DOUBLE_EQ(run->getMinDisFromStartToOlet(), 0.0);
    EXPECT_FALSE(run->isHasOletInMiddle(AcGePoint3d(), AcGePoint3d(100 * s.unit, 0, 0), 0.0));
  }
}

TEST_F(OletClearance, OneOletInTheMiddleTakesItsFootprint) {
  for (const Scaled &s : kUnits) {
    SCOPED_TRACE(s.unit);
    auto run = makeRun(100.0 * s.unit, 4.0, s.systemMeasure);
    const AcDbObjectId olet = drawing.addFootprint(10.0 * s.unit);
    // The fraction 0.5 puts the centre at 50 on a run of 100, so a footprint of 10 covers 45 to
    // 55. That leaves 45 free on either side, and a span from 0 to 40 misses it.
    run->setAttachOletId(olet, 1, kUp, 0.5);
    EXPECT_NEAR(run->getPipeLengthAvariablesCutted(0), 45.0 * s.unit, 1e-9);
    EXPECT_NEAR(run->getPipeLengthAvariablesCutted(1), 45.0 * s.unit, 1e-9);
    EXPECT_NEAR(run->getMaxDisFromStartToOlet(), 55.0 * s.unit, 1e-9);
    EXPECT_NEAR(run->getMinDisFromStartToOlet(), 45.0 * s.unit, 1e-9);
    EXPECT_TRUE(run->isHasOletInMiddle(AcGePoint3d(), AcGePoint3d(100 * s.unit, 0, 0), 0.0));
    EXPECT_FALSE(run->isHasOletInMiddle(AcGePoint3d(), AcGePoint3d(40 * s.unit, 0, 0), 0.0));
    // The gap widens the footprint on both sides.
    EXPECT_TRUE(
        run->isHasOletInMiddle(AcGePoint3d(), AcGePoint3d(44 * s.unit, 0, 0), 2.0 * s.unit));
  }
}

TEST_F(OletClearance, ARunWithNoRoomLeftIsFreeForNothing) {
  auto run = makeRun(10.0, 4.0);
  // The footprint would reach from 5 - 15 = -10 to 5 + 15 = 20 on a run of 10. The results are
  // held to the run: free lengths stop at 0, the distances at 10 and 0.
  run->setAttachOletId(drawing.addFootprint(30.0), 7, kUp, 0.5);
  EXPECT_EQ(run->getPipeLengthAvariablesCutted(0), 0.0);
  EXPECT_EQ(run->getPipeLengthAvariablesCutted(1), 0.0);
  EXPECT_EQ(run->getMaxDisFromStartToOlet(), 10.0);
  EXPECT_EQ(run->getMinDisFromStartToOlet(), 0.0);
}

TEST_F(OletClearance, BaseBallsTakeNoRoom) {
  auto run = makeRun(100.0, 4.0);
  // The same footprint of 10 attached as an olet would cost room; what counts is the way it is
  // attached, not the component.
  run->setAttachBaseBalls(drawing.addFootprint(10.0), 1);
  EXPECT_DOUBLE_EQ(run->getPipeLengthAvariablesCutted(0), 100.0);
  EXPECT_FALSE(run->isHasOletInMiddle(AcGePoint3d(), AcGePoint3d(100, 0, 0), 0.0));
}

TEST_F(OletClearance, ATapConnectionHasNoWidthBetweenPoints) {
  auto run = makeRun(100.0, 4.0);
  const AcDbObjectId tap = drawing.add(makeComponent(21, 0, 210, {10.0, 1.0, 1.0}));
  run->setAttachOletId(tap, 12, kUp, 0.5);
  // With its dimension of 10 as a width the tap would start at 45 and block a span to 48. It
  // counts as the bare point 50, so a span has to pass 50 to meet it.
  EXPECT_FALSE(run->isHasOletInMiddle(AcGePoint3d(), AcGePoint3d(48, 0, 0), 0.0));
  EXPECT_TRUE(run->isHasOletInMiddle(AcGePoint3d(), AcGePoint3d(52, 0, 0), 0.0));
}

TEST_F(OletClearance, TheEdgeToleranceFollowsTheUnitSystem) {
  // The olet's left edge lies 0.3 short of the farther point.
  for (const Scaled &s : kUnits) {
    // The run is left unscaled, so both systems see the same overlap of 45.3 - 45 = 0.3. Measure 1
    // reports it; under measure 2 it falls within the tolerance.
    auto run = makeRun(100.0, 4.0, s.systemMeasure);
    run->setAttachOletId(drawing.addFootprint(10.0), 7, kUp, 0.5);
    EXPECT_EQ(run->isHasOletInMiddle(AcGePoint3d(), AcGePoint3d(45.3, 0, 0), 0.0),
              s.systemMeasure == 1);
  }
}

TEST_F(OletClearance, ThePointBesideTheOletFoundBetweenTwoPoints) {
  auto run = makeRun(100.0, 4.0);
  auto olet = makeComponent(2, 0, 30, {10.0, 10.0, 1.0});
  olet->getComDataForWrite()->setStartPointToDraw(AcGePoint3d(50, 0, 0));
  run->setAttachOletId(drawing.add(std::move(olet)), 7, kUp, 0.5);
  AcGePoint3d beside;
  EXPECT_TRUE(
      run->getOletsOnPipeBetweenTwoPoint(AcGePoint3d(), AcGePoint3d(80, 0, 0), 1.0, beside));
  // The centre less half the footprint and the gap: 50 - 5 - 1 = 44.
  EXPECT_TRUE(beside.isEqualTo(AcGePoint3d(44, 0, 0)));
  EXPECT_TRUE(run->getOletsOnPipeBetweenTwoPoint(AcGePoint3d(53, 0, 0), AcGePoint3d(90, 0, 0), 1.0,
                                                 beside));
  // The span starts at 53, inside the footprint, so the point comes out on the far side: 50 + 5 +
  // 1 = 56.
  EXPECT_TRUE(beside.isEqualTo(AcGePoint3d(56, 0, 0)));
  EXPECT_FALSE(run->getOletsOnPipeBetweenTwoPoint(AcGePoint3d(60, 0, 0), AcGePoint3d(90, 0, 0), 1.0,
                                                  beside));
  // The output is written even when the answer is false, here with the olet's own point, so a
  // caller has to check the return value before using it.
  EXPECT_TRUE(beside.isEqualTo(AcGePoint3d(50, 0, 0)));
}

TEST_F(OletClearance, TheListFromEitherEndWithItsClearances) {
  auto run = makeRun(100.0, 4.0);
  auto near = makeComponent(2, 0, 30, {4.0, 4.0, 1.0});
  near->getComDataForWrite()->setStartPointToDraw(AcGePoint3d(20, 0, 0));
  const AcGeVector3d lean(std::sqrt(0.5), 0, std::sqrt(0.5));
  auto lateral = makeLateralOlet(45.0, lean);
  lateral->getComDataForWrite()->setStartPointToDraw(AcGePoint3d(70, 0, 0));
  // The farther olet is attached first, so the lists below show an order by distance and not by
  // attachment. Its fraction 0.7 agrees with the drawn point at 70.
  run->setAttachOletId(drawing.add(std::move(lateral)), 1, lean, 0.7);
  run->setAttachOletId(drawing.add(std::move(near)), 1, kUp, 0.2);
  run->setAttachBaseBalls(drawing.addFootprint(3.0), 1);
  // The stretch covered on the side the olet leans to: 2 + 2.66 * 0.7071, about 3.88.
  const double reach = (2.0 / std::sqrt(0.5) + 1.33 + 1.33) * std::sqrt(0.5);

  AcArray<AcGePoint3d> points;
  AcArray<double> before, after;
  run->getListOletsIdFromHead(0, 1.0, points, before, after);
  // Two points for three attachments: the base ball is left out. The three arrays run in parallel,
  // one entry per olet.
  ASSERT_EQ(points.length(), 2);
  EXPECT_EQ(points[0], AcGePoint3d(20, 0, 0));
  EXPECT_EQ(points[1], AcGePoint3d(70, 0, 0));
  // Half the footprint of 4 plus the gap of 1.
  EXPECT_DOUBLE_EQ(before[0], 3.0);
  EXPECT_DOUBLE_EQ(after[0], 3.0);
  EXPECT_NEAR(before[1], 1.0, 1e-9); // leans away from the start: no reach back
  EXPECT_NEAR(after[1], 1.0 + reach, 1e-9);

  // From the end: the lateral olet first, its sides swapped; appended.
  run->getListOletsIdFromHead(1, 1.0, points, before, after);
  ASSERT_EQ(points.length(), 4);
  EXPECT_EQ(points[2], AcGePoint3d(70, 0, 0));
  EXPECT_NEAR(before[2], 1.0 + reach, 1e-9);
  EXPECT_NEAR(after[2], 1.0, 1e-9);
  EXPECT_EQ(points[3], AcGePoint3d(20, 0, 0));
}

TEST_F(OletClearance, ALateralOletTakesItsTwoReachesOnTheRun) {
  auto run = makeRun(100.0, 4.0);
  const AcGeVector3d lean(std::sqrt(0.5), 0, std::sqrt(0.5));
  run->setAttachOletId(drawing.add(makeLateralOlet(45.0, lean)), 1, lean, 0.5);
  const double reach = (2.0 / std::sqrt(0.5) + 1.33 + 1.33) * std::sqrt(0.5);
  // The olet leans towards the end, so it takes nothing on the start side and the full 50 stays
  // free; on the end side about 50 - 3.88 = 46.12 is left.
  EXPECT_NEAR(run->getPipeLengthAvariablesCutted(0), 50.0, 1e-9);
  EXPECT_NEAR(run->getPipeLengthAvariablesCutted(1), 50.0 - reach, 1e-9);
  EXPECT_NEAR(run->getMaxDisFromStartToOlet(), 50.0 + reach, 1e-9);
  EXPECT_NEAR(run->getMinDisFromStartToOlet(), 50.0, 1e-9);
}

struct FootprintCase {
  const char *name;
  int group;
  int type;
  int programCode;
  std::vector<double> dimensions;
  double footprint;
};

TEST_F(OletClearance, TheFootprintOfEachKindOfAttachment) {
  // The program code counts as well as the group and type: codes 57 and 7 share group 8 and type
  // 33, yet give 2.66 and 0. Dimensions count from 0, so "dimension 3" is the fourth value, 7.5.
  const std::vector<FootprintCase> cases = {
      {"straight olet", 8, 34, 60, {2.0, 4.0, 2.0, 1.0}, 2.0 + std::sqrt(2.0) * 0.33},
      {"stem olet", 8, 36, 124, {2.0, 4.0, 2.0, 1.0}, 3.32},
      {"elbow olet", 8, 33, 57, {2.0, 4.0, 2.0, 1.0}, 2.66},
      {"olet of unknown code", 8, 33, 7, {2.0, 4.0, 2.0, 1.0}, 0.0},
      {"seated by dimension 3", 2, 31, 30, {2.0, 4.0, 2.0, 7.5}, 7.5},
      {"support without parts", 22, 0, 203, {6.5, 1.0}, 6.5},
      {"a tap seated on a shoe", 21, 0, 211, {6.5, 1.0}, 0.0},
      {"anything else", 15, 0, 110, {3.5, 1.0}, 3.5},
  };
  for (const FootprintCase &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(
        makeComponent(c.group, c.type, c.programCode, c.dimensions)->getOletDiameterBoundary(),
        c.footprint, 1e-9);
  }
  Velmora_Plant_Component bare;
  EXPECT_EQ(bare.getOletDiameterBoundary(), 0.0);
  // A support takes the width of its first part.
  auto support = makeComponent(22, 0, 203, {6.5, 1.0});
  SupportItemData clamp;
  clamp.partType = kPipeClamp;
  for (double v : {4.0, 1.0, 2.0, 0.5, 0.25, 3.5})
    clamp.values.append(v);
  // The cast is unchecked and holds only if the data of a group 22 component really is a
  // PipeSupportComponent. The part's last value, 3.5, then replaces the support's own 6.5.
  static_cast<PipeSupportComponent *>(support->getComDataForWrite())->setSupportPartsData({clamp});
  EXPECT_EQ(support->getOletDiameterBoundary(), 3.5);
}

TEST_F(OletClearance, ATapOrASupportTakesTheSizeOfWhatItCarries) {
  // Neighbours count in the working drawing only.
  acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
  const AcDbObjectId olet = drawing.add(makeComponent(8, 36, 124, {2.0, 4.0, 2.0, 1.0}));
  const AcDbObjectId pipe = drawing.add(makeComponent(2, 0, 30, {4.5, 2.0, 1.0}));
  auto tap = makeComponent(21, 0, 210, {9.0, 1.0});
  tap->setNeighborAtConnection(1, olet, 0, 0);
  EXPECT_NEAR(tap->getOletDiameterBoundary(), 3.32, 1e-9);
  tap->setNeighborAtConnection(1, pipe, 0, 0);
  EXPECT_NEAR(tap->getOletDiameterBoundary(), 4.5, 1e-9);
  tap->setNeighborAtConnection(1, AcDbObjectId::kNull, 0, 0);
  EXPECT_NEAR(tap->getOletDiameterBoundary(), 9.0, 1e-9); // no neighbour: its own dimension 0
  auto shoe = makeComponent(21, 0, 204, {9.0, 1.0});
  // Unlike the tap, the shoe does not fall back to its own dimension of 9: with no neighbour it
  // takes no room.
  EXPECT_EQ(shoe->getOletDiameterBoundary(), 0.0);
  shoe->setNeighborAtConnection(1, pipe, 1, 0);
  EXPECT_NEAR(shoe->getOletDiameterBoundary(), 4.5, 1e-9);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

} // namespace
