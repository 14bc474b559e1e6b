/*
 * Checks how lists of pieces and 3D centre lines come out of an EntityOutput: what is drawn under
 * which marker, what an explode collects and what a pick returns. The pieces are written as a
 * lambda, routine() turns it into a call that takes the host's arguments, and expectOutputContract
 * compares the outcome with the filled-in OutputExpectation. One test builds a collecting
 * EntityOutput itself, because it needs to look at the list directly.
 */
#include "toolkit/DrawList.h"

#include "platform/db/entities/AcDbLine.h"
#include "support/OutputContract.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using velmora::pointsOf;

using velmora::CentreLine3DLinetype;
using velmora::CentreLineLook;
using velmora::EntityOutput;
using velmora::test::expectOutputContract;
using velmora::test::OutputExpectation;

velmora::test::OutputCall routine(std::function<void(EntityOutput &)> pieces) {
  // The pieces are captured by value, so the call can run repeatedly, with a new EntityOutput each
  // time. What release() returns passes to the caller.
  return [pieces](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list,
                  bool pick, Adesk::Int64 id) {
    EntityOutput out(wd, markers, list, pick, id);
    pieces(out);
    return out.release();
  };
}

CentreLineLook greenLook() {
  CentreLineLook look;
  // A fixed colour that the collected lines can be checked for afterwards.
  look.colour = 3;
  return look;
}

TEST(DrawList, DeliversInOrderAndExplodesInTheOrderGiven) {
  OutputExpectation expected;
  expected.drawnMarkers = {1, 2};
  // Pieces are drawn as listed but exploded by the index list {2, 1, 0}: the circle first, nothing
  // for the empty piece, then the chain as its two segments. Picked, that chain is one polyline.
  expected.collected = {"AcDbCircle", "AcDbLine", "AcDbLine"};
  expected.picks = {{1, "AcDb3dPolyline"}, {2, "AcDbCircle"}, {3, nullptr}};
  expected.listed = {1, 2};
  expectOutputContract(routine([](EntityOutput &out) {
                         velmora::noteAll(out, {1, 2});
                         velmora::deliver(out,
                                          {velmora::chain(1, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}),
                                           velmora::Piece(),
                                           velmora::circle(2, {9, 0, 0}, 1.5, {0, 0, 1})},
                                          {2, 1, 0});
                       }),
                       expected);
}

TEST(DrawList, CentreLine3DIsOnePiecePickedAsAPolylineAndExplodedAsLines) {
  // Four points make three segments, hence three lines when exploded, while drawing and picking
  // treat the run as one piece under one marker.
  const AcGePoint3dArray run = pointsOf({{0, 0, 0}, {2, 0, 0}, {8, 0, 0}, {10, 0, 0}});
  OutputExpectation expected;
  expected.drawnMarkers = {velmora::kMarkerCentreLine3D};
  expected.collected = {"AcDbLine", "AcDbLine", "AcDbLine"};
  expected.picks = {{velmora::kMarkerCentreLine3D, "AcDb3dPolyline"}};
  expected.listed = {velmora::kMarkerCentreLine3D};
  auto result = expectOutputContract(routine([&](EntityOutput &out) {
                                       velmora::centreLine3D(out, run, greenLook(),
                                                             CentreLine3DLinetype::With);
                                     }),
                                     expected);
  // The look has to reach the separate lines of the explode as well, or they would lose their
  // colour.
  for (const auto &entity : result.collected)
    EXPECT_EQ(entity->colorIndex(), 3);
}

TEST(DrawList, CentreLine3DOfTwoPointsIsPickedAsALine) {
  OutputExpectation expected;
  expected.drawnMarkers = {velmora::kMarkerCentreLine3D};
  expected.collected = {"AcDbLine"};
  // With a single segment there is nothing to chain, so the pick gives a plain line and not a
  // polyline.
  expected.picks = {{velmora::kMarkerCentreLine3D, "AcDbLine"}};
  expected.listed = {velmora::kMarkerCentreLine3D};
  expectOutputContract(routine([](EntityOutput &out) {
                         velmora::centreLine3D(out, pointsOf({{0, 0, 0}, {0, 0, 5}}), greenLook(),
                                               CentreLine3DLinetype::Without);
                       }),
                       expected);
}

TEST(DrawList, CentreLine3DExplodesTheSegmentsItIsGiven) {
  // Shown, a stub too short to see is left out; exploded it is a line.
  const AcGePoint3dArray shown = pointsOf({{0, 0, 0}, {0, 0, 0}, {6, 0, 0}});
  // This run differs from the shown one by a first segment of length 1e-9 in place of 0. Two
  // collected lines therefore prove that the explode follows this run, stub included.
  const AcGePoint3dArray exploded = pointsOf({{0, 0, 0}, {1e-9, 0, 0}, {6, 0, 0}});
  AcArray<Adesk::Int64> markers;
  AcArray<void *> list;
  EntityOutput out(nullptr, markers, &list, false, 0);
  velmora::centreLine3D(out, shown, greenLook(), CentreLine3DLinetype::With, exploded);
  ASSERT_EQ(list.length(), 2);
  // The list holds untyped pointers that belong to the test. They are cast back to the entity base
  // so that the right destructor runs.
  for (int i = 0; i < list.length(); ++i)
    delete static_cast<AcDbEntity *>(list[i]);
}

TEST(DrawList, CentreLine3DThroughNoNumbersOrOnePointIsNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const AcGePoint3dArray &run :
       {pointsOf({{0, 0, 0}, {nan, 0, 0}}), pointsOf({{1, 1, 1}}), AcGePoint3dArray()}) {
    // Left at its defaults, the expectation asks for no markers, no entities and no picks.
    OutputExpectation nothing;
    expectOutputContract(routine([&](EntityOutput &out) {
                           velmora::centreLine3D(out, run, greenLook(), CentreLine3DLinetype::With);
                         }),
                         nothing);
  }
}

} // namespace
