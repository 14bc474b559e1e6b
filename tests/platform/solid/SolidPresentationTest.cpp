// What a solid shows: its drawing, snap points, sub-entities and exports.
#include "SolidTestSupport.h"

#include "platform/gi/RecordingDraw.h"
#include "platform/rx/AcRxClass.h"
#include "platform/solid/AcDbAssocPersSubentIdPE.h"
#include "platform/solid/AcDbAssocSimplePersSubentId.h"
#include "platform/solid/SolidExport.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

using namespace solidtest;

namespace {

// A pipe piece: a tube with a flange.
std::unique_ptr<AcDb3dSolid> pipePiece() {
  auto body = std::make_unique<AcDb3dSolid>();
  AcDb3dSolid bore, flange;
  // EXPECT_ rather than ASSERT_ because ASSERT_ returns without a value, which a function with a
  // result can't do. A failed step is reported and building goes on.
  EXPECT_EQ(body->createFrustum(10, 2, 2, 2), Acad::eOk);
  // Two longer than the tube and centred like it, the bore runs from z -6 to 6 and passes both
  // ends at -5 and 5, so no cap of the tool coincides with a cap of the tube.
  EXPECT_EQ(bore.createFrustum(12, 1.5, 1.5, 1.5), Acad::eOk);
  EXPECT_EQ(flange.createFrustum(1, 4, 4, 4), Acad::eOk);
  // A frustum is made centred on the origin, so the lift of 4.5 puts the flange at z 4 to 5, its
  // top flush with the tube's.
  EXPECT_EQ(flange.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 4.5))), Acad::eOk);
  EXPECT_EQ(body->booleanOper(AcDb::kBoolUnite, &flange), Acad::eOk);
  // The bore is cut last so that it goes through the flange too. Cut before the union, it would be
  // plugged again from z 4 to 5 by the solid disc.
  EXPECT_EQ(body->booleanOper(AcDb::kBoolSubtract, &bore), Acad::eOk);
  return body;
}

TEST_F(SolidTest, DrawingLogsTheBodyAndMarksEveryEdge) {
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createBox(1, 2, 3), Acad::eOk);
  velmora::RecordingDraw recorder;
  recorder.setRegenType(kAcGiShadedDisplay);
  ASSERT_TRUE(solid.worldDraw(recorder.asWorldDraw()));
  const auto bodies = recorder.entriesOfKind(velmora::DrawEntryKind::Body);
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_NEAR(bodies[0]->volume, 6, 1e-9);
  // Half of the height 3, as the box is centred on the origin.
  EXPECT_NEAR(bodies[0]->extentsMax.z, 1.5, 1e-9);
  // One shell for each face of the box.
  EXPECT_EQ(recorder.entriesOfKind(velmora::DrawEntryKind::Shell).size(), 6u);
  // A set, so an edge drawn in several polylines still counts once.
  std::set<Adesk::LongPtr> edgeMarkers;
  for (const velmora::DrawEntry *entry : recorder.entriesOfKind(velmora::DrawEntryKind::Polyline))
    edgeMarkers.insert(entry->traits.marker);
  EXPECT_EQ(edgeMarkers.size(), 12u);
  // The set is ordered, so its first element is the lowest marker: edges are numbered from 1 above
  // the base, not from 0.
  EXPECT_EQ(*edgeMarkers.begin(), AcDb3dSolid::kEdgeMarkerBase + 1);
}

