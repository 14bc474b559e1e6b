// The bundled sample's rack of supports as a user meets it: written by the
// host program and opened with the module, an older stacked support and a
// current one-part support on their pipe, and the UCS entity beside them.
#include "support/BodyMeasures.h"
#include "support/HostSampleRun.h"
#include "support/PointChecks.h"

#include "supports/PipeSupportComponent.h"
#include "supports/UCSCustom.h"
#include "platform/gi/RecordingDraw.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora::test;

class SupportSampleRun : public HostSampleRunFixture {
protected:
  SupportSampleRun() : HostSampleRunFixture("../support-run-", L"support run: ", false) {}

  template <class Check> void withSupport(size_t index, Check check) {
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, ids[index], AcDb::kForRead), Acad::eOk);
    const auto *support = dynamic_cast<const PipeSupportComponent *>(component->getComDataForRead());
    ASSERT_NE(support, nullptr);
    check(*component, *support);
    component->close();
  }
};

TEST_F(SupportSampleRun, BothGenerationsReadBackWithTheirPartsAndBodies) {
  ASSERT_EQ(tags.size(), 3u); // the pipe and its two supports
  EXPECT_EQ(tags[1], L"stanchion");
  withSupport(1, [](const Velmora_Plant_Component &c, const PipeSupportComponent &s) {
    EXPECT_EQ(c.GetVersion(), 3002);
    std::vector<SupportItemData> parts;
    s.getSupportPartsData(parts);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1].partType, kPlate);
    // From under the pipe the stanchion's pipe 20 down, then its plate.
    EXPECT_TRUE(nearPoint(const_cast<PipeSupportComponent &>(s).getEndPoint(),
                          AcGePoint3d(106, -100, -2.25 - 20.75)));
    EXPECT_NEAR(volumeOf(c), cylinderVolume(3.5, 20) - cylinderVolume(2.9, 20) + 0.75 * 64,
                1e-6);
    EXPECT_EQ(s.getSupportName(), CString(L"Stanchion S-1"));
  });
  withSupport(2, [](const Velmora_Plant_Component &c, const PipeSupportComponent &s) {
    EXPECT_EQ(c.GetVersion(), 3003);
    EXPECT_EQ(s.getNumberConnections(), 2);
    EXPECT_TRUE(nearPoint(const_cast<PipeSupportComponent &>(s).getEndPoint(),
                          AcGePoint3d(116, -100, 26.25)));
    EXPECT_NEAR(volumeOf(c), cylinderVolume(1, 24), 1e-6);
    EXPECT_EQ(s.GetTableName(), CString(L"RODS"));
  });
}

TEST_F(SupportSampleRun, TheFrameIsMarkedByAUcsEntityWithTheRodsConnections) {
  int found = 0;
  for (const AcDbObjectId &id : velmora::modelSpaceEntityIds(db.get())) {
    UCSCustom *ucs = nullptr;
    if (acdbOpenObject(ucs, id, AcDb::kForRead) != Acad::eOk)
      continue;
    ++found;
    EXPECT_EQ(sampleTagOf(*ucs), L"support run: frame");
    std::vector<EnhanceConnection> connections;
    ucs->getConnection(connections);
    ASSERT_EQ(connections.size(), 2u);
    EXPECT_TRUE(nearPoint(connections[1].connectionPoint, AcGePoint3d(116, -100, 26.25)));
    EXPECT_EQ(ucs->getMainSize(), 4.5);
    velmora::RecordingDraw draw;
    ucs->worldDraw(draw.asWorldDraw());
    EXPECT_EQ(draw.entriesOfKind(velmora::DrawEntryKind::StyledText).size(), 5u);
    ucs->close();
  }
  EXPECT_EQ(found, 1);
}

} // namespace
