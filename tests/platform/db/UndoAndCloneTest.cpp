/*
 * Checks that undo returns a drawing to its last mark and that clones carry the right fields and
 * references. Two helpers open a marker by id, to read its position or to change it, and close it
 * again before returning, so undo and cloning run with nothing left open. The undo tests do their
 * setup first, then turn recording on and set a mark, which fixes the state that undo must reach.
 * The clone tests compare a copy outside any database with copies made inside one through an id
 * map.
 */
#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbIdMapping.h"
#include "platform/db/ModelSpace.h"
#include "DbTestEntities.h"

#include <gtest/gtest.h>

namespace {

// Opens erased objects too, because one test reads the position of a marker after undo has erased
// it again.
AcGePoint3d positionOf(AcDbObjectId id) {
  DbTestMarker *marker = nullptr;
  EXPECT_EQ(acdbOpenObject(marker, id, AcDb::kForRead, true), Acad::eOk);
  AcGePoint3d at = marker->at();
  marker->close();
  return at;
}

// Makes two changes within one write open, which count as one undo snapshot. The colour change
// lets a test see that undo restores more than the position.
void moveTo(AcDbObjectId id, const AcGePoint3d &at) {
  DbTestMarker *marker = nullptr;
  ASSERT_EQ(acdbOpenObject(marker, id, AcDb::kForWrite), Acad::eOk);
  marker->setAt(at);
  marker->setColorIndex(3);
  marker->close();
}

TEST(Undo, ReplaysTheStateBeforeEachWriteOpen) {
  AcDbDatabase db;
  AcDbObjectId id;
  // Appended before recording starts, so undo does not take the marker away.
  ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker(AcGePoint3d(1, 0, 0)), &id), Acad::eOk);
  db.setUndoRecording(true);
  db.startUndoMark();
  moveTo(id, AcGePoint3d(2, 0, 0));
  moveTo(id, AcGePoint3d(3, 0, 0));
  EXPECT_EQ(db.numUndoRecords(), 3); // mark + one snapshot per write open
  // One undo goes back through both moves to the mark: the position goes from (3, 0, 0) to (1, 0,
  // 0), not to the (2, 0, 0) between them.
  EXPECT_EQ(db.undo(), Acad::eOk);
  EXPECT_EQ(positionOf(id), AcGePoint3d(1, 0, 0));
  AcDbEntity *entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(entity->colorIndex(), 256);
  entity->close();
}

TEST(Undo, BringsBackErasedObjectsAndTakesAwayNewOnes) {
  AcDbDatabase db;
  AcDbObjectId kept;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker, &kept), Acad::eOk);
  db.setUndoRecording(true);
  db.startUndoMark();
  AcDbObjectId added;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker, &added), Acad::eOk);
  AcDbEntity *entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, kept, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(entity->erase(), Acad::eOk);
  entity->close();
  ASSERT_EQ(db.undo(), Acad::eOk);
  EXPECT_TRUE(kept.isValid());
  // Undoing an append leaves the object erased. Its id still answers, but model space no longer
  // lists it.
  EXPECT_TRUE(added.isErased());
  EXPECT_EQ(velmora::modelSpaceEntityIds(&db), std::vector<AcDbObjectId>{kept});
}

// Files nothing while erased, as readers and writers of erased objects do.
class ErasedRefusingMarker : public DbTestMarker {
public:
  using DbTestMarker::DbTestMarker;
  // With both overrides the marker's fields can be saved or restored only while it is not erased,
  // so undo depends on the order in which it puts back the fields and the erased flag.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override {
    return isErased() ? Acad::eWasErased : DbTestMarker::dwgOutFields(filer);
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override {
    return isErased() ? Acad::eWasErased : DbTestMarker::dwgInFields(filer);
  }
};

