/*
 * Files piping component data into an in-memory filer and checks what comes out, using a coupling
 * as the carrier. Most tests fill one object, write it, rewind the filer and read into a second
 * object, whose fields or bytes are then compared. Others look at the list of filed items itself,
 * so both the order and the number of items are held fixed. The component version set on the
 * object decides whether the record ends with the layer mode, for writing as well as reading. The
 * last test stands apart and covers the splitting of delimited text.
 */
#include "components/inline/CouplingsComponent.h"
#include "platform/db/MemoryFiler.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using velmora::FilerItemKind;
using velmora::MemoryFiler;

AcArray<double> arrayOf(std::initializer_list<double> values) {
  AcArray<double> array;
  for (double v : values)
    array.append(v);
  return array;
}

// Every filed field away from its default.
void fill(PipingCompData &data) {
  // Several of these values are looked up again by the tests below, among them code 61, draw mode
  // 5, view mode 2 and layer mode 1. Changing one here means changing it there.
  data.setProgramCode(61);
  data.setSubProgramCode(2);
  data.setDrawMode(5);
  data.setViewMode(2);
  data.setSystemMeasure(1);
  data.setBHOFMode(2);
  data.setTurnLeft(1);
  data.setElbowPlantInDoubleMode(1);
  data.setCenterColor(4);
  data.setRoutingInfor(8);
  data.setBentDataFromFile(3);
  data.setBentAllowTrimmed(1);
  data.setViewSide(true);
  data.setTurnCenterLine(true);
  data.setRemovedXdata(true);
  data.setEnhancement(true);
  data.setElbowCenterLine(true);
  data.setStartPointToDraw(AcGePoint3d(1.5, -2.5, 3.25));
  data.setDirection(AcGeVector3d(0, 0, 1));
  data.setNormal(AcGeVector3d(0, 1, 0));
  data.setTopWorkDirection(AcGeVector3d(0, 1, 0));
  data.setTopWorkNormal(AcGeVector3d(1, 0, 0));
  data.setTopWorkSide(AcGeVector3d(0, 0, -1));
  data.setTopWorksName(L"gear");
  data.setCustomTopWorksFileName(L"custom.dwg");
  data.setSpecification(L"SS316");
  data.setMainSize(6.0);
  data.setReduceSize(3.0);
  data.setSingleWidth(0.2);
  data.setBHOFAng(15.0);
  data.setFittingWidth(0.3);
  data.setWeldSize(0.4);
  data.setLayerByLineNumberMode(1);
  // Seven values, a count the item positions below are built on.
  data.setGeoData(arrayOf({6.625, 3.5, 5.0, -1000.0, 0.28, 0.2, -1000.0}), 1);
}

// A data object of an entity record of version 3001.
struct OlderCoupling : CouplingsComponent {
  // Set in the constructor so that it already holds when dwgOutFields or dwgInFields runs.
  OlderCoupling() { dbx_component_version = 3001; }
};

// Comparing two such strings compares every filed item at once, without naming the fields. A field
// that is not filed at all goes unnoticed by it.
std::string recordOf(const PipingCompData &data) {
  MemoryFiler filer;
  data.dwgOutFields(&filer);
  return filer.bytes();
}

TEST(DataRecord, WrittenAndReadBackRestoresEveryField) {
  CouplingsComponent written;
  fill(written);
  written.setDataVersion(1999.5); // never filed: every save writes the stamp
  MemoryFiler filer;
  EXPECT_EQ(written.dwgOutFields(&filer), Acad::eOk);
  filer.rewind();
  CouplingsComponent read;
  EXPECT_EQ(read.dwgInFields(&filer), Acad::eOk);
  // Nothing may be left over: an item written but not read would shift whatever follows the data
  // record.
  EXPECT_TRUE(filer.atEnd());
  EXPECT_DOUBLE_EQ(read.getDataVersion(), 2017.01);
  written.setDataVersion(2017.01);
  EXPECT_EQ(recordOf(read), recordOf(written));
  EXPECT_EQ(read.getLayerByLineNumberMode(), 1);
  EXPECT_EQ(read.getGeoDataLength(), 7);
}

