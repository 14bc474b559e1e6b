// Drawings for the block, group and layer tests: blocks of known solids,
// components of a group, and the drawing saved to a file and opened again
// as the working drawing.
#pragma once

#include "support/BodyMeasures.h"
#include "support/ModuleFixture.h"

#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbExtents.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/solid/AcDb3dSolid.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <unistd.h>

namespace blocktest {

// A box of the sizes with its lowest corner at low.
inline AcDb3dSolid *boxFrom(const AcGePoint3d &low, double x, double y, double z) {
  auto *solid = new AcDb3dSolid();
  EXPECT_EQ(solid->createBox(x, y, z), Acad::eOk);
  AcDbExtents extents;
  solid->getGeomExtents(extents);
  solid->transformBy(AcGeMatrix3d::translation(low - extents.minPoint()));
  return solid;
}

using velmora::test::volumeOf;

inline ::testing::AssertionResult extentsAre(const AcDbEntity &entity, const AcGePoint3d &low,
                                             const AcGePoint3d &high, double tol = 1e-6) {
  AcDbExtents extents;
  if (entity.getGeomExtents(extents) != Acad::eOk)
    return ::testing::AssertionFailure() << "no extents";
  const AcGePoint3d lo = extents.minPoint(), hi = extents.maxPoint();
  if (lo.distanceTo(low) <= tol && hi.distanceTo(high) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << lo.x << ", " << lo.y << ", " << lo.z << ") - ("
                                       << hi.x << ", " << hi.y << ", " << hi.z << ")";
}

// A block of the name holding the entities, in order (taken over).
inline AcDbObjectId addBlock(AcDbDatabase &db, const wchar_t *name,
                             std::initializer_list<AcDbEntity *> entities) {
  AcDbBlockTable *table = nullptr;
  EXPECT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto *record = new AcDbBlockTableRecord();
  record->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, record), Acad::eOk);
  for (AcDbEntity *entity : entities) {
    EXPECT_EQ(record->appendAcDbEntity(entity), Acad::eOk);
    entity->close();
  }
  record->close();
  table->close();
  return id;
}

// A component of the group (and type) with its data object, in no drawing.
inline std::unique_ptr<Velmora_Plant_Component> makeComponent(int group, int type = 0) {
  auto component = std::make_unique<Velmora_Plant_Component>(group, CString(L"test"));
  component->setCompType(type);
  EXPECT_TRUE(component->createNewGeoParam(type, false));
  return component;
}

// The module around each test, and a drawing that has been saved to a file
// and opened again as the working drawing.
class ReopenedDrawing : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    mPreviousWorking = acdbHostApplicationServices()->workingDatabase();
    // By process too: test programs of other build trees run at once.
    mPath = ::testing::TempDir() + "blocktest_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
            std::to_string(getpid()) + ".vdwg";
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(mPreviousWorking);
    mReopened.reset();
    std::remove(mPath.c_str());
    ModuleFixture::TearDown();
  }

  // Saves the drawing, opens the file again and makes it the working
  // drawing.
  AcDbDatabase *saveAndReopen(AcDbDatabase &db) {
    std::string message;
    EXPECT_EQ(velmora::DrawingFile::save(&db, mPath, &message), Acad::eOk) << message;
    mReopened.reset();
    EXPECT_EQ(velmora::DrawingFile::open(mPath, mReopened, &message), Acad::eOk) << message;
    acdbHostApplicationServices()->setWorkingDatabase(mReopened.get());
    return mReopened.get();
  }

  AcDbDatabase *reopened() const { return mReopened.get(); }

private:
  AcDbDatabase *mPreviousWorking = nullptr;
  std::string mPath;
  std::unique_ptr<AcDbDatabase> mReopened;
};

} // namespace blocktest
