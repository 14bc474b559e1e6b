/*
 * Writes drawings, reads them back and writes them again, mostly comparing the bytes of both
 * saves, and checks how damage is told: by a status and message, by notes, or by proxies that keep
 * the record. Most tests start from makeSampleDrawing. Those that damage single fields take the
 * written bytes apart with splitContainer, change a part and join them with sealContainer, which
 * works out the checksums anew so that the change gets past them to the object readers. The
 * marker's switches and the class registry are shared by the whole process, so TearDown puts them
 * back.
 */
#include "platform/db/DrawingFile.h"
#include "DbTestEntities.h"
#include "DrawingRoundTrip.h"
#include "platform/db/AcDbBlockReference.h"
#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbDictionary.h"
#include "platform/db/AcDbGroup.h"
#include "platform/db/AcDbProxyEntity.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"
#include "platform/rx/AcRxRegistry.h"
#include "platform/rx/AcHeap.h"
#include "platform/rx/HeapArena.h"
#include "platform/rx/PlatformReset.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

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
  // Lies inside the block, so the drawing holds two markers in all: this one and the one in model
  // space. The proxy counts in the tests rest on that.
  auto *inner = new DbTestMarker(AcGePoint3d(2, 1, 0));
  EXPECT_EQ(block->appendAcDbEntity(inner), Acad::eOk);
  inner->close();
  block->close();

  AcDbObjectIdArray members;
  for (int i = 0; i < 2; ++i) {
    // Gives references at (0, 0, 0) unrotated and at (10, 0, 0) turned by 0.5. Tests find them,
    // and then the marker, as entries 0, 1 and 2 of model space.
    auto *ref = new AcDbBlockReference(AcGePoint3d(10.0 * i, 0, 0), blockId);
    ref->setRotation(0.5 * i);
    AcDbObjectId refId;
    EXPECT_EQ(velmora::appendToModelSpace(db.get(), ref, &refId), Acad::eOk);
    members.append(refId);
  }
  auto *marker = new DbTestMarker(AcGePoint3d(7, 8, 9));
  // Pairs of group code and value, ended by 0: application name, string, real, 32-bit integer. The
  // arguments are variadic, so the type of each value must be the one its code calls for, hence
  // the cast.
  resbuf *xdata = acutBuildList(1001, L"ZMB1", 1000, L"tag", 1040, 2.5, 1071, static_cast<Adesk::Int32>(42), 0);
  marker->setXData(xdata);
  // setXData leaves the list with the caller, who releases it.
  acutRelRb(xdata);
  marker->setColorIndex(5);
  AcDbObjectId markerId;
  EXPECT_EQ(velmora::appendToModelSpace(db.get(), marker, &markerId), Acad::eOk);
  members.append(markerId);

  AcDbDictionary *groups = nullptr;
  EXPECT_EQ(db->getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
  auto *group = new AcDbGroup(L"pumps");
  AcDbObjectId groupId;
  // The key given here is the name the group answers to later, "PUMPS", and not the text its
  // constructor took.
  EXPECT_EQ(groups->setAt(L"PUMPS", group, groupId), Acad::eOk);
  EXPECT_EQ(group->append(members), Acad::eOk);
  group->close();
  groups->close();
  // These values differ from those of a new drawing, so a variable lost on the way through the
  // file shows.
  db->setTilemode(false);
  db->setUcs(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  return db;
}

class DrawingFiles : public ::testing::Test {
protected:
  // Static switches outlive a test, and one test removes DbTestMarker from the registry. Without
  // this, the tests that run afterwards in the same process would read their markers as proxies.
  void TearDown() override {
    DbTestMarker::refuseToRead = false;
    DbTestMarker::readPositionLater = false;
    velmora::resetPlatformForTests();
  }
};

TEST_F(DrawingFiles, SaveOpenSaveGivesTheSameBytes) {
  auto db = makeSampleDrawing();
  auto trip = roundTripDrawing(db.get());
  ASSERT_EQ(trip.status, Acad::eOk) << trip.message;
  EXPECT_EQ(trip.info.proxies, 0);
  // Equal bytes from both saves show that reading lost and added nothing that is saved. The checks
  // below look at the values themselves, which a writer and a reader wrong in the same way could
  // still hide.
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
  // The list starts with the application name, then the string, so the real is two steps on.
  EXPECT_DOUBLE_EQ(rb->rbnext->rbnext->resval.rreal, 2.5);
  acutRelRb(rb);
  // The marker is a member of one group, and that tie has come back with it.
  EXPECT_EQ(marker->reactors()->length(), 1);
  marker->close();
  AcDbDictionary *groups = nullptr;
  ASSERT_EQ(back->getGroupDictionary(groups, AcDb::kForRead), Acad::eOk);
  AcDbObject *object = nullptr;
  // Looked up in lower case though stored as "PUMPS": the key is found whatever its case, and the
  // name keeps the case it was given.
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
  // Written before any case runs, while the class is registered and its reader willing.
  ASSERT_EQ(DrawingFile::write(db.get(), first), Acad::eOk);

  // Two ways to the same end: no class answers to the name, or the class is there but its reader
  // gives the record up.
  struct Case {
    const char *what;
    void (*prepare)();
  } cases[] = {
      {"class not registered", [] { deleteAcRxClass(DbTestMarker::desc()); }},
      {"reader answers 301", [] { DbTestMarker::refuseToRead = true; }},
  };
  for (const Case &c : cases) {
    c.prepare();
    // False makes a database without the usual starting objects. Reading needs an empty one and
    // refuses any other.
    AcDbDatabase back(false);
    DrawingFile::ReadInfo info;
    std::string message;
    ASSERT_EQ(DrawingFile::read(first, &back, &message, &info), Acad::eOk) << c.what << ": " << message;
    EXPECT_EQ(info.proxies, 2) << c.what; // the marker in the block and the one in model space
    std::vector<AcDbObjectId> ids = velmora::modelSpaceEntityIds(&back);
    ASSERT_EQ(ids.size(), 3u);
    AcDbProxyEntity *proxy = nullptr;
    ASSERT_EQ(acdbOpenObject(proxy, ids[2], AcDb::kForRead), Acad::eOk) << c.what;
    // The proxy still knows the class it stands for, which it needs to write the record back under
    // that name.
    EXPECT_STREQ(proxy->originalClassName(), L"DbTestMarker");
    proxy->close();
    std::string second;
    ASSERT_EQ(DrawingFile::write(&back, second), Acad::eOk);
    EXPECT_EQ(first, second) << c.what;
    DbTestMarker::refuseToRead = false;
    // Registers the class again, so that the second case tries the refusing reader and not a
    // missing class.
    velmora::resetPlatformForTests();
  }
}

// A part of a record its reader leaves for after every record is read (as
// bodies from outside are read) fails as the record would: the object is
// kept as saved, told in its record's place among the notes, and saved
// back unchanged. A record that fails after it left a part has that part
// dropped.
TEST_F(DrawingFiles, APartReadAfterTheRecordsFailsInItsRecordsPlace) {
  AcDbDatabase db;
  // Of these, -1 and -3 fail when the queued positions are taken, 1000 fails during its own record
  // after it queued one, and 0, 2 and 4 are read. That makes three proxies and three positions
  // taken later.
  const double xs[] = {0, -1, 1000, 2, -3, 4};
  std::vector<AcDbObjectId> ids;
  for (double x : xs) {
    AcDbObjectId id;
    ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker(AcGePoint3d(x, 5, 0)), &id),
              Acad::eOk);
    ids.push_back(id);
  }
  std::string first;
  ASSERT_EQ(DrawingFile::write(&db, first), Acad::eOk);

  DbTestMarker::readPositionLater = true;
  // The count is static and only ever goes up, so it starts from zero here.
  DbTestMarker::positionsTakenLater = 0;
  AcDbDatabase back(false);
  DrawingFile::ReadInfo info;
  std::string message;
  ASSERT_EQ(DrawingFile::read(first, &back, &message, &info), Acad::eOk) << message;
  EXPECT_EQ(info.proxies, 3);
  EXPECT_EQ(DbTestMarker::positionsTakenLater, 3);
  std::vector<std::string> expected;
  for (int i : {1, 2, 4}) {
    char handle[32];
    std::snprintf(handle, sizeof handle, "%llX",
                  static_cast<unsigned long long>(ids[i].handle().value()));
    expected.push_back(std::string("object ") + handle +
                       " (DbTestMarker) could not be read (status 301): kept as it was saved");
  }
  // Order matters in this comparison. The record at 1000 fails while records are still being read,
  // the one at -1 only after all of them, yet the note for -1 comes first because its record does.
  EXPECT_EQ(info.notes, expected);
  std::vector<AcDbObjectId> read = velmora::modelSpaceEntityIds(&back);
  ASSERT_EQ(read.size(), 6u);
  for (int i : {0, 3, 5}) {
    DbTestMarker *marker = nullptr;
    ASSERT_EQ(acdbOpenObject(marker, read[i], AcDb::kForRead), Acad::eOk) << i;
    // Had the queued position not been taken, the marker would still be at the origin.
    EXPECT_EQ(marker->at(), AcGePoint3d(xs[i], 5, 0));
    marker->close();
  }
  for (int i : {1, 2, 4}) {
    AcDbProxyEntity *proxy = nullptr;
    EXPECT_EQ(acdbOpenObject(proxy, read[i], AcDb::kForRead), Acad::eOk) << i;
    if (proxy != nullptr)
      proxy->close();
  }
  std::string second;
  ASSERT_EQ(DrawingFile::write(&back, second), Acad::eOk);
  EXPECT_EQ(first, second);
}

