// Built against a copy of the module's tree that differs from it by the
// sleeve's folder and its row of the group table: the factory made from
// that table makes the sleeve, and the host's drawing slots, which stay the
// base's, run its geometry hooks.
#include "components/inline/CouplingsComponent.h"
#include "components/sleeve/SleeveComponent.h"
#include "data/ComponentKinds.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/entities/AcDbLine.h"
#include "support/ModuleFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

class FamilySeam : public ModuleFixture {};

// Outer diameter 2, length 5, along X from (1, 0, 0).
void setUp(SleeveComponent &sleeve) {
  AcArray<double> values;
  values.append(2.0);
  values.append(5.0);
  sleeve.setGeoData(values, 1);
  sleeve.setStartPointToDraw(AcGePoint3d(1, 0, 0));
  sleeve.setDirection(AcGeVector3d::kXAxis);
}

// The lines a drawing slot collects when exploding.
std::vector<std::unique_ptr<AcDbLine>> collected(const AcArray<void *> &pieces) {
  std::vector<std::unique_ptr<AcDbLine>> lines;
  for (int i = 0; i < pieces.length(); ++i) {
    auto *entity = static_cast<AcDbEntity *>(pieces[i]);
    auto *line = AcDbLine::cast(entity);
    EXPECT_NE(line, nullptr) << "piece " << i << " is not a line";
    if (line == nullptr)
      delete entity;
    else
      lines.emplace_back(line);
  }
  return lines;
}

TEST_F(FamilySeam, TheFactoryMakesTheAddedFamilyFromItsRow) {
  Velmora_Plant_Component component(velmora::kGroupSleeves, CString(L"sleeve"));
  ASSERT_TRUE(component.createNewGeoParam(1, false));
  auto *sleeve = dynamic_cast<SleeveComponent *>(component.getComDataForWrite());
  ASSERT_NE(sleeve, nullptr);
  // The topology base answers what the sleeve leaves to it.
  EXPECT_EQ(sleeve->getNumberConnections(), 2);
}

TEST_F(FamilySeam, TheRowsBeforeItStillMakeTheirClasses) {
  Velmora_Plant_Component component(velmora::kGroupCouplings, CString(L"coupling"));
  ASSERT_TRUE(component.createNewGeoParam(30, false));
  EXPECT_NE(dynamic_cast<CouplingsComponent *>(component.getComDataForWrite()), nullptr);
}

TEST_F(FamilySeam, TheBaseSlotsDrawTheAddedGeometry) {
  SleeveComponent sleeve;
  setUp(sleeve);
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;

  AcArray<void *> single;
  sleeve.drawSingleMode(nullptr, picked, markers, &single, 0.1, false, 0);
  const auto axis = collected(single);
  ASSERT_EQ(axis.size(), 1u);
  EXPECT_TRUE(axis[0]->startPoint().isEqualTo(AcGePoint3d(1, 0, 0)));
  EXPECT_TRUE(axis[0]->endPoint().isEqualTo(AcGePoint3d(6, 0, 0)));

  AcArray<void *> outline;
  sleeve.drawDoubleModeByView(velmora::kViewPlan, nullptr, picked, markers, &outline, false, 0);
  const auto sides = collected(outline);
  ASSERT_EQ(sides.size(), 2u);
  for (const auto &side : sides) {
    EXPECT_NEAR(std::abs(side->startPoint().y), 1.0, 1e-12);
    EXPECT_NEAR(side->startPoint().x, 1.0, 1e-12);
    EXPECT_NEAR(side->endPoint().x, 6.0, 1e-12);
  }
  EXPECT_NEAR(sides[0]->startPoint().y + sides[1]->startPoint().y, 0.0, 1e-12);
}

} // namespace
