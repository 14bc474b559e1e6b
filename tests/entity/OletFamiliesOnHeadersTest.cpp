#include "OletHeaders.h"

#include "support/ModuleFixture.h"

#include "data/PipingCompData.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/OpenedObject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmora::testing;

namespace {

const AcGeVector3d kUp(0, 0, 1);

class OletFamiliesOnHeaders : public ModuleFixture {
protected:
  AttachedDrawing drawing;
};

// Olets of their own class, standing on a header of outer diameter 4 (hub
// 2, projection 3), each of its family's butt-weld code.
std::unique_ptr<Velmora_Plant_Component> olet(int type, int code) {
  return makeComponent(8, type, code, {2.0, 4.0, 2.0, 3.0, 90.0, 0, 0, 0, 0});
}

TEST_F(OletFamiliesOnHeaders, EachFamilysFootprintIsItsWidestDiameter) {
  struct Case {
    int type, code;
    double footprint;
  };
  for (const Case &c : {Case{33, 59, 2.66}, Case{34, 62, 2.0 + std::sqrt(2.0) * 0.33 * 3.0},
                        Case{35, 122, 2.66}, Case{36, 124, 3.32}}) {
    SCOPED_TRACE(c.code);
    EXPECT_NEAR(olet(c.type, c.code)->getOletDiameterBoundary(), c.footprint, 1e-12);
  }
}

TEST_F(OletFamiliesOnHeaders, AStraightAndAStemOletKeepTheirFootprintsClearOnAPipe) {
  auto run = makeRun(100.0, 4.0);
  run->setAttachOletId(drawing.add(olet(34, 62)), 1, kUp, 0.25);
  run->setAttachOletId(drawing.add(olet(36, 124)), 1, kUp, 0.75);
  const double straight = (2.0 + std::sqrt(2.0) * 0.33 * 3.0) / 2.0;
  EXPECT_NEAR(run->getMinDisFromStartToOlet(), 25.0 - straight, 1e-9);
  EXPECT_NEAR(run->getMaxDisFromStartToOlet(), 75.0 + 1.66, 1e-9);
  EXPECT_NEAR(run->getPipeLengthAvariablesCutted(0), 25.0 - straight, 1e-9);
  EXPECT_NEAR(run->getPipeLengthAvariablesCutted(1), 25.0 - 1.66, 1e-9);
  EXPECT_TRUE(run->isHasOletInMiddle(AcGePoint3d(), AcGePoint3d(24, 0, 0), 0.0));
  EXPECT_FALSE(run->isHasOletInMiddle(AcGePoint3d(), AcGePoint3d(23, 0, 0), 0.0));
}

TEST_F(OletFamiliesOnHeaders, AnElbowSeatedOletPlugsInWhereTheBendBegins) {
  // The elbow's arc from (2, 0, 0) about (2, 10, 0); the olet continues the
  // leg before it and leaves through the outer wall.
  auto elbow = makeElbow();
  auto seated = olet(33, 59);
  PipingCompData *data = seated->getComDataForWrite();
  AcArray<double> values;
  for (double v : {2.0, 4.0, 2.0, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0, -2000.0, 0.0, 10.0, 4.0, 4.0,
                   1.5707963267948966, 0.0, 0.0, 0.0, -2000.0})
    values.append(v);
  data->setGeoData(values, 1);
  const AcDbObjectId id = drawing.add(std::move(seated));
  elbow->setAttachOletId(id, 4, AcGeVector3d(1, 0, 0), 0.0);
  const AcGePoint3d plug = elbow->getOletPlugPoint(id, 0.0);
  EXPECT_TRUE(plug.isEqualTo(AcGePoint3d(2, 0, 0)));

  velmora::OpenedObject<Velmora_Plant_Component> placed(id, AcDb::kForWrite);
  ASSERT_TRUE(placed);
  PipingCompData *olet = placed->getComDataForWrite();
  olet->setStartPointToDraw(plug);
  // Its branch end stands the wall's distance (Ro^2 - R^2 = 144 - 100)
  // plus the projection out along the leg.
  EXPECT_TRUE(olet->getConnectionPoint(1).isEqualTo(AcGePoint3d(2 + std::sqrt(44.0) + 3.0, 0, 0)));
  EXPECT_NEAR(placed->getOletDiameterBoundary(), 2.66, 1e-12);
}

TEST_F(OletFamiliesOnHeaders, AStraightOletOnATeesRunKeepsClearAndStandsOnItsWall) {
  // A tee of its own class: run arms 5 either side of the turn point, the
  // branch 4 long towards its side (+Y), all of outer diameter 4. The olet
  // (footprint 2 + sqrt(2) x 0.33 x 3) stands up, a quarter along the run.
  auto tee = makeComponent(14, 9, 8, {4.0, 4.0, 5.0, 5.0, 4.0, 26.0});
  ASSERT_NEAR(tee->getMainLen(), 10.0, 1e-12);
  const AcDbObjectId id = drawing.add(olet(34, 62));
  tee->setAttachOletId(id, 1, kUp, 0.25);
  const double half = (2.0 + std::sqrt(2.0) * 0.33 * 3.0) / 2.0;
  EXPECT_NEAR(tee->getMinDisFromStartToOlet(), 2.5 - half, 1e-9);
  EXPECT_NEAR(tee->getMaxDisFromStartToOlet(), 2.5 + half, 1e-9);
  EXPECT_NEAR(tee->getPipeLengthAvariablesCutted(0), 2.5 - half, 1e-9);
  EXPECT_NEAR(tee->getPipeLengthAvariablesCutted(1), 7.5 - half, 1e-9);
  EXPECT_TRUE(tee->isHasOletInMiddle(AcGePoint3d(), AcGePoint3d(1, 0, 0), 0.0));
  EXPECT_FALSE(tee->isHasOletInMiddle(AcGePoint3d(5, 0, 0), AcGePoint3d(10, 0, 0), 0.0));
  // Where it plugs in: on the run's axis, pushed in from the run's start by
  // half its footprint and the gap when too near it.
  EXPECT_TRUE(tee->getOletPlugPoint(id, 0.0).isEqualTo(AcGePoint3d(2.5, 0, 0)));
  EXPECT_TRUE(tee->getOletPlugPoint(id, 1.0).isEqualTo(AcGePoint3d(half + 1.0, 0, 0)));

  // Its body from the plug point up: the base on the tee's wall (radius 2),
  // the top face at the projection above it, the bevel e either side.
  velmora::OpenedObject<Velmora_Plant_Component> placed(id, AcDb::kForWrite);
  ASSERT_TRUE(placed);
  PipingCompData *data = placed->getComDataForWrite();
  data->setStartPointToDraw(tee->getOletPlugPoint(id, 0.0));
  data->setDirection(kUp);
  data->setNormal(AcGeVector3d::kXAxis);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(data->create3DSolid(&body, built));
  EXPECT_TRUE(built);
  AcDbExtents box;
  ASSERT_EQ(body.getGeomExtents(box), Acad::eOk);
  const double e = 3.0 * 0.33 * std::sqrt(2.0) * 0.5;
  EXPECT_NEAR(box.minPoint().z, 2.0, 1e-6);
  EXPECT_NEAR(box.maxPoint().z, 5.0, 1e-6);
  EXPECT_NEAR(box.minPoint().x, 2.5 - 1.0 - e, 1e-6);
  EXPECT_NEAR(box.maxPoint().x, 2.5 + 1.0 + e, 1e-6);
}

} // namespace