// Objects read are made together in runs of memory; closing the drawing
// frees every one of them and gives the runs back, also when records were
// refused and their objects deleted while reading.
TEST_F(DrawingFiles, ClosingAnOpenedDrawingFreesItsObjectsAndTheirMemory) {
  auto db = makeSampleDrawing();
  std::string bytes;
  ASSERT_EQ(DrawingFile::write(db.get(), bytes), Acad::eOk);
  // The second pass has the readers refuse both markers, so objects already made are deleted
  // midway and replaced by proxies.
  for (bool refused : {false, true}) {
    DbTestMarker::refuseToRead = refused;
    // Both counts are taken outside the inner block, whose end closes the drawing; only then can
    // they be back where they were.
    const size_t runsBefore = velmora::HeapArenaScope::runsInUse();
    const long long liveBefore = velmora::heapCounts().liveBlocks();
    {
      AcDbDatabase back(false);
      DrawingFile::ReadInfo info;
      std::string message;
      ASSERT_EQ(DrawingFile::read(bytes, &back, &message, &info), Acad::eOk) << message;
      EXPECT_EQ(info.proxies, refused ? 2 : 0);
      // In whole numbers this means at least one live block for each object read, so the equality
      // after closing is not met simply because nothing was counted.
      EXPECT_GT(velmora::heapCounts().liveBlocks(), liveBefore + info.objects - 1);
      std::string again;
      ASSERT_EQ(DrawingFile::write(&back, again), Acad::eOk);
      EXPECT_EQ(again, bytes) << "refused: " << refused;
    }
    EXPECT_EQ(velmora::heapCounts().liveBlocks(), liveBefore) << "refused: " << refused;
    EXPECT_EQ(velmora::HeapArenaScope::runsInUse(), runsBefore) << "refused: " << refused;
  }
}

