// Vertices of a 2D polyline in a database open by their ids, as the host's
// owned vertex objects do, and stay in step with the polyline.
#include "EntityTestSupport.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbPolyline.h"

#include <memory>

namespace {

using entity_test::samePoint;
using entity_test::samePoints;

// One bulge is given for three vertices, and the other two read back as 0. The elevation passed is
// 1.0, while the tests expect the vertex positions to keep z = 0.
AcDbObjectId addPolyline(AcDbDatabase &db) {
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(2, 0, 0));
  points.append(AcGePoint3d(2, 3, 0));
  AcGeDoubleArray bulges;
  bulges.append(0.5);
  AcDbObjectId id;
  EXPECT_EQ(velmora::appendToModelSpace(&db, new AcDb2dPolyline(AcDb::k2dSimplePoly, points, 1.0, Adesk::kFalse,
                                                                0.0, 0.0, &bulges),
                                        &id),
            Acad::eOk);
  return id;
}

// Positions and bulges read by opening each vertex id for read.
std::vector<AcGePoint3d> openedPositions(AcDbObjectId polylineId, std::vector<double> *bulges = nullptr) {
  AcDb2dPolyline *polyline = nullptr;
  EXPECT_EQ(acdbOpenObject(polyline, polylineId, AcDb::kForRead), Acad::eOk);
  std::vector<AcGePoint3d> positions;
  // The caller owns the iterator, hence the unique_ptr. The polyline stays open for read while its
  // vertices are opened one after another.
  std::unique_ptr<AcDbObjectIterator> it(polyline->vertexIterator());
  for (it->start(); !it->done(); it->step()) {
    AcDb2dVertex *vertex = nullptr;
    // A vertex that will not open is left out, so the comparison in the calling test fails on the
    // missing position.
    if (acdbOpenObject(vertex, it->objectId(), AcDb::kForRead) != Acad::eOk)
      continue;
    positions.push_back(vertex->position());
    if (bulges)
      bulges->push_back(vertex->bulge());
    // A vertex left open for read would block a later open for write.
    vertex->close();
  }
  polyline->close();
  return positions;
}

TEST(PolylineVertices, OpenByIdAndFollowThePolyline) {
  AcDbDatabase db;
  const AcDbObjectId id = addPolyline(db);
  std::vector<double> bulges;
  EXPECT_TRUE(samePoints(openedPositions(id, &bulges), {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}}));
  EXPECT_EQ(bulges, (std::vector<double>{0.5, 0.0, 0.0}));

  AcDb2dPolyline *polyline = nullptr;
  ASSERT_EQ(acdbOpenObject(polyline, id, AcDb::kForWrite), Acad::eOk);
  // The move takes (2, 3) to (3, 4). The vertex appended afterwards is not moved and must read
  // back as (9, 9).
  ASSERT_EQ(polyline->transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 1, 0))), Acad::eOk);
  polyline->appendVertex(new AcDb2dVertex(AcGePoint3d(9, 9, 0)));
  polyline->close();
  EXPECT_TRUE(samePoints(openedPositions(id), {{1, 1, 0}, {3, 1, 0}, {3, 4, 0}, {9, 9, 0}}));

  // Erasing the polyline erases its vertices.
  ASSERT_EQ(acdbOpenObject(polyline, id, AcDb::kForWrite), Acad::eOk);
  std::unique_ptr<AcDbObjectIterator> it(polyline->vertexIterator());
  // The id is taken before the erase, because isErased is asked of it afterwards. A new iterator
  // stands on the first vertex without a call to start.
  const AcDbObjectId first = it->objectId();
  ASSERT_EQ(polyline->erase(), Acad::eOk);
  polyline->close();
  EXPECT_TRUE(first.isErased());
}

