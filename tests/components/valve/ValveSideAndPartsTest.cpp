// What the valves carry beyond their body: the side the diaphragm and
// needle valves keep through the location points, the needle's stem beside
// the body, and the gage's neck that counts in its body.
#include "ValveSamples.h"

#include "components/valve/ValveButterflyComponent.h"
#include "components/valve/ValveCheckComponent.h"
#include "components/valve/ValveDiaphragmComponent.h"
#include "components/valve/ValveGageComponent.h"
#include "components/valve/ValveNeedleComponent.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/solid/SolidFaultInjection.h"
#include "support/BodyMeasures.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora::test;

class ValveSideAndParts : public ValveFixture {};

// Sends a valve through its six location points and back. The valve must already be set up along X
// with normal +Z, since the reversed normal is compared with a fixed axis. Side and direction are
// copied first, because setLocationFromXdataPoints rewrites the placement they come from.
template <class V> void expectSideKept(Open<V> &valve, double q3Distance) {
  valve.setTurnLeft(1);
  const AcGeVector3d side = valve.getVside();
  const AcGeVector3d along = valve.getDirection();
  AcGePoint3d q[6];
  valve.getConnectionPointsForXdata(q[0], q[1], q[2], q[3], q[4], q[5]);
  // The side offset is read between q[2] and q[4], so q3Distance is that gap and not a distance
  // from the start point.
  EXPECT_NEAR(q[2].distanceTo(q[4]), q3Distance, 1e-12);
  valve.setLocationFromXdataPoints(q[0], q[1], q[2], q[3], q[4], q[5]);
  EXPECT_TRUE(valve.getDirection().isEqualTo(along));
  EXPECT_TRUE(valve.getVside().isEqualTo(side));
  // The side survives although its description changes: turn 1 with normal +Z comes back as turn
  // -1 with normal -Z, and the two reversals cancel out.
  EXPECT_EQ(valve.getTurnLeft(), -1);
  EXPECT_TRUE(valve.getNormal().isEqualTo(-AcGeVector3d::kZAxis));
  EXPECT_TRUE(nearPoint(valve.getConnectionPoint(0), q[0]));
}

TEST_F(ValveSideAndParts, DiaphragmAndNeedleKeepTheirSideThroughTheLocationPoints) {
  Open<ValveDiaphragmComponent> diaphragm;
  // The ends keep code 0 here, so appendValveEnd adds nothing and the GeoData is the five head
  // values alone.
  ValveShape shape;
  shape.type = 45;
  setUp(diaphragm, shape);
  // Half a body diameter across for the diaphragm, a whole one for the
  // needle.
  expectSideKept(diaphragm, 1.0);

  Open<ValveNeedleComponent> needle;
  shape.type = 49;
  shape.end0.code = shape.end1.code = 14;
  setUp(needle, shape);
  expectSideKept(needle, 2.0);
}

TEST_F(ValveSideAndParts, NeedleStemStandsBesideTheBodyInTheSolidModes) {
  Open<ValveNeedleComponent> needle;
  ValveShape shape;
  shape.type = 49;
  shape.end0.code = shape.end1.code = 14;
  setUp(needle, shape);
  // Across by the side vector (+Y) one body diameter, then half of one on.
  const AcGePoint3d t(5, 0, 0), corner(5, 2, 0), end(6, 2, 0);
  velmora::RecordingDraw draw;
  AcArray<void *> list;
  // With a world draw the stem goes out as one primitive and the list stays empty. Without one,
  // the same call fills the list with two separate lines instead.
  EXPECT_TRUE(needle.drawSubPart(draw.asWorldDraw(), &list));
  EXPECT_EQ(list.length(), 0);
  ASSERT_EQ(draw.primitives().size(), 1u);

  EXPECT_TRUE(needle.drawSubPart(nullptr, &list));
  ASSERT_EQ(list.length(), 2);
  auto *first = static_cast<AcDbLine *>(list[0]);
  auto *second = static_cast<AcDbLine *>(list[1]);
  EXPECT_TRUE(nearPoint(first->startPoint(), t));
  EXPECT_TRUE(nearPoint(first->endPoint(), corner));
  EXPECT_TRUE(nearPoint(second->endPoint(), end));
  // The lines taken from the list belong to the caller. They are deleted through their real type,
  // since the list holds only void pointers.
  delete first;
  delete second;
  // With neither target there is nothing to produce, yet the call still reports success.
  EXPECT_TRUE(needle.drawSubPart(nullptr, nullptr));
}

TEST_F(ValveSideAndParts, AGageWhoseNeckFailsIsNoWholeBody) {
  Open<ValveGageComponent> gage;
  ValveShape shape;
  shape.type = 50;
  shape.head = {2.0, 2.0, 1.0, 2.0, 10.0, 1.0, 0.5};
  shape.end0.code = 1;
  shape.end1.code = 18;
  setUp(gage, shape);
  AcDb3dSolid body;
  bool built = false;
  // Makes the first boolean operation fail, which is the one that joins the neck to the square.
  // The return value then says the body is not whole, while built says that the solid does hold
  // something.
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kBoolean, 1);
  EXPECT_FALSE(gage.create3DSolid(&body, built));
  // The injection is set through static calls and would outlive this test, so it is cleared before
  // anything else is checked.
  velmora::SolidFaultInjection::reset();
  EXPECT_TRUE(built);
  // The square body alone stays.
  EXPECT_NEAR(volumeOf(body), 2.0 * 2.0 * 3.0, 1e-6);
}

TEST_F(ValveSideAndParts, FilledPartsLeaveTheFillTypeAtNever) {
  Open<ValveCheckComponent> check;
  ValveShape shape;
  shape.type = 42;
  setUp(check, shape);
  Open<ValveButterflyComponent> butterfly;
  shape.type = 41;
  setUp(butterfly, shape);
  // The casts give both pointers one type, without which the braced list could not be looped over.
  for (PipingCompData *valve :
       {static_cast<PipingCompData *>(&check), static_cast<PipingCompData *>(&butterfly)}) {
    for (bool doubleLine : {false, true}) {
      SCOPED_TRACE(doubleLine);
      // A fresh recorder for each drawing, so the fill type read at the end was left by that
      // drawing and not by the one before.
      velmora::RecordingDraw draw;
      AcArray<Adesk::Int64> markers;
      valveDrawing(*valve, doubleLine, 0, 0.01)(draw.asWorldDraw(), markers, nullptr, false, 0);
      EXPECT_EQ(draw.asWorldDraw()->subEntityTraits().fillType(), kAcGiFillNever);
    }
  }
}

} // namespace