TEST_F(DrawingFiles, TruncatedAtEveryOffsetGivesAClearError) {
  auto db = makeSampleDrawing();
  std::string bytes;
  ASSERT_EQ(DrawingFile::write(db.get(), bytes), Acad::eOk);
  // Goes from the empty file to the one that lacks only its last byte.
  for (size_t n = 0; n < bytes.size(); ++n) {
    AcDbDatabase back(false);
    std::string message;
    Acad::ErrorStatus es = DrawingFile::read(bytes.substr(0, n), &back, &message);
    ASSERT_NE(es, Acad::eOk) << n;
    ASSERT_FALSE(message.empty()) << n;
    // A failed read leaves nothing behind, not even the objects that came before the cut.
    ASSERT_EQ(back.approxNumObjects(), 0) << n;
  }
}

TEST_F(DrawingFiles, FlippedBytesGiveAClearErrorOrProxiesNeverACrash) {
  auto db = makeSampleDrawing();
  std::string bytes;
  ASSERT_EQ(DrawingFile::write(db.get(), bytes), Acad::eOk);
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::string damaged = bytes;
    // Flips one bit, a different one in each of eight neighbouring bytes: byte 0 has bit 0
    // flipped, byte 10 has bit 2.
    damaged[i] = static_cast<char>(damaged[i] ^ (1 << (i % 8)));
    AcDbDatabase checked(false);
    std::string message;
    ASSERT_NE(DrawingFile::read(damaged, &checked, &message), Acad::eOk) << i;
    ASSERT_FALSE(message.empty());
    // Past the checksums, each object reader meets the damage itself.
    AcDbDatabase unchecked(false);
    DrawingFile::ReadInfo info;
    // The last argument turns the checksum test off. Either outcome is accepted here, but a
    // drawing that does open must also be fit to save.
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
  // One string for each object: its handle in bytes 0 to 7, its owner's handle in 8 to 15, the
  // length of the class name at 17, the name from 21, then four bytes and the stream of its
  // fields. The tests below reach into entries by these offsets.
  std::vector<std::string> bodies;
};

// Lowest byte first: 01 02 00 00 gives 513. The step through unsigned char keeps a byte such as
// 0xFF from being extended with its sign over the higher bits. Four bytes must be there from `at`.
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

