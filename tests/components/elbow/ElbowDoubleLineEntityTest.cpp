// An elbow component in the double-line draw mode: the entity's draw and
// explode reach the elbow's view routine.
#include "ElbowDoubleLineTestSupport.h"

#include "data/ComponentKinds.h"
#include "entity/Velmora_Plant_Component.h"
#include "support/ModuleFixture.h"

#include <memory>

namespace {

using namespace velmora::test::elbow;
using velmora::EntityOutput;
using velmora::RecordingDraw;

// Runs an elbow through the whole entity path and compares it, view by view, with an identical
// elbow whose view routine is called directly. The recorded shapes and markers must agree, and so
// must the number of entities that explode returns. A start tangent of length 1 and the centre
// line are switched on, so more than the bare bend takes part.
class ElbowDoubleLineEntity : public ModuleFixture {};

TEST_F(ElbowDoubleLineEntity, DrawsAndExplodesThroughTheViewRoutine) {
  ElbowSpec spec;
  spec.centreLine = true;
  spec.startStraight = 1.0;
  for (int view : {velmora::kViewPlan, velmora::kViewHorizontal, velmora::kViewVertical}) {
    SCOPED_TRACE(view);
    Velmora_Plant_Component component(velmora::kGroupElbows, CString(L"elbow"));
    ASSERT_TRUE(component.createNewGeoParam(spec.type, false));
    auto *data = dynamic_cast<ElbowsComponent *>(component.getComDataForWrite());
    ASSERT_NE(data, nullptr);
    *data = makeElbow(spec);
    data->setDrawMode(velmora::kDrawModeDoubleLine);
    data->setViewMode(view);

    ElbowsComponent alone = makeElbow(spec);
    RecordingDraw expected;
    AcArray<Adesk::Int64> markers;
    AcArray<void *> collected;
    AcDbEntity *picked = nullptr;
    alone.drawDoubleModeByView(view, expected.asWorldDraw(), picked, markers, nullptr, false, 0);
    // A null draw with a list gathers the entities instead of drawing them, which gives explode
    // its reference count.
    alone.drawDoubleModeByView(view, nullptr, picked, markers, &collected, false, 0);

    RecordingDraw drawn;
    component.worldDraw(drawn.asWorldDraw());
    // Without this check two empty recordings would count as equal.
    EXPECT_FALSE(shapesOf(drawn).empty());
    EXPECT_EQ(shapesOf(drawn), shapesOf(expected));
    EXPECT_EQ(drawn.markerSequence(), expected.markerSequence());

    AcDbVoidPtrArray exploded;
    ASSERT_EQ(component.explode(exploded), Acad::eOk);
    EXPECT_EQ(exploded.length(), collected.length());
    // Both lists hold raw pointers that the test has to free itself.
    for (int i = 0; i < exploded.length(); ++i)
      delete static_cast<AcDbEntity *>(exploded[i]);
    for (int i = 0; i < collected.length(); ++i)
      delete static_cast<AcDbEntity *>(collected[i]);
  }
}

} // namespace
