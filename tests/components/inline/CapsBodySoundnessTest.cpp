// The caps' bodies and insulation as the modelling kernel's checker sees
// them, in memory and written out and read back as STEP, as another program
// reads them: plain and enhanced, hub and head, head alone, socket and
// thread, in a few sizes. Each has its volume by closed form and keeps it
// read back.
#include "InlineSamples.h"
#include "support/BodyMeasures.h"
#include "support/BoundedChild.h"

#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidExport.h"
#include "platform/solid/detail/BodyShape.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace velmora::test;

// A cap whose end-type setting the entity would copy in.
struct TestCap : CapsComponent {
  void setIncludeEndtype(bool value) { includeEndtype = value; }
};

enum class Shape { kHubAndHead, kHeadAlone, kHub };

struct Case {
  const char *name;
  int type, endType;
  double oal, length, hub, wall;
  bool endTypeInside;
  Shape shape;
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

// Written to STEP and read back in a child, where the kernel's exchange
// tables end with it (the child takes the parent's address space along, so
// its bound is wide): every solid read back passes the checker, and they
// hold the body's volume.
void expectReadsBackWhole(const AcDb3dSolid &body, const std::string &what) {
  SCOPED_TRACE(what);
  ASSERT_FALSE(body.isNull());
  EXPECT_TRUE(BRepCheck_Analyzer(body.body().shape()).IsValid());
  const std::string path = ::testing::TempDir() + "caps_" + std::to_string(::getpid()) + ".step";
  const ChildEnd end = runBounded(
      [&](std::string &say) {
        if (!velmora::SolidExport::writeStep({&body}, path))
          return 250;
        STEPControl_Reader reader;
        if (reader.ReadFile(path.c_str()) != IFSelect_RetDone || reader.TransferRoots() <= 0)
          return 251;
        int solids = 0, invalid = 0;
        for (TopExp_Explorer it(reader.OneShape(), TopAbs_SOLID); it.More(); it.Next(), ++solids)
          if (!BRepCheck_Analyzer(it.Current()).IsValid())
            ++invalid;
        if (solids == 0)
          return 252;
        GProp_GProps props;
        BRepGProp::VolumeProperties(reader.OneShape(), props);
        char volume[64];
        std::snprintf(volume, sizeof volume, "%.17g", props.Mass());
        say = volume;
        return std::min(invalid, 249);
      },
      60, size_t(64) << 30);
  std::remove(path.c_str());
  ASSERT_TRUE(end.endedWith(0)) << end.describe();
  const double expected = volumeOf(body);
  EXPECT_NEAR(std::strtod(end.said.c_str(), nullptr), expected, expected * 1e-6) << "read back";
}

class CapSoundness : public InlineComponentFixture, public ::testing::WithParamInterface<Case> {
protected:
  void SetUp() override {
    InlineComponentFixture::SetUp();
    const Case &c = GetParam();
    std::vector<double> values = {c.hub, c.hub, c.length, c.hub, 1.5};
    appendEndType(values, 0, c.endType, c.oal);
    for (double v : {-1000.0, c.wall, c.wall, -1000.0})
      values.push_back(v);
    handOver(cap, values, c.type, 1);
    cap.setIncludeEndtype(c.endTypeInside);
  }