TEST_F(SolidTest, TessellationScalesWithTheBody) {
  // The same shape a thousand times larger draws with as many triangles.
  auto triangles = [](double radius) {
    AcDb3dSolid solid;
    EXPECT_EQ(solid.createSphere(radius), Acad::eOk);
    velmora::RecordingDraw recorder;
    recorder.setRegenType(kAcGiShadedDisplay);
    solid.worldDraw(recorder.asWorldDraw());
    size_t count = 0;
    // A shell's face list holds a corner count and then the corners. A triangle takes four entries
    // (3, a, b, c), so a list of 400 entries is 100 triangles.
    for (const velmora::DrawEntry *shell : recorder.entriesOfKind(velmora::DrawEntryKind::Shell))
      count += shell->faces.size() / 4;
    return count;
  };
  const size_t small = triangles(1.0);
  // A floor under the comparison that follows: two drawings with no triangles at all would also be
  // equal.
  EXPECT_GT(small, 100u);
  EXPECT_EQ(triangles(1000.0), small);
}

TEST_F(SolidTest, WireframeDrawHasNoShell) {
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createSphere(1), Acad::eOk);
  velmora::RecordingDraw recorder;
  recorder.setRegenType(kAcGiStandardDisplay);
  solid.worldDraw(recorder.asWorldDraw());
  EXPECT_TRUE(recorder.entriesOfKind(velmora::DrawEntryKind::Shell).empty());
}

TEST_F(SolidTest, SnapsOfACylinder) {
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createFrustum(4, 1, 1, 1), Acad::eOk);
  const AcGeMatrix3d view;
  AcGePoint3dArray centres;
  AcDbIntArray ids;
  // Marker 0 asks about the whole solid instead of one of its sub-entities.
  ASSERT_EQ(solid.getOsnapPoints(AcDb::kOsModeCen, 0, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin,
                                 view, centres, ids),
            Acad::eOk);
  ASSERT_EQ(centres.length(), 2);
  // A set makes the check independent of the order in which the two rims are reported. With height
  // 4 they lie at z -2 and 2.
  std::set<double> heights = {centres[0].z, centres[1].z};
  EXPECT_EQ(heights, (std::set<double>{-2.0, 2.0}));
  AcGePoint3dArray quadrants;
  ASSERT_EQ(solid.getOsnapPoints(AcDb::kOsModeQuad, 0, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin,
                                 view, quadrants, ids),
            Acad::eOk);
  // Four quadrants on each of the two rims.
  EXPECT_EQ(quadrants.length(), 8);
  for (int i = 0; i < quadrants.length(); ++i)
    EXPECT_NEAR(std::hypot(quadrants[i].x, quadrants[i].y), 1.0, 1e-9);
  AcGePoint3dArray near;
  // Seen along Z (row 2 of an identity view), a pick beside the rim.
  ASSERT_EQ(solid.getOsnapPoints(AcDb::kOsModeNear, 0, AcGePoint3d(1.5, 0, 0), AcGePoint3d::kOrigin,
                                 view, near, ids),
            Acad::eOk);
  ASSERT_EQ(near.length(), 1);
  // The pick at x 1.5 is pulled in to the rim at radius 1. Both rims fall on the same circle in
  // this view, so z is not compared.
  EXPECT_NEAR(near[0].x, 1.0, 1e-6);
  EXPECT_NEAR(near[0].y, 0.0, 1e-6);
}

TEST_F(SolidTest, SnapsOfABoxEdge) {
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createBox(2, 2, 2), Acad::eOk);
  const AcGeMatrix3d view;
  AcDbIntArray ids;
  AcGePoint3dArray ends, middles;
  solid.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, view, ends,
                       ids);
  EXPECT_EQ(ends.length(), 8);
  // An edge marker in place of 0 narrows the request to that edge, giving one middle where the
  // whole box has twelve.
  solid.getOsnapPoints(AcDb::kOsModeMid, AcDb3dSolid::kEdgeMarkerBase + 1, AcGePoint3d::kOrigin,
                       AcGePoint3d::kOrigin, view, middles, ids);
  ASSERT_EQ(middles.length(), 1);
  // Counts the coordinates lying on a face plane at -1 or 1. A point such as (1, 0, -1) gives 2, a
  // corner would give 3 and the middle of a face 1.
  int onFaces = 0;
  for (double c : {middles[0].x, middles[0].y, middles[0].z})
    onFaces += std::fabs(std::fabs(c) - 1.0) < 1e-9 ? 1 : 0;
  EXPECT_EQ(onFaces, 2); // on an edge, half way along it
}

