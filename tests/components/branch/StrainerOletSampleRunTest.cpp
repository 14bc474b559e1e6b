// The bundled sample's strainer and olet run as a user meets it: written by
// the host program and opened with the module, each olet is attached to its
// header and plugs into it where it stands, the one on the tee included.
#include "support/HostSampleRun.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

using namespace velmora::test;

// tags and ids come from the base fixture and run in parallel: the piece named tags[i] has the id
// ids[i].
class StrainerOletSampleRun : public HostSampleRunFixture {
protected:
  StrainerOletSampleRun() : HostSampleRunFixture("../strainer-run-", L"strainer run: ", false) {}

  // Linear search where the first matching tag wins; an unknown tag yields the null id, so the
  // tests assert isNull before they open anything.
  AcDbObjectId idOf(const wchar_t *tag) const {
    for (size_t i = 0; i < tags.size(); ++i)
      if (tags[i] == tag)
        return ids[i];
    return AcDbObjectId::kNull;
  }
};

TEST_F(StrainerOletSampleRun, EachOletPlugsIntoItsHeaderWhereItStands) {
  struct Seat {
    const wchar_t *header, *olet;
  };
  for (const Seat &seat : {Seat{L"header", L"straight olet"}, Seat{L"header", L"stem olet"},
                           Seat{L"tee", L"tee olet"}}) {
    SCOPED_TRACE(std::string(seat.olet, seat.olet + std::wcslen(seat.olet)));
    const AcDbObjectId header = idOf(seat.header), olet = idOf(seat.olet);
    ASSERT_FALSE(header.isNull());
    ASSERT_FALSE(olet.isNull());
    Velmora_Plant_Component *on = nullptr, *attached = nullptr;
    ASSERT_EQ(acdbOpenObject(on, header, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(attached, olet, AcDb::kForRead), Acad::eOk);
    // From here to the close calls the checks are EXPECT, since a failed ASSERT returns from the
    // test and would leave both components open.
    EXPECT_TRUE(on->isHaveAttachOlet(olet));
    const AcGePoint3d plug = on->getOletPlugPoint(olet, 0.0);
    // The olet's own start point has to coincide with the plug point its header computes, so a
    // link that is recorded but placed elsewhere still fails.
    EXPECT_LT(plug.distanceTo(attached->getComDataForRead()->getStartPointToDraw()), 1e-6);
    attached->close();
    on->close();
  }
}

TEST_F(StrainerOletSampleRun, TheTeeMeetsItsNeighboursAtItsThreeEnds) {
  const AcDbObjectId tee = idOf(L"tee");
  ASSERT_FALSE(tee.isNull());
  Velmora_Plant_Component *component = nullptr;
  ASSERT_EQ(acdbOpenObject(component, tee, AcDb::kForRead), Acad::eOk);
  for (int connection : {0, 1, 2}) {
    SCOPED_TRACE(connection);
    const AcDbObjectId other = component->getNeighborIdAtConnection(connection);
    Velmora_Plant_Component *neighbour = nullptr;
    ASSERT_EQ(acdbOpenObject(neighbour, other, AcDb::kForRead), Acad::eOk);
    // The neighbour's own number for this joint, which need not equal connection; asking the
    // neighbour there must lead back to the tee, so the link is checked from both sides.
    const int there = component->getNeighborPosAtConnection(connection);
    EXPECT_EQ(neighbour->getNeighborIdAtConnection(there), tee);
    AcGePoint3d here, met;
    EXPECT_TRUE(component->getPointAtConnection(connection, here));
    EXPECT_TRUE(neighbour->getPointAtConnection(there, met));
    EXPECT_LT(here.distanceTo(met), 1e-6);
    neighbour->close();
  }
  component->close();
}

} // namespace
