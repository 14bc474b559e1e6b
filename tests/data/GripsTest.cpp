/*
 * Checks which grips each component topology shows, where they stand, and what moving one of them
 * asks for. A test builds an owner entity, marks some connections as taken by neighbours, and has
 * a data object fill the static record list through gripsOf. move() then makes the record at a
 * given point hot and passes an offset to the data object, which answers with a result code and a
 * filled PIPE_GRIP_INFOR. The records have to stay in place between those two steps, so
 * deleteAppData comes after the moves. Expected points are written in the component's own frame
 * and mapped through a matrix where the frame varies.
 */
#include "DataTestComponents.h"
#include "support/ModuleFixture.h"

#include "data/PipeGripData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbGripData.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace velmora::test;

namespace {

struct Grip {
  int type;
  AcGePoint3d point;
};

// What a move answered. In these tests 10 comes with an action in the info, while 1 leaves the
// info as it was, so action and connection then still read -1. Connections count from 0; the tee's
// side grip reports 102 instead.
struct Move {
  int result;
  int action;
  int connection;
  AcGePoint3d point;
};

// These tables are static and outlive a test, and also outlive one pass of a loop inside a test,
// so the loops over two frames call this again at the top of each pass.
void clearGripTables() {
  PipingCompData::msAppData.clear();
  PipingCompData::msHoverGripIndexes.setLogicalLength(0);
  PipingCompData::msHoverGripTypes.setLogicalLength(0);
  PipingCompData::msHoverGripPoints.setLogicalLength(0);
}

class Grips : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    clearGripTables();
  }
  void TearDown() override {
    // getGripPoints hands out grips allocated for the caller. Every test that collects them puts
    // them in shown, and they are freed here once.
    for (AcDbGripData *grip : shown)
      delete grip;
    clearGripTables();
    // The entities go while the database still exists, and the database stops being the working
    // one before it is destroyed, so the host services never hold a dangling pointer.
    entities.clear();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    ModuleFixture::TearDown();
  }

  // A component entity of the group with a data object of its class, so
  // that its neighbours can be recorded.
  Velmora_Plant_Component *entity(int group, int type = 0) {
    // The fixture owns the entity, which is not added to the database. The vector holds pointers,
    // so the one returned stays valid when later calls make the vector grow.
    entities.push_back(std::make_unique<Velmora_Plant_Component>(group, CString(L"test")));
    Velmora_Plant_Component *component = entities.back().get();
    component->setCompType(type);
    component->createNewGeoParam(type, false);
    return component;
  }

  // Unlike the entities above, a neighbour must have a real object id to be recorded at a
  // connection. It therefore goes into model space, and from then on the database owns it.
  AcDbObjectId neighbour() {
    auto *other = new Velmora_Plant_Component(9, CString(L"neighbour"));
    other->createNewGeoParam(0, false);
    AcDbObjectId id;
    EXPECT_EQ(velmora::appendToModelSpace(db.get(), other, &id), Acad::eOk);
    return id;
  }

  // Takes each listed connection with a new neighbour of its own. A taken connection loses its
  // arrow grip, and the moves of the other grips change with it.
  void connect(Velmora_Plant_Component *component, std::initializer_list<int> connections) {
    for (int k : connections)
      component->setNeighborAtConnection(k, neighbour(), 0, 0);
  }

  std::vector<Grip> gripsOf(PipingCompData &data, const AcDbObject *owner,
                            const AcGeVector3d &view = {0, 0, 1}) {
    // Readies the record list before the grips are added; the list then holds 29 records, whatever
    // number of grips follows.
    PipingCompData::putAppData();
    AcArray<AcDbGripData *> grips;
    EXPECT_EQ(data.getGripPoints(owner, grips, 1.0, 5, view, 0), Acad::eOk);
    std::vector<Grip> result;
    // The size of the list says nothing about the number of grips, because unused records stay in
    // it. The cursor from currentAppData marks the end of the records in use.
    for (auto it = PipingCompData::msAppData.begin(); it != PipingCompData::currentAppData(); ++it)
      result.push_back({it->type, it->gripPoint});
    // Each grip has one record, and both lists run in the same order; the loop below relies on
    // this when it compares them by index.
    EXPECT_EQ(grips.length(), static_cast<int>(result.size()));
    for (int i = 0; i < grips.length(); ++i) {
      EXPECT_TRUE(grips[i]->gripPoint().isEqualTo(result[i].point));
      shown.push_back(grips[i]);
    }
    return result;
  }

  // Makes the grip at the point hot and moves it.
  Move move(PipingCompData &data, AcDbObject *owner, const AcGePoint3d &at) {
    // A temporary grip at the same point is enough, since hotGripfunc finds the record by its
    // position.
    AcDbGripData grip(at, nullptr);
    PipingCompData::hotGripfunc(&grip, AcDbObjectId(), 0);
    PIPE_GRIP_INFOR info;
    // Preset to -1 so that a move which fills in nothing can be told from one that reports
    // connection 0.
    info.gripAction = -1;
    info.connectionIndex = -1;
    const int result = data.moveGripPointsAt(owner, AcArray<void *>(), {1, 0, 0}, 0, info);
    return {result, info.gripAction, info.connectionIndex, info.point};
  }

  std::unique_ptr<AcDbDatabase> db;
  std::vector<std::unique_ptr<Velmora_Plant_Component>> entities;
  std::vector<AcDbGripData *> shown;
};

