/*
 * Checks the grips, snap points and extended data points of an olet. The grip tests make an olet
 * entity, link neighbours to it by connection number, list its grips and move one picked by its
 * place; the result names the action, the entity to move and its connection. Connection 0 is the
 * header side and connection 1 the branch end, and a neighbour on either can change what a grip
 * does. The extended data tests need no drawing: they write six points from one olet and place a
 * second one from them.
 */
#include "OletSamples.h"

#include "platform/db/ModelSpace.h"
#include "support/ComponentGripFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace velmora::test;

class OletGrips : public ComponentGripFixture {
protected:
  // An olet entity (code 61: 34 with a threaded branch end) whose data the
  // test set up.
  std::pair<Velmora_Plant_Component *, OLetsComponent *> olet(const OletShape &shape) {
    // The data object has to be made before it is fetched and filled. data belongs to the entity
    // and stays valid after the entity goes to held(), since the move passes on ownership and
    // leaves the object where it is.
    auto entity = std::make_unique<Velmora_Plant_Component>(8, CString());
    EXPECT_TRUE(entity->createNewGeoParam(8, false));
    auto *data = dynamic_cast<OLetsComponent *>(entity->getComDataForWrite());
    setUp(*data, shape);
    Velmora_Plant_Component *component = held(std::move(entity), false, false);
    return {component, data};
  }

  // A component of the group and type in the drawing; its data object's
  // fields as made.
  AcDbObjectId add(int group, int type = 0, int programCode = 0) {
    // Handed to the drawing by the append and then closed, so callers get the id and not the
    // pointer. No neighbour is linked here; tests that need a linked component build it
    // themselves.
    auto *other = new Velmora_Plant_Component(group, CString());
    other->createNewGeoParam(group, false);
    other->setCompType(type);
    other->setProgramCode(programCode);
    AcDbObjectId id;
    EXPECT_EQ(velmora::appendToModelSpace(db.get(), other, &id), Acad::eOk);
    other->close();
    return id;
  }

  const OletShape straight{.type = 34, .hub = 2.0, .branchEnd = {.code = 15}};
};

TEST_F(OletGrips, StartBranchEndAndTheArrowBeyondAnOpenEnd) {
  auto [entity, data] = olet(straight);
  const std::vector<Shown> shown = gripsOf(*data, entity);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].type, 0);
  EXPECT_TRUE(nearPoint(shown[0].point, AcGePoint3d::kOrigin));
  EXPECT_EQ(shown[1].type, 2);
  EXPECT_TRUE(nearPoint(shown[1].point, AcGePoint3d(5, 0, 0)));
  EXPECT_EQ(shown[2].type, 3);
  EXPECT_TRUE(nearPoint(shown[2].point, AcGePoint3d(5.4, 0, 0)));
  EXPECT_TRUE(nearPoint(shown[2].base, AcGePoint3d(5, 0, 0)));

  // Not on an entity nothing is gripped; with its extended data removed
  // the arrow is not shown.
  clearGripTables();
  EXPECT_EQ(gripsOf(*data, nullptr).size(), 0u);
  clearGripTables();
  data->setRemovedXdata(true);
  EXPECT_EQ(gripsOf(*data, entity).size(), 2u);
}

TEST_F(OletGrips, AZeroLengthPipeLeavesTheArrowAFlangeTakesIt) {
  auto [entity, data] = olet(straight);
  const AcDbObjectId flange = add(5);
  entity->setNeighborAtConnection(1, flange, 0, 0);
  EXPECT_EQ(gripsOf(*data, entity).size(), 2u);
  // A plain pipe of no length.
  const AcDbObjectId stub = add(9, 0, 1);
  entity->setNeighborAtConnection(1, stub, 0, 0);
  clearGripTables();
  EXPECT_EQ(gripsOf(*data, entity).size(), 3u);
}

TEST_F(OletGrips, MovingTheGripsOfAFreeBranchEnd) {
  auto [entity, data] = olet(straight);
  const AcGePoint3d start = AcGePoint3d::kOrigin, end(5, 0, 0), arrow(5.4, 0, 0);
  gripsOf(*data, entity);
  struct Case {
    AcGePoint3d grip;
    int action;
  };
  // The action differs by grip, but each move names the branch end, connection 1, and the olet's
  // own group 8, even for the grip at the start.
  for (const Case &c : {Case{arrow, PipeGrip::kStretch}, Case{start, PipeGrip::kMoveHeld},
                        Case{end, PipeGrip::kMoveFreeEnd}}) {
    const Moved moved = move(*data, entity, c.grip);
    EXPECT_EQ(moved.answer, 10);
    EXPECT_EQ(moved.info.gripAction, c.action);
    EXPECT_EQ(moved.info.connectionIndex, 1);
    EXPECT_EQ(moved.info.componentGroup, 8);
  }
  // Not a component: nothing handled.
  PIPE_GRIP_INFOR info;
  EXPECT_EQ(data->moveGripPointsAt(nullptr, AcArray<void *>(), {1, 0, 0}, 0, info), 1);
}

