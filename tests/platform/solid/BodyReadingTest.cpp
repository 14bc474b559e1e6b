// Bodies read from drawings: a chunk built to crash the kernel or exhaust
// memory leaves a proxy and an open drawing; a body that was not changed is
// saved again byte for byte.
#include "SolidTestSupport.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbProxyEntity.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"
#include "platform/solid/detail/BodyArchive.h"
#include "tests/platform/db/DrawingRoundTrip.h"

#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <TopExp_Explorer.hxx>

#include <chrono>
#include <cmath>
#include <cstring>
#include <random>
#include <sys/resource.h>

using namespace solidtest;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr size_t kChunkHeader = 12; // magic, payload length, checksum

Adesk::UInt32 crcOf(const std::string &bytes, size_t at, size_t length) {
  return velmora::crc32(bytes.data() + at, length);
}

// A filed solid whose body chunk can be changed and sealed again, as a
// hostile file would be.
class FiledBody {
public:
  explicit FiledBody(const AcDb3dSolid &solid) {
    velmora::MemoryFiler filer(AcDb::kFileFiler);
    EXPECT_EQ(solid.dwgOutFields(&filer), Acad::eOk);
    mRecord = filer.bytes();
    mChunk = mRecord.find("VBRP");
    EXPECT_NE(mChunk, std::string::npos);
    mPayload = mChunk + kChunkHeader;
  }

  size_t payloadSize() const { return mRecord.size() - mPayload; }
  const std::string &record() const { return mRecord; }

  // The record with payload bytes replaced and the chunk's checksum made
  // to match again.
  std::string withPayloadBytes(size_t offset, const std::string &bytes) const {
    std::string changed = mRecord;
    changed.replace(mPayload + offset, bytes.size(), bytes);
    Adesk::UInt32 crc = crcOf(changed, mPayload, payloadSize());
    for (int i = 0; i < 4; ++i)
      changed[mChunk + 8 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    return changed;
  }

private:
  std::string mRecord;
  size_t mChunk = 0;
  size_t mPayload = 0;
};

Acad::ErrorStatus readRecord(const std::string &record, AcDb3dSolid &into) {
  velmora::MemoryFiler filer(AcDb::kFileFiler);
  filer.setBytes(record);
  return into.dwgInFields(&filer);
}

std::unique_ptr<AcDb3dSolid> flangedTube() {
  auto tube = std::make_unique<AcDb3dSolid>();
  AcDb3dSolid bore, flange;
  EXPECT_EQ(tube->createFrustum(10, 2, 2, 2), Acad::eOk);
  EXPECT_EQ(bore.createFrustum(12, 1.5, 1.5, 1.5), Acad::eOk);
  EXPECT_EQ(flange.createFrustum(1, 4, 4, 4), Acad::eOk);
  EXPECT_EQ(flange.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 4.5))), Acad::eOk);
  EXPECT_EQ(tube->booleanOper(AcDb::kBoolUnite, &flange), Acad::eOk);
  EXPECT_EQ(tube->booleanOper(AcDb::kBoolSubtract, &bore), Acad::eOk);
  return tube;
}

// A read body is either refused (the record becomes a proxy) or sound
// enough to be measured, meshed and drawn.
void expectReadOrRefused(const std::string &record, const std::string &what) {
  AcDb3dSolid read;
  Acad::ErrorStatus status = readRecord(record, read);
  ASSERT_TRUE(status == Acad::eOk || status == Acad::eMakeMeProxy) << what << ": " << status;
  if (status == Acad::eOk && !read.isNull()) {
    EXPECT_GT(volumeOf(read), 0.0) << what;
    AcDbExtents extents;
    read.getGeomExtents(extents);
  }
}

