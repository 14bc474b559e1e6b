/*
 * Checks how a support is handled in the editor: its grips and what moving them reports, its snap
 * points, the edge path found for a pick, and its transformation. The fixture builds supports of
 * size 4 and length 25 running east from the origin with the normal up, and an entity that the
 * grips belong to. Version 3002 supports are treated as stacks with both ends, version 3003
 * supports as one jigged part or an assembly point. Grips are collected into shared tables, so a
 * test clears these before collecting again.
 */
#include "supports/SupportTestParts.h"

#include "support/ComponentGripFixture.h"
#include "support/PointChecks.h"

#include "platform/db/AcDbFullSubentPath.h"
#include "platform/ge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

namespace {

using velmora::test::nearPoint;
using velmora::test::supportPart;
using velmora::test::VersionedSupport;

const AcGeVector3d kEast(1, 0, 0);
const AcGeVector3d kUp(0, 0, 1);

// Supplies a support with a known frame on top of the base fixture's calls for collecting and
// moving grips.
class PipeSupportGrips : public velmora::test::ComponentGripFixture {
protected:
  // The number 22 comes back as the component group when a grip is moved.
  Velmora_Plant_Component entity{22, CString(L"support")};

  VersionedSupport make(int version, std::vector<SupportItemData> parts) {
    VersionedSupport support(version);
    AcArray<double> dims;
    // The size 4 scales the grip offsets; the length 25 is what an assembly point without parts
    // runs over.
    for (double v : {4.0, 0.0, -2000.0, 25.0, 0.0, 0.0, 0.0, 0.0, -2000.0})
      dims.append(v);
    support.setGeoData(dims, 1);
    support.setDirection(kEast);
    support.setNormal(kUp);
    support.setSupportPartsData(parts);
    return support;
  }
};

TEST_F(PipeSupportGrips, StackShowsItsEndsAndAReplaceGripBesideItsMiddle) {
  VersionedSupport stack = make(3002, {supportPart(kRod, {{1, 1}, {2, 30}})});
  const auto grips = gripsOf(stack, &entity);
  ASSERT_EQ(grips.size(), 3u);
  EXPECT_EQ(grips[0].type, 0);
  EXPECT_TRUE(nearPoint(grips[0].point, AcGePoint3d::kOrigin));
  EXPECT_EQ(grips[1].type, 2);
  // The end comes from the rod's 30, not from the stored length of 25.
  EXPECT_TRUE(nearPoint(grips[1].point, AcGePoint3d(30, 0, 0)));
  EXPECT_EQ(grips[2].type, 27);
  // The middle lifted 0.2 x 4 along the normal, the glyph 0.7 x 4 aside
  // (the side vector turned by the turn side -1).
  EXPECT_TRUE(nearPoint(grips[2].point, AcGePoint3d(15, -2.8, 0.8)));
  // Moving a grip reports an action that depends on its type: 7 for the start, 3 for the end and
  // 12 for the replace grip.
  EXPECT_EQ(move(stack, &entity, grips[0].point).info.gripAction, 7);
  const auto end = move(stack, &entity, grips[1].point);
  EXPECT_EQ(end.answer, 10);
  EXPECT_EQ(end.info.gripAction, 3);
  EXPECT_EQ(end.info.connectionIndex, 2);
  EXPECT_EQ(end.info.componentGroup, 22);
  EXPECT_EQ(move(stack, &entity, grips[2].point).info.gripAction, 12);
  clearGripTables();
  // Without an entity to belong to, no grips are made.
  EXPECT_TRUE(gripsOf(stack, nullptr).empty());
}

TEST_F(PipeSupportGrips, AssemblyPointShowsItsStartAndItsReplaceGrip) {
  VersionedSupport point = make(3003, {});
  point.SetAssemblyComponentPoint(true);
  // The assembly direction replaces the fixture's east. It is two units long, yet the middle lies
  // at 25/2 = 12.5 down, so its length must not scale the run.
  point.setAssemblyContext(AcGeVector3d(0, 0, -2), AcGePoint3d::kOrigin);
  auto grips = gripsOf(point, &entity);
  ASSERT_EQ(grips.size(), 2u);
  EXPECT_EQ(grips[1].type, 27);
  // The middle of the 25 long run down; view along the normal: aside.
  EXPECT_TRUE(nearPoint(grips[1].point, AcGePoint3d(0, -2.8, -12.5)));
  EXPECT_EQ(move(point, &entity, grips[0].point).info.gripAction, 7);
  // The flag takes the replace grip away and leaves the start grip in place.
  point.setRemovedXdata(true);
  clearGripTables();
  grips = gripsOf(point, &entity);
  ASSERT_EQ(grips.size(), 1u);
  EXPECT_EQ(grips[0].type, 0);
}

TEST_F(PipeSupportGrips, JigPartShowsTheEndsThatAreNotTheAssemblyPoint) {
  VersionedSupport rod = make(3003, {supportPart(kRod, {{1, 1}, {2, 50}})});
  auto grips = gripsOf(rod, &entity); // the assembly point at the origin: the start
  ASSERT_EQ(grips.size(), 1u);
  EXPECT_EQ(grips[0].type, 2);
  EXPECT_TRUE(nearPoint(grips[0].point, AcGePoint3d(50, 0, 0)));
  const auto moved = move(rod, &entity, grips[0].point);
  EXPECT_EQ(moved.info.gripAction, 3);
  EXPECT_EQ(moved.info.connectionIndex, 2);
  // Moves the assembly point off both ends of the rod, so the start gets a grip too. That grip
  // reports action 3, not the 7 a stack's start gives.
  rod.setAssemblyContext(kEast, AcGePoint3d(-9, 0, 0));
  clearGripTables();
  grips = gripsOf(rod, &entity);
  ASSERT_EQ(grips.size(), 2u);
  EXPECT_EQ(move(rod, &entity, grips[0].point).info.gripAction, 3);
  clearGripTables();
  // A pipe clamp has no jig line and therefore no end grips.
  VersionedSupport clamp = make(3003, {supportPart(kPipeClamp, {{0, 4}})});
  EXPECT_TRUE(gripsOf(clamp, &entity).empty());
}

TEST_F(PipeSupportGrips, SnapsByGeneration) {
  AcArray<AcGePoint3d> snaps;
  AcArray<int> ids;
  const AcGeMatrix3d identity;
  VersionedSupport rod = make(3003, {supportPart(kRod, {{1, 1}, {2, 50}})});
  // A middle snap finds nothing on a jigged part, even with a marker that works for end snaps on a
  // stack below.
  rod.getOsnapPoints(AcDb::kOsModeMid, 20, AcGePoint3d(), AcGePoint3d(), identity, snaps, ids,
                     identity);
  EXPECT_EQ(snaps.length(), 0);
  // Marker 0 is enough here to get both ends, the second at 50.
  rod.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), identity, snaps, ids,
                     identity);
  ASSERT_EQ(snaps.length(), 2);
  EXPECT_TRUE(nearPoint(snaps[1], AcGePoint3d(50, 0, 0)));

  VersionedSupport stack = make(3002, {supportPart(kRod, {{1, 1}, {2, 30}})});
  AcArray<AcGePoint3d> stackSnaps;
  // A stack does look at the marker: 7 yields nothing, while 20 yields its end points.
  stack.getOsnapPoints(AcDb::kOsModeEnd, 7, AcGePoint3d(), AcGePoint3d(), identity, stackSnaps,
                       ids, identity);
  EXPECT_EQ(stackSnaps.length(), 0);
  stack.getOsnapPoints(AcDb::kOsModeEnd, 20, AcGePoint3d(), AcGePoint3d(), identity, stackSnaps,
                       ids, identity);
  EXPECT_GE(stackSnaps.length(), 2);
  AcArray<AcGePoint3d> measure;
  // For measuring, a stack offers its start point alone.
  stack.getOptionToMeasure(measure);
  ASSERT_EQ(measure.length(), 1);
  EXPECT_EQ(measure[0], AcGePoint3d::kOrigin);
}