TEST_F(SolidTest, SubentPathsAndMarkersOfABox) {
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createBox(1, 1, 1), Acad::eOk);
  int count = 0;
  AcDbFullSubentPath *paths = nullptr;
  // The type asked for need not be the marker's own: a face marker with the edge type yields the
  // edges around that face.
  ASSERT_EQ(solid.getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, AcDb3dSolid::kFaceMarkerBase + 1,
                                           AcGePoint3d::kOrigin, AcGeMatrix3d(), count, paths),
            Acad::eOk);
  EXPECT_EQ(count, 4); // a face's edges
  // The caller owns the returned array and frees it here, before the next call overwrites the
  // pointer.
  delete[] paths;
  ASSERT_EQ(solid.getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, AcDb3dSolid::kEdgeMarkerBase + 3,
                                           AcGePoint3d::kOrigin, AcGeMatrix3d(), count, paths),
            Acad::eOk);
  ASSERT_EQ(count, 1);
  AcArray<Adesk::GsMarker> markers;
  // The way back: the path found from edge marker 3 must lead to that same marker.
  ASSERT_EQ(solid.getGsMarkersAtSubentPath(paths[0], markers), Acad::eOk);
  ASSERT_EQ(markers.length(), 1);
  EXPECT_EQ(markers[0], AcDb3dSolid::kEdgeMarkerBase + 3);
  // The entity is the caller's to delete. It is made from paths[0], so the array can be freed only
  // after this call.
  std::unique_ptr<AcDbEntity> edge(solid.subentPtr(paths[0]));
  delete[] paths;
  // A straight edge comes back as a line. The cast gives null for an entity of another class, and
  // the pointer it gives is still owned by edge.
  auto *line = AcDbLine::cast(edge.get());
  ASSERT_NE(line, nullptr);
  EXPECT_NEAR(line->startPoint().distanceTo(line->endPoint()), 1.0, 1e-12);
}

TEST_F(SolidTest, SubentityExtensionReadsTheBody) {
  // The extension is looked up on the class, not on a solid, so each call below is handed the body
  // it is to read.
  auto *extension =
      AcDbAssocPersSubentIdPE::cast(AcDb3dSolid::desc()->queryX(AcDbAssocPersSubentIdPE::desc()));
  ASSERT_NE(extension, nullptr);
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createBox(2, 2, 2), Acad::eOk);
  AcArray<AcDbSubentId> vertices;
  ASSERT_EQ(extension->getAllSubentities(&solid, AcDb::kVertexSubentType, vertices), Acad::eOk);
  EXPECT_EQ(vertices.length(), 8);
  AcDbSubentId start, end;
  AcArray<AcDbSubentId> others;
  ASSERT_EQ(extension->getEdgeVertexSubentities(&solid, AcDbSubentId(AcDb::kEdgeSubentType, 1),
                                                start, end, others),
            Acad::eOk);
  AcGePoint3d a, b;
  ASSERT_EQ(extension->getVertexSubentityGeometry(&solid, start, a), Acad::eOk);
  ASSERT_EQ(extension->getVertexSubentityGeometry(&solid, end, b), Acad::eOk);
  // The side of the box, which shows that the two vertices are ends of one edge: across a face
  // they would be about 2.83 apart.
  EXPECT_NEAR(a.distanceTo(b), 2.0, 1e-12);
  // Turns face 2 into a persistent name, which is resolved again below and must give face 2 and
  // nothing else.
  std::unique_ptr<AcDbAssocPersSubentId> name(extension->createNewPersSubent(
      &solid, nullptr, AcDbCompoundObjectId(), AcDbSubentId(AcDb::kFaceSubentType, 2)));
  ASSERT_NE(name, nullptr);
  AcArray<AcDbSubentId> back;
  ASSERT_EQ(extension->getTransientSubentIds(&solid, nullptr, name.get(), back), Acad::eOk);
  ASSERT_EQ(back.length(), 1);
  EXPECT_EQ(back[0], AcDbSubentId(AcDb::kFaceSubentType, 2));
  // A box has faces 1 to 6, so a name for face 7 is refused with null.
  EXPECT_EQ(extension->createNewPersSubent(&solid, nullptr, AcDbCompoundObjectId(),
                                           AcDbSubentId(AcDb::kFaceSubentType, 7)),
            nullptr);
}

