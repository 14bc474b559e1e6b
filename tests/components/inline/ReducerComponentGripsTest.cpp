// The reducer's grips as the in-line base shows them and the moves the
// reducer describes for the design application.
#include "ReducerAndUnionTestData.h"
#include "support/ComponentGripFixture.h"

#include "data/PipeGripData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/entities/AcDbLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace inlinetest;

namespace {

using velmora::test::ComponentGripFixture;

// Each test places its own entity through owner() and reads or fills the grip records in the
// static PipingCompData::msAppData. Records outlive a single entity, so a test that places a
// second one calls clearGripTables() first.
class ReducerGrips : public ComponentGripFixture {
protected:
  // A reducer entity with neighbours in the drawing at the connections
  // asked for.
  Velmora_Plant_Component *owner(int type, bool held0, bool held1, int status = 0) {
    // Ownership passes on in held(), so the caller gets a plain pointer it must not delete, and
    // the status has to be set through that pointer because the local one is empty by then. The 10
    // given here is also the componentGroup the move table expects.
    auto reducer = std::make_unique<Velmora_Plant_Component>(10, CString(L"reducer"));
    reducer->setCompType(type);
    reducer->createNewGeoParam(type, false);
    Velmora_Plant_Component *component = held(std::move(reducer), held0, held1);
    component->setComponentStatus(status, -1);
    return component;
  }
};

TEST_F(ReducerGrips, AFreeEccentricReducerShowsItsSideArrow) {
  Velmora_Plant_Component *entity = owner(16, false, false);
  Reducer reducer(16, geoData({100, 60, 40}));
  const std::vector<Shown> grips = gripsOf(reducer, entity);
  // The checks in the loop run only for a side arrow, so without this flag a list that lacks one
  // would pass.
  bool sideArrow = false;
  for (const Shown &grip : grips) {
    if (grip.type != PipeGrip::kReducerSideArrow)
      continue;
    sideArrow = true;
    // 0.7 of the large end across from the turn point, based at the start.
    EXPECT_TRUE(grip.point.isEqualTo(reducer.getTurnPoint() + AcGeVector3d(0, 70, 0)));
    EXPECT_TRUE(grip.base.isEqualTo(AcGePoint3d::kOrigin));
  }
  EXPECT_TRUE(sideArrow);

  // Clears the first reducer's grips, side arrow included, so that the loop below sees those of
  // the straight type 19 alone.
  clearGripTables();
  Velmora_Plant_Component *straightBody = owner(19, false, false);
  Reducer straight(19, geoData({100, 60, 40}, {14, 1}, {15, 1}));
  for (const Shown &grip : gripsOf(straight, straightBody))
    EXPECT_NE(grip.type, PipeGrip::kReducerSideArrow);
}

TEST_F(ReducerGrips, EachGripMovesAsItsNeighboursAllow) {
  // A row with answer 1 is a refused move: action and connection stay at the -1 the test put
  // there. A row with answer 10 is a described move, where connection 0 is the large end, 1 the
  // small end and 101 the side arrow.
  struct Row {
    const char *what;
    int componentType;
    bool held0, held1;
    int status;
    int grip;
    int answer, action, connection;
  };
  // The end that is held decides the move. An end grip with a neighbour at its own end is refused.
  // With the neighbour at the other end, eccentric types 16 and 18 give action 3 and concentric
  // types 15 and 17 give action 7. The arrows give action 4 even with both ends held.
  const Row rows[] = {
      {"large end held", 15, true, false, 0, 0, 1, -1, -1},
      {"large end of an eccentric swings about the small", 16, false, true, 0, 0, 10, 3, 0},
      {"large end of a concentric moves the reducer", 15, false, true, 0, 0, 10, 7, 0},
      {"free large end of an eccentric", 18, false, false, 0, 0, 10, 7, 0},
      {"small end held", 16, false, true, 0, 2, 1, -1, -1},
      {"small end of an eccentric swings about the large", 18, true, false, 0, 2, 10, 3, 1},
      {"small end of a concentric moves the reducer", 17, true, false, 0, 2, 10, 7, 1},
      {"middle", 15, true, true, 0, 26, 10, 7, 0},
      {"middle of a reducer at a nozzle", 15, false, false, 1, 26, 1, -1, -1},
      {"large end arrow", 15, false, false, 0, 1, 10, 4, 0},
      {"small end arrow", 16, true, true, 0, 3, 10, 4, 1},
      {"side arrow", 16, false, false, 0, 27, 10, 4, 101},
      {"replace grip", 15, false, false, 0, 29, 1, -1, -1},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    clearGripTables();
    Velmora_Plant_Component *entity = owner(row.componentType, row.held0, row.held1, row.status);
    Reducer reducer(row.componentType, geoData({100, 60, 40}));
    // The reducer learns which grip is being dragged from this record, not from its arguments, so
    // the record must carry the entity's id and be in the table before the call.
    pipe_grip_data record;
    record.entity = entity->objectId();
    record.type = row.grip;
    record.basePoint = AcGePoint3d(3, 4, 5);
    record.active = true;
    PipingCompData::msAppData.push_back(record);
    PIPE_GRIP_INFOR info;
    info.gripAction = -1;
    info.connectionIndex = -1;
    EXPECT_EQ(reducer.moveGripPointsAt(entity, AcArray<void *>(), {1, 0, 0}, 0, info), row.answer);
    EXPECT_EQ(info.gripAction, row.action);
    EXPECT_EQ(info.connectionIndex, row.connection);
    // Group, entity and point are filled in for refused rows too. The point is the record's base
    // point as it stands: the offset {1, 0, 0} is not added to it.
    EXPECT_EQ(info.componentGroup, 10);
    EXPECT_EQ(info.entity, entity->objectId());
    EXPECT_TRUE(info.point.isEqualTo(AcGePoint3d(3, 4, 5)));
  }
}

// Unlike the table above, this uses the grips the reducer itself shows. With the small end held,
// grip 0 swings and grip 2 is refused, and each grip must report its own base point whatever the
// answer.
TEST_F(ReducerGrips, ShownGripsMoveThroughTheHotGrip) {
  Velmora_Plant_Component *entity = owner(16, false, true);
  Reducer reducer(16, geoData({100, 60, 40}));
  const std::vector<Shown> grips = gripsOf(reducer, entity);
  ASSERT_FALSE(grips.empty());
  for (const Shown &grip : grips) {
    SCOPED_TRACE("grip " + std::to_string(grip.type));
    const Moved moved = move(reducer, entity, grip.point);
    if (grip.type == 0) {
      EXPECT_EQ(moved.answer, 10);
      EXPECT_EQ(moved.info.gripAction, 3);
    } else if (grip.type == 2) {
      EXPECT_EQ(moved.answer, 1);
    }
    EXPECT_TRUE(moved.info.point.isEqualTo(grip.base));
  }
}

TEST_F(ReducerGrips, NoRecordOrNoComponentMovesNothing) {
  Velmora_Plant_Component *entity = owner(15, false, false);
  Reducer reducer(15, geoData({100, 60, 40}));
  PIPE_GRIP_INFOR info;
  info.gripAction = -1;
  EXPECT_EQ(reducer.moveGripPointsAt(entity, AcArray<void *>(), {1, 0, 0}, 0, info), 1);
  EXPECT_EQ(info.gripAction, -1);
  // An active record for the large end arrow, which the move table shows answering 10 for a
  // reducer. The two calls below therefore answer 1 because of the entity passed in, a line or
  // null, and not because a record is lacking.
  pipe_grip_data record;
  record.entity = entity->objectId();
  record.type = 1;
  record.active = true;
  PipingCompData::msAppData.push_back(record);
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  EXPECT_EQ(reducer.moveGripPointsAt(&line, AcArray<void *>(), {1, 0, 0}, 0, info), 1);
  EXPECT_EQ(reducer.moveGripPointsAt(nullptr, AcArray<void *>(), {1, 0, 0}, 0, info), 1);
  // The same info went through all three calls, so the -1 set at the top shows that none of them
  // wrote an action.
  EXPECT_EQ(info.gripAction, -1);
}

} // namespace