// Compares by index, so the order in which the grips are added is part of the expectation. The
// expected points are in the component's frame and are mapped through frame first; the actual ones
// are in world coordinates.
void expectGrips(const std::vector<Grip> &actual, const std::vector<Grip> &expected,
                 const AcGeMatrix3d &frame = AcGeMatrix3d::kIdentity) {
  // ASSERT leaves only this function, not the test that called it, but it does keep the loop from
  // indexing past the shorter list.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].type, expected[i].type) << "grip " << i;
    const AcGePoint3d point = frame * expected[i].point;
    EXPECT_TRUE(actual[i].point.isEqualTo(point, AcGeTol(1e-9, 1e-9)))
        << "grip " << i << " of type " << actual[i].type << " at (" << actual[i].point.x << ", "
        << actual[i].point.y << ", " << actual[i].point.z << ")";
  }
}

struct ExpectedMove {
  int result;
  int action;
  int connection;
};

// Moves every shown grip in turn and compares result, action and
// connection by grip type.
void expectMoves(const std::vector<Grip> &grips, const std::map<int, ExpectedMove> &expected,
                 const std::function<Move(const AcGePoint3d &)> &mover) {
  for (const Grip &grip : grips) {
    // The lookup is by type, so a grip of a type missing from the map fails, while a map entry
    // that no grip matches passes unnoticed. The tests call expectGrips first to pin down the set.
    auto it = expected.find(grip.type);
    ASSERT_NE(it, expected.end()) << "grip type " << grip.type;
    const Move moved = mover(grip.point);
    EXPECT_EQ(moved.result, it->second.result) << "grip type " << grip.type;
    EXPECT_EQ(moved.action, it->second.action) << "grip type " << grip.type;
    EXPECT_EQ(moved.connection, it->second.connection) << "grip type " << grip.type;
  }
}

// The right-hand factor acts first: mirror across the XZ plane, then turn by 1.1 radians about the
// Z axis through (2, 3, 0). The branch end (4, 3, 0) becomes (4, -3, 0) and then about (8.25,
// 2.06, 0). The mirroring makes the frame left-handed, which exposes a side direction worked out
// on the assumption of a right-handed one.
AcGeMatrix3d rotatedMirroredFrame() {
  return AcGeMatrix3d::rotation(1.1, AcGeVector3d(0, 0, 1), AcGePoint3d(2, 3, 0)) *
         AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0)));
}

// Lengths of the test components: main 10, turn 4, left 3, right 2; outer
// diameter 2, so arrows stand 0.4 beyond their connection.
TEST_F(Grips, InlineComponentHeldAtItsStart) {
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "rotated, mirrored frame" : "default frame");
    clearGripTables();
    const AcGeMatrix3d frame = mirrored ? rotatedMirroredFrame() : AcGeMatrix3d::kIdentity;
    Velmora_Plant_Component *owner = entity(9);
    connect(owner, {0});
    PipeLike pipe;
    pipe.transformBy(frame);
    const std::vector<Grip> grips = gripsOf(pipe, owner, frame * AcGeVector3d(0, 0, 1));
    // The types follow the connections: connection k has its point grip at type 2k and its arrow
    // at 2k + 1. Connection 0 is taken, so type 1 is missing, while the free end shows 2 and 3.
    expectGrips(grips, {{26, {5, 0, 0}}, {0, {0, 0, 0}}, {2, {10, 0, 0}}, {3, {10.4, 0, 0}}},
                frame);
    expectMoves(grips, {{26, {10, 7, 0}}, {0, {10, 7, 0}}, {2, {10, 7, 0}}, {3, {10, 4, 1}}},
                [&](const AcGePoint3d &at) { return move(pipe, owner, at); });
    // Four moves leave a single hover entry, so only the arrow was entered. Its index 3 is the
    // arrow's place in the record list: 26, 0, 2, 3.
    ASSERT_EQ(PipingCompData::msHoverGripTypes.length(), 1);
    EXPECT_EQ(PipingCompData::msHoverGripTypes[0], 3);
    EXPECT_EQ(PipingCompData::msHoverGripIndexes[0], 3);
    PipingCompData::deleteAppData();
    PipingCompData::msHoverGripTypes.setLogicalLength(0);
  }
}

TEST_F(Grips, FreeInlineComponentMovesItself) {
  Velmora_Plant_Component *owner = entity(9);
  PipeLike pipe;
  const std::vector<Grip> grips = gripsOf(pipe, owner);
  expectGrips(
      grips,
      {{26, {5, 0, 0}}, {0, {0, 0, 0}}, {1, {-0.4, 0, 0}}, {2, {10, 0, 0}}, {3, {10.4, 0, 0}}});
  // With no neighbour the point grips answer 1 and leave the info alone, so the component itself
  // moves. The arrows still answer 10 with action 4 and their connection, as they do on a held
  // component.
  expectMoves(
      grips,
      {{26, {1, -1, -1}}, {0, {1, -1, -1}}, {1, {10, 4, 0}}, {2, {1, -1, -1}}, {3, {10, 4, 1}}},
      [&](const AcGePoint3d &at) { return move(pipe, owner, at); });
}