TEST(Undo, TakesBackAnUneraseOfAnObjectThatFilesNothingWhileErased) {
  AcDbDatabase db;
  AcDbObjectId id;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new ErasedRefusingMarker(AcGePoint3d(1, 0, 0)), &id), Acad::eOk);
  AcDbEntity *entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(entity->erase(), Acad::eOk);
  entity->close();
  // Recording starts after the erase, so the state at the mark is erased at (1, 0, 0). The
  // snapshot for the unerase is taken while the marker refuses to file, the one for the move while
  // it files again.
  db.setUndoRecording(true);
  db.startUndoMark();
  ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite, true), Acad::eOk);
  ASSERT_EQ(entity->erase(false), Acad::eOk);
  entity->close();
  moveTo(id, AcGePoint3d(5, 0, 0));
  EXPECT_EQ(db.undo(), Acad::eOk);
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(positionOf(id), AcGePoint3d(1, 0, 0));
}

TEST(Clone, CopiesFieldsOutsideTheDatabaseWithoutReactors) {
  AcDbDatabase db;
  AcDbObjectId id, watcher;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker(AcGePoint3d(5, 6, 7)), &id), Acad::eOk);
  ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker, &watcher), Acad::eOk);
  DbTestMarker *marker = nullptr;
  ASSERT_EQ(acdbOpenObject(marker, id, AcDb::kForWrite), Acad::eOk);
  marker->setColorIndex(4);
  marker->addPersistentReactor(watcher);
  auto *copy = DbTestMarker::cast(marker->clone());
  marker->close();
  ASSERT_NE(copy, nullptr);
  // The clone belongs to no database although its layer id still names a layer of db. The test
  // therefore owns it and deletes it at the end.
  EXPECT_FALSE(copy->isDatabaseResident());
  EXPECT_EQ(copy->at(), AcGePoint3d(5, 6, 7));
  EXPECT_EQ(copy->colorIndex(), 4);
  EXPECT_EQ(copy->layerId(), db.layerZero());
  EXPECT_EQ(copy->reactors()->length(), 0);

  DbTestMarker target;
  EXPECT_EQ(target.copyFrom(copy), Acad::eOk);
  EXPECT_EQ(target.at(), AcGePoint3d(5, 6, 7));
  AcDbBlockTableRecord notAMarker;
  // A source of another class is refused by its class, whatever fields it holds.
  EXPECT_EQ(target.copyFrom(&notAMarker), Acad::eNotThatKindOfClass);
  delete copy;
}

TEST(DeepClone, MapsReferencesBetweenClonedObjects) {
  AcDbDatabase db;
  AcDbObjectId a, b, outside;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker(AcGePoint3d(1, 0, 0)), &a), Acad::eOk);
  ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker(AcGePoint3d(2, 0, 0)), &b), Acad::eOk);
  ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker(AcGePoint3d(3, 0, 0)), &outside), Acad::eOk);
  DbTestMarker *marker = nullptr;
  ASSERT_EQ(acdbOpenObject(marker, a, AcDb::kForWrite), Acad::eOk);
  // The links run from a to b and from b to outside. Only a and b are cloned, which gives one
  // reference inside the set and one leading out of it.
  marker->setLink(b);
  marker->close();
  ASSERT_EQ(acdbOpenObject(marker, b, AcDb::kForWrite), Acad::eOk);
  marker->setLink(outside);
  marker->close();

  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(a);
  ids.append(b);
  ASSERT_EQ(db.deepCloneObjects(ids, db.modelSpaceId(), map), Acad::eOk);
  EXPECT_EQ(map.numPairs(), 2);
  // A pair is looked up by its key; compute() fills in the null value with the id of the clone.
  AcDbIdPair pa(a, AcDbObjectId::kNull, false), pb(b, AcDbObjectId::kNull, false);
  ASSERT_TRUE(map.compute(pa));
  ASSERT_TRUE(map.compute(pb));
  EXPECT_TRUE(pa.isCloned());
  ASSERT_EQ(acdbOpenObject(marker, pa.value(), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(marker->link(), pb.value()); // translated to the clone
  EXPECT_EQ(marker->at(), AcGePoint3d(1, 0, 0));
  marker->close();
  ASSERT_EQ(acdbOpenObject(marker, pb.value(), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(marker->link(), outside); // not cloned: left as it was
  marker->close();
  // Three originals and two clones make five; outside was not cloned along with b.
  EXPECT_EQ(velmora::modelSpaceEntityIds(&db).size(), 5u);
}

} // namespace
