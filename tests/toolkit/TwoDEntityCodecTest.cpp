#include "support/ModuleFixture.h"

#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbText.h"
#include "toolkit/TwoDEntityCodec.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using velmora::DrawingFile;
using velmora::MemoryFiler;
using velmora::TwoDEntityCodec;

struct Vertex {
  double x;
  double startWidth;
  double endWidth;
};

struct PolylineCase {
  const char *what;
  std::vector<Vertex> vertices;
  // Applied after the vertices; negative for none.
  double constantWidth;
};

const PolylineCase kPolylines[] = {
    {"widths that vary", {{0, 0.1, 0.2}, {4, 0.3, 0.0}, {6, 0.0, 0.5}}, -1.0},
    {"one width tapering", {{0, 0.4, 0.0}, {4, 0.0, 0.0}}, -1.0},
    {"a constant width", {{0, 0.1, 0.2}, {4, 0.3, 0.0}}, 0.25},
    {"no width", {{0, 0.0, 0.0}, {4, 0.0, 0.0}}, -1.0},
    {"no vertex, a constant width", {}, 0.75},
};

AcDbPolyline *makePolyline(const PolylineCase &c) {
  auto *polyline = new AcDbPolyline();
  for (unsigned int i = 0; i < c.vertices.size(); ++i)
    polyline->addVertexAt(i, AcGePoint2d(c.vertices[i].x, 1.0), 0.0, c.vertices[i].startWidth,
                          c.vertices[i].endWidth);
  if (c.constantWidth >= 0.0)
    polyline->setConstantWidth(c.constantWidth);
  return polyline;
}

void expectSameWidths(const AcDbPolyline *read, const AcDbPolyline *written) {
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->numVerts(), written->numVerts());
  for (unsigned int i = 0; i < written->numVerts(); ++i) {
    double start = -1.0, end = -1.0, expectedStart = -1.0, expectedEnd = -1.0;
    read->getWidthsAt(i, start, end);
    written->getWidthsAt(i, expectedStart, expectedEnd);
    EXPECT_EQ(start, expectedStart) << "vertex " << i;
    EXPECT_EQ(end, expectedEnd) << "vertex " << i;
  }
  double width = -1.0, expectedWidth = -1.0;
  const Acad::ErrorStatus expected = written->getConstantWidth(expectedWidth);
  EXPECT_EQ(read->getConstantWidth(width), expected);
  if (expected == Acad::eOk) {
    EXPECT_EQ(width, expectedWidth);
  }
}

class TwoDPolylines : public ModuleFixture {};

TEST_F(TwoDPolylines, WidthsComeBackThroughASaveAndOpen) {
  AcDbDatabase db;
  auto *shape = new Velmora_Plant_Component(16, CString());
  ASSERT_TRUE(shape->createNewGeoParam(0, false));
  std::vector<std::unique_ptr<AcDbPolyline>> written;
  for (const PolylineCase &c : kPolylines) {
    written.emplace_back(makePolyline(c));
    shape->append2dEntity(makePolyline(c), 7);
  }
  ASSERT_EQ(velmora::appendToModelSpace(&db, shape), Acad::eOk);
  std::string saved, message;
  ASSERT_EQ(DrawingFile::write(&db, saved, &message), Acad::eOk) << message;
  AcDbDatabase opened(false, true);
  ASSERT_EQ(DrawingFile::read(saved, &opened, &message), Acad::eOk) << message;
  std::vector<AcDbObjectId> ids = velmora::modelSpaceEntityIds(&opened);
  ASSERT_EQ(ids.size(), 1u);
  Velmora_Plant_Component *read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, ids[0], AcDb::kForRead), Acad::eOk);
  const AcArray<AcDbEntity *> &entities = read->get2dEntities();
  ASSERT_EQ(entities.length(), static_cast<int>(written.size()));
  for (size_t i = 0; i < written.size(); ++i) {
    SCOPED_TRACE(kPolylines[i].what);
    expectSameWidths(AcDbPolyline::cast(entities[static_cast<int>(i)]), written[i].get());
  }
  read->close();
}

// The fields of a polyline record as earlier saves hold them.
void writeRecord(MemoryFiler &filer, const std::vector<Vertex> &vertices, double constantWidth) {
  filer.writeInt32(static_cast<Adesk::Int32>(vertices.size()));
  for (const Vertex &v : vertices) {
    filer.writePoint2d(AcGePoint2d(v.x, 0.0));
    filer.writeDouble(0.0);
    filer.writeDouble(v.startWidth);
    filer.writeDouble(v.endWidth);
    filer.writeInt32(0);
  }
  filer.writeVector3d(AcGeVector3d::kZAxis);
  filer.writeDouble(0.0);
  filer.writeDouble(0.0);
  filer.writeDouble(constantWidth);
}