TEST_F(Grips, TeeWithTheRunHeld) {
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "rotated, mirrored frame" : "default frame");
    clearGripTables();
    const AcGeMatrix3d frame = mirrored ? rotatedMirroredFrame() : AcGeMatrix3d::kIdentity;
    Velmora_Plant_Component *owner = entity(14);
    connect(owner, {0});
    TeeLike tee;
    tee.kindGroup = velmora::kGroupTees;
    tee.transformBy(frame);
    const std::vector<Grip> grips = gripsOf(tee, owner, frame * AcGeVector3d(0, 0, 1));
    // The side grip stands away from the branch: T - side x 0.7 x size.
    expectGrips(grips,
                {{24, {4, 0, 0}},
                 {25, {4, -1.4, 0}},
                 {0, {0, 0, 0}},
                 {2, {10, 0, 0}},
                 {3, {10.4, 0, 0}},
                 {4, {4, 3, 0}},
                 {5, {4, 3.4, 0}}},
                frame);
    // Held at its start, the tee answers action 7 for the run and action 3 for the free branch
    // end. All three arrow-like grips, 25, 3 and 5, give action 4 and differ only in the
    // connection they report.
    expectMoves(grips,
                {{24, {10, 7, 0}},
                 {25, {10, 4, 102}},
                 {0, {10, 7, 0}},
                 {2, {10, 7, 1}},
                 {3, {10, 4, 1}},
                 {4, {10, 3, 2}},
                 {5, {10, 4, 2}}},
                [&](const AcGePoint3d &at) { return move(tee, owner, at); });
    PipingCompData::deleteAppData();
  }
}

TEST_F(Grips, TeeBranchAtTheNozzleDoesNotMove) {
  Velmora_Plant_Component *owner = entity(14);
  connect(owner, {0});
  // The second argument names the connection at the nozzle, here the branch end with grip types 4
  // and 5.
  owner->setComponentStatus(1, 2);
  TeeLike tee;
  const std::vector<Grip> grips = gripsOf(tee, owner);
  // (4, 3, 0) is the branch's point grip. Result 0 differs from the 1 of a component that moves
  // itself.
  const Move moved = move(tee, owner, {4, 3, 0});
  EXPECT_EQ(moved.result, 0);
  for (const Grip &grip : grips)
    EXPECT_NE(grip.type, 5) << "no arrow at the nozzle's connection";
}

TEST_F(Grips, CrossHeldOnlyAtItsRightBranch) {
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "rotated, mirrored frame" : "default frame");
    clearGripTables();
    const AcGeMatrix3d frame = mirrored ? rotatedMirroredFrame() : AcGeMatrix3d::kIdentity;
    Velmora_Plant_Component *owner = entity(3);
    connect(owner, {3});
    CrossLike cross;
    cross.transformBy(frame);
    const std::vector<Grip> grips = gripsOf(cross, owner, frame * AcGeVector3d(0, 0, 1));
    // The right branch is connection 3. Its point grip, type 6, is still shown, but its arrow
    // would be type 7 and is missing because of the neighbour. The other three connections are
    // free and show both grips.
    expectGrips(grips,
                {{24, {4, 0, 0}},
                 {0, {0, 0, 0}},
                 {1, {-0.4, 0, 0}},
                 {2, {10, 0, 0}},
                 {3, {10.4, 0, 0}},
                 {4, {4, 3, 0}},
                 {5, {4, 3.4, 0}},
                 {6, {4, -2, 0}}},
                frame);
    // The run ends give action 3 with their own connection. The turn point and both branch points
    // give action 7, and for these the connection reads -1.
    expectMoves(grips,
                {{24, {10, 7, -1}},
                 {0, {10, 3, 0}},
                 {1, {10, 4, 0}},
                 {2, {10, 3, 1}},
                 {3, {10, 4, 1}},
                 {4, {10, 7, -1}},
                 {5, {10, 4, 2}},
                 {6, {10, 7, -1}}},
                [&](const AcGePoint3d &at) { return move(cross, owner, at); });
    // The offset passed by move() is (1, 0, 0), yet the point sent is the turn point itself,
    // mapped through the frame but not shifted.
    const Move turned = move(cross, owner, frame * AcGePoint3d(4, 0, 0));
    EXPECT_TRUE(turned.point.isEqualTo(frame * AcGePoint3d(4, 0, 0), AcGeTol(1e-9, 1e-9)));
    PipingCompData::deleteAppData();
  }
}

