// The bundled sample's flanged run as a user meets it: written by the host
// program and opened with the module, its lap-joint flange and stub end
// name each other and say so in their listings.
#include "support/BodyMeasures.h"
#include "support/HostSampleRun.h"

#include "components/flange/FLangesComponent.h"
#include "entity/Velmora_Plant_Component.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velmora::test;

class FlangedSampleRun : public HostSampleRunFixture {
protected:
  FlangedSampleRun() : HostSampleRunFixture("../flanged-run-", L"flanged run: ", false) {}

  AcDbObjectId idOf(const wchar_t *tag) const {
    for (size_t i = 0; i < tags.size(); ++i)
      if (tags[i] == tag)
        return ids[i];
    return AcDbObjectId::kNull;
  }
};

bool listed(const CStringArray &lines, const wchar_t *text) {
  for (int i = 0; i < lines.GetSize(); ++i)
    if (lines[i] == text)
      return true;
  return false;
}

TEST_F(FlangedSampleRun, TheLapJointPairNameEachOther) {
  const AcDbObjectId stub = idOf(L"stub end"), lap = idOf(L"lap-joint flange");
  ASSERT_FALSE(stub.isNull());
  ASSERT_FALSE(lap.isNull());
  struct Side {
    AcDbObjectId id, other;
    const wchar_t *line;
  };
  for (const Side &side : {Side{stub, lap, L"stub-end has attached lap-joint"},
                           Side{lap, stub, L"lap-joint has attached stub-end"}}) {
    SCOPED_TRACE(side.line);
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, side.id, AcDb::kForRead), Acad::eOk);
    const auto *flange = dynamic_cast<const FLangesComponent *>(component->getComDataForRead());
    ASSERT_NE(flange, nullptr);
    EXPECT_EQ(flange->getLapJointId(), side.other);
    CStringArray lines;
    flange->getPrintInfo(lines);
    EXPECT_TRUE(listed(lines, side.line));
    component->close();
  }
}

TEST_F(FlangedSampleRun, NoOtherFlangeNamesALapJoint) {
  int named = 0;
  for (const AcDbObjectId &id : ids) {
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, id, AcDb::kForRead), Acad::eOk);
    if (const auto *flange = dynamic_cast<const FLangesComponent *>(component->getComDataForRead()))
      named += flange->getLapJointId().isNull() ? 0 : 1;
    component->close();
  }
  EXPECT_EQ(named, 2);
}

TEST_F(FlangedSampleRun, TheLapJointFlangeIsBoredAndDrilledWhenEnhanced) {
  // A disc 9 across and 1 thick bored to 4.6 over the stub end; enhanced,
  // eight bolt holes of 3/4 on the circle 7 1/2 go through it as well.
  Velmora_Plant_Component *lap = nullptr;
  ASSERT_EQ(acdbOpenObject(lap, idOf(L"lap-joint flange"), AcDb::kForWrite), Acad::eOk);
  const double bored = cylinderVolume(9.0, 1.0) - cylinderVolume(4.6, 1.0);
  EXPECT_NEAR(volumeOf(*lap), bored, 1e-3 * bored);
  lap->setDrawMode(5);
  lap->updateSolid();
  const double drilled = bored - 8 * cylinderVolume(0.75, 1.0);
  EXPECT_NEAR(volumeOf(*lap), drilled, 1e-3 * drilled);
  lap->close();
}

} // namespace
