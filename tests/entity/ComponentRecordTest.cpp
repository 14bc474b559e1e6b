/*
 * Writes components to records and drawings in memory, reads them back and compares the bytes. The
 * tests on good records save a database, load it into a second one, save that again and expect the
 * same entity record and the same file. The others feed in records that are too old, too new, of
 * an unknown group, cut short or altered, and expect a refusal that leaves the reading component
 * unchanged or a proxy that keeps the data. Refusals also leave a flag and a text in the module,
 * which are cleared when asked for, so the order of those queries matters.
 */
#include "support/ComponentSamples.h"
#include "support/ModuleFixture.h"

#include "components/valve/ValveCheckComponent.h"
#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbProxyEntity.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"
#include "platform/mfc/CString.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

// Answers 1 if a newer record was refused since the last call, and clears that: a second call
// gives 0. The same value goes to flag, which may be null.
extern "C" int DwgInFieldsReturnProxyObject(int *flag);
// Gives the creation text of the component that last refused a newer record, then forgets it, so a
// second call gives an empty text. It is cleared separately from the flag above.
extern "C" void GetDbxFileVersionOfDwgInFieldsReturnProxyObject(CString *text);

namespace {

using velmora::DrawingFile;
using velmora::MemoryFiler;

std::string recordOf(const AcDbObject *object, AcDbDatabase *db,
                     AcDb::FilerType type = AcDb::kFileFiler) {
  // Ids are written as handles, since an object id holds only within its own database while the
  // handle is saved with the drawing. Without this, equal records from two databases would differ.
  MemoryFiler filer(type, db, MemoryFiler::IdEncoding::Handle);
  object->dwgOutFields(&filer);
  return filer.bytes();
}

template <typename T> std::string recordAt(AcDbDatabase *db, AcDbObjectId id) {
  T *object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk)
    return "not a " + std::string(typeid(T).name());
  std::string bytes = recordOf(object, db);
  object->close();
  return bytes;
}

// The outcome of one save, load and save. The ids belong to db, so they are usable only while this
// struct lives. Equal saved and savedAgain mean that loading lost or changed nothing that is
// filed.
struct Reopened {
  std::unique_ptr<AcDbDatabase> db;
  std::vector<AcDbObjectId> ids;
  DrawingFile::ReadInfo info;
  std::string saved;
  std::string savedAgain;
};

Reopened reopen(AcDbDatabase *db) {
  Reopened result;
  std::string message;
  EXPECT_EQ(DrawingFile::write(db, result.saved, &message), Acad::eOk) << message;
  // Made without the default drawing contents, so what it holds afterwards comes from the file.
  result.db = std::make_unique<AcDbDatabase>(false, true);
  EXPECT_EQ(DrawingFile::read(result.saved, result.db.get(), &message, &result.info), Acad::eOk)
      << message;
  result.ids = velmora::modelSpaceEntityIds(result.db.get());
  EXPECT_EQ(DrawingFile::write(result.db.get(), result.savedAgain, &message), Acad::eOk);
  return result;
}

// Gives 37 cases: groups 1 to 22 without 17 and 20 make 20 pairs with type 0, and group 17 adds
// its 17 types from 37 to 53. Group 20 has no class, which a test of its own covers.
std::vector<std::pair<int, int>> everyGroupAndValveType() {
  std::vector<std::pair<int, int>> cases;
  for (int group = 1; group <= 22; ++group) {
    if (group != 17 && group != 20)
      cases.emplace_back(group, 0);
  }
  for (int type = 37; type <= 53; ++type)
    cases.emplace_back(17, type);
  return cases;
}

class ComponentRecord : public ModuleFixture {};