// The design application places its replace and topworks commands at the
// grip's base point, also after another grip of the cross was moved.
TEST_F(Grips, CrossValveSendsTheBasePointOfItsReplaceGrips) {
  Velmora_Plant_Component *owner = entity(17, 38);
  connect(owner, {0});
  CrossLike cross;
  cross.kindGroup = velmora::kGroupValves;
  cross.setTopWorkDirection({0, 0, 1});
  cross.setTopWorkSide({0, 1, 0});
  std::map<int, AcGePoint3d> bases;
  std::map<int, AcGePoint3d> shownAt;
  PipingCompData::putAppData();
  AcArray<AcDbGripData *> grips;
  ASSERT_EQ(cross.getGripPoints(owner, grips, 1.0, 5, {0, 0, 1}, 0), Acad::eOk);
  // Read before any move, so that the later comparison is with the base points as the grips were
  // created. Each type occurs once here, which lets a map keyed by type hold them all.
  for (auto it = PipingCompData::msAppData.begin(); it != PipingCompData::currentAppData(); ++it) {
    bases[it->type] = it->basePoint;
    shownAt[it->type] = it->gripPoint;
  }
  for (AcDbGripData *grip : grips)
    shown.push_back(grip);
  for (int type : {29, 30}) {
    SCOPED_TRACE("grip type " + std::to_string(type));
    ASSERT_EQ(bases.count(type), 1u);
    PIPE_GRIP_INFOR info;
    // An arrow is moved first with the same info object. If the replace move did not write its own
    // point, the arrow's data would still be in info and the comparison below would fail.
    AcDbGripData earlier(shownAt.at(3), nullptr);
    PipingCompData::hotGripfunc(&earlier, AcDbObjectId(), 0);
    cross.moveGripPointsAt(owner, AcArray<void *>(), {1, 0, 0}, 0, info);
    AcDbGripData grip(shownAt.at(type), nullptr);
    PipingCompData::hotGripfunc(&grip, AcDbObjectId(), 0);
    EXPECT_EQ(cross.moveGripPointsAt(owner, AcArray<void *>(), {1, 0, 0}, 0, info), 10);
    EXPECT_EQ(info.gripAction, type == 29 ? PipeGrip::kReplaceComponent
                                          : PipeGrip::kReplaceTopworksAction);
    EXPECT_TRUE(info.point.isEqualTo(bases.at(type), AcGeTol(1e-9, 1e-9)))
        << "sent (" << info.point.x << ", " << info.point.y << ", " << info.point.z << ")";
  }
  PipingCompData::deleteAppData();
}

TEST_F(Grips, WyeStartGripNamesTheBranchNeighbour) {
  Velmora_Plant_Component *owner = entity(18);
  // Both the end and the branch are taken, so the test can tell which of the two neighbours the
  // start grip picks: the one at connection 2, not the one at 1.
  connect(owner, {1, 2});
  WyeLike wye;
  gripsOf(wye, owner);
  AcDbGripData grip(AcGePoint3d(0, 0, 0), nullptr);
  PipingCompData::hotGripfunc(&grip, AcDbObjectId(), 0);
  PIPE_GRIP_INFOR info;
  EXPECT_EQ(wye.moveGripPointsAt(owner, AcArray<void *>(), {1, 0, 0}, 0, info), 10);
  EXPECT_EQ(info.gripAction, 1);
  EXPECT_EQ(info.entity, owner->getNeighborIdAtConnection(2));
}

TEST_F(Grips, AngleValveAndCapGrips) {
  // With both connections taken no arrows appear. Measured from the turn point, grip 30 stands 2
  // along X and 1 against the side, and grip 29 stands 0.8 along X.
  Velmora_Plant_Component *valve = entity(17, 39);
  connect(valve, {0, 1});
  AngleValveLike angle;
  angle.kindGroup = velmora::kGroupValves;
  // Turn point (10, 0, 0); topworks along X with the side +Y.
  expectGrips(
      gripsOf(angle, valve),
      {{24, {10, 0, 0}}, {0, {0, 0, 0}}, {2, {10, 3, 0}}, {30, {12, -1, 0}}, {29, {10.8, 0, 0}}});
  // Puts the record cursor back at the start, so the next gripsOf in this test counts only the
  // cap's grips.
  PipingCompData::deleteAppData();

  Velmora_Plant_Component *cap = entity(1);
  CapLike capData;
  // A cap has a single connection, hence one point grip and one arrow, and no grip at a turn point
  // or an end.
  const std::vector<Grip> grips = gripsOf(capData, cap);
  expectGrips(grips, {{0, {0, 0, 0}}, {1, {-0.4, 0, 0}}});
  expectMoves(grips, {{0, {1, -1, -1}}, {1, {10, 4, 0}}},
              [&](const AcGePoint3d &at) { return move(capData, cap, at); });
}

