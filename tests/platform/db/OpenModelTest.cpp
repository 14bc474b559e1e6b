/*
 * Drives the open and close protocol of database objects, then handles, symbol tables, default
 * drawing contents and the printed entity listing. The fixture appends one marker to model space
 * and keeps its id; its tests open that id in different modes and check both the status and the
 * pointer handed back. The state of the object carries over from one open to the next inside a
 * test, so the order of opens, upgrades and closes matters. The later tests use a database of
 * their own, or none where handle text alone is converted.
 */
#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbLayerTable.h"
#include "platform/db/AcDbRegAppTable.h"
#include "platform/db/AcDbUCSTable.h"
#include "platform/db/ModelSpace.h"
#include "platform/rx/AcRxAbort.h"
#include "platform/rx/AcutStrings.h"
#include "DbTestEntities.h"

#include <gtest/gtest.h>

namespace {

class OpenModel : public ::testing::Test {
protected:
  // A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on id naming
  // a stored marker. The fixture holds the id and not the pointer, so a test has to open the
  // marker to reach it.
  void SetUp() override { ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker(AcGePoint3d(1, 2, 3)), &id), Acad::eOk); }
  // gtest builds a new fixture object for each test, so an erase or a position change in one test
  // is not seen by the next.
  AcDbDatabase db;
  AcDbObjectId id;
};

TEST_F(OpenModel, StatusesOfOpen) {
  // The non-null start value shows that a failed open resets the pointer to null rather than
  // leaving it untouched. It is compared, not dereferenced.
  AcDbObject *object = reinterpret_cast<AcDbObject *>(1);
  EXPECT_EQ(acdbOpenAcDbObject(object, AcDbObjectId::kNull, AcDb::kForRead), Acad::eNullObjectId);
  EXPECT_EQ(object, nullptr);

  AcDbLayerTableRecord *layer = nullptr;
  // The wanted class comes from the pointer's type. The id names a marker, so a layer record
  // pointer is refused and stays null.
  EXPECT_EQ(acdbOpenObject(layer, id, AcDb::kForRead), Acad::eNotThatKindOfClass);
  EXPECT_EQ(layer, nullptr);
  // The failed class check left nothing open: a write open succeeds.
  DbTestMarker *marker = nullptr;
  ASSERT_EQ(acdbOpenObject(marker, id, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(marker->erase(), Acad::eOk);
  // A second erase reports eWasErased, but the marker is still open for write and needs its close.
  EXPECT_EQ(marker->erase(), Acad::eWasErased);
  marker->close();

  AcDbEntity *entity = nullptr;
  EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eWasErased);
  EXPECT_EQ(entity, nullptr);
  // The fourth argument admits erased objects; without it the same open was refused just above.
  EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead, true), Acad::eOk);
  EXPECT_TRUE(entity->isErased());
  entity->close();
  // The id of an erased object is neither valid nor null, so isNull() alone does not tell whether
  // a plain open will work.
  EXPECT_FALSE(id.isValid());
  EXPECT_FALSE(id.isNull());
}

