// The bundled sample's run of elbows, as a user meets it: written by the
// host program, opened with the module, each elbow joined to its pipes,
// with its body, and drawn in the single-line, double-line and solid modes
// into pictures in the build folder.
#include "support/BodyMeasures.h"
#include "support/HostSampleRun.h"

#include "components/elbow/ElbowsComponent.h"
#include "entity/Velmora_Plant_Component.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

namespace {

using namespace velmora::test;

// Checks a finished run of joined pieces in three ways: neighbours must agree on each joint, the
// elbows must have the volumes of their bends, and each piece must leave elements in the drawn
// pictures. The fixture supplies the drawing, tags and ids; tags and ids are matched by index, so
// a tag's position finds its entity. The first two tests open the entities for read, while the
// last runs velmora-host as a separate command and reads the SVG it writes.
constexpr size_t kPieces = 15;

class ElbowSampleRun : public HostSampleRunFixture {
protected:
  ElbowSampleRun() : HostSampleRunFixture("../elbow-run-", L"elbow run: ", false) {}
};

// Follows each listed connection to its neighbour and back: the neighbour must name this piece at
// its own end, and the two points must lie within 1e-6 of each other.
TEST_F(ElbowSampleRun, EveryCornerMeetsItsPipesWhereBothSayTheyDo) {
  ASSERT_EQ(tags.size(), kPieces);
  int joints = 0;
  int elbows = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(std::string(tags[i].begin(), tags[i].end()));
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, ids[i], AcDb::kForRead), Acad::eOk);
    if (component->getCompGroup() == 4) {
      ++elbows;
      const auto *data = dynamic_cast<const ElbowsComponent *>(component->getComDataForRead());
      ASSERT_NE(data, nullptr);
      EXPECT_TRUE(data->hasValidBend());
      // Starts true so that the check below passes only if the call itself clears it.
      bool fallback = true;
      EXPECT_EQ(data->getProgramCodeByCompTypeAndEndType(fallback), data->getProgramCode());
      EXPECT_FALSE(fallback);
    }
    AcArray<int> connections;
    component->getListConnections(connections);
    for (int k = 0; k < connections.length(); ++k) {
      const int at = connections[k];
      const AcDbObjectId other = component->getNeighborIdAtConnection(at);
      ASSERT_FALSE(other.isNull()) << "connection " << at << " is open";
      // The neighbour's own index for the same joint, which need not equal at.
      const int there = component->getNeighborPosAtConnection(at);
      AcGePoint3d here, met;
      ASSERT_TRUE(component->getPointAtConnection(at, here));
      Velmora_Plant_Component *neighbour = nullptr;
      ASSERT_EQ(acdbOpenObject(neighbour, other, AcDb::kForRead), Acad::eOk);
      EXPECT_EQ(neighbour->getNeighborIdAtConnection(there), ids[i]);
      ASSERT_TRUE(neighbour->getPointAtConnection(there, met));
      EXPECT_LT(here.distanceTo(met), 1e-6);
      neighbour->close();
      ++joints;
    }
    component->close();
  }
  EXPECT_EQ(elbows, 6);
  // 15 pieces in a row have 14 joints, each counted from both sides: 28.
  EXPECT_EQ(joints, 2 * static_cast<int>(kPieces - 1));
}

TEST_F(ElbowSampleRun, ItsElbowsHaveTheBodiesOfTheirBends) {
  ASSERT_EQ(tags.size(), kPieces);
  // The full round of a 4.5 pipe, about 15.90, with no bore taken out. Times the length of the
  // centre line it gives a bend's volume: 15.90 x 6 x pi / 2 = 149.9 for the long-radius quarter.
  const double area = kPi * 4.5 * 4.5 / 4;
  struct Expected {
    const wchar_t *tag;
    double volume; // 0: only a body
  };
  // In the mitred entry the 4 counts reaches, one for each end leg and two for the middle one,
  // giving a length of 4 x 9 x 0.4142 = 14.91.
  const Expected bends[] = {
      {L"long-radius quarter", area * 6 * kPi / 2},
      {L"short-radius quarter", area * 4.5 * kPi / 2},
      {L"45", area * 6 * kPi / 4},
      // With its sockets, 5/8 deep and 5 1/2 across, beyond its ends.
      {L"socket-weld 45", area * 6 * kPi / 4 + 2 * cylinderVolume(5.5, 0.625)},
      // Three legs to two mitres, each leg reaching tan(pi / 8) R past its
      // mitre.
      {L"mitred quarter", area * 4 * 9 * std::tan(kPi / 8)},
      {L"reducing quarter", 0.0},
  };
  for (const Expected &bend : bends) {
    SCOPED_TRACE(std::string(bend.tag, bend.tag + std::wcslen(bend.tag)));
    size_t i = 0;
    while (i < tags.size() && tags[i] != bend.tag)
      ++i;
    // Stops on a tag that was not found, before i, by then equal to tags.size(), indexes ids.
    ASSERT_LT(i, tags.size());
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, ids[i], AcDb::kForRead), Acad::eOk);
    const double volume = volumeOf(*component);
    if (bend.volume > 0)
      EXPECT_NEAR(volume, bend.volume, bend.volume * 1e-3);
    else
      EXPECT_GT(volume, 0.0);
    component->close();
  }
}

TEST_F(ElbowSampleRun, DrawnInEachModeIntoTheBuildFolder) {
  // PNG copies are made only where rsvg-convert is installed. The checks read the SVG alone, so
  // they do not depend on it.
  const bool pictures = runQuietly("command -v rsvg-convert");
  for (const char *mode : {"iso", "double", "solid"}) {
    SCOPED_TRACE(mode);
    const std::string stem = std::string("../elbow-run-") + mode;
    // The mode called iso is drawn in plan view; only solid takes the iso view.
    std::string command = "./velmora-host draw " + drawing + " --view " +
                          (std::string(mode) == "solid" ? "iso" : "plan") + " --mode " + mode +
                          " --style wire --svg " + stem + ".svg";
    if (pictures)
      command += " --png " + stem + ".png";
    ASSERT_TRUE(runQuietly(command));
    ASSERT_EQ(ids.size(), kPieces);
    // One count for each id, so a piece absent from the picture shows as its own zero and is not
    // hidden in a total.
    const std::vector<int> counts = elementsOfEntities(fileText(stem + ".svg"), ids);
    ASSERT_EQ(counts.size(), kPieces);
    for (size_t i = 0; i < counts.size(); ++i)
      EXPECT_GT(counts[i], 0) << "piece " << i;
  }
}

} // namespace