TEST_F(Grips, ReducerSideArrowAndTheSingleBoltSetGrip) {
  Velmora_Plant_Component *reducer = entity(10, 5);
  PipeLike reducerData;
  reducerData.kindGroup = velmora::kGroupReducers;
  // This flag alone removes grip 27; the same data object shows it again once the flag is off.
  reducerData.setRemovedXdata(true);
  expectGrips(gripsOf(reducerData, reducer), {{26, {5, 0, 0}}, {0, {0, 0, 0}}, {2, {10, 0, 0}}});
  PipingCompData::deleteAppData();
  reducerData.setRemovedXdata(false);
  const std::vector<Grip> grips = gripsOf(reducerData, reducer);
  ASSERT_GE(grips.size(), 2u);
  EXPECT_EQ(grips[1].type, 27);
  // Half of the length 10 along the run and 1.4 to the side, which is 0.7 times the diameter of 2.
  // That is the tee's side distance, but on the +Y side.
  EXPECT_TRUE(grips[1].point.isEqualTo({5, 1.4, 0}));
  // Record 1 belongs to grip 1, as both lists share their order. The arrow stands at mid-length,
  // but its base point is the reducer's start.
  EXPECT_EQ(PipingCompData::msAppData[1].basePoint, AcGePoint3d(0, 0, 0));
  PipingCompData::deleteAppData();

  // Same group and same data object; only the component type differs, 19 instead of 5, and that is
  // enough to drop the arrow.
  Velmora_Plant_Component *oddReducer = entity(10, 19);
  for (const Grip &grip : gripsOf(reducerData, oddReducer))
    EXPECT_NE(grip.type, 27);
  PipingCompData::deleteAppData();

  Velmora_Plant_Component *boltSet = entity(6);
  PipeLike bolts;
  // With this program code only the start grip is left; the midpoint, the end and both arrows are
  // gone.
  bolts.setProgramCode(24);
  expectGrips(gripsOf(bolts, boltSet), {{0, {0, 0, 0}}});
}

TEST_F(Grips, ObjectsThatAreNotComponentsGetNoGrips) {
  AcDbLine line({0, 0, 0}, {1, 0, 0});
  PipeLike pipe;
  EXPECT_TRUE(gripsOf(pipe, &line).empty());
  PIPE_GRIP_INFOR info;
  // The two entry points refuse a foreign object with different codes: moveGripPointsAt answers 1,
  // moveCommonGripPointsAt answers 0.
  EXPECT_EQ(pipe.moveGripPointsAt(&line, AcArray<void *>(), {1, 0, 0}, 0, info), 1);
  CapLike cap;
  EXPECT_EQ(cap.moveCommonGripPointsAt(&line, AcArray<void *>(), {1, 0, 0}, 0, info), 0);
}

TEST_F(Grips, RecordListGrowsThenShrinksByOne) {
  PipingCompData::putAppData();
  // The list begins at a fixed 29 records, fewer than the 31 grips added next, so the last two
  // have to extend it.
  EXPECT_EQ(PipingCompData::msAppData.size(), 29u);
  Velmora_Plant_Component *owner = entity(9);
  PipeLike pipe;
  AcArray<AcDbGripData *> grips;
  for (int i = 0; i < 31; ++i)
    pipe.addGripPoint(owner, grips, AcGePoint3d(i, 0, 0), {0, 0, 1}, 26, AcGePoint3d(i, 0, 0),
                      false);
  for (AcDbGripData *grip : grips)
    shown.push_back(grip);
  EXPECT_EQ(PipingCompData::msAppData.size(), 31u);
  AcArray<AcGePoint3d> points;
  // More points than there are grips, all with a value no grip has. The overload has to drop the
  // old content and leave exactly the 31 points in use.
  for (int i = 0; i < 40; ++i)
    points.append(AcGePoint3d(-1, -1, -1));
  pipe.addGripPoint(points);
  ASSERT_EQ(points.length(), 31);
  EXPECT_EQ(points[30], AcGePoint3d(30, 0, 0));
  PipingCompData::deleteAppData();
  // deleteAppData gives up one record per call and moves the cursor back to the start; it does not
  // empty the list. Old records thus remain behind the cursor, and reading past it would show
  // stale grips.
  EXPECT_EQ(PipingCompData::msAppData.size(), 30u);
  EXPECT_TRUE(PipingCompData::currentAppData() == PipingCompData::msAppData.begin());
}

TEST_F(Grips, OpenEndsGetArrows) {
  PipeLike pipe;
  Velmora_Plant_Component *atNozzle = entity(9);
  // The end, connection 1, is at a nozzle. It keeps its point grip but loses arrow 3, though no
  // neighbour is recorded there.
  atNozzle->setComponentStatus(1, 1);
  expectGrips(gripsOf(pipe, atNozzle),
              {{26, {5, 0, 0}}, {0, {0, 0, 0}}, {1, {-0.4, 0, 0}}, {2, {10, 0, 0}}});
  PipingCompData::deleteAppData();

  // An olet shows no arrow at its start even when nothing is connected there; only the free end
  // has one.
  Velmora_Plant_Component *olet = entity(8);
  pipe.kindGroup = velmora::kGroupOlets;
  expectGrips(gripsOf(pipe, olet),
              {{26, {5, 0, 0}}, {0, {0, 0, 0}}, {2, {10, 0, 0}}, {3, {10.4, 0, 0}}});
  PipingCompData::deleteAppData();

  Velmora_Plant_Component *weld = entity(6);
  weld->setComponentStatus(1, 1000);
  PipeLike weldData;
  weldData.setProgramCode(173);
  // Without length the midpoint, start and end grips fall on one point, yet all three are still
  // added. No arrow is expected at either end.
  weldData.mainLen = 0.0;
  expectGrips(gripsOf(weldData, weld), {{26, {0, 0, 0}}, {0, {0, 0, 0}}, {2, {0, 0, 0}}});
}

