// The bundled sample's header with a cross and a lateral, as a user meets
// it: written by the host program, opened with the module, every branch
// piped or capped and joined, each fitting with its body and its figures.
#include "support/BodyMeasures.h"
#include "support/HostSampleRun.h"

#include "components/branch/CrosseComponent.h"
#include "components/branch/LateralsComponent.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/gi/RecordingDraw.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

using namespace velmora::test;

// The tests assert this count before they look at a piece, so a run that loaded nothing cannot
// pass on empty lists. Twelve pieces joined without a closed loop have 12 - 1 = 11 joints, the
// number the first test counts.
constexpr size_t kPieces = 12;

class HeaderSampleRun : public HostSampleRunFixture {
protected:
  HeaderSampleRun() : HostSampleRunFixture("../header-run-", L"header run: ", false) {}

  // Gives tags.size() when the tag is absent, so a caller checks the result against that bound
  // before it indexes ids, which runs parallel to tags.
  size_t indexOf(const wchar_t *tag) const {
    size_t i = 0;
    while (i < tags.size() && tags[i] != tag)
      ++i;
    return i;
  }
};

TEST_F(HeaderSampleRun, EveryEndMeetsItsNeighbourWhereBothSayItDoes) {
  ASSERT_EQ(tags.size(), kPieces);
  int joints = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(std::string(tags[i].begin(), tags[i].end()));
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, ids[i], AcDb::kForRead), Acad::eOk);
    AcArray<int> connections;
    component->getListConnections(connections);
    for (int k = 0; k < connections.length(); ++k) {
      // The list holds connection numbers, so the later calls take at and not the loop's k.
      const int at = connections[k];
      const AcDbObjectId other = component->getNeighborIdAtConnection(at);
      ASSERT_FALSE(other.isNull()) << "connection " << at << " is open";
      const int there = component->getNeighborPosAtConnection(at);
      AcGePoint3d here, met;
      ASSERT_TRUE(component->getPointAtConnection(at, here));
      Velmora_Plant_Component *neighbour = nullptr;
      ASSERT_EQ(acdbOpenObject(neighbour, other, AcDb::kForRead), Acad::eOk);
      // The link has to be mutual: the neighbour's own record at there must lead back to this
      // piece.
      EXPECT_EQ(neighbour->getNeighborIdAtConnection(there), ids[i]);
      ASSERT_TRUE(neighbour->getPointAtConnection(there, met));
      EXPECT_LT(here.distanceTo(met), 1e-6) << "connection " << at;
      neighbour->close();
      // Counted once from each piece, so a joint adds two by the end of the outer loop.
      ++joints;
    }
    component->close();
  }
  // Eleven joints, each seen from both sides.
  EXPECT_EQ(joints, 2 * 11);
}

TEST_F(HeaderSampleRun, TheFittingsKeepTheirCodesAndHaveTheirBodies) {
  ASSERT_EQ(tags.size(), kPieces);
  const double r = 4.5 / 2;
  // With r = 2.25 the area is about 15.90, so the cross comes to 2 * 15.90 * 8.25 - 60.75, about
  // 201.7.
  const double area = kPi * r * r;
  struct Expected {
    const wchar_t *tag;
    int code;
    double volume; // 0: only less than its cylinders
  };
  // The cross: two cylinders 8.25 long crossing square, less the bicylinder
  // they share; the lateral: less than its run and branch apart.
  const Expected fittings[] = {
      {L"cross", 13, 2 * area * 8.25 - 16 * r * r * r / 3},
      {L"lateral", 15, 0.0},
  };
  for (const Expected &fitting : fittings) {
    SCOPED_TRACE(std::string(fitting.tag, fitting.tag + std::wcslen(fitting.tag)));
    const size_t i = indexOf(fitting.tag);
    ASSERT_LT(i, tags.size());
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, ids[i], AcDb::kForRead), Acad::eOk);
    const PipingCompData *data = component->getComDataForRead();
    ASSERT_NE(data, nullptr);
    bool approximated = true;
    // The code worked out from the type and end types must agree with the stored one, which the
    // next check reads.
    EXPECT_EQ(data->getProgramCodeByCompTypeAndEndType(approximated), fitting.code);
    EXPECT_EQ(data->getProgramCode(), fitting.code);
    const double volume = volumeOf(*component);
    if (fitting.volume > 0)
      EXPECT_NEAR(volume, fitting.volume, fitting.volume * 1e-4);
    else
      EXPECT_LT(volume, area * (15.0 + 12.0));
    // A floor of about 127 rules out an empty body, which the lateral's upper bound of about 429
    // would let through.
    EXPECT_GT(volume, area * 8.0);
    component->close();
  }
}

TEST_F(HeaderSampleRun, TheFittingsDrawInEveryMode) {
  ASSERT_EQ(tags.size(), kPieces);
  for (const wchar_t *tag : {L"cross", L"lateral"}) {
    const size_t i = indexOf(tag);
    ASSERT_LT(i, tags.size());
    for (int mode : {1, 2, 3, 4}) {
      SCOPED_TRACE(std::to_string(mode));
      Velmora_Plant_Component *component = nullptr;
      // Opened for write because the draw mode is set on the component's own data; each pass sets
      // its mode anew before it draws.
      ASSERT_EQ(acdbOpenObject(component, ids[i], AcDb::kForWrite), Acad::eOk);
      component->getComDataForWrite()->setDrawMode(mode);
      velmora::RecordingDraw draw;
      component->worldDraw(draw.asWorldDraw());
      EXPECT_FALSE(draw.primitives().empty());
      component->close();
    }
  }
}

} // namespace
