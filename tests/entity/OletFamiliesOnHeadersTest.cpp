#include "OletHeaders.h"

#include "support/ModuleFixture.h"

#include "data/PipingCompData.h"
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

} // namespace