TEST_F(Grips, GenericMovesStretchArrowsOnly) {
  Velmora_Plant_Component *owner = entity(9);
  PipeLike pipe;
  AcArray<AcDbGripData *> grips;
  // Added by hand, since no single topology here shows a type 17 grip. The three points differ
  // because hotGripfunc tells the records apart by position.
  pipe.addGripPoint(owner, grips, {1, 1, 1}, {0, 0, 1}, 17, {1, 1, 1}, true);
  pipe.addGripPoint(owner, grips, {2, 2, 2}, {0, 0, 1}, 5, {2, 2, 2}, true);
  pipe.addGripPoint(owner, grips, {3, 3, 3}, {0, 0, 1}, 4, {3, 3, 3}, false);
  for (AcDbGripData *grip : grips)
    shown.push_back(grip);
  auto genericMove = [&](const AcGePoint3d &at) {
    AcDbGripData grip(at, nullptr);
    PipingCompData::hotGripfunc(&grip, AcDbObjectId(), 0);
    PIPE_GRIP_INFOR info;
    const int result = pipe.moveCommonGripPointsAt(owner, AcArray<void *>(), {1, 0, 0}, 0, info);
    return std::vector<int>{result, info.gripAction, info.connectionIndex};
  };
  // The connection comes from the odd arrow type as (type - 1) / 2: 17 gives 8, and 5 gives 2. The
  // even type 4 is a point grip and is answered with 1.
  EXPECT_EQ(genericMove({1, 1, 1}), (std::vector<int>{10, 4, 8}));
  EXPECT_EQ(genericMove({2, 2, 2}), (std::vector<int>{10, 4, 2}));
  EXPECT_EQ(genericMove({3, 3, 3})[0], 1);
  EXPECT_EQ(PipingCompData::msHoverGripTypes.length(), 0) << "types 5 and 17 are not hover grips";
}

TEST_F(Grips, NoHotRecordMeansNotHandled) {
  Velmora_Plant_Component *owner = entity(9);
  PipeLike pipe;
  gripsOf(pipe, owner);
  PIPE_GRIP_INFOR info;
  // A value that no move reports. Records exist at this point, but none was made hot, so the info
  // has to come back unchanged.
  info.gripAction = 99;
  EXPECT_EQ(pipe.moveGripPointsAt(owner, AcArray<void *>(), {1, 0, 0}, 0, info), 1);
  EXPECT_EQ(info.gripAction, 99);
}

} // namespace

namespace {

// The flip/rotate grip shows on valves and couplings only, and only while
// the design application has switched it on.
TEST_F(Grips, FlipRotateGripFollowsTheSwitch) {
  // Two groups that have the grip and one, 9, that must not show it even with the switch on.
  for (int group : {2, 17, 9}) {
    Velmora_Plant_Component *owner = entity(group);
    PipeLike data;
    data.kindGroup = group;
    data.setTopWorkDirection({0, 0, 1});
    data.setTopWorkSide({0, 1, 0});
    // Collects and then resets the records on each call, so the runs before and after the switch
    // start from the same state.
    auto flipGrips = [&]() {
      std::vector<Grip> found;
      for (const Grip &grip : gripsOf(data, owner))
        if (grip.type == 31)
          found.push_back(grip);
      PipingCompData::deleteAppData();
      return found;
    };
    EXPECT_TRUE(flipGrips().empty()) << "group " << group << " with the switch off";
    owner->setFlipRotateGripSwitch(1);
    const std::vector<Grip> shownFlip = flipGrips();
    if (group == 9) {
      EXPECT_TRUE(shownFlip.empty());
      continue;
    }
    ASSERT_EQ(shownFlip.size(), 1u) << "group " << group;
    const double size = data.getActualSizeAtPost(0);
    // From the turn point, 1.5 sizes along the topworks and 0.75 sizes to its side; a size of 2
    // would give 3 up and 1.5 across. The size is read from the data object, so the check holds
    // for any diameter.
    const AcGePoint3d expected = data.getTurnPoint() + AcGeVector3d(0, 0, 1) * (size * 1.5) +
                                 AcGeVector3d(0, 1, 0) * (size * 0.75);
    EXPECT_TRUE(shownFlip[0].point.isEqualTo(expected, AcGeTol(1e-9, 1e-9))) << "group " << group;
  }
}

} // namespace

