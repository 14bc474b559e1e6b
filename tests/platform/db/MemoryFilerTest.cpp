/*
 * Writes typed items into an in-memory filer, rewinds it and reads them back in the same order.
 * Items carry their kind, so a read must ask for the kind that was written. The tests also cover
 * the status that sticks after a failure, reading from bytes held elsewhere, injected failures,
 * the item listing, and object ids stored as handles. A failed read leaves its target as it was,
 * which is why many targets start with a recognisable value.
 */
#include "platform/db/MemoryFiler.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/ModelSpace.h"
#include "DbTestEntities.h"

#include <gtest/gtest.h>

using velmora::FilerItemKind;
using velmora::MemoryFiler;

namespace {

TEST(MemoryFiler, EveryKindReadsBackAsWritten) {
  MemoryFiler filer;
  filer.writeInt8(-5);
  // The unsigned values lie above the signed maximum of the same width, for example 250 against
  // 127 and 60000 against 32767, so a mix-up of signedness would change them.
  filer.writeUInt8(250);
  filer.writeInt16(-30000);
  filer.writeUInt16(60000);
  filer.writeInt32(-2000000000);
  filer.writeUInt32(4000000000u);
  filer.writeInt64(-9000000000000LL);
  filer.writeUInt64(18000000000000000000ULL);
  filer.writeBool(true);
  filer.writeBoolean(false);
  filer.writeDouble(-0.1);
  filer.writePoint2d(AcGePoint2d(1, 2));
  filer.writePoint3d(AcGePoint3d(1, 2, 3));
  filer.writeVector2d(AcGeVector2d(4, 5));
  filer.writeVector3d(AcGeVector3d(4, 5, 6));
  filer.writeScale3d(AcGeScale3d(1, 2, 3));
  filer.writeString(L"W\u00e4rme \u20ac");
  // The zero in the middle shows that the byte count decides the length; treating this as C text
  // would stop after one byte.
  const char raw[3] = {1, 0, 2};
  filer.writeBytes(raw, 3);
  ads_binary chunk{3, const_cast<char *>(raw)};
  filer.writeBChunk(chunk);
  // The explicit length is needed because the text starts with a NUL; without it the string would
  // be empty.
  filer.writeBinary(std::string("\0ab", 3));
  filer.writeAcDbHandle(AcDbHandle(0x1F));
  ASSERT_EQ(filer.filerStatus(), Acad::eOk);

  filer.rewind();
  Adesk::Int8 i8 = 0;
  Adesk::UInt8 u8 = 0;
  Adesk::Int16 i16 = 0;
  Adesk::UInt16 u16 = 0;
  Adesk::Int32 i32 = 0;
  Adesk::UInt32 u32 = 0;
  Adesk::Int64 i64 = 0;
  Adesk::UInt64 u64 = 0;
  bool b = false;
  // Starts as the opposite of the written false, so the check below can't pass unless the read
  // stores something.
  Adesk::Boolean bo = true;
  double d = 0;
  AcGePoint2d p2;
  AcGePoint3d p3;
  AcGeVector2d v2;
  AcGeVector3d v3;
  AcGeScale3d s3;
  std::wstring text;
  char bytes[3] = {};
  ads_binary readChunk{0, nullptr};
  std::string binary;
  AcDbHandle handle;
  // The reads must follow the order of the writes. Their results are not checked one by one,
  // because a failure sticks and would still show in the status tested after the last read.
  filer.readInt8(&i8);
  filer.readUInt8(&u8);
  filer.readInt16(&i16);
  filer.readUInt16(&u16);
  filer.readInt32(&i32);
  filer.readUInt32(&u32);
  filer.readInt64(&i64);
  filer.readUInt64(&u64);
  filer.readBool(&b);
  filer.readBoolean(&bo);
  filer.readDouble(&d);
  filer.readPoint2d(&p2);
  filer.readPoint3d(&p3);
  filer.readVector2d(&v2);
  filer.readVector3d(&v3);
  filer.readScale3d(&s3);
  filer.readString(text);
  filer.readBytes(bytes, 3);
  filer.readBChunk(&readChunk);
  filer.readBinary(binary);
  filer.readAcDbHandle(&handle);
  ASSERT_EQ(filer.filerStatus(), Acad::eOk);
  EXPECT_TRUE(filer.atEnd());
  EXPECT_EQ(i8, -5);
  EXPECT_EQ(u8, 250);
  EXPECT_EQ(i16, -30000);
  EXPECT_EQ(u16, 60000);
  EXPECT_EQ(i32, -2000000000);
  EXPECT_EQ(u32, 4000000000u);
  EXPECT_EQ(i64, -9000000000000LL);
  EXPECT_EQ(u64, 18000000000000000000ULL);
  EXPECT_TRUE(b);
  EXPECT_FALSE(bo);
  // Exact equality is intended: the double must come back unchanged, not merely close.
  EXPECT_EQ(d, -0.1);
  EXPECT_EQ(p2, AcGePoint2d(1, 2));
  EXPECT_EQ(p3, AcGePoint3d(1, 2, 3));
  EXPECT_EQ(v2, AcGeVector2d(4, 5));
  EXPECT_EQ(v3, AcGeVector3d(4, 5, 6));
  EXPECT_EQ(s3, AcGeScale3d(1, 2, 3));
  EXPECT_EQ(text, L"W\u00e4rme \u20ac");
  EXPECT_EQ(std::string(bytes, 3), std::string(raw, 3));
  // Stops the test on a wrong length, before three bytes are taken from the buffer.
  ASSERT_EQ(readChunk.clen, 3);
  EXPECT_EQ(std::string(readChunk.buf, 3), std::string(raw, 3));
  // The chunk read allocated this buffer, and the caller has to release it.
  delete[] readChunk.buf;
  EXPECT_EQ(binary, std::string("\0ab", 3));
  EXPECT_EQ(handle, AcDbHandle(0x1F));
}

TEST(MemoryFiler, WrongKindFailsLeavesTargetAndSticks) {
  MemoryFiler filer;
  filer.writeBool(true);
  filer.writeInt32(7);
  filer.rewind();
  Adesk::Boolean boolean = false;
  EXPECT_EQ(filer.readBoolean(&boolean), Acad::eFilerKindMismatch); // Bool is not Boolean
  EXPECT_FALSE(boolean);
  Adesk::Int32 value = 99;
  EXPECT_NE(filer.readInt32(&value), Acad::eOk); // sticky, even though an Int32 follows later
  EXPECT_EQ(value, 99);
  // Writing is blocked as well, and it reports the first error rather than a new one.
  EXPECT_EQ(filer.writeInt32(1), Acad::eFilerKindMismatch);
}

TEST(MemoryFiler, ReadPastTheEndFailsAndKeepsTheOldText) {
  MemoryFiler filer;
  filer.writeString(L"abc");
  // Dropping the last byte leaves the string item incomplete, so its start is readable but its
  // text is not.
  std::string cut = filer.bytes().substr(0, filer.bytes().size() - 1);
  filer.setBytes(cut);
  std::wstring text = L"old";
  EXPECT_EQ(filer.readString(text), Acad::eEndOfFile);
  EXPECT_EQ(text, L"old");
  filer.rewind();
  // This overload hands out an allocated string; on failure the pointer stays null and there is
  // nothing to free.
  ACHAR *allocated = nullptr;
  EXPECT_EQ(filer.readString(&allocated), Acad::eEndOfFile);
  EXPECT_EQ(allocated, nullptr);
}

// Bytes read where they lie read as a copy of them would, end where they
// end, and leave the filer's own bytes to the next item written.
TEST(MemoryFiler, BytesReadWhereTheyLieReadAsTheirCopyAndWritingTurnsBackToItsOwn) {
  MemoryFiler writer;
  writer.writeInt32(7);
  writer.writeString(L"abc");
  writer.writePoint3d(AcGePoint3d(1, 2, 3));
  // The reader works on these bytes in place, so they must outlive its reads.
  const std::string bytes = writer.bytes();
  MemoryFiler reader;
  // Goes into the reader's own bytes and has to survive both rounds of outside reading below.
  reader.writeInt32(1);
  // The full size comes first. The second round is one byte short, which cuts into the point at
  // the end, so the number and the text still read well and the point keeps its default value.
  for (size_t size : {bytes.size(), bytes.size() - 1}) {
    SCOPED_TRACE(size);
    reader.readFrom(bytes.data(), size);
    Adesk::Int32 value = 0;
    std::wstring text;
    AcGePoint3d point;
    EXPECT_EQ(reader.readInt32(&value), Acad::eOk);
    EXPECT_EQ(reader.readString(text), Acad::eOk);
    EXPECT_EQ(reader.readPoint3d(&point), size == bytes.size() ? Acad::eOk : Acad::eEndOfFile);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(text, L"abc");
    EXPECT_EQ(point, size == bytes.size() ? AcGePoint3d(1, 2, 3) : AcGePoint3d());
  }
  // The short round left an end-of-file status behind, and a write would be refused while it
  // stands.
  reader.resetFilerStatus();
  // Lands behind the 1 written at the start, so the rewound reader yields 1, then 5, and is at its
  // end.
  reader.writeInt32(5);
  reader.rewind();
  Adesk::Int32 first = 0, second = 0;
  EXPECT_EQ(reader.readInt32(&first), Acad::eOk);
  EXPECT_EQ(reader.readInt32(&second), Acad::eOk);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 5);
  EXPECT_TRUE(reader.atEnd());
}