// Reads a binary STL: corner triples of each triangle.
std::vector<std::array<std::array<float, 3>, 3>> readStl(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::array<std::array<float, 3>, 3>> triangles;
  // 80 bytes of header and 4 of triangle count come first. A file that could not be opened reads
  // as no bytes and ends here as well.
  if (bytes.size() < 84)
    return triangles;
  std::uint32_t count = 0;
  std::memcpy(&count, bytes.data() + 80, 4);
  // Each triangle takes 50 bytes: 12 of normal, 36 of corners, 2 of attributes. Two triangles make
  // 184 bytes; a file of any other length than its count implies gives an empty result.
  if (bytes.size() != 84 + 50 * static_cast<size_t>(count))
    return triangles;
  for (std::uint32_t t = 0; t < count; ++t) {
    std::array<std::array<float, 3>, 3> triangle;
    // The 12 skips the normal. The corners of triangle 1, for example, start at 84 + 50 + 12 =
    // 146.
    std::memcpy(triangle.data(), bytes.data() + 84 + 50 * t + 12, 36);
    triangles.push_back(triangle);
  }
  return triangles;
}

TEST_F(SolidTest, StlOfASolidIsClosed) {
  auto body = pipePiece();
  const std::string path = ::testing::TempDir() + "solid_closed.stl";
  ASSERT_TRUE(velmora::SolidExport::writeStl({body.get()}, path));
  const auto triangles = readStl(path);
  ASSERT_GT(triangles.size(), 100u);
  // Corners are matched by their exact floats, so neighbouring faces must write identical points
  // along a shared edge or the mesh counts as open there.
  std::map<std::array<float, 3>, int> vertexIds;
  std::map<std::pair<int, int>, int> edgeUses;
  for (const auto &triangle : triangles) {
    int ids[3];
    // emplace keeps an entry that is already there and returns it, so a known corner gets its old
    // number and a new one the next free number.
    for (int c = 0; c < 3; ++c)
      ids[c] = vertexIds.emplace(triangle[c], static_cast<int>(vertexIds.size())).first->second;
    for (int c = 0; c < 3; ++c) {
      const int a = ids[c], b = ids[(c + 1) % 3];
      // The smaller number goes first, so an edge run from 5 to 2 in one triangle and from 2 to 5
      // in its neighbour is counted under one key.
      ++edgeUses[{std::min(a, b), std::max(a, b)}];
    }
  }
  // In a closed surface every edge belongs to exactly two triangles. One use means a gap, three or
  // more mean that sheets meet there.
  int open = 0;
  for (const auto &[edge, uses] : edgeUses)
    open += uses == 2 ? 0 : 1;
  EXPECT_EQ(open, 0);
  std::remove(path.c_str());
}

