/*
 * Files nozzles to a memory filer or a whole drawing, reads them back and compares, then checks
 * the text that list() prints. Two views of a nozzle carry the comparisons: the getters' text from
 * fieldsOf and the filed bytes from recordOf. The tests of refused records pin one contract: a
 * record is taken whole, or the nozzle keeps the values of a new one. A filer has a single
 * position, so a test that writes and then reads through the same filer rewinds it in between.
 */
#include "support/ModuleFixture.h"
#include "NozzleSamples.h"

#include "entity/Velmora_Generic_Nozzle.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/rx/PrintCapture.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using velmora::FilerItemKind;
using velmora::MemoryFiler;

class NozzleRecord : public ModuleFixture {};

// Keeps the exact bytes, so it shows differences that fieldsOf rounds away, as %g prints six
// significant digits. The filing status is dropped; a test that depends on it calls dwgOutFields
// itself.
std::string recordOf(const Velmora_Generic_Nozzle &nozzle) {
  MemoryFiler filer(AcDb::kFileFiler);
  nozzle.dwgOutFields(&filer);
  return filer.bytes();
}

// Every field through its getter, as one comparable text.
std::wstring fieldsOf(const Velmora_Generic_Nozzle &n) {
  CString text;
  AcDbObjectId neighbor;
  // Starts at 0, while a nozzle without a neighbour reports -1, so the -1 in the default text
  // shows that the getter wrote the value.
  int position = 0;
  n.getIdAndPosOfNeightBor(neighbor, position);
  auto p = [](const AcGePoint3d &q) {
    CString s;
    s.Format(L"(%g,%g,%g)", q.x, q.y, q.z);
    return s;
  };
  // A CString returned by value here, such as each one from p, lives until the whole call ends,
  // which keeps its GetString pointer valid while the text is built. The neighbour is reduced to 0
  // or 1, so nozzles from two databases can be compared although their ids differ.
  text.Format(L"%s|%s|%g|%s|%g|%d|%s|%s|%d|%d|%d|%d|%d|%d|%d|%g|%g|%g|%s|%s|%s|%s|%s|%s",
              n.getDescription().GetString(), n.getEquipmentName().GetString(), n.getNozzleSize(),
              n.getFlangeRating().GetString(), n.getFlangeThickness(), n.getFlangeType(),
              p(n.getStartPoint()).GetString(), p(n.getEndPoint()).GetString(),
              n.getSystemMeasure(), neighbor.isNull() ? 0 : 1, position, n.isRemoveXData() ? 1 : 0,
              n.getEndType(), n.getIntegerSpareField2(), n.getIntegerSpareField3(),
              n.getDoubleSpareField1(), n.getDoubleSpareField2(), n.getDoubleSpareField3(),
              n.getCStringGasketCode().GetString(), n.getCStringBoltCode().GetString(),
              n.getCStringSpareField3().GetString(), p(n.getPointSpareField1()).GetString(),
              p(n.getPointSpareField2()).GetString(), p(n.getPointSpareField3()).GetString());
  return std::wstring(text.GetString());
}

TEST_F(NozzleRecord, ANewNozzleHasTheDefaults) {
  Velmora_Generic_Nozzle nozzle;
  // The defaults that are not zero or empty are the flange thickness 2 and the -1 of the flange
  // type, the system measure and the neighbour position. The four bars in a row near the end
  // enclose three empty strings.
  EXPECT_EQ(fieldsOf(nozzle), L"||0||2|-1|(0,0,0)|(0,0,0)|-1|0|-1|0|0|0|0|0|0|0||||(0,0,0)|"
                              L"(0,0,0)|(0,0,0)");
}