TEST(DataRecord, FieldsComeInTheirFixedOrder) {
  CouplingsComponent data;
  fill(data);
  MemoryFiler filer;
  data.dwgOutFields(&filer);
  std::vector<velmora::FilerItem> items = filer.items();
  // The GeoData count is item 30 and its seven values are items 31 to 37, so the first item after
  // them is 38, written below as 30 + 8. Another GeoData length moves every later position.
  ASSERT_EQ(items.size(), 38u + 7u); // the fixed items and the 7 values
  EXPECT_EQ(items[0].kind, FilerItemKind::Double);
  EXPECT_EQ(items[1].value, "5");  // drawMode
  EXPECT_EQ(items[2].value, "2");  // viewMode
  EXPECT_EQ(items[4].kind, FilerItemKind::HardPointerId);
  EXPECT_EQ(items[8].value, "61"); // programCode
  EXPECT_EQ(items[30].value, "7"); // the GeoData count
  EXPECT_EQ(items[30 + 8].kind, FilerItemKind::HardPointerId); // centerLineType
  EXPECT_EQ(items[30 + 11].value, "1");                         // bentAllowTrimmed
  EXPECT_EQ(items[30 + 12].value, "3");                         // bentDataFromFile
}

TEST(DataRecord, VersionOneRecordsEndWithTheCustomTopworksFile) {
  CouplingsComponent written;
  fill(written);
  MemoryFiler filer;
  written.dwgOutFields(&filer);
  filer.writeInt32(4242); // what follows the data record
  filer.rewind();
  // The reader goes by its own version and not by anything in the record. It therefore stops one
  // item early on this newer record, and its layer mode stays at the default 0.
  OlderCoupling read;
  EXPECT_EQ(read.dwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(read.getLayerByLineNumberMode(), 0);
  EXPECT_EQ(read.getCustomTopWorksFileName(), CString(L"custom.dwg"));
  Adesk::Int32 next = 0;
  filer.readInt32(&next);
  EXPECT_EQ(next, 1); // the layer mode written by the newer record comes next
}

TEST(DataRecord, AnOlderVersionIsWrittenAsItIsRead) {
  OlderCoupling written;
  fill(written);
  MemoryFiler filer;
  written.dwgOutFields(&filer);
  EXPECT_EQ(filer.items().size(), 37u + 7u); // no layer mode at the end
  filer.writeInt32(4242);                    // what follows the data record
  filer.rewind();
  OlderCoupling read;
  EXPECT_EQ(read.dwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(read.getCustomTopWorksFileName(), CString(L"custom.dwg"));
  Adesk::Int32 next = 0;
  filer.readInt32(&next);
  // Reaching 4242 shows that the older reader took exactly the 44 items the older writer filed.
  EXPECT_EQ(next, 4242);
}

TEST(DataRecord, EmptyGeoDataIsTheCountAloneBeforeTheLinetype) {
  CouplingsComponent data;
  MemoryFiler filer;
  data.dwgOutFields(&filer);
  std::vector<velmora::FilerItem> items = filer.items();
  ASSERT_EQ(items.size(), 38u);
  EXPECT_EQ(items[30].value, "0");
  // With no values the linetype pointer follows the count directly, at 31 instead of 38.
  EXPECT_EQ(items[31].kind, FilerItemKind::HardPointerId);
}

TEST(DataRecord, AFailedTextReadKeepsTheOldText) {
  CouplingsComponent written;
  fill(written);
  MemoryFiler filer;
  written.dwgOutFields(&filer);
  filer.rewind();
  filer.failItem(15); // the setSpecification text
  CouplingsComponent read;
  // Set before the read, so that a reader which clears or overwrites the text on failure is
  // caught. The failure itself is then looked for in the filer's status.
  read.setSpecification(L"kept");
  read.dwgInFields(&filer);
  EXPECT_EQ(read.getSpecification(), CString(L"kept"));
  EXPECT_NE(filer.filerStatus(), Acad::eOk);
}

TEST(DataRecord, StringItemsSplitOnAnyDelimiter) {
  // Items count from 0 and empty pieces are skipped: the pieces are red, green and blue, so blue
  // is 2 and not 3. An index past the last item gives an empty string.
  EXPECT_EQ(PipingCompData::getStringItem(L"red;green;;blue", L";", 2), CString(L"blue"));
  EXPECT_EQ(PipingCompData::getStringItem(L"red;green;;blue", L";", 3), CString());
  // Each character of the delimiter text splits on its own, so comma and blank both end the a, and
  // b is item 1.
  EXPECT_EQ(PipingCompData::getStringItem(L";a, b;", L";, ", 1), CString(L"b"));
  EXPECT_EQ(PipingCompData::getStringItem(L"", L";", 0), CString());
}

} // namespace