  // The body's volume: a hub under a half ellipsoid a quarter of the hub
  // high (or as high as the cap, if less), the wall's bore and inner head
  // taken out of it when hollow; or a hub over the end, bored short of its
  // far end.
  double expectedVolume(bool hollow) const {
    const Case &c = GetParam();
    const double r = c.hub / 2, ri = r - c.wall, mainLength = cap.getMainLen();
    const double head = c.shape == Shape::kHeadAlone ? std::min(c.hub / 4, mainLength) : c.hub / 4;
    const auto headOf = [](double radius, double height) {
      return 2.0 / 3.0 * kPi * radius * radius * height;
    };
    switch (c.shape) {
    case Shape::kHubAndHead: {
      const double hubLength = mainLength - cap.getEndTypeLength(0) - head;
      return cylinderVolume(c.hub, hubLength) + headOf(r, head) -
             (hollow ? cylinderVolume(2 * ri, hubLength) + headOf(ri, head - c.wall) : 0.0);
    }
    case Shape::kHeadAlone:
      return headOf(r, head) - (hollow ? headOf(ri, head - c.wall) : 0.0);
    case Shape::kHub: {
      const double reach = c.type == 2 ? mainLength - cap.getEndTypeLength(0)
                                       : cap.getActualLengthOfEndType(0) + mainLength;
      return cylinderVolume(c.hub, reach) - (hollow ? cylinderVolume(2 * ri, reach - c.wall) : 0.0);
    }
    }
    return 0.0;
  }

  TestCap cap;
};

TEST_P(CapSoundness, PlainAndEnhancedBodiesReadBackWhole) {
  const Case &c = GetParam();
  for (bool enhanced : {false, true}) {
    SCOPED_TRACE(enhanced ? "enhanced" : "plain");
    cap.setEnhancement(enhanced);
    AcDb3dSolid body;
    bool hubMade = false;
    ASSERT_TRUE(cap.create3DSolid(&body, hubMade));
    EXPECT_EQ(hubMade, c.shape != Shape::kHeadAlone);
    const double expected = expectedVolume(enhanced);
    EXPECT_NEAR(volumeOf(body), expected, expected * 1e-6);
    // Along x from the origin, the head's apex at the cap's length.
    const AcDbExtents box = extentsOf(body);
    EXPECT_NEAR(box.maxPoint().y, c.hub / 2, 1e-6);
    EXPECT_NEAR(box.maxPoint().z, c.hub / 2, 1e-6);
    if (c.shape == Shape::kHubAndHead) {
      EXPECT_NEAR(box.maxPoint().x, cap.getMainLen(), 1e-6);
    }
    expectReadsBackWhole(body, "body");
  }
}

TEST_P(CapSoundness, InsulationReadsBackWhole) {
  AcDb3dSolid insulation;
  ASSERT_TRUE(cap.drawInsulation3D(&insulation, GetParam().hub * 0.2, 1, 1));
  expectReadsBackWhole(insulation, "insulation");
}

// Hubs and heads in the sample's sizes and smaller; heads alone where the
// cap is no longer than its head (as high as it), or shorter with its end
// type inside it (then as high as the cap); a flanged cap with its end's
// length; socket and threaded caps over their ends.
INSTANTIATE_TEST_SUITE_P(
    Caps, CapSoundness,
    ::testing::Values(Case{"small", 1, 1, 0.0, 4.0, 2.0, 0.1, false, Shape::kHubAndHead},
                      Case{"four_inch", 1, 1, 0.0, 80.0, 114.3, 6.02, false, Shape::kHubAndHead},
                      Case{"large", 1, 1, 0.0, 200.0, 610.0, 9.53, false, Shape::kHubAndHead},
                      Case{"flanged", 1, 2, 1.5, 5.0, 3.0, 0.2, false, Shape::kHubAndHead},
                      Case{"head_alone", 1, 1, 0.0, 0.5, 2.0, 0.1, false, Shape::kHeadAlone},
                      Case{"head_alone_four_inch", 1, 1, 0.0, 28.575, 114.3, 6.02, false,
                           Shape::kHeadAlone},
                      Case{"shallow_head", 1, 1, 0.0, 10.0, 114.3, 3.0, true, Shape::kHeadAlone},
                      Case{"socket", 1, 14, 1.0, 3.0, 2.5, 0.2, false, Shape::kHub},
                      Case{"threaded", 1, 15, 1.0, 3.0, 2.5, 0.2, false, Shape::kHub},
                      Case{"socket_engaged", 2, 18, 1.0, 60.0, 60.3, 3.91, false, Shape::kHub},
                      Case{"thread_engaged", 2, 19, 1.0, 60.0, 60.3, 3.91, false, Shape::kHub}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
