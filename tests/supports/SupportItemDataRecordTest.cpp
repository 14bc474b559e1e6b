/*
 * Checks that a support part survives being filed, copied and moved. Parts are written to a
 * MemoryFiler, rewound and read into a fresh part, then compared by fields and by their whole
 * record. The data version kept in the part decides how much is written: an older part is filed
 * without its connections, data fields and drawing scale. Reading must stop with an error when a
 * count is impossible or the data runs out. Copying and transforming work on the part directly,
 * without a filer.
 */
#include "supports/SupportTestParts.h"

#include "platform/ge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

namespace {

using velmora::MemoryFiler;
using velmora::test::recordOf;
using velmora::test::supportPart;

// An id that is not null, so that a test can see whether the link is kept or lost.
AcDbObjectId someId() {
  AcDbObjectId id;
  id.setFromOldId(0x1000);
  return id;
}

// A connection with most members away from their defaults, so a member skipped in filing shows up.
// The number also shifts the point in Z, which keeps two connections apart.
EnhanceConnection connectionNumbered(int number) {
  EnhanceConnection c;
  c.connectionNumber = number;
  c.connectionPoint = AcGePoint3d(1, 2, 3 + number);
  c.zText = L"LFC";
  c.connectionVectorText = L"0,0,-1";
  c.attachType = kAttachSteel;
  c.connectedIndex = 4;
  c.connectedId = someId();
  return c;
}

// A data field whose number and text are both set, together with the members that the other tests
// leave alone.
TableDataField field(const wchar_t *name, double number, const wchar_t *text) {
  TableDataField f;
  f.fieldName = name;
  f.secondText = L"second";
  f.valueKind = 1;
  f.spareInt = 9;
  f.numericValue = number;
  f.textValue = text;
  return f;
}

// Writes and reads one part. After a good read the filer must be at its end: items left over would
// mean that reader and writer disagree on the layout. After an expected failure the position is
// not checked.
SupportItemData readBack(const SupportItemData &written, Acad::ErrorStatus expected = Acad::eOk) {
  MemoryFiler filer;
  written.dwgOutFields(&filer);
  filer.rewind();
  SupportItemData read;
  EXPECT_EQ(read.dwgInFields(&filer), expected);
  EXPECT_TRUE(expected != Acad::eOk || filer.atEnd());
  return read;
}

TEST(SupportItemDataRecord, DefaultPartReadsBackAsADefaultPart) {
  const SupportItemData read = readBack(SupportItemData());
  EXPECT_EQ(read.partType, 0);
  EXPECT_EQ(read.values.length(), 0);
  EXPECT_TRUE(read.connections.empty());
  EXPECT_TRUE(read.dataFields.empty());
  EXPECT_EQ(read.customDwgScale, 1.0);
  EXPECT_EQ(read.weightMultiplier(), 1.0);
  EXPECT_EQ(read.origin, AcGePoint3d::kOrigin);
  EXPECT_EQ(read.zAxis, AcGeVector3d(0, 0, 1));
  EXPECT_EQ(read.dataVersion(), 3003);
}

// The record carries number, point and text fields side by side, and 14 values whose last is 0.5 *
// 13 = 6.5.
TEST(SupportItemDataRecord, FullPartKeepsValuesConnectionsAndFields) {
  SupportItemData written = supportPart(kPipeClamp);
  for (int k = 0; k < 14; ++k)
    written.values.append(0.5 * k);
  written.connections = {connectionNumbered(0), connectionNumbered(1)};
  written.dataFields = {field(L"PIPEOD", 6.625, L""), field(L"POS", 0, L"(1,2,3)"),
                        field(L"MEMBER", 0, L"W8")};
  written.customDwgScale = 2.5;
  written.tableName = L"CLAMPS";
  written.partNumber = L"PC-6";
  written.extraTexts[0] = L"C:\\parts\\clamp.dwg";
  written.extraDoubles[2] = 12.0;
  written.spareDoubles[0] = 0.3;
  written.worldDrawUCS = true;
  const SupportItemData read = readBack(written);
  // The records match although the connected id is null after reading, so the id is no part of
  // what recordOf compares. What does survive of the link is its index, 4.
  EXPECT_EQ(recordOf(read), recordOf(written));
  ASSERT_EQ(read.values.length(), 14);
  EXPECT_EQ(read.values[13], 6.5);
  ASSERT_EQ(read.connections.size(), 2u);
  EXPECT_TRUE(read.connections[1].connectedId.isNull());
  EXPECT_EQ(read.connections[1].connectedIndex, 4);
  EXPECT_EQ(read.connections[1].zText, CString(L"LFC"));
  ASSERT_EQ(read.dataFields.size(), 3u);
  EXPECT_EQ(read.dataFields[1].textValue, CString(L"(1,2,3)"));
  EXPECT_EQ(read.customDwgPath(), CString(L"C:\\parts\\clamp.dwg"));
}

// The version is kept in the second spare integer, and that integer is filed too, so the part
// reads back as 3002 and would be written short again.
TEST(SupportItemDataRecord, OlderPartIsFiledShortAndStaysOlder) {
  SupportItemData written = supportPart(kRod, {{1, 0.75}, {2, 48}});
  written.spareInts[1] = 3002;
  written.customDwgScale = 4.0;
  written.connections = {connectionNumbered(0)};
  written.dataFields = {field(L"WEIGHT", 1.5, L"")};
  MemoryFiler filer;
  written.dwgOutFields(&filer);
  // Type, index, two flags, offset, two texts, the count and three values,
  // five ints, five doubles and five texts.
  EXPECT_EQ(filer.items().size(), 7u + 1u + 3u + 15u);
  const SupportItemData read = readBack(written);
  EXPECT_EQ(read.dataVersion(), 3002);
  // The scale of 4.0, the connection and the field were not written, so the fresh part keeps its
  // defaults.
  EXPECT_EQ(read.customDwgScale, 1.0);
  EXPECT_TRUE(read.connections.empty());
  EXPECT_TRUE(read.dataFields.empty());
  EXPECT_EQ(recordOf(read), recordOf(written));
}

// The head of a part record up to its value count, then one value.
void writeHead(MemoryFiler &filer, Adesk::Int32 count) {
  // Must follow the order in which a part files itself, or the count would be read from the wrong
  // item.
  filer.writeInt32(kPlate);
  filer.writeInt32(0);
  filer.writeBool(false);
  filer.writeBool(false);
  filer.writeDouble(0.0);
  filer.writeString(L"");
  filer.writeString(L"");
  filer.writeInt32(count);
  filer.writeDouble(1.0);
}

TEST(SupportItemDataRecord, DamagedValueCountsFailTheRead) {
  // One value follows whatever count is claimed. A negative count, a huge one and a plausible but
  // false one must each fail, and the array must not be grown to the claimed size first.
  for (Adesk::Int32 count : {-1, 1 << 30, 100000}) {
    SCOPED_TRACE(count);
    MemoryFiler filer;
    writeHead(filer, count);
    filer.rewind();
    SupportItemData read;
    EXPECT_NE(read.dwgInFields(&filer), Acad::eOk);
    EXPECT_LE(read.values.length(), 1);
  }
}

TEST(SupportItemDataRecord, ShortRecordFailsTheRead) {
  MemoryFiler full;
  SupportItemData written = supportPart(kPlate, {{1, 1}});
  written.connections = {connectionNumbered(0)};
  written.dwgOutFields(&full);
  const std::string bytes = full.bytes();
  MemoryFiler cut;
  // Cutting three bytes damages the end of the record, so the error has to come from a late item,
  // after the head and the values have been read.
  cut.setBytes(bytes.substr(0, bytes.size() - 3));
  SupportItemData read;
  EXPECT_NE(read.dwgInFields(&cut), Acad::eOk);
}

// The target starts with more connections than the source, and with a field the source lacks, so
// leftovers from a merge would show. Unlike filing, assigning does keep the connected id.
TEST(SupportItemDataRecord, AssignReplacesConnectionsAndFields) {
  SupportItemData source = supportPart(kSaddle);
  source.connections = {connectionNumbered(5)};
  SupportItemData target = supportPart(kStrap);
  target.connections = {connectionNumbered(0), connectionNumbered(1)};
  target.dataFields = {field(L"A", 1, L"")};
  target.assign(source);
  ASSERT_EQ(target.connections.size(), 1u);
  EXPECT_EQ(target.connections[0].connectionNumber, 5);
  EXPECT_EQ(target.connections[0].connectedId, someId());
  EXPECT_TRUE(target.dataFields.empty());
  EXPECT_EQ(target.partType, kSaddle);
}

// The translation moves the point from (1,2,3) to (11,2,3) but leaves the vector, which has no
// place. The quarter turn then takes the vector from X to Y. Neither touches the texts or the
// part's origin.
TEST(SupportItemDataRecord, TransformMovesConnectionsNotTheFrameOrTexts) {
  SupportItemData part = supportPart(kRod);
  part.connections = {connectionNumbered(0)};
  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(10, 0, 0));
  part.transformBy(move);
  EXPECT_EQ(part.connections[0].connectionPoint, AcGePoint3d(11, 2, 3));
  EXPECT_EQ(part.connections[0].connectionVector, AcGeVector3d(1, 0, 0));
  EXPECT_EQ(part.connections[0].connectionVectorText, CString(L"0,0,-1"));
  EXPECT_EQ(part.origin, AcGePoint3d::kOrigin);
  AcGeMatrix3d turn;
  turn.setToRotation(1.5707963267948966, AcGeVector3d(0, 0, 1));
  part.transformBy(turn);
  // Compared within a tolerance, since the cosine of the rounded angle is not exactly zero.
  EXPECT_TRUE(part.connections[0].connectionVector.isEqualTo(AcGeVector3d(0, 1, 0)));
}

} // namespace
