// The slot operations build the output and the view frame and run the
// kind's drawing hooks; a kind writes only the hooks.
#include "DataTestComponents.h"

#include "platform/db/entities/AcDbLine.h"
#include "toolkit/EntityOutput.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using velmora::EntityOutput;
using velmora::ViewFrame;

// Draws one line under marker 7 in each hook and notes what it was handed.
class HookProbe : public velmora::test::PipeLike {
public:
  // Direction x and normal z fix the axes behind the view frames, so a test can write out the
  // normal it expects, such as (1, 0, 0) for the vertical view.
  HookProbe() {
    setDirection(AcGeVector3d(1, 0, 0));
    setNormal(AcGeVector3d(0, 0, 1));
  }
  mutable ViewFrame frame;
  mutable double width = -1.0;
  // Has to be mutable because piece, called from the const centre line hook, counts here.
  mutable int calls = 0;
  bool hasCentreLine = true;

protected:
  void singleLineGeometry(EntityOutput &out, const ViewFrame &f, double w) override {
    frame = f;
    width = w;
    piece(out);
  }
  void doubleLineGeometry(EntityOutput &out, const ViewFrame &f) override {
    frame = f;
    piece(out);
  }
  // Draws its line even when it answers false, so the answer and the output can be checked apart.
  bool centreLine3DGeometry(EntityOutput &out) const override {
    piece(out);
    return hasCentreLine;
  }

private:
  void piece(EntityOutput &out) const {
    ++calls;
    out.note(7);
    out.line(7, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  }
};

TEST(DrawingHooks, SingleLineRunsInTheDataViewWithTheWidth) {
  HookProbe probe;
  probe.setViewMode(velmora::kViewHorizontal);
  AcDbEntity *entity = nullptr;
  AcArray<Adesk::Int64> markers;
  probe.drawSingleMode(nullptr, entity, markers, nullptr, 2.5, true, 7);
  // Owning the picked entity at once frees it even when an assertion below returns early.
  std::unique_ptr<AcDbEntity> picked(entity);
  ASSERT_NE(picked, nullptr);
  EXPECT_NE(AcDbLine::cast(picked.get()), nullptr);
  EXPECT_EQ(probe.width, 2.5);
  EXPECT_TRUE(probe.frame.isHorizontal());
  // The horizontal view looks along the data's side vector, so the frame is compared with
  // getVside.
  EXPECT_TRUE(probe.frame.normal.isEqualTo(probe.getVside()));
  ASSERT_EQ(markers.length(), 1);
  EXPECT_EQ(markers[0], 7);
}

TEST(DrawingHooks, DoubleLineRunsInTheViewAskedForOrTheDataOwn) {
  HookProbe probe;
  probe.setViewMode(velmora::kViewPlan);
  AcDbEntity *entity = nullptr;
  AcArray<Adesk::Int64> markers;
  AcArray<void *> list;
  // The view passed in has to win over the plan view set on the data; the call without a view then
  // falls back to plan. The probe keeps just the latest frame, so it is checked after each call.
  probe.drawDoubleModeByView(velmora::kViewVertical, nullptr, entity, markers, &list, false, 0);
  EXPECT_TRUE(probe.frame.isVertical());
  EXPECT_TRUE(probe.frame.normal.isEqualTo(AcGeVector3d(1, 0, 0)));
  probe.drawDoubleMode(static_cast<AcGiWorldDraw *>(nullptr), entity, markers, &list, false, 0);
  EXPECT_TRUE(probe.frame.isPlan());
  EXPECT_EQ(entity, nullptr);
  // One line from each call: both went into the list, none into entity.
  ASSERT_EQ(list.length(), 2);
  for (int i = 0; i < list.length(); ++i)
    delete static_cast<AcDbEntity *>(list[i]);
}

TEST(DrawingHooks, CentreLineAnswersWhetherThereIsOne) {
  HookProbe probe;
  AcArray<Adesk::Int64> markers;
  AcDbEntity *entity = nullptr;
  EXPECT_TRUE(probe.centerLine3D(nullptr, entity, markers, nullptr, true, 7));
  delete entity;
  probe.hasCentreLine = false;
  entity = nullptr;
  // The hook still draws its marker 7 line, but the pick asks for 8, so entity stays null while
  // the false answer comes through.
  EXPECT_FALSE(probe.centerLine3D(nullptr, entity, markers, nullptr, true, 8));
  EXPECT_EQ(entity, nullptr);
}

TEST(DrawingHooks, NothingPickedLeavesTheCallersEntity) {
  HookProbe probe;
  AcArray<Adesk::Int64> markers;
  // This entity lives on the stack, so the call must neither replace nor delete it.
  AcDbLine held(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0));
  AcDbEntity *entity = &held;
  probe.drawSingleMode(nullptr, entity, markers, nullptr, 1.0, true, 99);
  EXPECT_EQ(entity, &held);
  // Shows that the hook ran once and that marker 99 simply matched nothing.
  EXPECT_EQ(probe.calls, 1);
}

TEST(DrawingHooks, TheBaseDrawsNothing) {
  velmora::test::PipeLike plain;
  AcArray<Adesk::Int64> markers;
  AcArray<void *> list;
  AcDbEntity *entity = nullptr;
  plain.drawSingleMode(nullptr, entity, markers, &list, 1.0, false, 0);
  plain.drawDoubleModeByView(0, nullptr, entity, markers, &list, false, 0);
  EXPECT_FALSE(plain.centerLine3D(nullptr, entity, markers, &list, false, 0));
  EXPECT_EQ(list.length(), 0);
  EXPECT_EQ(markers.length(), 0);
}

} // namespace