// Takes one object through two readers, one reader, a writer, a reader again, closed, and a new
// writer. The final write open succeeds only because each earlier successful open was matched by
// one close.
TEST_F(OpenModel, ManyReadersOrOneWriter) {
  AcDbEntity *a = nullptr, *b = nullptr, *w = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(a, id, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenAcDbEntity(b, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(acdbOpenAcDbEntity(w, id, AcDb::kForWrite), Acad::eAtMaxReaders);
  // Two readers are open here, so a cannot become the writer. Once b closes, a is the sole reader
  // and the same call succeeds.
  EXPECT_EQ(a->upgradeOpen(), Acad::eAtMaxReaders);
  b->close();
  EXPECT_EQ(a->upgradeOpen(), Acad::eOk);
  EXPECT_TRUE(a->isWriteEnabled());
  // An object with a writer turns away readers and writers alike with eWasOpenForWrite, while
  // readers in the way of a writer give eAtMaxReaders.
  EXPECT_EQ(acdbOpenAcDbEntity(w, id, AcDb::kForRead), Acad::eWasOpenForWrite);
  EXPECT_EQ(acdbOpenAcDbEntity(w, id, AcDb::kForWrite), Acad::eWasOpenForWrite);
  EXPECT_EQ(a->downgradeOpen(), Acad::eOk);
  EXPECT_FALSE(a->isWriteEnabled());
  EXPECT_TRUE(a->isReadEnabled());
  a->close();
  ASSERT_EQ(acdbOpenAcDbEntity(w, id, AcDb::kForWrite), Acad::eOk);
  w->close();
}

TEST_F(OpenModel, WritingAReadOpenObjectStopsTheHost) {
  DbTestMarker *marker = nullptr;
  ASSERT_EQ(acdbOpenObject(marker, id, AcDb::kForRead), Acad::eOk);
  {
    velmora::AbortTrap trap;
    EXPECT_THROW(marker->setAt(AcGePoint3d(0, 0, 0)), velmora::RxAbort);
  }
  // The pointer is used once more after this close. The object still lives in db, but access
  // through it now ends in an RxAbort.
  marker->close();
  {
    velmora::AbortTrap trap;
    EXPECT_THROW(marker->at(), velmora::RxAbort); // closed: not even readable
  }
  // An object outside any database passes both checks.
  DbTestMarker loose;
  loose.setAt(AcGePoint3d(4, 5, 6));
  EXPECT_EQ(loose.at(), AcGePoint3d(4, 5, 6));
}

TEST_F(OpenModel, AppendingGivesLayerAndLinetypeAndKeepsOrder) {
  AcDbObjectId second;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker, &second), Acad::eOk);
  EXPECT_EQ(velmora::modelSpaceEntityIds(&db), (std::vector<AcDbObjectId>{id, second}));
  AcDbEntity *entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, second, AcDb::kForRead), Acad::eOk);
  // The marker was built without db, so the ids of db's layer, linetype and model space can have
  // reached it only through the append.
  EXPECT_EQ(entity->layerId(), db.layerZero());
  EXPECT_EQ(entity->linetypeId(), db.byLayerLinetype());
  EXPECT_EQ(entity->ownerId(), db.modelSpaceId());
  ACHAR *name = entity->layer();
  EXPECT_STREQ(name, L"0");
  // The caller owns the string that layer() returns and has to free it.
  acutDelString(name);
  entity->close();
}

TEST_F(OpenModel, HandlesAndIdsAnswerEachOther) {
  AcDbObjectId found;
  ASSERT_EQ(db.getAcDbObjectId(found, false, id.handle()), Acad::eOk);
  EXPECT_EQ(found, id);
  // With false as second argument an unknown handle creates nothing. The out id held a good value
  // from the call before and must come back null.
  EXPECT_EQ(db.getAcDbObjectId(found, false, AcDbHandle(0xFFFFFF)), Acad::eKeyNotFound);
  EXPECT_TRUE(found.isNull());
  ACHAR text[20];
  // A 64-bit handle needs at most 16 hex digits and a terminator, so 20 characters are enough.
  ASSERT_TRUE(id.handle().getIntoAsciiBuffer(text, 20));
  EXPECT_EQ(AcDbHandle(text), id.handle());
  EXPECT_EQ(id.objectClass(), DbTestMarker::desc());
}

TEST(HandleText, UppercaseHexWithoutLeadingZeros) {
  ACHAR text[20];
  ASSERT_TRUE(AcDbHandle(0x2ABull).getIntoAsciiBuffer(text, 20));
  EXPECT_STREQ(text, L"2AB");
  EXPECT_FALSE(AcDbHandle(0x2ABull).getIntoAsciiBuffer(text, 3)); // no room for the terminator
  // Parsing accepts lower case and leading zeros that the writer does not produce. Text that is
  // not hex gives the null handle.
  EXPECT_EQ(AcDbHandle(L"002ab"), AcDbHandle(0x2ABull));
  EXPECT_TRUE(AcDbHandle(L"xyz").isNull());
}