TEST(MemoryFiler, CStringTextsKeepEmbeddedNuls) {
  MemoryFiler filer;
  // The length is given as 3 because the text has a NUL at index 1; counting up to the NUL would
  // give 1.
  CString text(L"a\0b", 3);
  filer.writeString(text);
  filer.rewind();
  CString read(L"old");
  ASSERT_EQ(filer.readString(read), Acad::eOk);
  EXPECT_EQ(read.GetLength(), 3);
  // Nothing is left to read, and the text from the successful read before must stay.
  EXPECT_EQ(filer.readString(read), Acad::eEndOfFile);
  EXPECT_EQ(read.GetLength(), 3);
}

TEST(MemoryFiler, FaultInjectionFailsTheNthItem) {
  MemoryFiler filer;
  filer.writeInt32(1);
  filer.writeInt32(2);
  filer.writeInt32(3);
  // The three writes above don't count. After the rewind, the first read is item 1 and succeeds,
  // the second is item 2 and gets the injected error, and the third fails because the error
  // sticks.
  filer.failItem(2, Acad::eInvalidInput); // counted from the rewind that follows
  filer.rewind();
  Adesk::Int32 a = 0, b = 0, c = 0;
  EXPECT_EQ(filer.readInt32(&a), Acad::eOk);
  EXPECT_EQ(filer.readInt32(&b), Acad::eInvalidInput);
  EXPECT_EQ(filer.readInt32(&c), Acad::eInvalidInput);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
}