// The view matrix whose third row is the view direction.
AcGeMatrix3d seenAlong(const AcGeVector3d &view) {
  AcGeMatrix3d m;
  for (unsigned int c = 0; c < 3; ++c)
    m(2, c) = view[c];
  return m;
}

// A run along east at y = 10: the pick, seen along the view on the plane
// through the start, takes index 0 when the run lies nearer than the
// branch line (the base's left and turn points, both the origin), else 1.
TEST_F(PipeSupportGrips, AnEdgePathNamesTheLineThePickLiesNearer) {
  VersionedSupport stack = make(3002, {supportPart(kRod, {{1, 1}, {2, 30}})});
  // Shifts the run to y = 10 and away from the origin, so the two lines being compared are well
  // apart.
  stack.setStartPointToDraw(AcGePoint3d(10, 10, 0));
  struct Row {
    const char *what;
    AcGePoint3d pick;
    AcGeVector3d view;
    Adesk::GsMarker marker;
    int index;
  };
  const Row rows[] = {
      {"beside the run", {20, 9, 0}, kUp, 1, 0},
      {"beside the origin", {1, 1, 0}, kUp, 7, 1},
      {"above the origin, seen from above", {1, 1, 5}, kUp, 0, 1},
      // Seen along north both lines fall on y = 10: the run at (1, 10, 0),
      // the origin at (0, 10, 0), a little farther.
      {"above the origin, seen along north", {1, 1, 5}, AcGeVector3d(0, 1, 0), 2, 0},
      {"halfway, the run wins a tie", {0, 5, 0}, AcGeVector3d(0, 0, 0), 3, 0},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    // Starts at a wrong count, so a call that forgets to set it is noticed.
    int count = 7;
    AcDbFullSubentPath *paths = nullptr;
    EXPECT_EQ(stack.subGetSubentPathsAtGsMarker(AcDb::kEdgeSubentType, row.marker, row.pick,
                                                seenAlong(row.view), count, paths, 0, nullptr),
              Acad::eOk);
    ASSERT_EQ(count, 1);
    ASSERT_NE(paths, nullptr);
    EXPECT_EQ(paths[0].subentId().type(), AcDb::kEdgeSubentType);
    EXPECT_EQ(paths[0].subentId().index(), row.index);
    EXPECT_EQ(paths[0].objectIds().length(), 0);
    // The paths are allocated as an array for the caller, who has to release them with delete[].
    delete[] paths;
  }
  // Only edges, and no negative marker.
  for (AcDb::SubentType type : {AcDb::kFaceSubentType, AcDb::kVertexSubentType})
    for (Adesk::GsMarker marker : {Adesk::GsMarker(-1), Adesk::GsMarker(3)}) {
      int count = 7;
      // The pointer is deliberately not null and is not dereferenced: a refused request must reset
      // both outputs, or a caller would go on to release a stray pointer.
      AcDbFullSubentPath *paths = reinterpret_cast<AcDbFullSubentPath *>(1);
      EXPECT_EQ(stack.subGetSubentPathsAtGsMarker(type, marker, AcGePoint3d(1, 1, 0),
                                                  seenAlong(kUp), count, paths, 0, nullptr),
                Acad::eInvalidInput);
      EXPECT_EQ(count, 0);
      EXPECT_EQ(paths, nullptr);
    }
  // The right subentity type with a negative marker is refused in the same way, so both conditions
  // have to hold.
  int count = 7;
  AcDbFullSubentPath *paths = nullptr;
  EXPECT_EQ(stack.subGetSubentPathsAtGsMarker(AcDb::kEdgeSubentType, -1, AcGePoint3d(1, 1, 0),
                                              seenAlong(kUp), count, paths, 0, nullptr),
            Acad::eInvalidInput);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(paths, nullptr);
}

