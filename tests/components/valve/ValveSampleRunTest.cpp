// The bundled sample's line of valves as a user meets it: written by the
// host program, opened with the module, every valve joined to the next,
// keeping its code, with its body, drawn in every mode.
#include "support/BodyMeasures.h"
#include "support/HostSampleRun.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/gi/RecordingDraw.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velmora::test;

constexpr size_t kValves = 13;

class ValveSampleRun : public HostSampleRunFixture {
protected:
  ValveSampleRun() : HostSampleRunFixture("../valve-run-", L"valve run: ", false) {}
};

TEST_F(ValveSampleRun, EachValveMeetsTheNextWhereBothSayItDoes) {
  ASSERT_EQ(tags.size(), kValves);
  for (size_t i = 0; i + 1 < ids.size(); ++i) {
    SCOPED_TRACE(std::string(tags[i].begin(), tags[i].end()));
    Velmora_Plant_Component *valve = nullptr, *next = nullptr;
    ASSERT_EQ(acdbOpenObject(valve, ids[i], AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(next, ids[i + 1], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(valve->getNeighborIdAtConnection(1), ids[i + 1]);
    EXPECT_EQ(next->getNeighborIdAtConnection(0), ids[i]);
    AcGePoint3d here, there;
    ASSERT_TRUE(valve->getPointAtConnection(1, here));
    ASSERT_TRUE(next->getPointAtConnection(0, there));
    EXPECT_LT(here.distanceTo(there), 1e-6);
    valve->close();
    next->close();
  }
}

TEST_F(ValveSampleRun, EveryValveKeepsItsCodeHasItsBodyAndDrawsInEveryMode) {
  ASSERT_EQ(tags.size(), kValves);
  for (size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(std::string(tags[i].begin(), tags[i].end()));
    Velmora_Plant_Component *valve = nullptr;
    ASSERT_EQ(acdbOpenObject(valve, ids[i], AcDb::kForWrite), Acad::eOk);
    const PipingCompData *data = valve->getComDataForRead();
    ASSERT_NE(data, nullptr);
    bool nonStandard = true;
    EXPECT_EQ(data->getProgramCodeByCompTypeAndEndType(nonStandard), data->getProgramCode());
    EXPECT_FALSE(nonStandard);
    EXPECT_GT(volumeOf(*valve), 0.0);
    for (int mode : {1, 2, 3, 4}) {
      SCOPED_TRACE(mode);
      valve->getComDataForWrite()->setDrawMode(mode);
      velmora::RecordingDraw draw;
      valve->worldDraw(draw.asWorldDraw());
      EXPECT_FALSE(draw.primitives().empty());
    }
    valve->close();
  }
}

TEST_F(ValveSampleRun, TheGateValveCarriesItsHandwheel) {
  // A wheel of radius 4 on the stem, its rim 1/2 round that circle, its hub
  // 14 over the valve's centre and the stem's top two rims above that: the
  // operator's own body, over the valve's.
  size_t gate = ids.size();
  for (size_t i = 0; i < tags.size(); ++i)
    if (tags[i] == L"gate")
      gate = i;
  ASSERT_LT(gate, ids.size());
  Velmora_Plant_Component *valve = nullptr;
  ASSERT_EQ(acdbOpenObject(valve, ids[gate], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(valve->getTopWorksType(), 507);
  const AcDb3dSolid *wheel = valve->GetPointerToTopworkForRead();
  ASSERT_NE(wheel, nullptr);
  EXPECT_FALSE(wheel->isNull());
  AcDbExtents box;
  ASSERT_EQ(wheel->getGeomExtents(box), Acad::eOk);
  const AcGePoint3d centre = valve->getComDataForRead()->getStartPointToDraw() + AcGeVector3d(4.5, 0, 0);
  EXPECT_NEAR(box.maxPoint().z - centre.z, 15.0, 0.01);
  EXPECT_NEAR(box.maxPoint().x - box.minPoint().x, 2 * (4.0 + 0.5), 0.01);
  EXPECT_NEAR(0.5 * (box.maxPoint().x + box.minPoint().x), centre.x, 0.01);
  EXPECT_NEAR(0.5 * (box.maxPoint().y + box.minPoint().y), centre.y, 0.01);
  valve->close();
}

} // namespace