// Takes a well-formed container only, as it trusts the sizes it meets. The stored checksums are
// stepped over and not kept.
ContainerParts splitContainer(const std::string &bytes) {
  ContainerParts parts;
  // Ten bytes of magic and four of version.
  parts.head = bytes.substr(0, 14);
  size_t at = 14;
  Adesk::UInt32 size = loadU32(bytes, at);
  parts.header = bytes.substr(at + 4, size);
  // Steps over the size, the bytes and their checksum. With a header of 100 bytes the count of
  // entries is at 14 + 4 + 100 + 4 = 122 and the first entry's size at 126.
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

// The reverse of splitContainer. Sizes, the count and the checksums all come from the parts as
// they are now, so a part may have changed its length, and a changed one is not caught by its
// checksum.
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

// Where entry k's bytes start in a container.
size_t bodyOffset(const std::string &bytes, size_t k) {
  // Counts k from 0 and returns the place after the entry's size field. With a header of 100
  // bytes, entry 0 has its size at 126 and starts at 130.
  size_t at = 14;
  at += 4 + loadU32(bytes, at) + 4 + 4; // the header, its checksum and the count
  for (size_t i = 0; i < k; ++i)
    at += 4 + loadU32(bytes, at) + 4;
  return at + 4;
}

// A drawing large enough that its checksums are checked on several threads
// is still told by its first damage, whichever thread meets it.
TEST_F(DrawingFiles, ALargeDrawingIsToldByItsFirstDamage) {
  AcDbDatabase db;
  for (int i = 0; i < 20000; ++i)
    ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker(AcGePoint3d(i, 0, 0))), Acad::eOk);
  std::string bytes;
  ASSERT_EQ(DrawingFile::write(&db, bytes), Acad::eOk);
  // Makes sure the drawing is past the size this test is about, should records ever become
  // smaller.
  ASSERT_GT(bytes.size(), size_t(1) << 20);
  const ContainerParts parts = splitContainer(bytes);
  const size_t n = parts.bodies.size();
  const std::string of = " of " + std::to_string(n);
  // Works on its own copy and leaves the checksum as it was, so each entry named fails its check.
  // The byte hit is the fourth of the entry's handle. No length changes, so offsets worked out on
  // the untouched bytes hold for the result too.
  auto flipped = [](std::string sealed, std::vector<size_t> entries) {
    for (size_t k : entries)
      sealed[bodyOffset(sealed, k) + 3] ^= 0x10;
    return sealed;
  };
  ContainerParts malformed = parts;
  // Three bytes are too few even for the handle. Sealing gives this entry a right checksum, so it
  // is told as malformed and not as a mismatch.
  malformed.bodies[n / 2].resize(3);
  struct Case {
    const char *what;
    std::string bytes;
    // Entries are told counting from one: the damage at index 5 is "entry 6".
    std::string told;
  } cases[] = {
      {"two checksums, the first in the second part", flipped(bytes, {n / 3, n - 2}),
       "entry " + std::to_string(n / 3 + 1) + of + ": checksum mismatch"},
      {"two checksums, the first in the first part", flipped(bytes, {5, n * 3 / 4}),
       "entry 6" + of + ": checksum mismatch"},
      {"a checksum, then a truncation", flipped(bytes, {n / 4}).substr(0, bodyOffset(bytes, n / 2)),
       "entry " + std::to_string(n / 4 + 1) + of + ": checksum mismatch"},
      {"a malformed entry, then a checksum", flipped(sealContainer(malformed), {n - 2}),
       "entry " + std::to_string(n / 2 + 1) + of + " is malformed"},
      {"a checksum at the last entry", flipped(bytes, {n - 1}),
       "entry " + std::to_string(n) + of + ": checksum mismatch"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase back(false);
    std::string message;
    EXPECT_NE(DrawingFile::read(c.bytes, &back, &message), Acad::eOk);
    EXPECT_NE(message.find(c.told), std::string::npos) << message;
    // Entries before the damage are not left in the database either.
    EXPECT_EQ(back.approxNumObjects(), 0);
  }
}

// A handle at the top of the range would leave the handle seed to wrap
// round to handles the drawing already holds once objects are added.
TEST_F(DrawingFiles, HandlesAndSeedsWithoutRoomAboveThemAreRefused) {
  std::unique_ptr<AcDbDatabase> db = makeSampleDrawing();
  std::string bytes;
  ASSERT_EQ(DrawingFile::write(db.get(), bytes), Acad::eOk);
  ContainerParts parts = splitContainer(bytes);
  // Splitting and sealing alone change nothing, so what is refused below is refused for the
  // replaced bytes.
  ASSERT_EQ(sealContainer(parts), bytes);

  ContainerParts lastAtTop = parts;
  // The first eight bytes of an entry are its handle; all ones is the highest there is, with no
  // room for a next one.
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
  // Asks for an id to be made for the top handle if there is none, and is refused.
  EXPECT_EQ(db->getAcDbObjectId(atTop, true, AcDbHandle(~Adesk::UInt64(0))), Acad::eKeyNotFound);
  AcDbObjectId added;
  ASSERT_EQ(velmora::appendToModelSpace(db.get(), new DbTestMarker, &added), Acad::eOk);
  // The refused request did not push the seed up: the next object still gets a low handle.
  EXPECT_LT(added.handle().value(), Adesk::UInt64(1000));
}

