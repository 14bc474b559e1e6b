// The bundled sample's line of multi-port valves as a user meets it: written
// by the host program and opened with the module, the line leaving the
// nozzle of a pump, which it names as its neighbour as the nozzle names it.
#include "support/HostSampleRun.h"

#include "entity/Velmora_Generic_Nozzle.h"
#include "entity/Velmora_Plant_Component.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velmora::test;

class MultiPortValveSampleRun : public HostSampleRunFixture {
protected:
  MultiPortValveSampleRun()
      : HostSampleRunFixture("../multi-port-valve-run-", L"multi-port valve run: ", false) {}
};

TEST_F(MultiPortValveSampleRun, TheLineLeavesThePumpNozzle) {
  ASSERT_FALSE(tags.empty());
  ASSERT_EQ(tags[0], L"first pipe");
  AcDbObjectId nozzleId;
  int nozzles = 0;
  for (const AcDbObjectId &id : velmora::modelSpaceEntityIds(db.get())) {
    Velmora_Generic_Nozzle *nozzle = nullptr;
    if (acdbOpenObject(nozzle, id, AcDb::kForRead) != Acad::eOk)
      continue;
    nozzleId = id;
    ++nozzles;
    nozzle->close();
  }
  ASSERT_EQ(nozzles, 1);

  Velmora_Plant_Component *pipe = nullptr;
  ASSERT_EQ(acdbOpenObject(pipe, ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(pipe->getNeighborIdAtConnection(0), nozzleId);
  AcGePoint3d weldEnd;
  ASSERT_TRUE(pipe->getPointAtConnection(0, weldEnd));
  pipe->close();

  Velmora_Generic_Nozzle *nozzle = nullptr;
  ASSERT_EQ(acdbOpenObject(nozzle, nozzleId, AcDb::kForRead), Acad::eOk);
  AcDbObjectId neighbour;
  int position = -1;
  nozzle->getIdAndPosOfNeightBor(neighbour, position);
  EXPECT_EQ(neighbour, ids[0]);
  EXPECT_EQ(position, 0);
  // Its weld end where the pipe starts, its flange face 6 back along the
  // line, and a flange circle for a 4 inch nozzle.
  EXPECT_LT(nozzle->getStartPoint().distanceTo(weldEnd), 1e-9);
  EXPECT_LT(nozzle->getEndPoint().distanceTo(weldEnd - AcGeVector3d(6, 0, 0)), 1e-9);
  EXPECT_DOUBLE_EQ(nozzle->getNozzleSize(), 4.0);
  nozzle->close();
}

} // namespace