TEST_F(SolidTest, ChangedBodyBytesWithTheirChecksumSealedAreReadOrRefused) {
  FiledBody body(*flangedTube());
  std::mt19937 random(19);
  std::uniform_int_distribution<size_t> offset(0, body.payloadSize() - 1);
  std::uniform_int_distribution<int> value(0, 255);
  for (int trial = 0; trial < 150; ++trial) {
    size_t at = offset(random);
    std::string replacement(1, static_cast<char>(value(random)));
    expectReadOrRefused(body.withPayloadBytes(at, replacement),
                        "byte " + std::to_string(at) + " = " + std::to_string(value(random)));
  }
}

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Spline curves and surfaces file their counts of poles and knots as
// binary numbers, which the kernel's reader allocates for before it reads
// them: set to the largest value, they ask for tens of gigabytes.
TEST_F(SolidTest, HugeCountsInABodyAreRefusedWithinTheLimits) {
  const TopoDS_Shape spline =
      BRepBuilderAPI_NurbsConvert(BRepPrimAPI_MakeSphere(3).Shape()).Shape();
  std::vector<std::uint8_t> chunk;
  ASSERT_TRUE(velmora::BodyArchive::write(spline, chunk));
  const auto start = std::chrono::steady_clock::now();
  const long peakBefore = peakKilobytes();
  int refused = 0;
  const std::string text(chunk.begin(), chunk.end());
  for (const char *section : {"Curve2ds ", "Curves ", "Surfaces "}) {
    // The first record's counts follow the section's line closely.
    size_t first = text.find('\n', text.find(section)) + 1;
    ASSERT_GT(first, kChunkHeader) << section;
    for (size_t at = first; at < first + 24 && at + 4 < chunk.size(); ++at) {
      std::vector<std::uint8_t> damaged = chunk;
      for (int i = 0; i < 4; ++i)
        damaged[at + i] = i == 3 ? 0x7F : 0xFF;
      Adesk::UInt32 crc =
          velmora::crc32(reinterpret_cast<const char *>(damaged.data()) + kChunkHeader,
                         damaged.size() - kChunkHeader);
      for (int i = 0; i < 4; ++i)
        damaged[8 + i] = static_cast<std::uint8_t>((crc >> (8 * i)) & 0xFF);
      TopoDS_Shape read;
      if (!velmora::BodyArchive::read(damaged.data(), damaged.size(), read,
                                      velmora::BodyArchive::Source::kForeign)) {
        ++refused;
        EXPECT_TRUE(read.IsNull()) << section << at;
      }
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 90.0);
  // The reader's memory is the child's: this process does not grow.
  EXPECT_LT(peakKilobytes() - peakBefore, 200 * 1024);
}

// Whether a read body has a solid's volume is told alike wherever it was
// measured: in the child for a chunk from outside, here for our own.
TEST_F(SolidTest, AReadBodyToldWhetherItHasASolidsVolumeAlikeFromBothSources) {
  const TopoDS_Shape ball = BRepPrimAPI_MakeSphere(3).Shape();
  TopoDS_Shape shell, face;
  for (TopExp_Explorer it(ball, TopAbs_SHELL); it.More() && shell.IsNull(); it.Next())
    shell = it.Current();
  for (TopExp_Explorer it(ball, TopAbs_FACE); it.More() && face.IsNull(); it.Next())
    face = it.Current();
  struct Case {
    const char *what;
    TopoDS_Shape shape;
    bool solidVolume;
  };
  const Case cases[] = {{"ball", ball, true}, {"shell", shell, false}, {"face", face, false}};
  for (const Case &c : cases) {
    std::vector<std::uint8_t> chunk;
    ASSERT_TRUE(velmora::BodyArchive::write(c.shape, chunk)) << c.what;
    for (auto source : {velmora::BodyArchive::Source::kForeign, velmora::BodyArchive::Source::kOwn}) {
      TopoDS_Shape read;
      bool solidVolume = !c.solidVolume;
      ASSERT_TRUE(
          velmora::BodyArchive::read(chunk.data(), chunk.size(), read, source, &solidVolume))
          << c.what;
      EXPECT_EQ(solidVolume, c.solidVolume) << c.what;
      EXPECT_EQ(read.ShapeType(), c.shape.ShapeType()) << c.what;
    }
  }
}

// A chunk from outside whose checksum fails is refused without waiting on
// the child, and the chunks after it are read.
TEST_F(SolidTest, AForeignChunkFailingItsChecksumIsRefusedAndTheNextRead) {
  std::vector<std::uint8_t> chunk;
  ASSERT_TRUE(velmora::BodyArchive::write(BRepPrimAPI_MakeSphere(2).Shape(), chunk));
  for (size_t at : {kChunkHeader, chunk.size() / 2, chunk.size() - 1}) {
    std::vector<std::uint8_t> damaged = chunk;
    damaged[at] ^= 0x5A;
    TopoDS_Shape read = BRepPrimAPI_MakeSphere(1).Shape();
    const TopoDS_Shape before = read;
    bool solidVolume = false;
    EXPECT_FALSE(velmora::BodyArchive::read(damaged.data(), damaged.size(), read,
                                            velmora::BodyArchive::Source::kForeign, &solidVolume))
        << at;
    EXPECT_TRUE(read.IsSame(before)) << at;
    ASSERT_TRUE(velmora::BodyArchive::read(chunk.data(), chunk.size(), read,
                                           velmora::BodyArchive::Source::kForeign, &solidVolume))
        << at;
    EXPECT_TRUE(solidVolume) << at;
  }
}

TEST_F(SolidTest, AnUnchangedBodyIsFiledAgainAsItWasRead) {
  FiledBody body(*flangedTube());
  AcDb3dSolid read;
  ASSERT_EQ(readRecord(body.record(), read), Acad::eOk);
  velmora::MemoryFiler again(AcDb::kFileFiler);
  ASSERT_EQ(read.dwgOutFields(&again), Acad::eOk);
  EXPECT_EQ(again.bytes(), body.record());

  // Once changed, the body is filed from its new shape.
  ASSERT_EQ(read.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))), Acad::eOk);
  velmora::MemoryFiler moved(AcDb::kFileFiler);
  ASSERT_EQ(read.dwgOutFields(&moved), Acad::eOk);
  EXPECT_NE(moved.bytes(), body.record());
  AcDb3dSolid back;
  ASSERT_EQ(readRecord(moved.bytes(), back), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(back), volumeOf(read), 1e-12));
}

