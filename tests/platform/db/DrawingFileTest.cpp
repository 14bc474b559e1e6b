#include "platform/db/AcDbBlockReference.h"
#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbDictionary.h"
#include "platform/db/AcDbGroup.h"
#include "platform/db/AcDbProxyEntity.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/rx/AcRxRegistry.h"
#include "platform/rx/PlatformReset.h"
#include "DbTestEntities.h"
#include "DrawingRoundTrip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <fstream>
#include <random>

namespace {

using velmora::DrawingFile;
using velmora::testing::roundTripDrawing;

// A drawing with a block and two references to it, a group, xdata, a layer
// of its own and a changed drawing variable.
std::unique_ptr<AcDbDatabase> makeSampleDrawing() {
  auto db = std::make_unique<AcDbDatabase>();
  AcDbBlockTable *blocks = nullptr;
  EXPECT_EQ(db->getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  auto *block = new AcDbBlockTableRecord;
  block->setName(L"VALVE");
  block->setOrigin(AcGePoint3d(1, 1, 0));
  AcDbObjectId blockId;
  EXPECT_EQ(blocks->add(blockId, block), Acad::eOk);
  blocks->close();
  auto *inner = new DbTestMarker(AcGePoint3d(2, 1, 0));
  EXPECT_EQ(block->appendAcDbEntity(inner), Acad::eOk);
  inner->close();
  block->close();

  AcDbObjectIdArray members;
  for (int i = 0; i < 2; ++i) {
    auto *ref = new AcDbBlockReference(AcGePoint3d(10.0 * i, 0, 0), blockId);
    ref->setRotation(0.5 * i);
    AcDbObjectId refId;
    EXPECT_EQ(velmora::appendToModelSpace(db.get(), ref, &refId), Acad::eOk);
    members.append(refId);
  }
  auto *marker = new DbTestMarker(AcGePoint3d(7, 8, 9));
  resbuf *xdata = acutBuildList(1001, L"ZMB1", 1000, L"tag", 1040, 2.5, 1071, static_cast<Adesk::Int32>(42), 0);
  marker->setXData(xdata);
  acutRelRb(xdata);
  marker->setColorIndex(5);
  AcDbObjectId markerId;
  EXPECT_EQ(velmora::appendToModelSpace(db.get(), marker, &markerId), Acad::eOk);
  members.append(markerId);

  AcDbDictionary *groups = nullptr;
  EXPECT_EQ(db->getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
  auto *group = new AcDbGroup(L"pumps");
  AcDbObjectId groupId;
  EXPECT_EQ(groups->setAt(L"PUMPS", group, groupId), Acad::eOk);
  EXPECT_EQ(group->append(members), Acad::eOk);
  group->close();
  groups->close();
  db->setTilemode(false);
  db->setUcs(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  return db;
}

class DrawingFiles : public ::testing::Test {
protected:
  void TearDown() override {
    DbTestMarker::refuseToRead = false;
    velmora::resetPlatformForTests();
  }
};

TEST_F(DrawingFiles, SaveOpenSaveGivesTheSameBytes) {
  auto db = makeSampleDrawing();
  auto trip = roundTripDrawing(db.get());
  ASSERT_EQ(trip.status, Acad::eOk) << trip.message;
  EXPECT_EQ(trip.info.proxies, 0);
  EXPECT_EQ(trip.first, trip.second);

  // What was read is what was saved.
  AcDbDatabase *back = trip.reopened.get();
  EXPECT_FALSE(back->tilemode());
  EXPECT_EQ(back->ucsorg(), AcGePoint3d(1, 2, 3));
  std::vector<AcDbObjectId> ids = velmora::modelSpaceEntityIds(back);
  ASSERT_EQ(ids.size(), 3u);
  AcDbBlockReference *ref = nullptr;
  ASSERT_EQ(acdbOpenObject(ref, ids[1], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(ref->position(), AcGePoint3d(10, 0, 0));
  EXPECT_DOUBLE_EQ(ref->rotation(), 0.5);
  AcDbBlockTableRecord *block = nullptr;
  ASSERT_EQ(acdbOpenObject(block, ref->blockTableRecord(), AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(block->name(), L"VALVE");
  EXPECT_EQ(block->origin(), AcGePoint3d(1, 1, 0));
  EXPECT_EQ(block->entityIds().size(), 1u);
  block->close();
  ref->close();
  DbTestMarker *marker = nullptr;
  ASSERT_EQ(acdbOpenObject(marker, ids[2], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(marker->at(), AcGePoint3d(7, 8, 9));
  EXPECT_EQ(marker->colorIndex(), 5);
  resbuf *rb = marker->xData(L"ZMB1");
  ASSERT_NE(rb, nullptr);
  EXPECT_DOUBLE_EQ(rb->rbnext->rbnext->resval.rreal, 2.5);
  acutRelRb(rb);
  EXPECT_EQ(marker->reactors()->length(), 1);
  marker->close();
  AcDbDictionary *groups = nullptr;
  ASSERT_EQ(back->getGroupDictionary(groups, AcDb::kForRead), Acad::eOk);
  AcDbObject *object = nullptr;
  ASSERT_EQ(groups->getAt(L"pumps", object, AcDb::kForRead), Acad::eOk);
  auto *group = AcDbGroup::cast(object);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->numEntities(), 3u);
  EXPECT_STREQ(group->name(), L"PUMPS");
  group->close();
  groups->close();
}

TEST_F(DrawingFiles, UnknownClassesAndRefusedRecordsBecomeProxiesWrittenBackUnchanged) {
  auto db = makeSampleDrawing();
  std::string first;
  ASSERT_EQ(DrawingFile::write(db.get(), first), Acad::eOk);

  struct Case {
    const char *what;
    void (*prepare)();
  } cases[] = {
      {"class not registered", [] { deleteAcRxClass(DbTestMarker::desc()); }},
      {"reader answers 301", [] { DbTestMarker::refuseToRead = true; }},
  };
  for (const Case &c : cases) {
    c.prepare();
    AcDbDatabase back(false);
    DrawingFile::ReadInfo info;
    std::string message;
    ASSERT_EQ(DrawingFile::read(first, &back, &message, &info), Acad::eOk) << c.what << ": " << message;
    EXPECT_EQ(info.proxies, 2) << c.what; // the marker in the block and the one in model space
    std::vector<AcDbObjectId> ids = velmora::modelSpaceEntityIds(&back);
    ASSERT_EQ(ids.size(), 3u);
    AcDbProxyEntity *proxy = nullptr;
    ASSERT_EQ(acdbOpenObject(proxy, ids[2], AcDb::kForRead), Acad::eOk) << c.what;
    EXPECT_STREQ(proxy->originalClassName(), L"DbTestMarker");
    proxy->close();
    std::string second;
    ASSERT_EQ(DrawingFile::write(&back, second), Acad::eOk);
    EXPECT_EQ(first, second) << c.what;
    DbTestMarker::refuseToRead = false;
    velmora::resetPlatformForTests();
  }
}

TEST_F(DrawingFiles, TruncatedAtEveryOffsetGivesAClearError) {
  auto db = makeSampleDrawing();
  std::string bytes;
  ASSERT_EQ(DrawingFile::write(db.get(), bytes), Acad::eOk);
  for (size_t n = 0; n < bytes.size(); ++n) {
    AcDbDatabase back(false);
    std::string message;
    Acad::ErrorStatus es = DrawingFile::read(bytes.substr(0, n), &back, &message);
    ASSERT_NE(es, Acad::eOk) << n;
    ASSERT_FALSE(message.empty()) << n;
    ASSERT_EQ(back.approxNumObjects(), 0) << n;
  }
}

TEST_F(DrawingFiles, FlippedBytesGiveAClearErrorOrProxiesNeverACrash) {
  auto db = makeSampleDrawing();
  std::string bytes;
  ASSERT_EQ(DrawingFile::write(db.get(), bytes), Acad::eOk);
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::string damaged = bytes;
    damaged[i] = static_cast<char>(damaged[i] ^ (1 << (i % 8)));
    AcDbDatabase checked(false);
    std::string message;
    ASSERT_NE(DrawingFile::read(damaged, &checked, &message), Acad::eOk) << i;
    ASSERT_FALSE(message.empty());
    // Past the checksums, each object reader meets the damage itself.
    AcDbDatabase unchecked(false);
    DrawingFile::ReadInfo info;
    if (DrawingFile::read(damaged, &unchecked, &message, &info, false) == Acad::eOk) {
      std::string again;
      EXPECT_EQ(DrawingFile::write(&unchecked, again), Acad::eOk) << i;
    }
  }
}

// The container as its parts, to change single fields and seal it again.
struct ContainerParts {
  std::string head;   // magic and version
  std::string header; // the drawing variables' stream
  std::vector<std::string> bodies;
};

Adesk::UInt32 loadU32(const std::string &bytes, size_t at) {
  Adesk::UInt32 v = 0;
  for (int i = 0; i < 4; ++i)
    v |= static_cast<Adesk::UInt32>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return v;
}

void putU32(std::string &out, Adesk::UInt32 v) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

ContainerParts splitContainer(const std::string &bytes) {
  ContainerParts parts;
  parts.head = bytes.substr(0, 14);
  size_t at = 14;
  Adesk::UInt32 size = loadU32(bytes, at);
  parts.header = bytes.substr(at + 4, size);
  at += 4 + size + 4;
  Adesk::UInt32 count = loadU32(bytes, at);
  at += 4;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    size = loadU32(bytes, at);
    parts.bodies.push_back(bytes.substr(at + 4, size));
    at += 4 + size + 4;
  }
  return parts;
}

std::string sealContainer(const ContainerParts &parts) {
  std::string out = parts.head;
  putU32(out, static_cast<Adesk::UInt32>(parts.header.size()));
  out += parts.header;
  putU32(out, velmora::crc32(parts.header.data(), parts.header.size()));
  putU32(out, static_cast<Adesk::UInt32>(parts.bodies.size()));
  for (const std::string &body : parts.bodies) {
    putU32(out, static_cast<Adesk::UInt32>(body.size()));
    out += body;
    putU32(out, velmora::crc32(body.data(), body.size()));
  }
  return out;
}

// A handle at the top of the range would leave the handle seed to wrap
// round to handles the drawing already holds once objects are added.
TEST_F(DrawingFiles, HandlesAndSeedsWithoutRoomAboveThemAreRefused) {
  std::unique_ptr<AcDbDatabase> db = makeSampleDrawing();
  std::string bytes;
  ASSERT_EQ(DrawingFile::write(db.get(), bytes), Acad::eOk);
  ContainerParts parts = splitContainer(bytes);
  ASSERT_EQ(sealContainer(parts), bytes);

  ContainerParts lastAtTop = parts;
  lastAtTop.bodies.back().replace(0, 8, std::string(8, '\xff'));
  ContainerParts seedAtTop = parts;
  seedAtTop.header.replace(1, 8, std::string(8, '\xff')); // after the item's kind byte
  for (const ContainerParts *damaged : {&lastAtTop, &seedAtTop}) {
    AcDbDatabase into(false);
    std::string message;
    EXPECT_EQ(DrawingFile::read(sealContainer(*damaged), &into, &message), Acad::eInvalidInput);
    EXPECT_NE(message.find("corrupted"), std::string::npos) << message;
  }
  AcDbObjectId atTop;
  EXPECT_EQ(db->getAcDbObjectId(atTop, true, AcDbHandle(~Adesk::UInt64(0))), Acad::eKeyNotFound);
  AcDbObjectId added;
  ASSERT_EQ(velmora::appendToModelSpace(db.get(), new DbTestMarker, &added), Acad::eOk);
  EXPECT_LT(added.handle().value(), Adesk::UInt64(1000));
}

TEST_F(DrawingFiles, NotADrawingAndOtherVersions) {
  struct Case {
    std::string bytes;
    Acad::ErrorStatus status;
    const char *text;
  } cases[] = {
      {"", Acad::eInvalidInput, "not a drawing file"},
      {"hello, this is text", Acad::eInvalidInput, "not a drawing file"},
      {std::string("VLMDWG\r\n\x1a\n\x02\0\0\0", 14), Acad::eInvalidInput, "unsupported drawing format version 2"},
      {std::string("VLMDWG\r\n\x1a\n\x01\0", 12), Acad::eEndOfFile, "truncated"},
  };
  for (const Case &c : cases) {
    AcDbDatabase db(false);
    std::string message;
    EXPECT_EQ(DrawingFile::read(c.bytes, &db, &message), c.status);
    EXPECT_NE(message.find(c.text), std::string::npos) << message;
  }
  AcDbDatabase notEmpty;
  std::string good;
  ASSERT_EQ(DrawingFile::write(&notEmpty, good), Acad::eOk);
  EXPECT_EQ(DrawingFile::read(good, &notEmpty), Acad::eInvalidInput);
}

TEST_F(DrawingFiles, SavingReplacesTheFileWholeAndLeavesNoTemporary) {
  char folder[] = "/tmp/velmora-db-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  std::string path = std::string(folder) + "/plant.dwg";
  auto db = makeSampleDrawing();
  ASSERT_EQ(db->saveAs(std::wstring(path.begin(), path.end()).c_str()), Acad::eOk);
  std::unique_ptr<AcDbDatabase> back;
  std::string message;
  ASSERT_EQ(DrawingFile::open(path, back, &message), Acad::eOk) << message;
  EXPECT_EQ(velmora::modelSpaceEntityIds(back.get()).size(), 3u);
  int files = 0;
  DIR *dir = opendir(folder);
  while (dirent *e = readdir(dir))
    files += e->d_name[0] != '.';
  closedir(dir);
  EXPECT_EQ(files, 1);
  // The drawing is not left private like the temporary it was written to.
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
  // A save into a folder that does not exist fails and says why.
  EXPECT_EQ(DrawingFile::save(db.get(), std::string(folder) + "/none/x.dwg", &message), Acad::eNotApplicable);
  EXPECT_NE(message.find("cannot write"), std::string::npos);
  EXPECT_EQ(DrawingFile::open(std::string(folder) + "/missing.dwg", back, &message), Acad::eKeyNotFound);
  EXPECT_EQ(back, nullptr);
  std::remove(path.c_str());
  rmdir(folder);
}

TEST_F(DrawingFiles, ErasedObjectsAreLeftOutAndTheirReferencesReadNull) {
  AcDbDatabase db;
  AcDbObjectId a, b;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker, &a), Acad::eOk);
  ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker, &b), Acad::eOk);
  DbTestMarker *marker = nullptr;
  ASSERT_EQ(acdbOpenObject(marker, a, AcDb::kForWrite), Acad::eOk);
  marker->setLink(b);
  marker->close();
  ASSERT_EQ(acdbOpenObject(marker, b, AcDb::kForWrite), Acad::eOk);
  marker->erase();
  marker->close();
  auto trip = roundTripDrawing(&db);
  ASSERT_EQ(trip.status, Acad::eOk) << trip.message;
  EXPECT_EQ(trip.first, trip.second);
  std::vector<AcDbObjectId> ids = velmora::modelSpaceEntityIds(trip.reopened.get());
  ASSERT_EQ(ids.size(), 1u);
  ASSERT_EQ(acdbOpenObject(marker, ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(marker->link().isNull());
  marker->close();
}

} // namespace
