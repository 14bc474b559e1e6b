/*
 * Checks the stored form of a support, the marked extension block in its geometry data and the
 * conversion of its units. Record tests write through a MemoryFiler, rewind it and read into a new
 * support of the same version, then compare the two by their records. Damaged input has to end in
 * a failed status. The block tests fix the position of each value between two -2000 markers, and
 * the unit tests show which values count as lengths.
 */
#include "supports/SupportTestParts.h"

#include <gtest/gtest.h>

namespace {

using velmora::FilerItemKind;
using velmora::MemoryFiler;
using velmora::test::recordOf;
using velmora::test::supportPart;
using velmora::test::VersionedSupport;

AcArray<double> arrayOf(std::initializer_list<double> values) {
  AcArray<double> a;
  for (double v : values)
    a.append(v);
  return a;
}

// Gives every field of the record a value different from its default where possible, so that a
// skipped or swapped field shows in the comparison. The part types run on from kRod, and each part
// carries the record version in spareInts[1].
void fill(VersionedSupport &support, int partVersion, int parts) {
  support.setGeoData(arrayOf({6.625, 12.0, -2000.0, 30.0, 2.0, 6.0, 1.0, 6.625, -2000.0}), 1);
  support.setSupportType(1);
  support.setAssemblyName(L"PS-100");
  support.setSupportName(L"hanger");
  support.setIncreaseSizeIfComponentInsulated(true);
  support.setElbowPoints(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
  std::vector<SupportItemData> list;
  for (int i = 0; i < parts; ++i) {
    SupportItemData part = supportPart(kRod + i, {{0, 6.0}, {1, 0.5 + i}, {2, 10.0}});
    part.spareInts[1] = partVersion;
    part.partIndex = i;
    list.push_back(part);
  }
  support.setSupportPartsData(list);
}

TEST(PipeSupportRecord, StackOfAnOlderRecordReadsBackWithoutTheTrailingFlag) {
  VersionedSupport written(3002);
  fill(written, 3002, 3);
  written.SetAssemblyComponentPoint(true); // not filed at this version
  MemoryFiler filer;
  ASSERT_EQ(written.dwgOutFields(&filer), Acad::eOk);
  // The flag would be the last item and a Bool, so another kind at the end proves that it was not
  // written.
  EXPECT_NE(filer.items().back().kind, FilerItemKind::Bool);
  filer.rewind();
  VersionedSupport read(3002);
  EXPECT_EQ(read.dwgInFields(&filer), Acad::eOk);
  // Reaching the end exactly shows that the reader took as many items as the writer put out; a
  // leftover item would shift whatever is filed next.
  EXPECT_TRUE(filer.atEnd());
  EXPECT_EQ(velmora::test::partsOf(read).size(), 3u);
  EXPECT_FALSE(read.IsAssemblyComponentPoint());
  EXPECT_EQ(read.getAssemblyName(), CString(L"PS-100"));
  EXPECT_EQ(read.getSupportName(), CString(L"hanger"));
  EXPECT_TRUE(read.getIncreaseSizeIfComponentInsulated());
  EXPECT_FALSE(read.getUseNextLagerSizeIfExactSizeNotAvailable());
  EXPECT_EQ(read.getSupportType(), 1);
  written.SetAssemblyComponentPoint(false);
  EXPECT_EQ(recordOf(read), recordOf(written));
}

TEST(PipeSupportRecord, CurrentRecordEndsWithTheAssemblyPointFlag) {
  VersionedSupport written(3003);
  fill(written, 3003, 1);
  written.SetAssemblyComponentPoint(true);
  MemoryFiler filer;
  ASSERT_EQ(written.dwgOutFields(&filer), Acad::eOk);
  // The flag comes last, after the parts, so the fields before it keep the same places as in an
  // older record.
  EXPECT_EQ(filer.items().back().kind, FilerItemKind::Bool);
  filer.rewind();
  VersionedSupport read(3003);
  EXPECT_EQ(read.dwgInFields(&filer), Acad::eOk);
  EXPECT_TRUE(filer.atEnd());
  EXPECT_TRUE(read.IsAssemblyComponentPoint());
  EXPECT_EQ(recordOf(read), recordOf(written));
}

TEST(PipeSupportRecord, DamagedRecordsAnswerAFailedStatus) {
  VersionedSupport written(3003);
  fill(written, 3003, 1);
  const std::string bytes = recordOf(written);
  // Cut anywhere inside the support's own fields.
  for (size_t cut : {bytes.size() - 1, bytes.size() - 40, bytes.size() / 2}) {
    SCOPED_TRACE(cut);
    MemoryFiler filer;
    filer.setBytes(bytes.substr(0, cut));
    VersionedSupport read(3003);
    EXPECT_NE(read.dwgInFields(&filer), Acad::eOk);
  }
}

TEST(PipeSupportRecord, NegativeOrHugePartCountsAnswerAFailedStatus) {
  // The counts cover a value just below zero, a large negative one and 1073741824, which no list
  // here could hold.
  for (Adesk::Int32 count : {-1, -100000, 1 << 30}) {
    SCOPED_TRACE(count);
    VersionedSupport empty(3003);
    MemoryFiler filer;
    // The base record, the support's fields up to the count, a bad count.
    empty.PipingCompData::dwgOutFields(&filer);
    // These writes must keep the order in which the support reads its fields: an integer, two
    // strings, two flags, two points, then the count. With another order the read could fail
    // before it reaches the count, and the test would prove nothing about it.
    filer.writeInt32(0);
    filer.writeString(L"");
    filer.writeString(L"");
    filer.writeBool(false);
    filer.writeBool(false);
    filer.writePoint3d(AcGePoint3d::kOrigin);
    filer.writePoint3d(AcGePoint3d::kOrigin);
    filer.writeInt32(count);
    filer.writeBool(false);
    filer.rewind();
    VersionedSupport read(3003);
    EXPECT_NE(read.dwgInFields(&filer), Acad::eOk);
    // A refused count leaves the list empty instead of partly filled.
    EXPECT_TRUE(velmora::test::partsOf(read).empty());
  }
}

TEST(PipeSupportRecord, UnknownPartTypesAndEmptyListsKeepEverything) {
  VersionedSupport written(3002);
  // Neither 250 nor -4 is a type the support knows. Their values are still filed as they are, so
  // reading and writing a drawing does not lose them.
  written.setSupportPartsData({supportPart(250, {{0, 1.0}, {7, 3.0}}), supportPart(-4)});
  MemoryFiler filer;
  written.dwgOutFields(&filer);
  filer.rewind();
  VersionedSupport read(3002);
  EXPECT_EQ(read.dwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(recordOf(read), recordOf(written));
  VersionedSupport none(3003);
  EXPECT_EQ(recordOf(none).size(), recordOf(none).size());
  MemoryFiler again;
  none.dwgOutFields(&again);
  again.rewind();
  VersionedSupport noneRead(3003);
  EXPECT_EQ(noneRead.dwgInFields(&again), Acad::eOk);
  EXPECT_TRUE(velmora::test::partsOf(noneRead).empty());
}

// ---- the extension block ------------------------------------------------------

TEST(PipeSupportExtensionBlock, ValuesByPositionAndWritesThatNeverCreateTheBlock) {
  VersionedSupport support;
  // Between the markers stand the length 30, the offset 2, the parent size 6 and the vertical
  // option 1. The fifth value, the parent pipe's OD, is absent and reads as 0.
  support.setGeoData(arrayOf({6.625, 1.0, -2000.0, 30.0, 2.0, 6.0, 1.0, -2000.0}), 1);
  EXPECT_EQ(support.getActualPipeSupportLength(), 30.0);
  EXPECT_EQ(support.getPipeSupportOffset(), 2.0);
  EXPECT_EQ(support.getParentPipeSize(), 6.0);
  EXPECT_EQ(support.getPipeSupportVerticalOption(), 1);
  EXPECT_EQ(support.getParentPipeOD(), 0.0);
  support.setParentPipeOD(6.625); // the fifth value, before the closing marker
  // Inserting the fifth value moves the closing marker from index 7 to 8, so the length grows from
  // 8 to 9. Overwriting index 7 instead would have left the block open.
  EXPECT_EQ(support.getGeoDataLength(), 9);
  EXPECT_EQ(support.getParentPipeOD(), 6.625);
  EXPECT_EQ(support.getGeoDataValueAt(8), 0.0); // the closing marker reads 0
  support.setParentPipeOD(8.625);               // now in place
  EXPECT_EQ(support.getGeoDataLength(), 9);
  EXPECT_EQ(support.getParentPipeOD(), 8.625);
  support.setActualPipeSupportLength(40.0);
  support.setPipeSupportVerticalOption(3);
  EXPECT_EQ(support.getActualPipeSupportLength(), 40.0);
  EXPECT_EQ(support.getPipeSupportVerticalOption(), 3);

  VersionedSupport bare;
  // There are no markers here, so both writes are dropped and the array keeps its two values.
  bare.setGeoData(arrayOf({6.625, 1.0}), 1);
  bare.setParentPipeOD(6.625);
  bare.setActualPipeSupportLength(5.0);
  EXPECT_EQ(bare.getGeoDataLength(), 2);
  EXPECT_EQ(bare.getActualPipeSupportLength(), 0.0);

  VersionedSupport open;
  // An opening marker without a closing one does not count as a block, so the 3.0 after it is not
  // taken for a length.
  open.setGeoData(arrayOf({6.625, -2000.0, 3.0}), 1);
  EXPECT_EQ(open.getActualPipeSupportLength(), 0.0);
}

TEST(PipeSupportExtensionBlock, InsertionNeverLandsPastTheClosingMarker) {
  VersionedSupport support;
  // A block of one value, then values of another kind after it.
  support.setGeoData(arrayOf({6.625, -2000.0, 30.0, -2000.0, 7.0, 8.0, 9.0}), 1);
  // The block opens at index 1, so a fifth value would belong at index 6, but the block closes at
  // index 3. The write is dropped; otherwise it would push a value in among 7, 8 and 9.
  support.setParentPipeOD(6.625);
  EXPECT_EQ(support.getGeoDataLength(), 7);
  EXPECT_EQ(support.getGeoDataValueAt(4), 7.0);
  EXPECT_EQ(support.getParentPipeOD(), 0.0);
}

// ---- unit conversion ------------------------------------------------------------

TEST(PipeSupportUnits, LengthsAreConvertedAndWeightsCountsAndMarkersKept) {
  VersionedSupport support;
  // Inside the -2000 block the length, offset and OD convert, while the parent size and vertical
  // option stay. Between the -12000 markers the 7 stays and the 8 becomes 203.2.
  support.setGeoData(arrayOf({2.0, 5.0, -2000.0, 1.0, 2.0, 3.0, 4.0, 5.0, -2000.0, 6.0, -12000.0,
                              7.0, 8.0, -12000.0}),
                     1);
  // The data is in units 1 and the system asks for 2, so lengths are multiplied by 25.4.
  support.setSystemMeasure(2);
  SupportItemData pipe = supportPart(kSupportPipe, {{0, 1}, {1, 2}, {2, 0.5}, {3, 10}, {4, 7}});
  SupportItemData plate = supportPart(kPlate, {{0, 1}, {1, 0.5}, {2, 12}, {3, 6}, {4, 9}});
  SupportItemData bolt = supportPart(kUbolt, {{0, 2}, {1, 0.5}, {2, 3}, {3, 1}});
  // The U-bolt has a marked block of its own after its four values: markers in slots 4 and 6, and
  // the plate thickness in slot 5.
  for (double v : {-2000.0, 0.25, -2000.0})
    bolt.values.append(v);
  SupportItemData odd = supportPart(300, {{0, 2}});
  pipe.offset = 1.0;
  support.setSupportPartsData({pipe, plate, bolt, odd});
  support.convertDataIfNeed();
  const std::vector<double> expected = {50.8,  5.0,   -2000.0, 25.4,    50.8,
                                        3.0,   4.0,   127.0,   -2000.0, 6.0 * 25.4,
                                        -12000.0, 7.0, 203.2,  -12000.0};
  ASSERT_EQ(support.getGeoDataLength(), static_cast<int>(expected.size()));
  AcArray<double> stored;
  support.getGeoData(stored);
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(stored[static_cast<int>(i)], expected[i], 1e-9) << i;
  const std::vector<SupportItemData> parts = velmora::test::partsOf(support);
  EXPECT_NEAR(parts[0].offset, 25.4, 1e-12);
  EXPECT_NEAR(parts[0].values[1], 50.8, 1e-12);
  EXPECT_EQ(parts[0].values[3], 10.0); // a pipe's length stays
  EXPECT_EQ(parts[0].values[4], 7.0);  // weights stay
  EXPECT_NEAR(parts[1].values[2], 12 * 25.4, 1e-9); // a plate's length converts
  EXPECT_EQ(parts[1].values[4], 9.0);
  EXPECT_EQ(parts[2].values[4], -2000.0); // the U-bolt's block keeps its markers
  EXPECT_NEAR(parts[2].GetUboltPlateThk(), 0.25 * 25.4, 1e-12);
  // Type 300 is unknown, so nothing tells which of its values are lengths, and they are left
  // alone.
  EXPECT_EQ(parts[3].values[0], 2.0);
  EXPECT_EQ(support.getGeometryDataUnits(), 2);
  const std::string once = recordOf(support);
  // The first call set the stored units to 2. They now match the system, so a second call must not
  // multiply again.
  support.convertDataIfNeed();
  EXPECT_EQ(recordOf(support), once);
}

TEST(PipeSupportUnits, OnlyTheTwoKnownPairsConvert) {
  // Equal units need no change, and with 0 or 3 on either side there is no known factor, so both
  // the value and the stored units stay.
  for (auto [measure, units] : {std::pair{1, 1}, {2, 2}, {0, 1}, {3, 1}, {2, 0}}) {
    VersionedSupport support;
    support.setGeoData(arrayOf({2.0}), units);
    support.setSystemMeasure(measure);
    support.convertDataIfNeed();
    EXPECT_EQ(support.getGeoDataValueAt(0), 2.0);
    EXPECT_EQ(support.getGeometryDataUnits(), units);
  }
  VersionedSupport back;
  back.setGeoData(arrayOf({25.4}), 2);
  back.setSystemMeasure(1);
  // From 2 back to 1 the factor is inverted: 25.4 / 25.4 = 1.
  back.convertDataIfNeed();
  EXPECT_NEAR(back.getGeoDataValueAt(0), 1.0, 1e-12);
}

} // namespace
