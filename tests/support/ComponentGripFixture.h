// Grips of a component's data object as the module shows them on an entity
// of the drawing, and the moves the data object describes for the design
// application when one of them is made hot.
#pragma once

#include "support/ModuleFixture.h"

#include "data/PipeGripData.h"
#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbGripData.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/ModelSpace.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace velmora::test {

class ComponentGripFixture : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    clearGripTables();
  }
  void TearDown() override {
    for (AcDbGripData *grip : shown)
      delete grip;
    clearGripTables();
    owners.clear();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    ModuleFixture::TearDown();
  }

  static void clearGripTables() {
    PipingCompData::msAppData.clear();
    PipingCompData::msHoverGripIndexes.setLogicalLength(0);
    PipingCompData::msHoverGripTypes.setLogicalLength(0);
    PipingCompData::msHoverGripPoints.setLogicalLength(0);
  }

  // Keeps the entity for the test, with neighbours in the drawing at the
  // connections asked for.
  Velmora_Plant_Component *held(std::unique_ptr<Velmora_Plant_Component> entity, bool held0,
                                bool held1) {
    owners.push_back(std::move(entity));
    Velmora_Plant_Component *component = owners.back().get();
    if (held0)
      component->setNeighborAtConnection(0, neighbour(), 1, 0);
    if (held1)
      component->setNeighborAtConnection(1, neighbour(), 0, 0);
    return component;
  }

  AcDbObjectId neighbour() {
    auto *other = new Velmora_Plant_Component(9, CString(L"pipe"));
    other->createNewGeoParam(0, false);
    AcDbObjectId id;
    EXPECT_EQ(velmora::appendToModelSpace(db.get(), other, &id), Acad::eOk);
    other->close();
    return id;
  }

  struct Shown {
    int type;
    AcGePoint3d point;
    AcGePoint3d base;
  };

  std::vector<Shown> gripsOf(PipingCompData &data, const AcDbObject *entity) {
    PipingCompData::putAppData();
    AcArray<AcDbGripData *> grips;
    EXPECT_EQ(data.getGripPoints(entity, grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
    std::vector<Shown> result;
    for (auto it = PipingCompData::msAppData.begin(); it != PipingCompData::currentAppData(); ++it)
      result.push_back({it->type, it->gripPoint, it->basePoint});
    for (AcDbGripData *grip : grips)
      shown.push_back(grip);
    return result;
  }

  struct Moved {
    int answer;
    PIPE_GRIP_INFOR info;
  };

  // Makes the grip at the point hot and moves it.
  Moved move(PipingCompData &data, AcDbObject *entity, const AcGePoint3d &at) {
    AcDbGripData grip(at, nullptr);
    PipingCompData::hotGripfunc(&grip, AcDbObjectId(), 0);
    Moved moved{0, {}};
    moved.info.gripAction = -1;
    moved.info.connectionIndex = -1;
    moved.answer = data.moveGripPointsAt(entity, AcArray<void *>(), {1, 0, 0}, 0, moved.info);
    return moved;
  }

  std::unique_ptr<AcDbDatabase> db;

private:
  std::vector<std::unique_ptr<Velmora_Plant_Component>> owners;
  std::vector<AcDbGripData *> shown;
};

} // namespace velmora::test