TEST_F(NozzleRecord, FieldsAreFiledInTheirOrderAndKinds) {
  auto nozzle = velmora::testing::makeFilledNozzle();
  MemoryFiler filer(AcDb::kFileFiler);
  ASSERT_EQ(nozzle->dwgOutFields(&filer), Acad::eOk);
  std::vector<velmora::FilerItem> items = filer.items();
  // The AcDbCurve part files its items first, so the nozzle's part is found by its version number
  // and not by a fixed index. Without a 3001, head ends at items.size() and the assertion stops
  // the test before anything is indexed.
  size_t head = 0;
  while (head < items.size() &&
         !(items[head].kind == FilerItemKind::UInt32 && items[head].value == "3001"))
    ++head;
  ASSERT_LT(head, items.size());
  const FilerItemKind S = FilerItemKind::String, D = FilerItemKind::Double,
                      I = FilerItemKind::Int32, P = FilerItemKind::Point3d;
  // The record holds 25 items: the version, then 24 fields. Its order differs from that of
  // fieldsOf: the system measure is item 12, behind the neighbour id, its position and the flag,
  // while the text puts it ahead of them. Reordering fields here means that stored records no
  // longer match the reader.
  const std::vector<FilerItemKind> expected = {FilerItemKind::UInt32,
                                               S,
                                               S,
                                               D,
                                               S,
                                               D,
                                               I,
                                               P,
                                               P,
                                               FilerItemKind::SoftPointerId,
                                               I,
                                               FilerItemKind::Bool,
                                               I,
                                               I,
                                               I,
                                               I,
                                               D,
                                               D,
                                               D,
                                               S,
                                               S,
                                               S,
                                               P,
                                               P,
                                               P};
  // Equal lengths show that nothing is filed after the last point, and keep the indexing below in
  // range.
  ASSERT_EQ(items.size() - head, expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(items[head + i].kind, expected[i]) << "item " << i;
  EXPECT_EQ(items[head + 1].value, "Inlet");
  EXPECT_EQ(items[head + 12].value, "2"); // the system measure after the flag
  EXPECT_EQ(items[head + 13].value, "2"); // then the end type
}

TEST_F(NozzleRecord, ARecordReadsBackFieldByField) {
  auto written = velmora::testing::makeFilledNozzle();
  MemoryFiler filer(AcDb::kFileFiler);
  ASSERT_EQ(written->dwgOutFields(&filer), Acad::eOk);
  filer.rewind();
  Velmora_Generic_Nozzle read;
  ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(fieldsOf(read), fieldsOf(*written));
  // Covers what the text leaves out: the items of the AcDbCurve part and the digits that %g drops.
  EXPECT_EQ(recordOf(read), recordOf(*written));
}

TEST_F(NozzleRecord, ARecordOfAnotherVersionAnswersTheProxyStatusAndReadsNothing) {
  auto written = velmora::testing::makeFilledNozzle();
  // 3000 and 3002 lie directly on either side of the accepted 3001, so a newer record has to be
  // refused just like an older one.
  for (Adesk::UInt32 version : {3000u, 3002u, 0u}) {
    MemoryFiler filer(AcDb::kFileFiler);
    // The qualified call files the base part alone, so the reader gets past it and meets the
    // foreign version where its own should be. Had it read on regardless, the description would
    // become "Other".
    written->AcDbCurve::dwgOutFields(&filer);
    filer.writeUInt32(version);
    filer.writeString(L"Other");
    filer.rewind();
    Velmora_Generic_Nozzle read;
    EXPECT_EQ(read.dwgInFields(&filer), Acad::eMakeMeProxy) << version;
    EXPECT_EQ(read.getDescription(), CString(L""));
  }
}

// Passing this means holding the values back until the last item has been read. A reader that
// assigned as it went would leave the description "Inlet" behind when the cut falls on the
// equipment name.
TEST_F(NozzleRecord, ARecordCutShortAtAnyItemLeavesTheNozzleAsItWas) {
  auto written = velmora::testing::makeFilledNozzle();
  MemoryFiler full(AcDb::kFileFiler);
  written->dwgOutFields(&full);
  const int itemCount = static_cast<int>(full.items().size());
  const std::wstring before = fieldsOf(Velmora_Generic_Nozzle());
  // Counts from 1 over all items, those of the AcDbCurve part included, so the failure falls
  // before, on and after the version number in turn.
  for (int cut = 1; cut <= itemCount; ++cut) {
    MemoryFiler filer(AcDb::kFileFiler);
    filer.setBytes(full.bytes());
    filer.failItem(cut);
    Velmora_Generic_Nozzle read;
    EXPECT_NE(read.dwgInFields(&filer), Acad::eOk) << "cut at " << cut;
    EXPECT_EQ(fieldsOf(read), before) << "cut at " << cut;
  }
}

TEST_F(NozzleRecord, ADrawingKeepsTheNozzleAndItsNeighbour) {
  AcDbDatabase db;
  AcDbObjectId lineId;
  ASSERT_EQ(velmora::appendToModelSpace(
                &db, new AcDbLine(AcGePoint3d(10, 0, 0), AcGePoint3d(20, 0, 0)), &lineId),
            Acad::eOk);
  auto nozzle = velmora::testing::makeFilledNozzle();
  nozzle->setNeighBorId(lineId, 1);
  // Taken before release(), which leaves the unique_ptr null; once appended, the entity belongs to
  // the database.
  const std::wstring expected = fieldsOf(*nozzle);
  AcDbObjectId nozzleId;
  ASSERT_EQ(velmora::appendToModelSpace(&db, nozzle.release(), &nozzleId), Acad::eOk);

  std::string saved;
  std::string message;
  ASSERT_EQ(velmora::DrawingFile::write(&db, saved, &message), Acad::eOk) << message;
  // Built without a default drawing, because the read supplies the contents.
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(velmora::DrawingFile::read(saved, &reopened, &message), Acad::eOk) << message;
  std::vector<AcDbObjectId> ids = velmora::modelSpaceEntityIds(&reopened);
  ASSERT_EQ(ids.size(), 2u);
  Velmora_Generic_Nozzle *read = nullptr;
  // The ids come in the order of appending: the line is ids[0], the nozzle ids[1]. The opened
  // nozzle has to be closed before its database goes out of scope.
  ASSERT_EQ(acdbOpenObject(read, ids[1], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(fieldsOf(*read), expected);
  AcDbObjectId neighbor;
  int position = 0;
  read->getIdAndPosOfNeightBor(neighbor, position);
  // An id belongs to one database, so the link is compared with the line's id in the reopened
  // drawing and not with lineId.
  EXPECT_EQ(neighbor, ids[0]);
  EXPECT_EQ(position, 1);
  read->close();
}

TEST_F(NozzleRecord, TheListingEndsWithTheNozzleLines) {
  auto nozzle = velmora::testing::makeFilledNozzle();
  // Exercises the two decimals of the listing: 1.234 becomes 1.23, -2.5 is padded to -2.50, and
  // 0.005 becomes 0.01 because its double lies just above the half.
  nozzle->setStartPoint(AcGePoint3d(1.234, -2.5, 0.005));
  velmora::PrintCapture host;
  nozzle->AcDbCurve::subList();
  // The base part is captured by itself first, so the expected text does not depend on the wording
  // of AcDbCurve.
  const std::wstring header = host.text();
  velmora::PrintCapture capture;
  nozzle->list();
  EXPECT_EQ(capture.text(), header + L"\n         Version: 3001"
                                     L"\n         Description: Inlet"
                                     L"\n         Name: V-101"
                                     L"\n         Size: 6.000000"
                                     L"\n         Rating: 300#"
                                     L"\n         Flange Thickness: 1.5000"
                                     L"\n         Buttweld end Point: <1.23,-2.50,0.01>"
                                     L"\n         Face end Point: <10.00,0.00,0.00>"
                                     L"\n         No neighbor data");
}

TEST_F(NozzleRecord, TheListingNamesTheNeighbourByItsHandle) {
  AcDbDatabase db;
  AcDbObjectId lineId;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new AcDbLine(), &lineId), Acad::eOk);
  auto nozzle = velmora::testing::makeFilledNozzle();
  nozzle->setNeighBorId(lineId, 0);
  ACHAR handle[32] = L"";
  lineId.handle().getIntoAsciiBuffer(handle, 32);
  velmora::PrintCapture capture;
  nozzle->list();
  const std::wstring tail =
      L"\n   Neighbor data:\n       Neighbor handle " + std::wstring(handle) + L":";
  // Needed before the subtraction below: with a text shorter than the tail, the unsigned
  // difference would wrap and substr would throw.
  ASSERT_GE(capture.text().size(), tail.size());
  EXPECT_EQ(capture.text().substr(capture.text().size() - tail.size()), tail);
}

} // namespace