TEST_F(TwoDPolylines, EarlierRecordsReadAsTheyDid) {
  struct Record {
    const char *what;
    std::vector<Vertex> vertices;
    double constantWidth;
    std::vector<Vertex> expected;
  };
  const Record records[] = {
      {"a constant width", {{0, 0.5, 0.5}, {2, 0.5, 0.5}}, 0.5, {{0, 0.5, 0.5}, {2, 0.5, 0.5}}},
      {"no width", {{0, 0.0, 0.0}, {2, 0.0, 0.0}}, 0.0, {{0, 0.0, 0.0}, {2, 0.0, 0.0}}},
      // A width the record names wins over the vertices, as it always did.
      {"a width over other vertex widths",
       {{0, 0.1, 0.2}, {2, 0.3, 0.4}},
       0.6,
       {{0, 0.6, 0.6}, {2, 0.6, 0.6}}},
      {"vertex widths beside none",
       {{0, 0.1, 0.2}, {2, 0.3, 0.4}},
       0.0,
       {{0, 0.1, 0.2}, {2, 0.3, 0.4}}},
  };
  for (const Record &record : records) {
    SCOPED_TRACE(record.what);
    MemoryFiler filer;
    writeRecord(filer, record.vertices, record.constantWidth);
    filer.rewind();
    std::unique_ptr<AcDbEntity> entity(TwoDEntityCodec::read(&filer, 7));
    auto *polyline = AcDbPolyline::cast(entity.get());
    ASSERT_NE(polyline, nullptr);
    EXPECT_TRUE(filer.atEnd());
    ASSERT_EQ(polyline->numVerts(), record.expected.size());
    for (unsigned int i = 0; i < record.expected.size(); ++i) {
      double start = -1.0, end = -1.0;
      polyline->getWidthsAt(i, start, end);
      EXPECT_EQ(start, record.expected[i].startWidth) << "vertex " << i;
      EXPECT_EQ(end, record.expected[i].endWidth) << "vertex " << i;
    }
  }
}

// A text record with the given alignment modes, its other fields plain.
void writeTextRecord(MemoryFiler &filer, Adesk::Int32 horizontal, Adesk::Int32 vertical) {
  filer.writePoint3d(AcGePoint3d(1, 2, 0));
  filer.writeVector3d(AcGeVector3d::kZAxis);
  filer.writePoint3d(AcGePoint3d(1, 2, 0));
  filer.writeDouble(0.0);
  filer.writeDouble(0.0);
  filer.writeHardPointerId(AcDbHardPointerId());
  filer.writeDouble(2.5);
  filer.writeDouble(1.0);
  filer.writeString(L"tag");
  filer.writeInt32(horizontal);
  filer.writeInt32(vertical);
}

TEST(TwoDTexts, ModesNoTextHasAreRefusedAndTheRecordReadPast) {
  struct Case {
    Adesk::Int32 horizontal;
    Adesk::Int32 vertical;
    bool kept;
  };
  const Case cases[] = {{AcDb::kTextCenter, AcDb::kTextVertMid, true},
                        {AcDb::kTextFit, AcDb::kTextTop, true},
                        {-1, AcDb::kTextBase, false},
                        {AcDb::kTextFit + 1, AcDb::kTextBase, false},
                        {AcDb::kTextLeft, -1, false},
                        {AcDb::kTextLeft, AcDb::kTextTop + 1, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.horizontal << " " << c.vertical);
    MemoryFiler filer;
    writeTextRecord(filer, c.horizontal, c.vertical);
    filer.rewind();
    std::unique_ptr<AcDbEntity> entity(TwoDEntityCodec::read(&filer, 5));
    EXPECT_TRUE(filer.atEnd());
    auto *text = AcDbText::cast(entity.get());
    ASSERT_EQ(text != nullptr, c.kept);
    if (text == nullptr)
      continue;
    EXPECT_EQ(text->horizontalMode(), c.horizontal);
    EXPECT_EQ(text->verticalMode(), c.vertical);
    EXPECT_STREQ(text->textStringConst(), L"tag");
  }
}

} // namespace
