/*
 * Writes an old-layout record by hand into a memory filer, then reads it into an empty component
 * and checks where the values ended up. The writer fixes the sequence and type of the values, and
 * the reader has to take them in exactly that sequence. Changing, adding or removing one write
 * shifts the meaning of what follows it.
 */
#include "support/ModuleFixture.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/MemoryFiler.h"

#include <string>

namespace {

using velmora::MemoryFiler;

// A record of an old release: where the insulation solid's class name now
// stands it kept the line-number text, and it files nine texts at its end.
void writeLegacyRecord(MemoryFiler &f) {
  // A real component writes the base entity fields and its own data, so just the values around
  // them are spelled out by hand.
  Velmora_Plant_Component pipe(9, CString());
  pipe.createNewGeoParam(0, false);
  pipe.AcDbEntity::dwgOutFields(&f);
  f.writeInt32(3002);
  f.writeInt32(9);
  f.writeInt32(0);
  f.writeInt32(-1);
  pipe.getComDataForRead()->dwgOutFields(&f);
  f.writeInt32(0); // neighbours
  f.writeInt32(0); // attachments
  f.writeBool(true);
  f.writeBool(true);
  f.writeBool(false);
  f.writeDouble(1.25);
  f.writeBool(true);
  f.writeBool(false);
  f.writeHardPointerId(AcDbObjectId::kNull);
  f.writeString(L"LINE-100");
  f.writeHardPointerId(AcDbObjectId::kNull);
  f.writeInt32(0);
  f.writeHardPointerId(AcDbObjectId::kNull);
  f.writeInt32(0);
  f.writeInt32(-1);
  // This value comes back as the component's ID.
  f.writeInt32(5);
  f.writeSoftPointerId(AcDbObjectId::kNull);
  f.writeInt32(0);
  f.writeSoftPointerId(AcDbObjectId::kNull);
  f.writeInt32(0);
  f.writeInt32(-1);
  f.writeInt32(0);
  f.writeInt32(0); // 2D entities
  // Each spare gets a value tied to its place, so a shift by one would show. The fields count from
  // 1 and the loop from 0, which is why integer spare 9 reads back as 8.
  for (int i = 0; i < 10; ++i)
    f.writeInt32(i);
  for (int i = 0; i < 10; ++i)
    f.writeDouble(i * 0.5);
  for (int i = 0; i < 10; ++i)
    f.writeBool(i % 2 == 0);
  for (int i = 0; i < 5; ++i)
    f.writeHardPointerId(AcDbObjectId::kNull);
  for (int i = 0; i < 5; ++i)
    f.writeSoftPointerId(AcDbObjectId::kNull);
  for (int i = 0; i < 10; ++i)
    f.writePoint3d(AcGePoint3d(i, 0, 0));
  for (int i = 0; i < 10; ++i)
    f.writeVector3d(AcGeVector3d(0, 1, 0));
  // The texts are named after the spare they should land in, 2 to 10; the first spare is taken by
  // the line-number text.
  for (int i = 2; i <= 10; ++i)
    f.writeString(std::wstring(L"t" + std::to_wstring(i)).c_str());
}

class LegacyRecord : public ModuleFixture {};

TEST_F(LegacyRecord, LineNumberTextMovesToTheFirstTextSpareAndInsulationGoesOff) {
  MemoryFiler filer;
  writeLegacyRecord(filer);
  filer.rewind();
  Velmora_Plant_Component read;
  ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
  // Reaching the end shows that the reader took exactly as many values as were written.
  EXPECT_TRUE(filer.atEnd());
  EXPECT_EQ(read.get_line_number_default_values().str(), L"LINE-100");
  EXPECT_FALSE(read.HasInsulation());
  EXPECT_FALSE(read.ShowInsulation());
  EXPECT_FALSE(read.GetCalculateInsulation());
  EXPECT_EQ(read.GetPointerToInsulationSolid(), nullptr);
  EXPECT_EQ(read.getProjectName().str(), L"t2");
  EXPECT_EQ(read.getCStringSpareField10().str(), L"t10");
  EXPECT_EQ(read.getIntegerSpareField9(), 8);
  EXPECT_EQ(read.getComponentID(), 5);
}

} // namespace