TEST(MemoryFiler, ItemsListKindsAndValuesInOrder) {
  MemoryFiler filer;
  filer.writeInt32(5);
  filer.writeBoolean(true);
  filer.writeString(L"x");
  filer.writeHardPointerId(AcDbObjectId::kNull);
  // The listing is taken straight after the writes, with no rewind. Values come as text, so the
  // number 5 is "5" and a null id is "null".
  std::vector<velmora::FilerItem> items = filer.items();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].kind, FilerItemKind::Int32);
  EXPECT_EQ(items[0].value, "5");
  EXPECT_EQ(items[1].kind, FilerItemKind::Boolean);
  EXPECT_EQ(items[2].value, "x");
  EXPECT_EQ(items[3].kind, FilerItemKind::HardPointerId);
  EXPECT_EQ(items[3].value, "null");
}

TEST(MemoryFiler, ReplaysAsAnotherFilerType) {
  MemoryFiler filer(AcDb::kCopyFiler);
  filer.writeInt32(3);
  // Changing the type keeps the bytes already written, so data recorded under one filer type can
  // be read back under another.
  filer.setFilerType(AcDb::kIdXlateFiler);
  filer.rewind();
  EXPECT_EQ(filer.filerType(), AcDb::kIdXlateFiler);
  Adesk::Int32 v = 0;
  EXPECT_EQ(filer.readInt32(&v), Acad::eOk);
  EXPECT_EQ(v, 3);
}

TEST(MemoryFiler, HandleIdsResolveInTheDatabaseAndUnknownHandlesReadNull) {
  AcDbDatabase db;
  AcDbObjectId marker;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new DbTestMarker, &marker), Acad::eOk);
  // With this encoding an id is stored as its handle, and reading looks that handle up in the
  // filer's database.
  MemoryFiler filer(AcDb::kFileFiler, &db, MemoryFiler::IdEncoding::Handle);
  filer.writeSoftPointerId(marker);
  std::string bytes = filer.bytes();
  filer.rewind();
  AcDbSoftPointerId read;
  EXPECT_EQ(filer.readSoftPointerId(&read), Acad::eOk);
  EXPECT_EQ(read, marker);

  // A handle no object has reads as null, and the stream goes on.
  MemoryFiler unknown(AcDb::kFileFiler, &db, MemoryFiler::IdEncoding::Handle);
  // Created without the default drawing contents, so the marker's handle finds no object in it.
  AcDbDatabase other(false);
  // Lookups now go to the empty database instead of the one given to the constructor.
  unknown.setDatabase(&other);
  unknown.setBytes(bytes);
  // Starts as a valid id, so a null afterwards proves that the read stored it. Unlike a failed
  // read, an unresolved handle does overwrite the target and reports success.
  AcDbSoftPointerId none = marker;
  EXPECT_EQ(unknown.readSoftPointerId(&none), Acad::eOk);
  EXPECT_TRUE(none.isNull());
}

} // namespace