namespace {

// Turn point (10, 0, 0), end (10, 3, 0) on the side; held at its end only.
TEST_F(Grips, AngleValveHeldAtItsEnd) {
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "rotated, mirrored frame" : "default frame");
    clearGripTables();
    const AcGeMatrix3d frame = mirrored ? rotatedMirroredFrame() : AcGeMatrix3d::kIdentity;
    Velmora_Plant_Component *owner = entity(17, 52);
    connect(owner, {1});
    AngleValveLike valve;
    valve.kindGroup = velmora::kGroupValves;
    valve.transformBy(frame);
    const std::vector<Grip> grips = gripsOf(valve, owner, frame * AcGeVector3d(0, 0, 1));
    expectGrips(grips,
                {{24, {10, 0, 0}},
                 {0, {0, 0, 0}},
                 {1, {-0.4, 0, 0}},
                 {2, {10, 3, 0}},
                 {30, {12, -1, 0}},
                 {29, {10.8, 0, 0}}},
                frame);
    // Held at connection 1, only the free start asks for a move of its own, action 3. The held end
    // and the turn point answer 1. The two replace grips, 30 and 29, report actions 14 and 13 and
    // no connection.
    expectMoves(grips,
                {{24, {1, -1, -1}},
                 {0, {10, 3, 0}},
                 {1, {10, 4, 0}},
                 {2, {1, -1, -1}},
                 {30, {10, 14, -1}},
                 {29, {10, 13, -1}}},
                [&](const AcGePoint3d &at) { return move(valve, owner, at); });
    PipingCompData::deleteAppData();
  }
}

TEST_F(Grips, AngleValveHeldAtItsStartMovesItsEnd) {
  Velmora_Plant_Component *owner = entity(17, 39);
  connect(owner, {0});
  AngleValveLike valve;
  const std::vector<Grip> grips = gripsOf(valve, owner);
  // The reverse of the test above: with the start held, the end gives action 3 and the start grip
  // answers 1.
  EXPECT_EQ(move(valve, owner, {10, 3, 0}).action, 3);
  EXPECT_EQ(move(valve, owner, {10, 3, 0}).connection, 1);
  EXPECT_EQ(move(valve, owner, {0, 0, 0}).result, 1);
  PipingCompData::deleteAppData();

  Velmora_Plant_Component *atNozzle = entity(17, 39);
  connect(atNozzle, {0});
  atNozzle->setComponentStatus(1, 1);
  // The records were reset, so the grips must be built again for this owner before one can be made
  // hot.
  gripsOf(valve, atNozzle);
  EXPECT_EQ(move(valve, atNozzle, {10, 3, 0}).result, 1) << "its end sits on a nozzle";
}

// Turn point (4, 0, 0); the end arm of 5 turns to +Y, the left arm of 3 to -Y.
TEST_F(Grips, WyeHeldAtItsBranchOnly) {
  // The sine and cosine of 45 degrees, by which both arms leave the run.
  const double h = std::sqrt(0.5);
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "rotated, mirrored frame" : "default frame");
    clearGripTables();
    const AcGeMatrix3d frame = mirrored ? rotatedMirroredFrame() : AcGeMatrix3d::kIdentity;
    Velmora_Plant_Component *owner = entity(18);
    connect(owner, {2});
    WyeLike wye;
    wye.transformBy(frame);
    const std::vector<Grip> grips = gripsOf(wye, owner, frame * AcGeVector3d(0, 0, 1));
    // The end arm of 5 stops at about (7.54, 3.54, 0). Its arrow is 0.4 further along the slanted
    // arm, at length 5.4, not along X. The left arm ends at about (6.12, -2.12, 0) and, being
    // held, has no arrow.
    expectGrips(grips,
                {{24, {4, 0, 0}},
                 {0, {0, 0, 0}},
                 {1, {-0.4, 0, 0}},
                 {2, {4 + 5 * h, 5 * h, 0}},
                 {3, {4 + 5.4 * h, 5.4 * h, 0}},
                 {4, {4 + 3 * h, -3 * h, 0}}},
                frame);
    expectMoves(grips,
                {{24, {1, -1, -1}},
                 {0, {10, 3, 0}},
                 {1, {10, 4, 0}},
                 {2, {10, 3, 1}},
                 {3, {10, 4, 1}},
                 {4, {1, -1, -1}}},
                [&](const AcGePoint3d &at) { return move(wye, owner, at); });
    PipingCompData::deleteAppData();
  }
}

TEST_F(Grips, WyeValveHeldOnItsRunAndBranchMovesAsHeld) {
  Velmora_Plant_Component *owner = entity(17);
  connect(owner, {0, 2});
  WyeLike wye;
  wye.kindGroup = velmora::kGroupValves;
  const std::vector<Grip> grips = gripsOf(wye, owner);
  for (const Grip &grip : grips)
    EXPECT_NE(grip.type, 5) << "the branch is held";
  // The turn point is moved. Held at its start as well as its branch, the wye answers action 7 at
  // connection 0; held at the branch alone, the same grip answers 1.
  const Move turned = move(wye, owner, {4, 0, 0});
  EXPECT_EQ(turned.result, 10);
  EXPECT_EQ(turned.action, 7);
  EXPECT_EQ(turned.connection, 0);
}

TEST_F(Grips, CapInARotatedMirroredFrame) {
  const AcGeMatrix3d frame = rotatedMirroredFrame();
  Velmora_Plant_Component *owner = entity(1);
  CapLike cap;
  cap.transformBy(frame);
  const std::vector<Grip> grips = gripsOf(cap, owner, frame * AcGeVector3d(0, 0, 1));
  // An open cap keeps the same two grips and the same answers in the left-handed frame, with the
  // arrow still pointing away from the body.
  expectGrips(grips, {{0, {0, 0, 0}}, {1, {-0.4, 0, 0}}}, frame);
  expectMoves(grips, {{0, {1, -1, -1}}, {1, {10, 4, 0}}},
              [&](const AcGePoint3d &at) { return move(cap, owner, at); });
}