TEST(DefaultDrawing, HoldsTheStandardTablesAndRecords) {
  AcDbDatabase db;
  struct Expected {
    int kind;
    const ACHAR *name;
  } expected[] = {{AcDbDatabase::kBlockTable, L"*Model_Space"}, {AcDbDatabase::kBlockTable, L"*Paper_Space"},
                  {AcDbDatabase::kLayerTable, L"0"},           {AcDbDatabase::kLinetypeTable, L"ByBlock"},
                  {AcDbDatabase::kLinetypeTable, L"ByLayer"},  {AcDbDatabase::kLinetypeTable, L"Continuous"},
                  {AcDbDatabase::kTextStyleTable, L"Standard"}, {AcDbDatabase::kDimStyleTable, L"Standard"},
                  {AcDbDatabase::kViewportTable, L"*Active"}};
  for (const Expected &e : expected) {
    AcDbSymbolTable *table = nullptr;
    ASSERT_EQ(db.getSymbolTable(table, e.kind, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(table->has(e.name)) << e.kind;
    table->close();
  }
  AcDbSymbolTable *table = nullptr;
  // A kind number outside the known tables is answered with a status.
  EXPECT_EQ(db.getSymbolTable(table, 8, AcDb::kForRead), Acad::eInvalidInput);
  AcDbUCSTable *ucs = nullptr;
  ASSERT_EQ(db.getUCSTable(ucs, AcDb::kForRead), Acad::eOk);
  ucs->close();
  AcDbRegAppTable *apps = nullptr;
  ASSERT_EQ(db.getRegAppTable(apps, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(apps->has(L"ACAD"));
  apps->close();
  EXPECT_TRUE(db.tilemode());
  EXPECT_EQ(db.clayer(), db.layerZero());
  EXPECT_FALSE(db.currentViewportId().isNull());
  EXPECT_FALSE(db.groupDictionaryId().isNull());
  EXPECT_EQ(db.ucsxdir(), AcGeVector3d(1, 0, 0));
}

TEST(SymbolTables, ExactNamesDuplicatesAndLookups) {
  AcDbDatabase db;
  AcDbLayerTable *layers = nullptr;
  ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto *pipes = new AcDbLayerTableRecord;
  pipes->setName(L"Pipes");
  AcDbObjectId pipesId;
  ASSERT_EQ(layers->add(pipesId, pipes), Acad::eOk);
  // add() leaves the record open, so the code that made it also closes it.
  pipes->close();
  auto *again = new AcDbLayerTableRecord;
  again->setName(L"Pipes");
  EXPECT_EQ(layers->add(again), Acad::eDuplicateKey);
  // The refused record did not enter the table and still belongs to the test, so it is deleted
  // rather than closed.
  delete again;
  AcDbObjectId id;
  // Names match by exact case: "pipes" misses "Pipes", and the id stays null.
  EXPECT_EQ(layers->getAt(L"pipes", id), Acad::eKeyNotFound);
  EXPECT_TRUE(id.isNull());
  EXPECT_EQ(layers->getAt(L"Pipes", id), Acad::eOk);
  EXPECT_EQ(id, pipesId);
  AcDbLayerTableIterator *it = nullptr;
  ASSERT_EQ(layers->newIterator(it), Acad::eOk);
  std::vector<std::wstring> names;
  for (; !it->done(); it->step()) {
    AcDbLayerTableRecord *record = nullptr;
    ASSERT_EQ(it->getRecord(record, AcDb::kForRead), Acad::eOk);
    names.push_back(record->name());
    record->close();
  }
  // The iterator belongs to the caller, unlike the records it opens, which are closed in the loop.
  delete it;
  layers->close();
  EXPECT_EQ(names, (std::vector<std::wstring>{L"0", L"Pipes"}));
  EXPECT_EQ(db.setClayer(pipesId), Acad::eOk);
  // The model space id names a block record and not a layer, so it is refused as current layer.
  EXPECT_EQ(db.setClayer(db.modelSpaceId()), Acad::eInvalidInput);
}

} // namespace

#include "platform/rx/PrintCapture.h"

namespace {

TEST(EntityList, PrintsClassLayerSpaceAndHandle) {
  AcDbDatabase db;
  AcDbObjectId id;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker, &id), Acad::eOk);
  AcDbEntity *entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
  // The capture has to exist before list() prints, and text is read from it after the entity is
  // closed.
  velmora::PrintCapture capture;
  entity->list();
  entity->close();
  ACHAR handle[20];
  id.handle().getIntoAsciiBuffer(handle, 20);
  const std::wstring &text = capture.text();
  EXPECT_NE(text.find(L"DbTestMarker     Layer: \"0\""), std::wstring::npos) << text;
  EXPECT_NE(text.find(L"Space: Model space"), std::wstring::npos) << text;
  EXPECT_NE(text.find(std::wstring(L"Handle = ") + handle), std::wstring::npos) << text;
}

} // namespace