std::unique_ptr<AcDbDatabase> drawingWithSolids() {
  auto db = std::make_unique<AcDbDatabase>();
  auto ball = std::make_unique<AcDb3dSolid>();
  EXPECT_EQ(ball->createSphere(3), Acad::eOk);
  EXPECT_EQ(velmora::appendToModelSpace(db.get(), flangedTube().release()), Acad::eOk);
  EXPECT_EQ(velmora::appendToModelSpace(db.get(), ball.release()), Acad::eOk);
  return db;
}

TEST_F(SolidTest, ADrawingWithSolidsIsSavedAgainByteForByte) {
  auto db = drawingWithSolids();
  auto trip = velmora::testing::roundTripDrawing(db.get());
  ASSERT_EQ(trip.status, Acad::eOk) << trip.message;
  EXPECT_EQ(trip.info.proxies, 0);
  EXPECT_EQ(trip.first, trip.second);
  std::vector<AcDbObjectId> ids = velmora::modelSpaceEntityIds(trip.reopened.get());
  ASSERT_EQ(ids.size(), 2u);
  AcDb3dSolid *ball = nullptr;
  ASSERT_EQ(acdbOpenObject(ball, ids[1], AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(*ball), 4.0 / 3 * kPi * 27, 1e-9));
  ball->close();
}

// The body of the sphere made to crash or flood the kernel: the drawing
// opens, that solid is kept as a proxy and saved back as it was.
TEST_F(SolidTest, ABodyThatCannotBeReadSafelyLeavesAProxyAndAnOpenDrawing) {
  auto db = drawingWithSolids();
  std::string bytes;
  ASSERT_EQ(velmora::DrawingFile::write(db.get(), bytes), Acad::eOk);
  // The second chunk in the file is the sphere's; its count of locations
  // or curves set past anything the file holds.
  size_t chunk = bytes.find("VBRP", bytes.find("VBRP") + 4);
  ASSERT_NE(chunk, std::string::npos);
  size_t payload = chunk + kChunkHeader;
  size_t payloadSize = 0;
  for (int i = 0; i < 4; ++i)
    payloadSize |= static_cast<size_t>(static_cast<unsigned char>(bytes[chunk + 4 + i])) << (8 * i);
  int proxied = 0;
  for (size_t at = 0; at + 4 < std::min<size_t>(payloadSize, 400); at += 11) {
    std::string damaged = bytes;
    damaged.replace(payload + at, 4, "\xff\xff\xff\x7f", 4);
    Adesk::UInt32 crc = velmora::crc32(damaged.data() + payload, payloadSize);
    for (int i = 0; i < 4; ++i)
      damaged[chunk + 8 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    AcDbDatabase back(false, true);
    velmora::DrawingFile::ReadInfo info;
    std::string message;
    // Past the container's checksums, which the change leaves unsealed.
    ASSERT_EQ(velmora::DrawingFile::read(damaged, &back, &message, &info, false), Acad::eOk)
        << at << ": " << message;
    ASSERT_EQ(velmora::modelSpaceEntityIds(&back).size(), 2u);
    proxied += info.proxies;
    std::string again;
    ASSERT_EQ(velmora::DrawingFile::write(&back, again), Acad::eOk);
    std::string expected = damaged;
    EXPECT_EQ(again.size(), expected.size());
    // The object's own bytes come back unchanged; only the entry's sealing
    // checksum, left stale in the damaged copy, is computed afresh.
    EXPECT_EQ(again.substr(0, payload + payloadSize), expected.substr(0, payload + payloadSize))
        << at;
  }
  EXPECT_GT(proxied, 0);
}

} // namespace

