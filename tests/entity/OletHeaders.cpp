/*
 * Builds the headers and attached components that the olet tests put together. A header is either
 * a HeaderUnderTest around a data object whose lengths are set by hand, or a component filled from
 * a dimension list by makeComponent. Both kinds pass through placeAlongX, so tests can write
 * expected points as plain coordinates. AttachedDrawing then puts attached parts in a database and
 * returns the ids by which headers refer to them.
 */
#include "OletHeaders.h"

#include "components/inline/PipeComponent.h"
#include "data/DataTestComponents.h"
#include "data/PipingCompData.h"
#include "platform/db/ModelSpace.h"

#include <gtest/gtest.h>

namespace velmora::testing {

// Group and type go to the component and to its data alike, so the two agree whichever of them a
// method reads.
HeaderUnderTest::HeaderUnderTest(int group, int type, PipingCompData *data) {
  m_group = group;
  m_type = type;
  m_data = data;
  m_data->set_component_group(group);
  m_data->set_component_type(type);
}

void placeAlongX(PipingCompData &data, int systemMeasure) {
  data.setStartPointToDraw(AcGePoint3d::kOrigin);
  data.setDirection(AcGeVector3d::kXAxis);
  data.setNormal(AcGeVector3d::kZAxis);
  // With X as direction and Z as normal, -1 turns the side to +Y, where the tee's branch and the
  // elbow's bend are expected.
  data.setTurnLeft(-1);
  data.setSystemMeasure(systemMeasure);
}

std::unique_ptr<Velmora_Plant_Component> makeRun(double length, double outerDiameter,
                                                 int systemMeasure, int group, int type) {
  auto *data = new velmora::test::PipeLike();
  data->kindGroup = group;
  placeAlongX(*data, systemMeasure);
  data->setProgramCode(1);
  data->mainLen = length;
  data->mainOd = outerDiameter;
  data->reduceOd = outerDiameter;
  return std::make_unique<HeaderUnderTest>(group, type, data);
}

std::unique_ptr<Velmora_Plant_Component> makeTee() {
  auto *data = new velmora::test::TeeLike();
  data->kindGroup = velmora::kGroupTees;
  placeAlongX(*data);
  data->setProgramCode(100);
  data->mainLen = 10.0;
  // The branch leaves 5 along the run and is 4 long, so its outer end is at (5,4,0).
  data->turnLen = 5.0;
  data->leftLen = 4.0;
  data->mainOd = 4.0;
  data->reduceOd = 4.0;
  return std::make_unique<HeaderUnderTest>(14, 0, data);
}

std::unique_ptr<Velmora_Plant_Component> makeComponent(int group, int type, int programCode,
                                                       const std::vector<double> &dimensions) {
  auto component = std::make_unique<Velmora_Plant_Component>(group, CString(L""));
  component->setDrawLateralOletByAngle(true);
  // EXPECT rather than ASSERT, because the fatal macros need a function returning void.
  EXPECT_TRUE(component->createNewGeoParam(type, false));
  PipingCompData *data = component->getComDataForWrite();
  placeAlongX(*data);
  data->setProgramCode(programCode);
  AcArray<double> values;
  for (double v : dimensions)
    values.append(v);
  data->setGeoData(values, 1);
  return component;
}

std::unique_ptr<Velmora_Plant_Component> makeMitredPipe() {
  auto pipe = makeComponent(9, 0, 201, {4.0, 4.0, 70.0, 0.0, 0.0});
  auto *data = dynamic_cast<PipeComponent *>(pipe->getComDataForWrite());
  EXPECT_NE(data, nullptr);
  AcArray<AcGePoint3d> points;
  for (const AcGePoint3d &p : {AcGePoint3d(0, 0, 0), AcGePoint3d(40, 0, 0), AcGePoint3d(40, 30, 0)})
    points.append(p);
  // A failed EXPECT does not stop the function, so the null case still has to be kept away from
  // the call.
  if (data != nullptr) {
    EXPECT_TRUE(data->initCenterByArrayPoint(points));
  }
  return pipe;
}

std::unique_ptr<Velmora_Plant_Component> makeBentTube() {
  auto tube = makeComponent(9, 0, 208,
                            {4.0, 4.0, 0.0, 0.0, 19.0, 0.0, 0.0, 0.0, -2000.0, 0.0, 0.0, 0.0, 10.0,
                             1.5707963267948966, -2000.0});
  auto *data = dynamic_cast<PipeComponent *>(tube->getComDataForWrite());
  EXPECT_NE(data, nullptr);
  if (data != nullptr)
    data->setTubingType(PipeComponent::kBentTube);
  return tube;
}

std::unique_ptr<Velmora_Plant_Component> makeElbow(double startStraight, double endStraight) {
  // With the default straights of 2 the bend starts at x = 2 and the far end of the elbow is
  // (12,12,0); with 0 the arc starts at the origin.
  return makeComponent(4, 4, 3,
                       {4.0, 4.0, 10.0, 1.5707963267948966, startStraight, endStraight, 0.0});
}

std::unique_ptr<Velmora_Plant_Component> makeLateralOlet(double angleDegrees,
                                                         const AcGeVector3d &direction) {
  auto olet = makeComponent(8, 35, 122, {2.0, 4.0, 2.0, 3.0, angleDegrees, 0, 0, 0, 0});
  // Has to follow makeComponent, which has already turned the olet along X.
  olet->getComDataForWrite()->setDirection(direction);
  return olet;
}

AcDbObjectId AttachedDrawing::add(std::unique_ptr<Velmora_Plant_Component> component) {
  AcDbObjectId id;
  // release() gives up ownership, so the component is not freed here, whatever the append returns.
  EXPECT_EQ(velmora::appendToModelSpace(&db, component.release(), &id), Acad::eOk);
  return id;
}

AcDbObjectId AttachedDrawing::addFootprint(double footprint, int group) {
  return add(makeComponent(group, 0, 30, {footprint, footprint, 1.0}));
}

} // namespace velmora::testing