TEST_F(ComponentRecord, EveryGroupAndValveTypeComesBackFromADrawingValueForValue) {
  for (auto [group, type] : everyGroupAndValveType()) {
    SCOPED_TRACE("group " + std::to_string(group) + " type " + std::to_string(type));
    AcDbDatabase db;
    AcDbObjectId neighborId;
    // The neighbour goes in first, so after the reload it is ids[0] and the component under test
    // is ids[1].
    ASSERT_EQ(velmora::appendToModelSpace(&db, velmora::testing::makeFilledComponent(9, 0).release(),
                                          &neighborId),
              Acad::eOk);
    auto component = velmora::testing::makeFilledComponent(group, type);
    // One real id goes into several kinds of reference, so a reference the record dropped or
    // failed to translate on loading would show.
    component->setNeighborAtConnection(1, neighborId, 0, 1);
    component->setIdBoltAtConnection(neighborId, 1);
    component->attchOletsToComp(19, neighborId, 1.0);
    component->setAcDbObjectIdSpareField2(neighborId);
    component->setAcDbObjectIdSpareField8(neighborId);
    // Opening a support without a custom block gives it the block scale 1.
    if (group == 22)
      component->setDoubleSpareField4(1.0);
    AcDbObjectId id;
    ASSERT_EQ(velmora::appendToModelSpace(&db, component.release(), &id), Acad::eOk);
    // Taken before the drawing is written, as the yardstick for the component loaded from it.
    std::string before = recordAt<Velmora_Plant_Component>(&db, id);

    Reopened trip = reopen(&db);
    EXPECT_EQ(trip.info.proxies, 0);
    ASSERT_EQ(trip.ids.size(), 2u);
    EXPECT_EQ(recordAt<Velmora_Plant_Component>(trip.db.get(), trip.ids[1]), before);
    EXPECT_EQ(trip.savedAgain, trip.saved);

    Velmora_Plant_Component *read = nullptr;
    ASSERT_EQ(acdbOpenObject(read, trip.ids[1], AcDb::kForRead), Acad::eOk);
    // Equal bytes alone would not show that the values reach the getters, so a few are asked for
    // directly.
    EXPECT_EQ(read->getCompGroup(), group);
    // A user shape without connections takes no neighbour at all.
    AcDbObjectId expected = group == 16 ? AcDbObjectId::kNull : trip.ids[0];
    EXPECT_EQ(read->getNeighborIdAtConnectionIncludeNozzle(1), expected);
    EXPECT_EQ(read->getIdBoltAtConnection(1), expected);
    ASSERT_NE(read->getComDataForRead(), nullptr);
    EXPECT_EQ(read->getComDataForRead()->getSpecification(), CString(L"CS150"));
    EXPECT_EQ(read->getComDataForRead()->getGeoDataLength(), 17);
    read->close();
  }
}

// The version depends on what the component is: 3003 for the support of group 22 and 3002 for the
// valve. Type 43 within group 17 also selects the data class.
TEST_F(ComponentRecord, DataRecordOfAPipeSupportCarriesItsOwnVersion) {
  auto support = velmora::testing::makeFilledComponent(22, 0);
  EXPECT_EQ(support->GetVersion(), 3003);
  auto valve = velmora::testing::makeFilledComponent(17, 43);
  EXPECT_EQ(valve->GetVersion(), 3002);
  EXPECT_NE(dynamic_cast<const ValveCheckComponent *>(valve->getComDataForRead()), nullptr);
}

