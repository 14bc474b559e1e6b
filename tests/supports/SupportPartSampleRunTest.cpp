// The bundled sample's hanger run as a user meets it: written by the host
// program and opened with the module, a support of one part for each part
// kind with its body, and the restraint and attachment marks on its pipe.
#include "support/BodyMeasures.h"
#include "support/HostSampleRun.h"
#include "support/PointChecks.h"

#include "supports/PipeSupportComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <map>
#include <string>

namespace {

using namespace velmora::test;

class SupportPartSampleRun : public HostSampleRunFixture {
protected:
  SupportPartSampleRun()
      : HostSampleRunFixture("../support-part-run-", L"support part run: ", false) {}

  size_t indexOf(const std::wstring &tag) const {
    for (size_t i = 0; i < tags.size(); ++i)
      if (tags[i] == tag)
        return i;
    ADD_FAILURE() << "no " << std::string(tag.begin(), tag.end());
    return 0;
  }
};

TEST_F(SupportPartSampleRun, EachSupportHoldsItsOnePartAndItsBody) {
  struct Expected {
    const wchar_t *tag;
    int type;
    // The body's volume by formula; below 0 where only its being there is
    // checked.
    double volume;
  };
  // Plain beam clamp jaws: 2 c t (d + f + g + t - (w + b) / 2).
  const double jaws = 2 * 2.0 * 0.375 * (3.0 + 6.0 + 0.5 + 0.375 - (1.0 + 0.375) / 2);
  const std::vector<Expected> expected = {
      {L"clevis hanger", kClevisHanger, -1},
      {L"clevis rod", kRod, cylinderVolume(0.75, 24)},
      {L"beam clamp", kBeamClamp, jaws},
      {L"flat top clevis", kClevisHangerFlatTop, -1},
      {L"spring hanger", kSpringHanger, cylinderVolume(1.5, 18)},
      {L"V bottom clevis", kClevisHangerVBottom, -1},
      {L"pipe shoe", kPipeShoe, -1},
      {L"pipe clamp", kPipeClamp, -1},
      {L"U-bolt", kUbolt, -1},
      {L"saddle", kSaddle, -1},
      {L"split ring hanger", kSplitRingHanger, -1},
      {L"strap", kStrap, -1},
      {L"swivel ring hanger", kSwivelRingHanger, -1},
  };
  for (const Expected &e : expected) {
    SCOPED_TRACE(std::string(e.tag, e.tag + std::wcslen(e.tag)));
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, ids[indexOf(e.tag)], AcDb::kForRead), Acad::eOk);
    const auto *support =
        dynamic_cast<const PipeSupportComponent *>(component->getComDataForRead());
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(component->GetVersion(), 3003);
    std::vector<SupportItemData> parts;
    support->getSupportPartsData(parts);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].partType, e.type);
    if (e.volume >= 0)
      EXPECT_NEAR(volumeOf(*component), e.volume, 1e-6 * e.volume);
    else
      EXPECT_GT(volumeOf(*component), 1.0);
    component->close();
  }
}

TEST_F(SupportPartSampleRun, RestraintsAndAttachmentsSitOnThePipe) {
  std::map<int, int> groups;
  for (const AcDbObjectId &id : ids) {
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, id, AcDb::kForRead), Acad::eOk);
    ++groups[component->getCompGroup()];
    if (component->getCompGroup() == 19 || component->getCompGroup() == 21) {
      EXPECT_NEAR(component->getStartPoint().y, -330.0, 1e-12);
    }
    component->close();
  }
  EXPECT_EQ(groups[19], 6);
  EXPECT_EQ(groups[21], 6);
  EXPECT_EQ(groups[22], 13);
}

TEST_F(SupportPartSampleRun, TheUBoltShowsItsNutsOnlyWhenEnhanced) {
  // Its plate 1/2 thick under the pipe is held by a nut on either face, on
  // both legs: four hexagon nuts 0.65 x its rod of 1/2 thick and 0.8 x the
  // rod across their flats, each round its leg.
  const double rod = 0.5, thickness = 0.65 * rod, apothem = 0.8 * rod;
  const double nut = (2 * std::sqrt(3.0) * apothem * apothem - kPi * rod * rod / 4) * thickness;
  Velmora_Plant_Component *component = nullptr;
  ASSERT_EQ(acdbOpenObject(component, ids[indexOf(L"U-bolt")], AcDb::kForWrite), Acad::eOk);
  const double plain = volumeOf(*component);
  component->setDrawMode(5);
  component->updateSolid();
  EXPECT_NEAR(volumeOf(*component) - plain, 4 * nut, 1e-3 * 4 * nut);
  component->setDrawMode(3);
  component->updateSolid();
  EXPECT_NEAR(volumeOf(*component), plain, 1e-9 * plain);
  component->close();
}

} // namespace