// The entity hands a support's request to the support: the path's index
// is the line the pick lies nearer, whatever the marker.
TEST_F(PipeSupportGrips, TheEntityAnswersWithTheSupportsPath) {
  // The flag is set before the data is created, and the asserts make sure that the result answers
  // support queries before it is used.
  entity.setBoolSpareField4(true);
  ASSERT_TRUE(entity.createNewGeoParam(0, false));
  PipingCompData *data = entity.getComDataForWrite();
  ASSERT_NE(data, nullptr);
  ASSERT_NE(data->supportQueries(), nullptr);
  // The frame is set on the data the entity holds, so the request below has to pass through the
  // entity to find it.
  data->setDirection(kEast);
  data->setNormal(kUp);
  data->setStartPointToDraw(AcGePoint3d(10, 10, 0));
  struct Row {
    AcGePoint3d pick;
    Adesk::GsMarker marker;
    int index;
  };
  // The first two rows share marker 7 but differ in pick and index; the last repeats the first
  // pick with marker 0 and gets the same index.
  for (const Row &row : {Row{{1, 1, 0}, 7, 1}, Row{{20, 10, 0}, 7, 0}, Row{{1, 1, 0}, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << "marker " << row.marker);
    int count = 0;
    AcDbFullSubentPath *paths = nullptr;
    EXPECT_EQ(entity.getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, row.marker, row.pick,
                                              seenAlong(kUp), count, paths),
              Acad::eOk);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(paths[0].subentId().index(), row.index);
    delete[] paths;
  }
  int count = 0;
  AcDbFullSubentPath *paths = nullptr;
  EXPECT_EQ(entity.getSubentPathsAtGsMarker(AcDb::kVertexSubentType, 3, AcGePoint3d(),
                                            seenAlong(kUp), count, paths),
            Acad::eInvalidInput);
  EXPECT_EQ(count, 0);
}

TEST_F(PipeSupportGrips, TransformMovesThePartsButNotTheElbowPoints) {
  VersionedSupport rod = make(3003, {supportPart(kRod, {{1, 1}, {2, 50}})});
  rod.setElbowPoints(AcGePoint3d(1, 1, 1), AcGePoint3d(2, 2, 2));
  // Fills in the connection points before the shift, so the test shows that the transformation
  // moves points already calculated.
  rod.InitConnections();
  AcGeMatrix3d shift;
  shift.setToTranslation(AcGeVector3d(0, 10, 0));
  rod.transformBy(shift);
  EXPECT_EQ(rod.getStartPointToDraw(), AcGePoint3d(0, 10, 0));
  AcGePoint3d p;
  ASSERT_TRUE(rod.getPointAtConnection(1, p));
  // The rod's end at 50 east moves by the same 10 north as the start.
  EXPECT_TRUE(nearPoint(p, AcGePoint3d(50, 10, 0)));
  AcGePoint3d e[6];
  // The elbow points are read back under layout 1, and the first still has the value given before
  // the shift.
  rod.setSupportType(1);
  rod.getConnectionPointsForXdata(e[0], e[1], e[2], e[3], e[4], e[5]);
  EXPECT_EQ(e[0], AcGePoint3d(1, 1, 1));
  AcArray<AcGePoint3d> hits;
  // Intersection succeeds without reporting points, so a caller cannot take eOk to mean that there
  // was a hit.
  EXPECT_EQ(rod.intersectWith(&entity, AcDb::kOnBothOperands, hits, 0, 0), Acad::eOk);
  EXPECT_EQ(hits.length(), 0);
}

} // namespace