TEST_F(ComponentRecord, ANewerRecordIsKeptAsAProxyAndSavedBackUnchanged) {
  AcDbDatabase db;
  auto component = velmora::testing::makeFilledComponent(14, 0);
  // One above 3003, the highest version read here, so loading must refuse the record.
  component->set_dbx_component_version(3004);
  AcDbObjectId id;
  ASSERT_EQ(velmora::appendToModelSpace(&db, component.release(), &id), Acad::eOk);
  std::string original = recordAt<Velmora_Plant_Component>(&db, id);

  Reopened trip = reopen(&db);
  EXPECT_EQ(trip.info.proxies, 1);
  ASSERT_EQ(trip.ids.size(), 1u);
  AcDbProxyEntity *proxy = nullptr;
  ASSERT_EQ(acdbOpenObject(proxy, trip.ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(std::wstring(proxy->originalClassName()), L"Velmora_Plant_Component");
  // The proxy holds the record byte for byte, which is why the second save can equal the first.
  EXPECT_EQ(proxy->rawStream(), original);
  proxy->close();
  EXPECT_EQ(trip.savedAgain, trip.saved);

  // The refusal happened while reopen loaded the drawing. Starting at -1 shows that the call
  // really writes the flag.
  int flag = -1;
  EXPECT_EQ(DwgInFieldsReturnProxyObject(&flag), 1);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(DwgInFieldsReturnProxyObject(&flag), 0);
  EXPECT_EQ(flag, 0);
}

// Reads a record of the given version into a component made with a text.
Acad::ErrorStatus readVersion(int version, const wchar_t *creationText, int group = 14) {
  auto written = velmora::testing::makeFilledComponent(group, 0);
  written->set_dbx_component_version(version);
  MemoryFiler filer;
  written->dwgOutFields(&filer);
  filer.rewind();
  // The braces matter: with parentheses this line would declare a function named reader with a
  // parameter named creationText.
  Velmora_Plant_Component reader{CString(creationText)};
  return reader.dwgInFields(&filer);
}

TEST_F(ComponentRecord, VersionGateRemembersWhatItRefused) {
  EXPECT_EQ(readVersion(3003, L"a"), Acad::eOk);
  // Too old is refused like too new, but it does not raise the flag.
  EXPECT_EQ(readVersion(3000, L"old"), Acad::eMakeMeProxy);
  EXPECT_EQ(DwgInFieldsReturnProxyObject(nullptr), 0);

  EXPECT_EQ(readVersion(3004, L"newer"), Acad::eMakeMeProxy);
  // A good read in between must not wipe what the refused one left behind.
  EXPECT_EQ(readVersion(3003, L"b"), Acad::eOk);
  EXPECT_EQ(DwgInFieldsReturnProxyObject(nullptr), 1);
  CString text;
  GetDbxFileVersionOfDwgInFieldsReturnProxyObject(&text);
  EXPECT_EQ(text, CString(L"newer"));
  GetDbxFileVersionOfDwgInFieldsReturnProxyObject(&text);
  EXPECT_TRUE(text.IsEmpty());

  // Far newer: remembered, but no proxy the design application must hear of.
  EXPECT_EQ(readVersion(3021, L"far"), Acad::eMakeMeProxy);
  EXPECT_EQ(DwgInFieldsReturnProxyObject(nullptr), 0);
  GetDbxFileVersionOfDwgInFieldsReturnProxyObject(&text);
  EXPECT_EQ(text, CString(L"far"));
}

TEST_F(ComponentRecord, TheOldestReadableVersionIsSavedSoThatItOpensAgain) {
  AcDbDatabase db;
  auto component = velmora::testing::makeFilledComponent(14, 0);
  // The version is kept through saving and loading and is not raised to the current one, as the
  // check for 3001 at the end shows.
  component->set_dbx_component_version(3001);
  AcDbObjectId id;
  ASSERT_EQ(velmora::appendToModelSpace(&db, component.release(), &id), Acad::eOk);
  std::string before = recordAt<Velmora_Plant_Component>(&db, id);

  Reopened trip = reopen(&db);
  EXPECT_EQ(trip.info.proxies, 0);
  ASSERT_EQ(trip.ids.size(), 1u);
  EXPECT_EQ(recordAt<Velmora_Plant_Component>(trip.db.get(), trip.ids[0]), before);
  Velmora_Plant_Component *read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, trip.ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(read->GetVersion(), 3001);
  read->close();
}

TEST_F(ComponentRecord, AGroupWithoutAClassIsRefusedWithoutRaisingTheProxyFlag) {
  // Version 3002 is readable, so the refusal comes from the group alone.
  EXPECT_EQ(readVersion(3002, L"x", 20), Acad::eMakeMeProxy);
  EXPECT_EQ(DwgInFieldsReturnProxyObject(nullptr), 0);
}

// The module's own part of the record (what the undo filer carries).
std::string moduleState(const Velmora_Plant_Component &component) {
  MemoryFiler filer(AcDb::kUndoFiler);
  component.dwgOutFields(&filer);
  return filer.bytes();
}

TEST_F(ComponentRecord, ARecordCutShortAtAnyItemLeavesTheComponentAsItWas) {
  auto written = velmora::testing::makeFilledComponent(7, 0);
  MemoryFiler record;
  written->dwgOutFields(&record);
  record.rewind();
  {
    // Shows first that the uncut record reads completely, so the failures below are due to the
    // cut.
    Velmora_Plant_Component whole;
    ASSERT_EQ(whole.dwgInFields(&record), Acad::eOk);
    EXPECT_EQ(moduleState(whole), moduleState(*written));
  }
  const int items = record.itemCount();
  ASSERT_GT(items, 100);

  // Group 3 takes in a record of group 7, and the id 99 is its own, so even a partly applied
  // record would change its state.
  auto target = velmora::testing::makeFilledComponent(3, 0);
  target->setComponentID(99);
  const std::string before = moduleState(*target);
  // The address is compared as well: exchanging the data object for an equal one would break
  // pointers that others hold to it.
  const PipingCompData *dataBefore = target->getComDataForRead();
  for (int item = 1; item <= items; ++item) {
    SCOPED_TRACE("cut at item " + std::to_string(item));
    // Items count from 1. The record is rewound and given a new failing item on each pass, so the
    // read gets one item further each time.
    record.rewind();
    record.failItem(item);
    EXPECT_NE(target->dwgInFields(&record), Acad::eOk);
    EXPECT_EQ(target->getComDataForRead(), dataBefore);
    EXPECT_EQ(moduleState(*target), before);
  }
}

TEST_F(ComponentRecord, ARecordTruncatedAtAnyByteLeavesTheComponentAsItWas) {
  auto written = velmora::testing::makeFilledComponent(17, 52);
  // With the topworks solid present and switched on, the cuts also fall inside the part of the
  // record that files a solid.
  written->adoptTopWorksSolid(new AcDb3dSolid());
  written->setTurnOnTopWork(1);
  MemoryFiler record;
  written->dwgOutFields(&record);
  const std::string bytes = record.bytes();

  auto target = velmora::testing::makeFilledComponent(1, 0);
  const std::string before = moduleState(*target);
  // Runs from the empty record to one byte short of the whole, so no pass may succeed. The reader
  // therefore has to gather everything before it changes the component.
  for (size_t length = 0; length < bytes.size(); ++length) {
    MemoryFiler cut;
    cut.setBytes(bytes.substr(0, length));
    ASSERT_NE(target->dwgInFields(&cut), Acad::eOk) << "cut after " << length << " bytes";
    ASSERT_EQ(moduleState(*target), before) << "cut after " << length << " bytes";
  }
}

TEST_F(ComponentRecord, ADrawingWithADamagedComponentOpensItAsAProxy) {
  AcDbDatabase db;
  AcDbObjectId id;
  ASSERT_EQ(velmora::appendToModelSpace(&db, velmora::testing::makeFilledComponent(4, 0).release(),
                                        &id),
            Acad::eOk);
  std::string bytes;
  ASSERT_EQ(DrawingFile::write(&db, bytes), Acad::eOk);
  // Flip the entity's group into one without a class: its entry holds the
  // only Int32 item with the value 4 right after the version 3002.
  const char versionItem[] = {5, static_cast<char>(0xba), 0x0b, 0, 0};
  std::string version(versionItem, sizeof versionItem);
  size_t at = bytes.find(version);
  ASSERT_NE(at, std::string::npos);
  // The version item takes five bytes, at + 0 to at + 4. The next item has its kind at + 5 and its
  // lowest value byte at + 6, where the group 4 becomes 20.
  bytes[at + 6] = 20;
  auto reopened = std::make_unique<AcDbDatabase>(false, true);
  DrawingFile::ReadInfo info;
  ASSERT_EQ(DrawingFile::read(bytes, reopened.get(), nullptr, &info, false), Acad::eOk);
  EXPECT_EQ(info.proxies, 1);
  auto ids = velmora::modelSpaceEntityIds(reopened.get());
  ASSERT_EQ(ids.size(), 1u);
  Velmora_Plant_Component *component = nullptr;
  // The entity is still in the model space but is a proxy now, so it cannot be opened as a
  // component.
  EXPECT_NE(acdbOpenObject(component, ids[0], AcDb::kForRead), Acad::eOk);
}

} // namespace