TEST_F(OletGrips, ABranchEndOnAUserShapeHeaderMovesHeld) {
  // On a free olet the end grip answers kMoveFreeEnd; a header of either type at connection 0
  // turns that to kMoveHeld.
  for (int type : {16, 18}) {
    auto [entity, data] = olet(straight);
    entity->setNeighborAtConnection(0, add(16, type), 0, 0);
    gripsOf(*data, entity);
    EXPECT_EQ(move(*data, entity, AcGePoint3d(5, 0, 0)).info.gripAction, PipeGrip::kMoveHeld);
  }
  // Through a tap connection to such a header.
  auto [entity, data] = olet(straight);
  const AcDbObjectId header = add(16, 16);
  // Built by hand because add() sets no neighbours. The tap's connection 0 is on the header and
  // its connection 1 on the olet, so the header is found one component further on.
  auto *tap = new Velmora_Plant_Component(21, CString());
  tap->createNewGeoParam(21, false);
  tap->setProgramCode(210);
  tap->setNeighborAtConnection(0, header, 0, 0);
  AcDbObjectId tapId;
  ASSERT_EQ(velmora::appendToModelSpace(db.get(), tap, &tapId), Acad::eOk);
  tap->close();
  entity->setNeighborAtConnection(0, tapId, 1, 0);
  gripsOf(*data, entity);
  EXPECT_EQ(move(*data, entity, AcGePoint3d(5, 0, 0)).info.gripAction, PipeGrip::kMoveHeld);
}

TEST_F(OletGrips, AConnectedBranchEndMovesTheRunBeyondAGasket) {
  auto [entity, data] = olet(straight);
  const AcDbObjectId flange = add(5);
  // The gasket lies between, its connection 0 towards the olet and 1 towards the flange; the move
  // must pass over it and name the flange, at the flange's connection 0.
  auto *gasket = new Velmora_Plant_Component(6, CString());
  gasket->createNewGeoParam(6, false);
  gasket->setNeighborAtConnection(1, flange, 0, 0);
  AcDbObjectId gasketId;
  ASSERT_EQ(velmora::appendToModelSpace(db.get(), gasket, &gasketId), Acad::eOk);
  gasket->close();
  entity->setNeighborAtConnection(1, gasketId, 0, 0);
  gripsOf(*data, entity);
  const Moved moved = move(*data, entity, AcGePoint3d(5.4, 0, 0));
  EXPECT_EQ(moved.answer, 10);
  EXPECT_EQ(moved.info.entity, flange);
  EXPECT_EQ(moved.info.gripAction, PipeGrip::kMoveRunWithBranch);
  EXPECT_EQ(moved.info.connectionIndex, 0);
  EXPECT_TRUE(nearPoint(moved.info.point, AcGePoint3d::kOrigin));

  // Any other neighbour is the one reported.
  auto [other, otherData] = olet(straight);
  const AcDbObjectId pipe = add(9);
  other->setNeighborAtConnection(1, pipe, 1, 0);
  EXPECT_EQ(move(*otherData, other, AcGePoint3d(5, 0, 0)).info.entity, pipe);
}

TEST_F(OletGrips, AnEndSnapAddsTheInsertionPoint) {
  auto [entity, data] = olet(straight);
  AcArray<AcGePoint3d> points;
  AcArray<int> ids;
  data->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), points,
                       ids, AcGeMatrix3d());
  ASSERT_FALSE(points.isEmpty());
  // The header's radius is 2, so its surface crosses the olet's axis at x = 2, short of the branch
  // end at 5.
  EXPECT_TRUE(nearPoint(points[0], AcGePoint3d(2, 0, 0))) << "on the header's surface";
  AcArray<AcGePoint3d> centres;
  data->getOsnapPoints(AcDb::kOsModeCen, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), centres,
                       ids, AcGeMatrix3d());
  for (const AcGePoint3d &p : centres)
    EXPECT_FALSE(nearPoint(p, AcGePoint3d(2, 0, 0)));
}

struct XdataCase {
  const char *what;
  OletShape shape;
  // Which point the placement reads its axis from (1-based).
  int axisPoint;
};

