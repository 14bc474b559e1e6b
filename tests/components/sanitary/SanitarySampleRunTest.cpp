// The bundled sample's sanitary run as a user meets it: written by the host
// program and opened with the module, the U-bends and the user shape piped
// where the sample says, with their bodies.
#include "support/BodyMeasures.h"
#include "support/HostSampleRun.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace velmora::test;

class SanitarySampleRun : public HostSampleRunFixture {
protected:
  SanitarySampleRun() : HostSampleRunFixture("../sanitary-run-", L"sanitary: ", false) {}

  // The entity at the tag, open for read (closed by the caller).
  Velmora_Plant_Component *open(const std::wstring &tag) {
    for (size_t i = 0; i < tags.size(); ++i)
      if (tags[i] == tag) {
        Velmora_Plant_Component *component = nullptr;
        EXPECT_EQ(acdbOpenObject(component, ids[i], AcDb::kForRead), Acad::eOk);
        return component;
      }
    ADD_FAILURE() << "no component tagged " << std::string(tag.begin(), tag.end());
    return nullptr;
  }
};

TEST_F(SanitarySampleRun, TheFittingsAndTheShapeArePipedWhereTheySayTheyAre) {
  const std::vector<std::wstring> expected = {
      L"valve assembly",        L"feed pipe",           L"U-bend",     L"second feed pipe",
      L"U-bend, tilted branch", L"pipe into the shape", L"user shape", L"pipe out of the shape",
      L"pipe off the shape"};
  ASSERT_EQ(tags, expected);
  Create3DSolidFunction::m_tol.setEqualPoint(0.01);
  Velmora_Plant_Component *shape = open(L"user shape");
  ASSERT_NE(shape, nullptr);
  PipingCompData *data = const_cast<PipingCompData *>(shape->getComDataForRead());
  ASSERT_EQ(data->getNumberConnections(), 3);
  for (int connection : {0, 1, 2}) {
    SCOPED_TRACE(connection);
    const AcDbObjectId neighbourId = shape->getNeighborIdAtConnection(connection);
    ASSERT_TRUE(neighbourId.isValid());
    Velmora_Plant_Component *pipe = nullptr;
    ASSERT_EQ(acdbOpenObject(pipe, neighbourId, AcDb::kForRead), Acad::eOk);
    PipingCompData *pipeData = const_cast<PipingCompData *>(pipe->getComDataForRead());
    const AcGePoint3d here = data->getConnectionPoint(connection);
    const double nearest = std::min(here.distanceTo(pipeData->getConnectionPoint(0)),
                                    here.distanceTo(pipeData->getConnectionPoint(1)));
    EXPECT_LT(nearest, 1e-6);
    pipe->close();
  }
  shape->close();
  for (const wchar_t *bend : {L"U-bend", L"U-bend, tilted branch"}) {
    Velmora_Plant_Component *u = open(bend);
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->getNeighborIdAtConnection(0).isValid());
    u->close();
  }
}

TEST_F(SanitarySampleRun, TheShapeIsItsProfileTurnedAndTheUBendItsTubeAndBranch) {
  Velmora_Plant_Component *shape = open(L"user shape");
  ASSERT_NE(shape, nullptr);
  const AcDb3dSolid *body = shape->GetPointerToUserShape3DSolidForRead();
  ASSERT_NE(body, nullptr);
  // Its half section turned about the run: the pipe's wall for 1 at either
  // end and between them a ball whose zone 8 long is as wide as the pipe at
  // its ends, the ball's radius reaching the branch's rim 4 up.
  const double ball2 = 4.0 * 4.0 + 2.25 * 2.25;
  const double zone = kPi * (ball2 * 8.0 - 2.0 * 64.0 / 3.0);
  const double whole = zone + cylinderVolume(4.5, 2.0);
  const double shapeVolume = volumeOf(*body);
  EXPECT_LT(shapeVolume, whole * (1 + 1e-3));
  EXPECT_GT(shapeVolume, whole * 0.98); // the ball is drawn through points on it
  // The branch pipe starts inside the ball: the body reaches past it.
  AcDbExtents box;
  ASSERT_EQ(body->getGeomExtents(box), Acad::eOk);
  PipingCompData *data = const_cast<PipingCompData *>(shape->getComDataForRead());
  EXPECT_GT(box.maxPoint().y, data->getConnectionPoint(2).y + 0.5);
  EXPECT_NEAR(box.maxPoint().y - data->getConnectionPoint(0).y, std::sqrt(ball2), 0.05);
  shape->close();
  Velmora_Plant_Component *u = open(L"U-bend");
  ASSERT_NE(u, nullptr);
  // Straights of 4 and a half turn of radius 6, the branch of 2 inch from
  // inside the bend (11.06 along) to 18, past the outer wall at 12.25.
  const double tube = cylinderVolume(4.5, 8 + 6 * kPi);
  const double volume = volumeOf(*u);
  EXPECT_GT(volume, tube + cylinderVolume(2.375, 18 - 12.25));
  EXPECT_LT(volume, tube + cylinderVolume(2.375, 18 - 11.0625) + tube * 1e-3);
  u->close();
}

} // namespace