TEST_F(DrawingFiles, NotADrawingAndOtherVersions) {
  struct Case {
    // The last two cases contain NUL bytes, so they are built with an explicit length; a plain
    // literal would end at the first NUL. Twelve bytes are the ten of the magic and half of the
    // version, which makes that file truncated and not of another version.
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
  // Made with its starting objects, so the read below is refused for the database it goes into:
  // the bytes are good.
  AcDbDatabase notEmpty;
  std::string good;
  ASSERT_EQ(DrawingFile::write(&notEmpty, good), Acad::eOk);
  EXPECT_EQ(DrawingFile::read(good, &notEmpty), Acad::eInvalidInput);
}

TEST_F(DrawingFiles, SavingReplacesTheFileWholeAndLeavesNoTemporary) {
  char folder[] = "/tmp/velmora-db-XXXXXX";
  // Replaces the X's in the array itself, so folder has to be a writable array and not a pointer
  // to a literal.
  ASSERT_NE(mkdtemp(folder), nullptr);
  std::string path = std::string(folder) + "/plant.dwg";
  auto db = makeSampleDrawing();
  // Widening character by character is right only because the path is plain ASCII.
  ASSERT_EQ(db->saveAs(std::wstring(path.begin(), path.end()).c_str()), Acad::eOk);
  std::unique_ptr<AcDbDatabase> back;
  std::string message;
  ASSERT_EQ(DrawingFile::open(path, back, &message), Acad::eOk) << message;
  EXPECT_EQ(velmora::modelSpaceEntityIds(back.get()).size(), 3u);
  int files = 0;
  DIR *dir = opendir(folder);
  // Leaves out "." and "..", which every folder lists.
  while (dirent *e = readdir(dir))
    files += e->d_name[0] != '.';
  closedir(dir);
  EXPECT_EQ(files, 1);
  // The drawing is not left private like the temporary it was written to.
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The mask can only be learnt by setting it, so it is set to 0 and put back at once. With a mask
  // of 022 the file should have mode 0644.
  mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
  // A save into a folder that does not exist fails and says why.
  EXPECT_EQ(DrawingFile::save(db.get(), std::string(folder) + "/none/x.dwg", &message), Acad::eNotApplicable);
  EXPECT_NE(message.find("cannot write"), std::string::npos);
  EXPECT_EQ(DrawingFile::open(std::string(folder) + "/missing.dwg", back, &message), Acad::eKeyNotFound);
  // back held the drawing opened above; a failed open clears it, so a caller cannot take the old
  // drawing for the new one.
  EXPECT_EQ(back, nullptr);
  // The file goes first, as rmdir removes only an empty folder.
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
  // a points to b, and then b alone is erased, so a is saved with a link to an object that is not.
  marker->setLink(b);
  marker->close();
  ASSERT_EQ(acdbOpenObject(marker, b, AcDb::kForWrite), Acad::eOk);
  marker->erase();
  marker->close();
  auto trip = roundTripDrawing(&db);
  ASSERT_EQ(trip.status, Acad::eOk) << trip.message;
  EXPECT_EQ(trip.first, trip.second);
  std::vector<AcDbObjectId> ids = velmora::modelSpaceEntityIds(trip.reopened.get());
  // Only a is left. Both saves being equal shows that the link was already null in the first and
  // did not turn null on reading.
  ASSERT_EQ(ids.size(), 1u);
  ASSERT_EQ(acdbOpenObject(marker, ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(marker->link().isNull());
  marker->close();
}

// ---- records damaged one at a time: repaired where they can be, told in
// one line each, and never saved so that an object is out of reach

Adesk::UInt64 handleOf(const AcDbObjectId &id) { return id.handle().value(); }

// Upper case without leading zeros, the form handles have in the notes: 0x7777 gives "7777".
std::string hexOf(Adesk::UInt64 handle) {
  char text[24];
  std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(handle));
  return text;
}

// Lowest byte first, as handles and ids lie in an entry.
std::string le64(Adesk::UInt64 v) {
  std::string out;
  for (int i = 0; i < 8; ++i)
    out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return out;
}

// Gives a reference into parts, so what the caller changes is changed in the container that is
// sealed next.
std::string &entryOf(ContainerParts &parts, Adesk::UInt64 handle) {
  for (std::string &body : parts.bodies)
    if (body.compare(0, 8, le64(handle)) == 0)
      return body;
  ADD_FAILURE() << "no entry " << handle;
  // Something for the reference to name after the failure is recorded. Being static, it outlives
  // the call.
  static std::string none;
  return none;
}

// In the entry's stream, the owned id `from` becomes `to`.
void replaceOwnedId(ContainerParts &parts, Adesk::UInt64 entry, Adesk::UInt64 from,
                    Adesk::UInt64 to) {
  const char kHardOwner = static_cast<char>(velmora::FilerItemKind::HardOwnershipId);
  std::string &body = entryOf(parts, entry);
  // The kind byte is searched together with the id, so the same handle held as another kind of
  // reference does not match. The search starts at 25, where the stream would begin if the class
  // name were empty (17 + 4 + 4), which passes over the handle and owner fields in front.
  size_t at = body.find(kHardOwner + le64(from), 25);
  ASSERT_NE(at, std::string::npos);
  // Keeps the kind byte and swaps eight bytes for eight, so no length in the entry changes.
  body.replace(at + 1, 8, le64(to));
}

void setOwnerField(ContainerParts &parts, Adesk::UInt64 entry, Adesk::UInt64 owner) {
  // Changes only whom the entry names as its owner. The lists of the old and the new owner stay as
  // they were, so the two sides disagree.
  entryOf(parts, entry).replace(8, 8, le64(owner));
}

bool anyNoteHas(const DrawingFile::ReadInfo &info, const std::string &text) {
  for (const std::string &note : info.notes)
    if (note.find(text) != std::string::npos)
      return true;
  return false;
}

std::string allNotes(const DrawingFile::ReadInfo &info) {
  std::string text;
  for (const std::string &note : info.notes)
    text += note + "\n";
  return text;
}

TEST_F(DrawingFiles, DamagedOwnerListsAreRepairedAndToldLineByLine) {
  auto db = makeSampleDrawing();
  std::string bytes;
  ASSERT_EQ(DrawingFile::write(db.get(), bytes), Acad::eOk);
  const Adesk::UInt64 blockTable = handleOf(db->blockTableId());
  const Adesk::UInt64 modelSpace = handleOf(db->modelSpaceId());
  const Adesk::UInt64 layerTable = handleOf(db->symbolTableId(AcDbDatabase::kLayerTable));
  std::vector<AcDbObjectId> entities = velmora::modelSpaceEntityIds(db.get());
  ASSERT_EQ(entities.size(), 3u);
  const Adesk::UInt64 first = handleOf(entities[0]), second = handleOf(entities[1]);
  // Far above the handles this small drawing gives out, so no object has it.
  const Adesk::UInt64 absent = 0x7777;

  // Each case breaks one side of an ownership, the owner's list or the owned object's field, and
  // the reader has to mend it from the other. Writing `second` over `first`, for example, lists
  // one entity twice and the other not at all, hence two lines.
  struct Case {
    const char *what;
    std::function<void(ContainerParts &)> damage;
    std::vector<std::string> told; // a text of each expected line
  } cases[] = {
      {"the block table's reference to model space",
       [&](ContainerParts &p) { replaceOwnedId(p, blockTable, modelSpace, absent); },
       {"(AcDbBlockTable) named 7777, which the drawing does not hold: read as no object",
        "did not list " + hexOf(modelSpace) +
            " (AcDbBlockTableRecord \"*Model_Space\"), which it owns: listed again"}},
      {"an id of model space's list repeated in place of another",
       [&](ContainerParts &p) { replaceOwnedId(p, modelSpace, first, second); },
       {"twice: listed once", ", which it owns: listed again"}},
      {"an entity that names an owner that cannot hold it",
       [&](ContainerParts &p) { setOwnerField(p, second, layerTable); },
       {"which cannot hold it: now owned by"}},
  };
  for (const Case &c : cases) {
    ContainerParts parts = splitContainer(bytes);
    c.damage(parts);
    AcDbDatabase back(false);
    DrawingFile::ReadInfo info;
    std::string message;
    ASSERT_EQ(DrawingFile::read(sealContainer(parts), &back, &message, &info), Acad::eOk)
        << c.what << ": " << message;
    // The count has to match as well, so a repair that told more than the texts looked for would
    // fail.
    EXPECT_EQ(info.notes.size(), c.told.size()) << c.what << "\n" << allNotes(info);
    for (const std::string &text : c.told)
      EXPECT_TRUE(anyNoteHas(info, text)) << c.what << ": no line with '" << text << "' in\n"
                                          << allNotes(info);
    // Nothing is hidden: model space and its three entities are there again,
    // and a save of the repaired drawing reads back with nothing to repair.
    EXPECT_EQ(velmora::modelSpaceEntityIds(&back).size(), 3u) << c.what;
    std::string repaired;
    ASSERT_EQ(DrawingFile::write(&back, repaired, &message), Acad::eOk)
        << c.what << ": " << message;
    AcDbDatabase again(false);
    // info still holds the notes of the first read, so finding it empty also shows that a read
    // starts it afresh.
    ASSERT_EQ(DrawingFile::read(repaired, &again, &message, &info), Acad::eOk) << c.what;
    EXPECT_TRUE(info.notes.empty()) << c.what << "\n" << allNotes(info);
    EXPECT_EQ(velmora::modelSpaceEntityIds(&again).size(), 3u) << c.what;
  }
}

TEST_F(DrawingFiles, ARecordItsClassCannotReadIsToldAndSavedAgainAsItWas) {
  auto db = makeSampleDrawing();
  std::string bytes;
  ASSERT_EQ(DrawingFile::write(db.get(), bytes), Acad::eOk);
  ContainerParts parts = splitContainer(bytes);
  std::string &layerZero = entryOf(parts, handleOf(db->layerZero()));
  // The first item of its stream gets a kind no filer knows.
  size_t nameSize = loadU32(layerZero, 17);
  // The stream begins after the name's length, the name and four more bytes. For
  // AcDbLayerTableRecord, a name of 20 bytes, that is 17 + 4 + 20 + 4 = 45.
  layerZero[17 + 4 + nameSize + 4] = '\xee';
  std::string damaged = sealContainer(parts);
  AcDbDatabase back(false);
  DrawingFile::ReadInfo info;
  std::string message;
  ASSERT_EQ(DrawingFile::read(damaged, &back, &message, &info), Acad::eOk) << message;
  ASSERT_EQ(info.notes.size(), 1u) << allNotes(info);
  EXPECT_NE(info.notes[0].find("(AcDbLayerTableRecord) could not be read (status"),
            std::string::npos)
      << info.notes[0];
  EXPECT_NE(info.notes[0].find("kept as it was saved"), std::string::npos) << info.notes[0];
  std::string again;
  ASSERT_EQ(DrawingFile::write(&back, again), Acad::eOk);
  // Compared with the damaged bytes and not the first save: the record comes back exactly as it
  // was read, bad byte included.
  EXPECT_EQ(again, damaged);
}

// Model space owned by one of its own entities, and no longer listed by the
// block table: nothing can hold it, so it is told and the drawing is not
// saved until it is mended.
TEST_F(DrawingFiles, ADrawingWithAnObjectOutOfReachIsNotSaved) {
  auto db = makeSampleDrawing();
  std::string bytes;
  ASSERT_EQ(DrawingFile::write(db.get(), bytes), Acad::eOk);
  ContainerParts parts = splitContainer(bytes);
  const Adesk::UInt64 modelSpace = handleOf(db->modelSpaceId());
  // Takes model space off the block table's list, which alone would be mended from model space's
  // own owner field.
  replaceOwnedId(parts, handleOf(db->blockTableId()), modelSpace, 0x7777);
  // Spoils that field too. Model space now names an entity as its owner while the entity names
  // model space, a ring that nothing from the tables leads into.
  setOwnerField(parts, modelSpace, handleOf(velmora::modelSpaceEntityIds(db.get())[0]));
  AcDbDatabase back(false);
  DrawingFile::ReadInfo info;
  std::string message;
  // The read itself succeeds and tells of the lost object in its notes; it is the save that
  // refuses.
  ASSERT_EQ(DrawingFile::read(sealContainer(parts), &back, &message, &info), Acad::eOk) << message;
  EXPECT_TRUE(anyNoteHas(info, "(AcDbBlockTableRecord \"*Model_Space\") cannot be reached"))
      << allNotes(info);
  std::string again;
  EXPECT_EQ(DrawingFile::write(&back, again, &message), Acad::eInvalidInput);
  EXPECT_NE(message.find("cannot be reached from the drawing's tables; the drawing was not saved"),
            std::string::npos)
      << message;
  // A refused save gives no bytes, so a caller cannot store half a drawing.
  EXPECT_TRUE(again.empty());
}

// Erasing a block takes its entities with it: the drawing saved then opens.
TEST_F(DrawingFiles, EntitiesOfAnErasedBlockAreLeftOutWithIt) {
  auto db = makeSampleDrawing();
  AcDbBlockTable *blocks = nullptr;
  ASSERT_EQ(db->getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
  AcDbObjectId valve;
  ASSERT_EQ(blocks->getAt(L"VALVE", valve), Acad::eOk);
  blocks->close();
  AcDbBlockTableRecord *block = nullptr;
  ASSERT_EQ(acdbOpenObject(block, valve, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(block->entityIds().size(), 1u);
  // The id is taken while the block is still whole, to look for the same handle in the drawing
  // read back.
  const AcDbObjectId inner = block->entityIds()[0];
  // Only the block is erased here, not the marker in it, so the marker has to be left out on
  // account of its owner.
  ASSERT_EQ(block->erase(), Acad::eOk);
  block->close();
  auto trip = roundTripDrawing(db.get());
  ASSERT_EQ(trip.status, Acad::eOk) << trip.message;
  EXPECT_EQ(trip.first, trip.second);
  AcDbObjectId readInner;
  EXPECT_EQ(trip.reopened->getAcDbObjectId(readInner, false, inner.handle()), Acad::eKeyNotFound);
  // The two references to the erased block and the marker are entities of model space and stay.
  EXPECT_EQ(velmora::modelSpaceEntityIds(trip.reopened.get()).size(), 3u);
}

// Class names are bytes: kept and written back as read, and one that is not
// text, or holds a NUL, names no class (not even the one before its NUL).
TEST_F(DrawingFiles, ClassNamesAreBytesComparedAndWrittenAsSuch) {
  auto db = makeSampleDrawing();
  std::string bytes;
  ASSERT_EQ(DrawingFile::write(db.get(), bytes), Acad::eOk);
  const Adesk::UInt64 marker = handleOf(velmora::modelSpaceEntityIds(db.get())[2]);
  // The lengths are given because two names contain a NUL. The third begins with a class that is
  // registered, so a reader that stopped at the NUL would take it for DbTestMarker.
  for (const std::string &name : {std::string("\xff\xfe", 2), std::string("Bad\0Nul", 7),
                                  std::string("DbTestMarker\0Other", 18)}) {
    ContainerParts parts = splitContainer(bytes);
    std::string &body = entryOf(parts, marker);
    size_t nameSize = loadU32(body, 17);
    // The new name may have another length than the old. Its own length field is rewritten below,
    // and the entry's size is worked out again by sealContainer.
    body.replace(21, nameSize, name);
    std::string renamed;
    putU32(renamed, static_cast<Adesk::UInt32>(name.size()));
    body.replace(17, 4, renamed);
    std::string file = sealContainer(parts);
    AcDbDatabase back(false);
    DrawingFile::ReadInfo info;
    std::string message;
    ASSERT_EQ(DrawingFile::read(file, &back, &message, &info), Acad::eOk) << message;
    // The marker inside the block keeps its class name and is read as usual.
    EXPECT_EQ(info.proxies, 1);
    AcDbObjectId id;
    ASSERT_EQ(back.getAcDbObjectId(id, false, AcDbHandle(marker)), Acad::eOk);
    AcDbProxyEntity *proxy = nullptr;
    ASSERT_EQ(acdbOpenObject(proxy, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(proxy->originalClassNameBytes(), name);
    // Shown whole: each byte here is one character, a NUL included.
    EXPECT_EQ(std::wcslen(proxy->originalClassName()), name.size());
    proxy->close();
    std::string again;
    ASSERT_EQ(DrawingFile::write(&back, again), Acad::eOk);
    EXPECT_EQ(again, file);
  }
}

// ---- files that are not regular

TEST_F(DrawingFiles, OnlyRegularFilesAreReadAndOnlyTheirMagicWhenItIsWrong) {
  char folder[] = "/tmp/velmora-db-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string fifo = std::string(folder) + "/pipe";
  // Opening a FIFO to read normally waits until someone opens it to write. Nobody does here, so a
  // load that simply opened the path would hang.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A file of four gigabytes that is no drawing: only its first bytes are read.
  const std::string large = std::string(folder) + "/large";
  int fd = ::open(large.c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "not a drawing", 13), 13);
  // Sets the length without writing the bytes between, so on file systems with sparse files it
  // takes hardly any disk.
  ASSERT_EQ(::ftruncate(fd, off_t(4) << 30), 0);
  ::close(fd);
  struct Case {
    std::string path;
    Acad::ErrorStatus status;
    const char *text;
  } cases[] = {
      {"/dev/zero", Acad::eKeyNotFound, "not a regular file"},
      {fifo, Acad::eKeyNotFound, "not a regular file"},
      {folder, Acad::eKeyNotFound, "not a regular file"},
      {large, Acad::eInvalidInput, "not a drawing file"},
  };
  for (const Case &c : cases) {
    // The limit of one second covers load and check together. It would be missed by a reader that
    // tried to take in the endless /dev/zero or wait on the FIFO.
    const auto start = std::chrono::steady_clock::now();
    AcDbDatabase db(false);
    std::string message;
    EXPECT_EQ(DrawingFile::load(c.path, &db, &message), c.status) << c.path;
    EXPECT_NE(message.find(c.text), std::string::npos) << c.path << ": " << message;
    // check has to come to the same status as load, though it is given no database.
    EXPECT_EQ(DrawingFile::check(c.path, &message), c.status) << c.path;
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0)
        << c.path;
  }
  // Nor is a device or a FIFO replaced by a saved drawing.
  auto db = makeSampleDrawing();
  std::string message;
  EXPECT_EQ(DrawingFile::save(db.get(), fifo, &message), Acad::eNotApplicable);
  EXPECT_NE(message.find("not a regular file"), std::string::npos) << message;
  struct stat info;
  ASSERT_EQ(stat(fifo.c_str(), &info), 0);
  // The refused save left the FIFO in its place and did not put a file there.
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  std::remove(fifo.c_str());
  std::remove(large.c_str());
  rmdir(folder);
}

} // namespace
