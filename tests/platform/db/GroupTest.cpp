/*
 * Checks that membership in a group shows up on the member entity as a persistent reactor. One
 * marker goes into two groups and another into the second group alone, then the first marker's
 * reactor list is read and the marker erased to see the group drop it.
 */
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbDictionary.h"
#include "platform/db/AcDbGroup.h"
#include "platform/db/ModelSpace.h"
#include "DbTestEntities.h"

#include <gtest/gtest.h>

namespace {

TEST(Group, MembersHaveTheGroupAsPersistentReactorInTheOrderAdded) {
  AcDbDatabase db;
  AcDbObjectId a, b;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker, &a), Acad::eOk);
  ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker, &b), Acad::eOk);
  AcDbDictionary *groups = nullptr;
  ASSERT_EQ(db.getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
  auto *first = new AcDbGroup(L"first");
  auto *second = new AcDbGroup(L"second");
  AcDbObjectId firstId, secondId;
  ASSERT_EQ(first->append(a), Acad::eOk); // before the group is in the drawing
  // Entering the dictionary gives the group its object id, which the marker's reactor entry is
  // compared with further down. Both groups stay open until the end of the test.
  ASSERT_EQ(groups->setAt(L"FIRST", first, firstId), Acad::eOk);
  ASSERT_EQ(groups->setAt(L"SECOND", second, secondId), Acad::eOk);
  ASSERT_EQ(second->append(a), Acad::eOk);
  ASSERT_EQ(second->append(b), Acad::eOk);
  EXPECT_EQ(second->append(b), Acad::eDuplicateKey);
  // A layer record has an object id but is no entity, so it is refused.
  EXPECT_EQ(second->append(db.layerZero()), Acad::eNotThatKindOfClass);
  groups->close();

  AcDbEntity *entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, a, AcDb::kForWrite), Acad::eOk);
  const AcDbVoidPtrArray *reactors = entity->reactors();
  ASSERT_EQ(reactors->length(), 2);
  EXPECT_TRUE(acdbIsPersistentReactor((*reactors)[0]));
  EXPECT_EQ(acdbPersistentReactorObjectId((*reactors)[0]), firstId);
  EXPECT_EQ(acdbPersistentReactorObjectId((*reactors)[1]), secondId);
  entity->erase();
  entity->close();

  AcDbObjectIdArray ids;
  EXPECT_EQ(second->allEntityIds(ids), 1u); // the erased member is left out
  EXPECT_EQ(ids[0], b);
  // The name is the dictionary key, not the constructor's lower-case text.
  EXPECT_STREQ(second->name(), L"SECOND");
  second->close();
  first->close();
}

} // namespace