namespace {

// Points past any drawing or that are no numbers are refused as the record
// is read: nothing drawn from them reaches a picture.
TEST_F(NozzleRecord, PointsPastAnyDrawingAreRefusedAsTheRecordIsRead) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::wstring before = fieldsOf(Velmora_Generic_Nozzle());
  // Four points at two ends give eight records, with a bad value on each axis. The huge values are
  // finite, so a check for finite numbers alone would pass them; a NaN compares false with any
  // limit, so a plain "greater than" check would pass that.
  for (const AcGePoint3d &far : {AcGePoint3d(1e308, 0, 0), AcGePoint3d(0, -1e13, 0),
                                 AcGePoint3d(0, 0, nan), AcGePoint3d(inf, 0, 0)}) {
    for (bool atStart : {true, false}) {
      auto written = velmora::testing::makeFilledNozzle();
      if (atStart)
        written->setStartPoint(far);
      else
        written->setEndPoint(far);
      MemoryFiler filer(AcDb::kFileFiler);
      // Writing accepts the bad point, so the refusal has to come from the read.
      ASSERT_EQ(written->dwgOutFields(&filer), Acad::eOk);
      filer.rewind();
      Velmora_Generic_Nozzle read;
      EXPECT_NE(read.dwgInFields(&filer), Acad::eOk) << far.x << " " << far.y << " " << far.z;
      EXPECT_EQ(fieldsOf(read), before);
    }
  }
}

} // namespace