TEST(PolylineVertices, ALightweightPolylineRebuildsFromOpenedVertices) {
  // Open each vertex for read and rebuild a light-weight polyline from it.
  AcDbDatabase db;
  const AcDbObjectId id = addPolyline(db);
  AcDb2dPolyline *polyline = nullptr;
  ASSERT_EQ(acdbOpenObject(polyline, id, AcDb::kForRead), Acad::eOk);
  AcDbPolyline rebuilt;
  std::unique_ptr<AcDbObjectIterator> it(polyline->vertexIterator());
  unsigned int index = 0;
  // The index goes up with the iterator, so the vertices are added at the end in their old order.
  for (it->start(); !it->done(); it->step(), ++index) {
    AcDb2dVertex *vertex = nullptr;
    ASSERT_EQ(acdbOpenObject(vertex, it->objectId(), AcDb::kForRead), Acad::eOk);
    // A light-weight vertex is 2D, so z is dropped; the bulge and both widths are carried over.
    rebuilt.addVertexAt(index, AcGePoint2d(vertex->position().x, vertex->position().y), vertex->bulge(),
                        vertex->startWidth(), vertex->endWidth());
    vertex->close();
  }
  polyline->close();
  EXPECT_EQ(rebuilt.numVerts(), 3u);
}

TEST(PolylineVertices, SurviveTheDrawingFileAndStayOutOfCopies) {
  AcDbDatabase db;
  const AcDbObjectId id = addPolyline(db);
  openedPositions(id); // gives the vertices their ids
  std::string first, second, message;
  ASSERT_EQ(velmora::DrawingFile::write(&db, first, &message), Acad::eOk) << message;
  // Made with false, so that it holds no default drawing before read fills it.
  AcDbDatabase back(false);
  ASSERT_EQ(velmora::DrawingFile::read(first, &back, &message), Acad::eOk) << message;
  const std::vector<AcDbObjectId> ids = velmora::modelSpaceEntityIds(&back);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_TRUE(samePoints(openedPositions(ids[0]), {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}}));
  ASSERT_EQ(velmora::DrawingFile::write(&back, second, &message), Acad::eOk) << message;
  // The drawing is written, read and written again. Equal text shows that reading restores what
  // was written, even with vertices opened by id in both databases.
  EXPECT_TRUE(first == second);

  // A copy is not in the database and has no counterparts.
  AcDb2dPolyline *polyline = nullptr;
  ASSERT_EQ(acdbOpenObject(polyline, ids[0], AcDb::kForRead), Acad::eOk);
  // The clone is outside the database, so the test owns it and frees it through unique_ptr. The
  // cast gives null for another class, which the ASSERT below catches.
  std::unique_ptr<AcDb2dPolyline> copy(AcDb2dPolyline::cast(polyline->clone()));
  polyline->close();
  ASSERT_NE(copy, nullptr);
  std::unique_ptr<AcDbObjectIterator> it(copy->vertexIterator());
  for (it->start(); !it->done(); it->step())
    EXPECT_TRUE(it->objectId().isNull());
}

TEST(PolylineVertices, ThreeDVerticesOpenByIdToo) {
  AcDbDatabase db;
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(1, 2, 3));
  AcDbObjectId id;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new AcDb3dPolyline(AcDb::k3dSimplePoly, points), &id), Acad::eOk);
  AcDb3dPolyline *polyline = nullptr;
  ASSERT_EQ(acdbOpenObject(polyline, id, AcDb::kForWrite), Acad::eOk);
  // Made before the move and walked after the polyline is closed, so the vertices opened through
  // it must show the later change: z goes from 0 to 1 and from 3 to 4.
  std::unique_ptr<AcDbObjectIterator> it(polyline->vertexIterator());
  ASSERT_EQ(polyline->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 1))), Acad::eOk);
  polyline->close();
  std::vector<AcGePoint3d> positions;
  for (it->start(); !it->done(); it->step()) {
    AcDb3dPolylineVertex *vertex = nullptr;
    ASSERT_EQ(acdbOpenObject(vertex, it->objectId(), AcDb::kForRead), Acad::eOk);
    positions.push_back(vertex->position());
    vertex->close();
  }
  EXPECT_TRUE(samePoints(positions, {{0, 0, 1}, {1, 2, 4}}));
}

} // namespace
