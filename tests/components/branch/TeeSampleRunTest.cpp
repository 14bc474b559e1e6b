// The bundled sample's header with tees and a wye, as a user meets it:
// written by the host program, opened with the module, every branch and
// outlet piped and capped and joined, each fitting with its body and its
// figures.
#include "support/BodyMeasures.h"
#include "support/HostSampleRun.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/gi/RecordingDraw.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

using namespace velmora::test;

// The run of nine, three branches of two and two outlets of two.
constexpr size_t kPieces = 9 + 3 * 2 + 2 * 2;

class TeeSampleRun : public HostSampleRunFixture {
protected:
  TeeSampleRun() : HostSampleRunFixture("../tee-run-", L"tee run: ", false) {}

  size_t indexOf(const wchar_t *tag) const {
    size_t i = 0;
    while (i < tags.size() && tags[i] != tag)
      ++i;
    return i;
  }
};

TEST_F(TeeSampleRun, EveryEndMeetsItsNeighbourWhereBothSayItDoes) {
  ASSERT_EQ(tags.size(), kPieces);
  // Eight joints along the run, two on each branch and outlet.
  EXPECT_EQ(jointsMet(), 2 * (8 + 3 * 2 + 2 * 2));
}

TEST_F(TeeSampleRun, TheFittingsKeepTheirCodesAndHaveTheirBodies) {
  ASSERT_EQ(tags.size(), kPieces);
  const double R = 4.5 / 2, r = 2.375 / 2;
  const double run = kPi * R * R, reduced = kPi * r * r;
  struct Expected {
    const wchar_t *tag;
    int code;
    double least, most;
  };
  // The equal tee: its run and half a bicylinder's worth less of its branch
  // (8 R^3 / 3); the others between their run and their run and branch apart.
  const double equal = run * 8.25 + run * 4.125 - 8 * R * R * R / 3;
  const Expected fittings[] = {
      {L"equal tee", 8, equal * (1 - 1e-4), equal * (1 + 1e-4)},
      {L"reducing tee", 9, run * 8.25, run * 8.25 + reduced * 3.875},
      {L"flanged tee", 128, run * 12.0, run * 12.0 + run * 6.0 + 2 * 6.0 * 6.0 * 4.5},
      {L"wye", 110, run * 6.0 * 1.5, run * 18.0},
  };
  for (const Expected &fitting : fittings) {
    SCOPED_TRACE(std::string(fitting.tag, fitting.tag + std::wcslen(fitting.tag)));
    const size_t i = indexOf(fitting.tag);
    ASSERT_LT(i, tags.size());
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, ids[i], AcDb::kForRead), Acad::eOk);
    const PipingCompData *data = component->getComDataForRead();
    ASSERT_NE(data, nullptr);
    bool nonStandard = true;
    EXPECT_EQ(data->getProgramCodeByCompTypeAndEndType(nonStandard), fitting.code);
    EXPECT_EQ(data->getProgramCode(), fitting.code);
    const double volume = volumeOf(*component);
    EXPECT_GT(volume, fitting.least);
    EXPECT_LT(volume, fitting.most);
    component->close();
  }
}

TEST_F(TeeSampleRun, TheFittingsDrawInEveryModeAndView) {
  ASSERT_EQ(tags.size(), kPieces);
  for (const wchar_t *tag : {L"equal tee", L"reducing tee", L"flanged tee", L"wye"}) {
    SCOPED_TRACE(std::string(tag, tag + std::wcslen(tag)));
    const size_t i = indexOf(tag);
    ASSERT_LT(i, tags.size());
    for (int mode : {1, 2, 3, 4})
      for (int view : {0, 1, 2}) {
        SCOPED_TRACE(std::to_string(mode) + "/" + std::to_string(view));
        Velmora_Plant_Component *component = nullptr;
        ASSERT_EQ(acdbOpenObject(component, ids[i], AcDb::kForWrite), Acad::eOk);
        component->getComDataForWrite()->setDrawMode(mode);
        component->getComDataForWrite()->setViewMode(view);
        velmora::RecordingDraw draw;
        component->worldDraw(draw.asWorldDraw());
        EXPECT_FALSE(draw.primitives().empty());
        component->close();
      }
  }
}

} // namespace
