/*
 * Drags the grips of an attachment held by a group 21 entity and checks what the drag changes or
 * reports. Each test sets up the data object through the entity, reads its grips, makes one of
 * them hot and then moves it by an offset. A bar takes the change itself and the move returns 1; a
 * line returns 10 and describes the wanted action in the PIPE_GRIP_INFOR.
 */
#include "supports/AttachmentComponent.h"

#include "support/ComponentGripFixture.h"
#include "support/PointChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using velmora::test::nearPoint;

class AttachmentGrips : public velmora::test::ComponentGripFixture {
protected:
  Velmora_Plant_Component entity{21, CString(L"attachment")};

  // The entity's own attachment, a bar or line 10 long from the origin.
  AttachmentComponent &attachment(int code) {
    if (entity.getComDataForWrite() == nullptr)
      entity.createNewGeoParam(0, false);
    auto *data = dynamic_cast<AttachmentComponent *>(entity.getComDataForWrite());
    EXPECT_NE(data, nullptr);
    AcArray<double> values;
    for (double v : {2.0, 1.0, 10.0, 1.0})
      values.append(v);
    data->setGeoData(values, 1);
    data->setProgramCode(code);
    data->setDirection(AcGeVector3d(1, 0, 0));
    data->setNormal(AcGeVector3d(0, 0, 1));
    data->setStartPointToDraw(AcGePoint3d::kOrigin);
    return *data;
  }

  int drag(AttachmentComponent &a, const AcGePoint3d &at, const AcGeVector3d &offset,
           PIPE_GRIP_INFOR &info) {
    // The move is given an empty list and an offset but no grip, so the hot grip call has to come
    // first: it alone tells the start of the line from its end.
    AcDbGripData grip(at, nullptr);
    PipingCompData::hotGripfunc(&grip, AcDbObjectId(), 0);
    return a.moveGripPointsAt(&entity, AcArray<void *>(), offset, 0, info);
  }
};

TEST_F(AttachmentGrips, GripsByProgramCode) {
  struct Case {
    int code;
    size_t count;
  };
  for (const Case &c : {Case{204, 2}, Case{205, 2}, Case{211, 2}, Case{209, 1}, Case{210, 1}}) {
    clearGripTables();
    AttachmentComponent &a = attachment(c.code);
    const auto grips = gripsOf(a, &entity);
    ASSERT_EQ(grips.size(), c.count) << c.code;
    EXPECT_EQ(grips.back().type, 2);
    EXPECT_TRUE(nearPoint(grips.back().point, a.getEndPoint()));
  }
}

TEST_F(AttachmentGrips, DraggingTheBarsEndStretchesIt) {
  AttachmentComponent &bar = attachment(205);
  const auto grips = gripsOf(bar, &entity);
  PIPE_GRIP_INFOR info;
  // The end goes from (10, 0, 0) to (10, 3, 0), so the new length is the root of 100 + 9.
  EXPECT_EQ(drag(bar, grips[1].point, AcGeVector3d(0, 3, 0), info), 1);
  EXPECT_TRUE(bar.getDirection().isEqualTo(AcGeVector3d(10, 3, 0).normal()));
  EXPECT_NEAR(bar.getMainLen(), std::sqrt(109.0), 1e-12);
  EXPECT_EQ(info.componentGroup, 21);
}

TEST_F(AttachmentGrips, ABarDraggedOntoItsStartKeepsItsLength) {
  AttachmentComponent &bar = attachment(205);
  const auto grips = gripsOf(bar, &entity);
  PIPE_GRIP_INFOR info;
  // The offset puts the end on the start, which leaves no direction to take, so the old direction
  // and length must both stay.
  EXPECT_EQ(drag(bar, grips[1].point, AcGeVector3d(-10, 0, 0), info), 1);
  EXPECT_TRUE(bar.getDirection().isEqualTo(AcGeVector3d(1, 0, 0)));
  EXPECT_DOUBLE_EQ(bar.getMainLen(), 10.0);
}

TEST_F(AttachmentGrips, AFreeLineHandsItsEndsToTheDesignApplication) {
  AttachmentComponent &line = attachment(211);
  const auto grips = gripsOf(line, &entity);
  PIPE_GRIP_INFOR start, end;
  EXPECT_EQ(drag(line, grips[0].point, AcGeVector3d(1, 0, 0), start), 10);
  EXPECT_EQ(start.gripAction, 7);
  EXPECT_EQ(start.connectionIndex, 1);
  EXPECT_EQ(drag(line, grips[1].point, AcGeVector3d(1, 0, 0), end), 10);
  EXPECT_EQ(end.gripAction, 3);
  EXPECT_EQ(end.connectionIndex, 1);
}

TEST_F(AttachmentGrips, ALineOnAPipeMovesWithIt) {
  AttachmentComponent &line = attachment(211);
  const AcDbObjectId pipe = neighbour();
  // With a neighbour at connection 1 the same end drag asks for action 1 on the pipe with
  // connection index 0, where a free line asks for action 3 with index 1.
  entity.setNeighborAtConnection(1, pipe, 0, 0);
  const auto grips = gripsOf(line, &entity);
  PIPE_GRIP_INFOR info;
  EXPECT_EQ(drag(line, grips[1].point, AcGeVector3d(1, 0, 0), info), 10);
  EXPECT_EQ(info.gripAction, 1);
  EXPECT_EQ(info.connectionIndex, 0);
  EXPECT_EQ(info.entity, pipe);
  EXPECT_EQ(info.componentGroup, 21);
}

} // namespace