TEST_F(Grips, ElbowBaseLeavesItsGripsToTheElbow) {
  Velmora_Plant_Component *owner = entity(4);
  ElbowLike elbow;
  EXPECT_TRUE(gripsOf(elbow, owner).empty());
  // The elbow adds no records, and a move without a hot record answers 1 anyway. The pipe's
  // records put a hot grip at the origin, so the 1 below really is the elbow base declining.
  PipeLike pipe;
  gripsOf(pipe, owner);
  EXPECT_EQ(move(elbow, owner, {0, 0, 0}).result, 1);
}

TEST_F(Grips, ReducerWithAnAttachmentHasNoSideArrow) {
  Velmora_Plant_Component *reducer = entity(10, 5);
  // The same group and type as the reducer that does show grip 27, so the attachment is what makes
  // the difference.
  reducer->attchOletsToComp(3, neighbour(), 0.5);
  AcArray<AcDbObjectId> attached;
  AcArray<int> types;
  reducer->getListAttachComp(attached, types);
  // Confirms that the attachment was recorded before its effect on the grips is judged.
  ASSERT_EQ(attached.length(), 1);
  PipeLike data;
  for (const Grip &grip : gripsOf(data, reducer))
    EXPECT_NE(grip.type, 27);
}

TEST_F(Grips, TeeSideGripOnlyOnTees) {
  Velmora_Plant_Component *lateral = entity(7);
  TeeLike data;
  for (const Grip &grip : gripsOf(data, lateral))
    EXPECT_NE(grip.type, 25);
  PipingCompData::deleteAppData();

  Velmora_Plant_Component *tee = entity(14);
  // The right group this time, but the attachment takes the side grip away, as it does the
  // reducer's arrow.
  tee->attchOletsToComp(3, neighbour(), 0.5);
  for (const Grip &grip : gripsOf(data, tee))
    EXPECT_NE(grip.type, 25) << "a tee carrying an attachment";
}

TEST_F(Grips, CouplingsGetNoTopworksGrip) {
  Velmora_Plant_Component *coupling = entity(2);
  PipeLike data;
  for (const Grip &grip : gripsOf(data, coupling))
    EXPECT_NE(grip.type, 30);
}

// A plain pipe of no length closes nothing: the end beside it keeps its
// arrow; any other neighbour takes it away.
TEST_F(Grips, ZeroLengthPipeLeavesTheEndOpen) {
  Velmora_Plant_Component *owner = entity(9);
  const AcDbObjectId zeroPipe = neighbour();
  {
    Velmora_Plant_Component *pipe = nullptr;
    ASSERT_EQ(acdbOpenObject(pipe, zeroPipe, AcDb::kForWrite), Acad::eOk);
    // The program code makes the neighbour a plain pipe, and neighbour() sets no length on it.
    pipe->setProgramCode(1);
    // Closed again before the grips are computed, because an object left open for write cannot be
    // opened by another reader.
    pipe->close();
  }
  owner->setNeighborAtConnection(1, zeroPipe, 0, 0);
  PipeLike data;
  expectGrips(
      gripsOf(data, owner),
      {{26, {5, 0, 0}}, {0, {0, 0, 0}}, {1, {-0.4, 0, 0}}, {2, {10, 0, 0}}, {3, {10.4, 0, 0}}});
  PipingCompData::deleteAppData();

  // The control case: an ordinary neighbour at the same connection does remove arrow 3.
  Velmora_Plant_Component *held = entity(9);
  connect(held, {1});
  expectGrips(gripsOf(data, held),
              {{26, {5, 0, 0}}, {0, {0, 0, 0}}, {1, {-0.4, 0, 0}}, {2, {10, 0, 0}}});
}

TEST_F(Grips, StrainerDrainHoldsItsBranch) {
  Velmora_Plant_Component *strainer = entity(13);
  connect(strainer, {0, 1});
  TeeLike data;
  const auto arrows = [&](Velmora_Plant_Component *owner) {
    // The data object is shared by both owners, so its group has to follow the owner in each call.
    data.kindGroup = owner->getCompGroup();
    int count = 0;
    for (const Grip &grip : gripsOf(data, owner))
      count += grip.type % 2 == 1 && grip.type <= 17;
    PipingCompData::deleteAppData();
    return count;
  };
  EXPECT_EQ(arrows(strainer), 1) << "the free branch";
  // Connections 0 and 1 are taken, so the one arrow left was the branch's. An attachment of type
  // 19 closes the branch although no neighbour is recorded at connection 2.
  strainer->attchOletsToComp(19, neighbour(), 2.0);
  EXPECT_EQ(arrows(strainer), 0);

  Velmora_Plant_Component *tee = entity(14);
  connect(tee, {0, 1});
  tee->attchOletsToComp(19, neighbour(), 2.0);
  EXPECT_EQ(arrows(tee), 1) << "only strainers have drains";
}

} // namespace
