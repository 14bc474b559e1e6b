/*
 * Checks lookups that depend on which database is meant: a handle resolved inside an attached
 * drawing, and handle text resolved through the host's working database. The working database is
 * shared by the whole process, so the tests that set it also have to leave it null for the next
 * one.
 */
#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/AdsNames.h"
#include "platform/db/ModelSpace.h"
#include "DbTestEntities.h"

#include <gtest/gtest.h>

namespace {

TEST(Xref, HandlesResolveThroughTheBoundDatabase) {
  // Two databases can hold equal handles, so a handle has to be resolved in the one it came from;
  // found.database() confirms which one answered.
  AcDbDatabase host, xref;
  AcDbObjectId inXref;
  ASSERT_EQ(velmora::appendToModelSpace(&xref, new DbTestMarker(AcGePoint3d(3, 3, 3)), &inXref), Acad::eOk);
  AcDbObjectId blockId;
  ASSERT_EQ(velmora::attachXref(&host, L"PLANT", &xref, &blockId), Acad::eOk);
  AcDbBlockTableRecord *block = nullptr;
  ASSERT_EQ(acdbOpenObject(block, blockId, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(block->isFromExternalReference());
  AcDbDatabase *bound = block->xrefDatabase(false);
  block->close();
  ASSERT_EQ(bound, &xref);
  AcDbObjectId found;
  ASSERT_EQ(bound->getAcDbObjectId(found, false, inXref.handle()), Acad::eOk);
  EXPECT_EQ(found, inXref);
  EXPECT_EQ(found.database(), &xref);
}

TEST(WorkingDatabase, IsClearedWhenItsDatabaseGoes) {
  {
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), &db);
  }
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);
}

} // namespace

namespace {

TEST(AdsNames, HandleTextToIdThroughTheWorkingDatabase) {
  AcDbDatabase db;
  AcDbObjectId id;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker, &id), Acad::eOk);
  ACHAR text[20];
  id.handle().getIntoAsciiBuffer(text, 20);
  ads_name name;
  // This first call depends on the earlier tests having left no working database set.
  EXPECT_EQ(acdbHandEnt(text, name), RTERROR); // no working database yet
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  ASSERT_EQ(acdbHandEnt(text, name), RTNORM);
  AcDbObjectId found;
  ASSERT_EQ(acdbGetObjectId(found, name), Acad::eOk);
  EXPECT_EQ(found, id);
  EXPECT_EQ(acdbHandEnt(L"FFFFF", name), RTERROR);
  AcDbEntity *entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
  entity->erase();
  entity->close();
  // The handle still exists in db, but an erased entity is refused just like an unknown handle.
  EXPECT_EQ(acdbHandEnt(text, name), RTERROR);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

} // namespace