namespace {

// The payload of the nth body chunk in a drawing's bytes: where it starts
// and how long it is.
std::pair<size_t, size_t> nthPayload(const std::string &bytes, int n) {
  size_t chunk = bytes.find("VBRP");
  for (int i = 0; i < n && chunk != std::string::npos; ++i)
    chunk = bytes.find("VBRP", chunk + 4);
  if (chunk == std::string::npos)
    return {std::string::npos, 0};
  size_t size = 0;
  for (int i = 0; i < 4; ++i)
    size |= static_cast<size_t>(static_cast<unsigned char>(bytes[chunk + 4 + i])) << (8 * i);
  return {chunk + kChunkHeader, size};
}

void sealPayload(std::string &bytes, std::pair<size_t, size_t> payload) {
  Adesk::UInt32 crc = velmora::crc32(bytes.data() + payload.first, payload.second);
  for (int i = 0; i < 4; ++i)
    bytes[payload.first - 4 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
}

// The bodies of a drawing are read together, a few children at once: one
// crafted to crash or flood its child, and one whose chunk fails its
// checksum, each leave only their own solid a proxy, told in file order;
// every other solid has its body, and the drawing is saved back as read.
TEST_F(SolidTest, ABodyThatKillsItsChildAmongManyLeavesOnlyItselfAProxy) {
  constexpr int kSolids = 7, kCrafted = 2, kUnsealed = 4;
  AcDbDatabase db;
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < kSolids; ++i) {
    auto *ball = new AcDb3dSolid;
    ASSERT_EQ(ball->createSphere(1.0 + i), Acad::eOk);
    AcDbObjectId id;
    ASSERT_EQ(velmora::appendToModelSpace(&db, ball, &id), Acad::eOk);
    ids.push_back(id);
  }
  std::string bytes;
  ASSERT_EQ(velmora::DrawingFile::write(&db, bytes), Acad::eOk);
  const auto crafted = nthPayload(bytes, kCrafted);
  const auto unsealed = nthPayload(bytes, kUnsealed);
  ASSERT_NE(unsealed.first, std::string::npos);
  bytes[unsealed.first + unsealed.second / 2] ^= 0x5A;
  auto noteFor = [&](int i) {
    char handle[32];
    std::snprintf(handle, sizeof handle, "%llX",
                  static_cast<unsigned long long>(ids[i].handle().value()));
    return std::string("object ") + handle + " (AcDb3dSolid) could not be read";
  };
  int craftedProxies = 0;
  for (size_t at = 0; at + 4 < std::min<size_t>(crafted.second, 400); at += 11) {
    std::string damaged = bytes;
    damaged.replace(crafted.first + at, 4, "\xff\xff\xff\x7f", 4);
    sealPayload(damaged, crafted);
    AcDbDatabase back(false, true);
    velmora::DrawingFile::ReadInfo info;
    std::string message;
    // Past the container's checksums, which the changes leave unsealed.
    ASSERT_EQ(velmora::DrawingFile::read(damaged, &back, &message, &info, false), Acad::eOk)
        << at << ": " << message;
    std::vector<AcDbObjectId> read = velmora::modelSpaceEntityIds(&back);
    ASSERT_EQ(read.size(), size_t(kSolids)) << at;
    bool craftedProxy = false;
    for (int i = 0; i < kSolids; ++i) {
      AcDbObject *object = nullptr;
      ASSERT_EQ(acdbOpenObject(object, read[i], AcDb::kForRead), Acad::eOk) << at;
      auto *solid = AcDb3dSolid::cast(object);
      if (i == kUnsealed)
        EXPECT_TRUE(AcDbProxyEntity::cast(object) != nullptr) << at;
      else if (i == kCrafted)
        craftedProxy = AcDbProxyEntity::cast(object) != nullptr;
      else if (solid == nullptr)
        ADD_FAILURE() << at << ": solid " << i << " was not read";
      else
        EXPECT_TRUE(relativelyNear(volumeOf(*solid), 4.0 / 3 * kPi * std::pow(1.0 + i, 3), 1e-9))
            << at << " " << i;
      object->close();
    }
    craftedProxies += craftedProxy;
    ASSERT_EQ(info.notes.size(), craftedProxy ? 2u : 1u) << at;
    if (craftedProxy) {
      EXPECT_EQ(info.notes[0].rfind(noteFor(kCrafted), 0), 0u) << info.notes[0];
    }
    EXPECT_EQ(info.notes.back().rfind(noteFor(kUnsealed), 0), 0u) << info.notes.back();
    std::string again;
    ASSERT_EQ(velmora::DrawingFile::write(&back, again), Acad::eOk);
    // The kept bodies come back byte for byte (the entries' sealing
    // checksums, left stale in the damaged copy, are computed afresh).
    EXPECT_EQ(again.size(), damaged.size()) << at;
    for (auto payload : {crafted, unsealed})
      EXPECT_TRUE(again.compare(payload.first - kChunkHeader, payload.second + kChunkHeader,
                                damaged, payload.first - kChunkHeader,
                                payload.second + kChunkHeader) == 0)
          << at;
  }
  EXPECT_GT(craftedProxies, 0);
}

} // namespace