TEST(OletXdata, PointsByFamilyAndThePlacementFromThem) {
  // Off every world axis, so a dropped or swapped coordinate would show.
  const AcGeVector3d tilted = AcGeVector3d(1, 2, 3).normal();
  // Each name starts with the program code that type and end code give: type 33 is 57 with end
  // code 14 and 58 with 15, and these two take their axis from different points.
  const XdataCase cases[] = {
      {"57 from its touch point", {.type = 33, .branchEnd = {.code = 14, .oal = 0.5}}, 5},
      {"58 from its branch end", {.type = 33, .branchEnd = {.code = 15, .oal = 0.5}}, 2},
      {"61", {.type = 34, .branchEnd = {.code = 15, .oal = 0.5}}, 2},
      {"122", {.type = 35, .angleDegrees = 60.0, .branchEnd = {.code = 1}}, 3},
      {"124", {.type = 36, .branchEnd = {.code = 1}}, 2},
  };
  for (const XdataCase &c : cases) {
    SCOPED_TRACE(c.what);
    OletShape shape = c.shape;
    shape.start = AcGePoint3d(1, 2, 3);
    shape.direction = tilted;
    shape.normal = tilted.perpVector().normal();
    shape.turnLeft = 1;
    OLetsComponent olet = oletOf(shape);
    AcGePoint3d p[6];
    olet.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
    EXPECT_TRUE(nearPoint(p[0], shape.start));
    EXPECT_TRUE(nearPoint(p[5], AcGePoint3d::kOrigin));
    // The point the family states lies on the olet's axis.
    EXPECT_TRUE((p[c.axisPoint - 1] - shape.start).normal().isEqualTo(tilted, AcGeTol(1e-9, 1e-9)));

    // Starts from the case's shape without the placement set above, so start, axis and normal have
    // to come from the six points.
    OLetsComponent placed = oletOf(c.shape);
    placed.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5]);
    EXPECT_TRUE(nearPoint(placed.getStartPointToDraw(), shape.start));
    EXPECT_TRUE(placed.getDirection().isEqualTo(tilted, AcGeTol(1e-9, 1e-9)));
    EXPECT_TRUE(placed.getNormal().isEqualTo(tilted.perpVector().normal(), AcGeTol(1e-9, 1e-9)));
    // Comes out as -1 although the points were written with 1: the normal is kept and the hand is
    // not.
    EXPECT_EQ(placed.getTurnLeft(), -1);
  }
}

TEST(OletXdata, TheFamiliesStateTheirOwnPoints) {
  // Along X: a standard elbow's olet touches its wall at sqrt(28), off
  // which point 3 stands against the side vector (+Y).
  OLetsComponent seated = oletOf({.type = 33, .branchEnd = {.code = 15, .oal = 0.5}});
  AcGePoint3d p[6];
  seated.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  const double wall = std::sqrt(28.0);
  EXPECT_TRUE(nearPoint(p[3], AcGePoint3d(wall, 0, 0)));
  EXPECT_TRUE(nearPoint(p[4], AcGePoint3d(wall, 0, 0)));
  EXPECT_TRUE(nearPoint(p[2], AcGePoint3d(0, -wall, 0)));

  // A lateral olet at 60 degrees: point 2 the branch end's foot on the
  // header's axis, point 4 where the axis meets the header's surface.
  OLetsComponent lateral = oletOf({.type = 35, .angleDegrees = 60.0, .branchEnd = {.code = 1}});
  lateral.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  const double a = velmora::kPi / 3.0;
  const double length = lateral.getMainLen();
  EXPECT_TRUE(nearPoint(p[2], AcGePoint3d(length, 0, 0)));
  // The branch end, length along the olet's axis, is dropped onto the header's axis (cos a, -sin
  // a). With cos 60 = 0.5 the foot lies at a quarter of length in X and about -0.433 of it in Y.
  EXPECT_TRUE(nearPoint(p[1], AcGePoint3d(length * std::cos(a) * std::cos(a),
                                          -length * std::cos(a) * std::sin(a), 0)));
  // The header's radius 2 over sin 60 is about 2.31; the fifth point lies halfway from there to
  // the branch end.
  EXPECT_TRUE(nearPoint(p[3], AcGePoint3d(2.0 / std::sin(a), 0, 0)));
  EXPECT_TRUE(nearPoint(p[4], AcGePoint3d((2.0 / std::sin(a) + length) / 2.0, 0, 0)));

  // A code of no family writes nothing.
  OLetsComponent none = oletOf({.type = 40});
  // Filled with a point other than the origin, so that a write of zeros would be noticed too.
  AcGePoint3d q[6] = {AcGePoint3d(1, 1, 1), AcGePoint3d(1, 1, 1), AcGePoint3d(1, 1, 1),
                      AcGePoint3d(1, 1, 1), AcGePoint3d(1, 1, 1), AcGePoint3d(1, 1, 1)};
  none.getConnectionPointsForXdata(q[0], q[1], q[2], q[3], q[4], q[5]);
  for (const AcGePoint3d &point : q)
    EXPECT_EQ(point, AcGePoint3d(1, 1, 1));
}

} // namespace
