// Bodies filed inside another object's record and read later, with the
// drawing's other bodies: a body asked for before the open ends is read
// then, moves made meanwhile are made once it is taken in, and a body
// replaced or deleted first is never taken in but still checked, so that
// one that cannot be read fails its record as a body read at once does.
#include "SolidTestSupport.h"

#include "platform/db/DeferredRecordReads.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/MemoryFiler.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace solidtest;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr size_t kChunkHeader = 12; // magic, payload length, checksum

std::string recordOf(const AcDb3dSolid &solid) {
  velmora::MemoryFiler filer(AcDb::kFileFiler);
  EXPECT_EQ(solid.dwgOutFields(&filer), Acad::eOk);
  return filer.bytes();
}

std::string ballRecord(double radius) {
  AcDb3dSolid ball;
  EXPECT_EQ(ball.createSphere(radius), Acad::eOk);
  return recordOf(ball);
}

Acad::ErrorStatus readAtOnce(const std::string &record, AcDb3dSolid &into) {
  velmora::MemoryFiler filer(AcDb::kFileFiler);
  filer.setBytes(record);
  return into.dwgInFields(&filer);
}

// The ball's record with a count in its body set past anything the body
// holds, the chunk sealed again: the first such change a read at once
// refuses.
std::string craftedBallRecord() {
  const std::string record = ballRecord(2.0);
  const size_t chunk = record.find("VBRP");
  const size_t payload = chunk + kChunkHeader;
  const size_t size = record.size() - payload;
  for (size_t at = 0; at + 4 < std::min<size_t>(size, 400); at += 11) {
    std::string crafted = record;
    crafted.replace(payload + at, 4, "\xff\xff\xff\x7f", 4);
    const Adesk::UInt32 crc = velmora::crc32(crafted.data() + payload, size);
    for (int i = 0; i < 4; ++i)
      crafted[chunk + 8 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    AcDb3dSolid refused;
    if (readAtOnce(crafted, refused) == Acad::eMakeMeProxy)
      return crafted;
  }
  ADD_FAILURE() << "no change of the ball's body is refused";
  return record;
}

// One open's reads: the outer object's record, tag by tag, each reading a
// solid inside it; what the finish tells failed.
class Open {
public:
  Open() { mFiler.setDeferredReads(&mReads); }

  Acad::ErrorStatus readInside(std::size_t tag, const std::string &record, AcDb3dSolid &solid) {
    mFiler.readFrom(record.data(), record.size());
    mReads.setReading(&mOuter, tag);
    Acad::ErrorStatus status;
    {
      velmora::DeferredRecordReads::Inside inside(&mReads, &solid);
      status = solid.dwgInFields(&mFiler);
    }
    mReads.setReading(nullptr, 0);
    mReads.advance();
    return status;
  }
  void forget(std::size_t tag) { mReads.forget(tag); }
  std::vector<std::size_t> finish() {
    std::vector<std::size_t> failed;
    mReads.finish([&](std::size_t tag) { failed.push_back(tag); });
    return failed;
  }

private:
  velmora::DeferredRecordReads mReads;
  velmora::MemoryFiler mFiler{AcDb::kFileFiler};
  AcDb3dSolid mOuter;
};

TEST_F(SolidTest, AHeldBodyIsTakenInWhenAskedForAndFiledAgainAsRead) {
  const std::string record = ballRecord(3.0);
  // Asked for while the open goes on, or only once it ended.
  for (bool askedDuringOpen : {true, false}) {
    SCOPED_TRACE(askedDuringOpen ? "asked during the open" : "asked after it");
    Open open;
    AcDb3dSolid ball;
    ASSERT_EQ(open.readInside(1, record, ball), Acad::eOk);
    AcDb3dSolid copy;
    ASSERT_EQ(copy.shareBodyOf(&ball), Acad::eOk);
    if (askedDuringOpen) {
      EXPECT_TRUE(relativelyNear(volumeOf(ball), 4.0 / 3 * kPi * 27, 1e-9));
    }
    EXPECT_TRUE(open.finish().empty());
    EXPECT_TRUE(relativelyNear(volumeOf(ball), 4.0 / 3 * kPi * 27, 1e-9));
    EXPECT_TRUE(relativelyNear(volumeOf(copy), 4.0 / 3 * kPi * 27, 1e-9));
    EXPECT_EQ(recordOf(ball), record);
    EXPECT_EQ(recordOf(copy), record);
  }
}

TEST_F(SolidTest, MovesOfAHeldBodyAreMadeOnceItIsTakenInAsOnABodyReadAtOnce) {
  const std::string record = ballRecord(1.5);
  const AcGeMatrix3d moves[] = {
      AcGeMatrix3d::translation(AcGeVector3d(10, -4, 2)),
      AcGeMatrix3d::rotation(kPi / 3, AcGeVector3d::kZAxis, AcGePoint3d(1, 1, 0)),
      AcGeMatrix3d::scaling(2.0, AcGePoint3d(0, 0, 5)),
  };
  AcDb3dSolid atOnce;
  ASSERT_EQ(readAtOnce(record, atOnce), Acad::eOk);
  Open open;
  AcDb3dSolid held;
  ASSERT_EQ(open.readInside(1, record, held), Acad::eOk);
  for (const AcGeMatrix3d &move : moves) {
    ASSERT_EQ(atOnce.transformBy(move), Acad::eOk);
    ASSERT_EQ(held.transformBy(move), Acad::eOk);
  }
  EXPECT_TRUE(open.finish().empty());
  AcDbExtents expected, got;
  ASSERT_EQ(atOnce.getGeomExtents(expected), Acad::eOk);
  ASSERT_EQ(held.getGeomExtents(got), Acad::eOk);
  EXPECT_TRUE(got.minPoint().isEqualTo(expected.minPoint(), AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(got.maxPoint().isEqualTo(expected.maxPoint(), AcGeTol(1e-9, 1e-9)));
  AcGePoint3d centre = AcGePoint3d::kOrigin;
  for (const AcGeMatrix3d &move : moves)
    centre.transformBy(move);
  const AcGeVector3d reach(3, 3, 3);
  EXPECT_TRUE(got.minPoint().isEqualTo(centre - reach, AcGeTol(1e-4, 1e-4)));
  EXPECT_TRUE(got.maxPoint().isEqualTo(centre + reach, AcGeTol(1e-4, 1e-4)));
  EXPECT_TRUE(relativelyNear(volumeOf(held), 4.0 / 3 * kPi * 27, 1e-9));
  EXPECT_EQ(recordOf(held), recordOf(atOnce));
}

// What becomes of the held solid before the open ends, for a sound and a
// crafted body: the crafted one fails its record however it ends, unless
// the record was forgotten; a sound one fails none.
TEST_F(SolidTest, AHeldBodyThatCannotBeReadFailsItsRecordWhetherKeptReplacedOrDeleted) {
  struct Case {
    const char *what;
    std::function<void(std::unique_ptr<AcDb3dSolid> &)> meanwhile;
    bool forgotten;
  };
  const Case cases[] = {
      {"kept", [](std::unique_ptr<AcDb3dSolid> &) {}, false},
      {"asked for", [](std::unique_ptr<AcDb3dSolid> &s) { s->isNull(); }, false},
      {"replaced", [](std::unique_ptr<AcDb3dSolid> &s) { EXPECT_EQ(s->createBox(1, 2, 3), Acad::eOk); },
       false},
      {"moved and replaced",
       [](std::unique_ptr<AcDb3dSolid> &s) {
         EXPECT_EQ(s->transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3))), Acad::eOk);
         EXPECT_EQ(s->createBox(1, 2, 3), Acad::eOk);
       },
       false},
      {"deleted", [](std::unique_ptr<AcDb3dSolid> &s) { s.reset(); }, false},
      {"forgotten", [](std::unique_ptr<AcDb3dSolid> &s) { s.reset(); }, true},
  };
  const std::string sound = ballRecord(2.0);
  const std::string crafted = craftedBallRecord();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Open open;
    // Records 1 and 3 hold sound bodies around the one of record 2.
    auto before = std::make_unique<AcDb3dSolid>();
    auto soundOne = std::make_unique<AcDb3dSolid>();
    auto craftedOne = std::make_unique<AcDb3dSolid>();
    auto after = std::make_unique<AcDb3dSolid>();
    ASSERT_EQ(open.readInside(1, sound, *before), Acad::eOk);
    ASSERT_EQ(open.readInside(2, sound, *soundOne), Acad::eOk);
    ASSERT_EQ(open.readInside(2, crafted, *craftedOne), Acad::eOk);
    c.meanwhile(soundOne);
    c.meanwhile(craftedOne);
    if (c.forgotten)
      open.forget(2);
    ASSERT_EQ(open.readInside(3, sound, *after), Acad::eOk);
    const std::vector<std::size_t> failed = open.finish();
    if (c.forgotten)
      EXPECT_TRUE(failed.empty());
    else
      EXPECT_EQ(failed, std::vector<std::size_t>{2});
    EXPECT_TRUE(relativelyNear(volumeOf(*before), 4.0 / 3 * kPi * 8, 1e-9));
    EXPECT_TRUE(relativelyNear(volumeOf(*after), 4.0 / 3 * kPi * 8, 1e-9));
    const bool replaced = std::string(c.what).find("replaced") != std::string::npos;
    if (craftedOne != nullptr) {
      EXPECT_EQ(craftedOne->isNull(), !replaced);
    }
    if (soundOne != nullptr) {
      EXPECT_TRUE(relativelyNear(volumeOf(*soundOne), replaced ? 6.0 : 4.0 / 3 * kPi * 8, 1e-9));
    }
  }
}

// Many held bodies replaced as soon as their records are read are checked
// while the next records are read; those of the crafted record alone fail.
TEST_F(SolidTest, ManyReplacedHeldBodiesAreCheckedAndOnlyTheCraftedOneFails) {
  constexpr std::size_t kRecords = 24, kCrafted = 17;
  const std::string sound = ballRecord(1.0);
  const std::string crafted = craftedBallRecord();
  Open open;
  for (std::size_t tag = 0; tag < kRecords; ++tag) {
    AcDb3dSolid solid;
    ASSERT_EQ(open.readInside(tag, tag == kCrafted ? crafted : sound, solid), Acad::eOk);
    ASSERT_EQ(solid.createBox(1, 1, 1), Acad::eOk);
  }
  EXPECT_EQ(open.finish(), std::vector<std::size_t>{kCrafted});
}

} // namespace