TEST_F(SolidTest, StlNormalsAreTheUnitOutwardNormalsOfTheirTriangles) {
  auto body = pipePiece();
  const std::string path = ::testing::TempDir() + "solid_normals.stl";
  ASSERT_TRUE(velmora::SolidExport::writeStl({body.get()}, path));
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), 84u);
  std::uint32_t count = 0;
  std::memcpy(&count, bytes.data() + 80, 4);
  ASSERT_EQ(bytes.size(), 84 + 50 * static_cast<size_t>(count));
  ASSERT_GT(count, 100u);
  // The volume the triangles enclose, by their normals (outward, it is
  // positive): the piece is a tube of 2 and 1.5 across its radii, 10 long,
  // with a flange of 4 and 1 long.
  double volume = 0.0;
  for (std::uint32_t t = 0; t < count; ++t) {
    // The whole record but its attributes: the normal and three corners, 48 bytes. The two
    // attribute bytes at offsets 48 and 49 must be zero.
    float values[12];
    std::memcpy(values, bytes.data() + 84 + 50 * t, sizeof values);
    EXPECT_EQ(bytes[84 + 50 * t + 48], 0);
    EXPECT_EQ(bytes[84 + 50 * t + 49], 0);
    const AcGeVector3d normal(values[0], values[1], values[2]);
    const AcGePoint3d a(values[3], values[4], values[5]), b(values[6], values[7], values[8]),
        c(values[9], values[10], values[11]);
    // Points to the side from which the corners run anticlockwise, with twice the triangle's area
    // as its length.
    const AcGeVector3d across = (b - a).crossProduct(c - a);
    EXPECT_NEAR(normal.length(), 1.0, 1e-6) << t;
    // A sliver's cross product is too short to give a dependable direction, so its normal is
    // checked for length only.
    if (across.length() > 1e-6) {
      EXPECT_GT(normal.dotProduct(across.normal()), 0.9999) << t;
    }
    // The signed volume of the tetrahedron from the origin to this triangle. Any corner dotted
    // with across gives six times it, so the sum over three corners is divided by 18.
    volume += (a.asVector() + b.asVector() + c.asVector()).dotProduct(across) / 18.0;
  }
  // The tube gives 10 * (4 - 2.25) = 17.5 and the flange outside it 1 * (16 - 4) = 12, in units of
  // pi. The 3 per cent allows for flat triangles standing in for round walls.
  EXPECT_NEAR(volume, 29.5 * M_PI, 0.03 * 29.5 * M_PI);
  std::remove(path.c_str());
}

TEST_F(SolidTest, StepFileNamesTheSolid) {
  auto body = pipePiece();
  const std::string path = ::testing::TempDir() + "solid.step";
  ASSERT_TRUE(velmora::SolidExport::writeStep({body.get()}, path));
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("ISO-10303-21"), std::string::npos);
  EXPECT_NE(text.find("MANIFOLD_SOLID_BREP"), std::string::npos);
  std::remove(path.c_str());
}

TEST_F(SolidTest, StepFileNamesABodyOfTwoLumpsAsOneProduct) {
  AcDb3dSolid body, apart;
  ASSERT_EQ(body.createFrustum(2, 1, 1, 1), Acad::eOk);
  ASSERT_EQ(apart.createFrustum(2, 1, 1, 1), Acad::eOk);
  // With radius 1 and centres 10 apart the cylinders do not touch, so the union is one body in two
  // separate lumps.
  ASSERT_EQ(apart.transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))), Acad::eOk);
  ASSERT_EQ(body.booleanOper(AcDb::kBoolUnite, &apart), Acad::eOk);
  const std::string path = ::testing::TempDir() + "two_lumps.step";
  ASSERT_TRUE(velmora::SolidExport::writeStep({&body}, path, {"Jaws 1A"}));
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t products = 0;
  // The bracket in the search text keeps out longer entity names that merely begin with PRODUCT,
  // such as PRODUCT_DEFINITION.
  for (size_t at = text.find("PRODUCT("); at != std::string::npos;
       at = text.find("PRODUCT(", at + 1))
    ++products;
  // The assembly of the file's instances, and the one body.
  EXPECT_EQ(products, 2u);
  EXPECT_NE(text.find("PRODUCT('Jaws 1A'"), std::string::npos);
  std::remove(path.c_str());
}

} // namespace
