// Bodies that share their geometry (one body placed in many places) share
// one mesh, and each draws and exports it where it stands: the same mesh
// moved, its points on the placed surface, its logged box and volume its
// own.
#include "SolidTestSupport.h"
#include "platform/gi/AcGiRegenType.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/solid/SolidExport.h"
#include "platform/solid/detail/BodyMesh.h"
#include "platform/solid/detail/BodyShape.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Checks the sharing of meshes on a torus and a second solid that takes its body and is then moved
// by placement(). The tests look at the mesh through BodyMesh::shared, at the drawing through a
// RecordingDraw, and at the STL file by reading its bytes back, and compare the second solid's
// points with the first's moved by the same matrix. The shared meshes outlive a single test, so
// the fixture forgets them before it builds its solids. A separate test compares
// closedInSinglePrecision with a check worked out here.
constexpr double kMajor = 10.0, kMinor = 2.0;
constexpr double kPi = 3.14159265358979323846;

// A quarter turn about z, then 100 along x.
AcGeMatrix3d placement() {
  // The right-hand factor acts first: (10, 0, 0) turns to (0, 10, 0) and then moves to (100, 10,
  // 0). Swapped factors would give (0, 110, 0).
  return AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0)) *
         AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
}

struct Drawn {
  std::vector<AcGePoint3d> points;
  // Points at an entry of the recorder that was drawn into, so that recorder must outlive this.
  // Null when no body entry was recorded.
  const velmora::DrawEntry *body = nullptr;
};

Drawn drawShaded(AcDb3dSolid &solid, velmora::RecordingDraw &recorder) {
  recorder.setRegenType(kAcGiShadedDisplay);
  EXPECT_TRUE(solid.worldDraw(recorder.asWorldDraw()));
  Drawn drawn;
  // The shells' points are joined in the order recorded, so two draws of one mesh can be compared
  // index by index.
  for (const velmora::DrawEntry *shell : recorder.entriesOfKind(velmora::DrawEntryKind::Shell))
    drawn.points.insert(drawn.points.end(), shell->worldPoints.begin(), shell->worldPoints.end());
  const auto bodies = recorder.entriesOfKind(velmora::DrawEntryKind::Body);
  if (!bodies.empty())
    drawn.body = bodies.front();
  return drawn;
}

// How far a point is off the torus about z through the origin.
double offTorus(const AcGePoint3d &p) {
  // The first distance is from the circle through the tube's middle, measured in the xy plane;
  // joined with z it gives the distance from that circle. For (12, 0, 0) it is 2, less the tube
  // radius 2, so 0 off.
  const double ring = std::hypot(p.x, p.y) - kMajor;
  return std::fabs(std::hypot(ring, p.z) - kMinor);
}

class SharedMesh : public ::testing::Test {
protected:
  void SetUp() override {
    // A mesh left by an earlier test would otherwise decide what this one finds.
    velmora::BodyMesh::forgetShared();
    ASSERT_EQ(here.createTorus(kMajor, kMinor), Acad::eOk);
    // The body is shared first and moved after, so the two solids differ by the placement alone.
    ASSERT_EQ(there.shareBodyOf(&here), Acad::eOk);
    ASSERT_EQ(there.transformBy(placement()), Acad::eOk);
  }
  AcDb3dSolid here, there;
};

TEST_F(SharedMesh, BodiesSharingGeometryMeshItOnceAndEachDrawsItWhereItStands) {
  const velmora::BodyMesh::Placed a = velmora::BodyMesh::shared(here.body().shape());
  const velmora::BodyMesh::Placed b = velmora::BodyMesh::shared(there.body().shape());
  ASSERT_NE(a.mesh, nullptr);
  // The same pointer is wanted here, not merely an equal mesh.
  EXPECT_EQ(a.mesh, b.mesh);

  velmora::RecordingDraw first, second;
  const Drawn mine = drawShaded(here, first), moved = drawShaded(there, second);
  // Without a lower limit two empty drawings would pass the comparisons below.
  ASSERT_GT(mine.points.size(), 100u);
  ASSERT_EQ(moved.points.size(), mine.points.size());
  // offTorus knows just the torus at the origin, so the moved points are brought back before they
  // are measured.
  const AcGeMatrix3d back = placement().inverse();
  double worst = 0.0;
  for (size_t i = 0; i < mine.points.size(); ++i) {
    EXPECT_LT(moved.points[i].distanceTo(placement() * mine.points[i]), 1e-9) << i;
    worst = std::max(worst, offTorus(back * moved.points[i]));
  }
  // Mesh nodes lie on the surface.
  EXPECT_LT(worst, 1e-6);
}

TEST_F(SharedMesh, EachBodyLogsItsOwnBoxAndTheVolumeOfTheTorus) {
  velmora::RecordingDraw recorder;
  const Drawn moved = drawShaded(there, recorder);
  ASSERT_NE(moved.body, nullptr);
  // The volume of a torus is 2 pi^2 R r^2, here about 789.57. A margin of 1e-6 leaves no room for
  // the error of a volume summed over flat triangles.
  EXPECT_NEAR(moved.body->volume, 2 * kPi * kPi * kMajor * kMinor * kMinor, 1e-6);
  // The box of the placed torus (turned a quarter, it is the same box),
  // as near as its mesh comes to the surface.
  const double reach = kMajor + kMinor, slack = 0.05;
  // The bounds in x are 88 and 112, as the placement shifts the centre to x = 100 and leaves y and
  // z centred on 0.
  EXPECT_NEAR(moved.body->extentsMin.x, 100 - reach, slack);
  EXPECT_NEAR(moved.body->extentsMax.x, 100 + reach, slack);
  EXPECT_NEAR(moved.body->extentsMin.y, -reach, slack);
  EXPECT_NEAR(moved.body->extentsMax.y, reach, slack);
  EXPECT_NEAR(moved.body->extentsMin.z, -kMinor, slack);
  EXPECT_NEAR(moved.body->extentsMax.z, kMinor, slack);
}

// Reads a binary STL: 80 bytes of header, a 4-byte count, then 50 bytes for each triangle. Returns
// an empty list when the file is missing, too short or of a length that does not fit its count.
// The copies take the numbers in the machine's own byte order, so it must be little-endian like
// the format.
std::vector<std::array<float, 9>> stlTriangles(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::array<float, 9>> triangles;
  if (bytes.size() < 84)
    return triangles;
  std::uint32_t count = 0;
  std::memcpy(&count, bytes.data() + 80, 4);
  // A count of 2 asks for exactly 184 bytes. The test keeps the reads below within the buffer, and
  // the cast keeps a large count from wrapping in 32 bits.
  if (bytes.size() != 84 + 50 * static_cast<size_t>(count))
    return triangles;
  for (std::uint32_t t = 0; t < count; ++t) {
    std::array<float, 9> corners;
    // Skips the 12 bytes of the normal and takes nine floats, three corners of three coordinates;
    // the last two bytes of the record are left unread.
    std::memcpy(corners.data(), bytes.data() + 84 + 50 * t + 12, 36);
    triangles.push_back(corners);
  }
  return triangles;
}

TEST_F(SharedMesh, TheExportWritesEachSharedBodyWhereItStands) {
  const std::string path = ::testing::TempDir() + "shared_mesh.stl";
  ASSERT_TRUE(velmora::SolidExport::writeStl({&here, &there}, path));
  const auto triangles = stlTriangles(path);
  ASSERT_GT(triangles.size(), 100u);
  ASSERT_EQ(triangles.size() % 2, 0u);
  // The file holds the bodies in the order of the list, so triangle t of the first half and
  // triangle half + t come from the same mesh triangle.
  const size_t half = triangles.size() / 2;
  for (size_t t = 0; t < half; ++t)
    for (int c = 0; c < 3; ++c) {
      const AcGePoint3d p(triangles[t][3 * c], triangles[t][3 * c + 1], triangles[t][3 * c + 2]);
      const AcGePoint3d q(triangles[half + t][3 * c], triangles[half + t][3 * c + 1],
                          triangles[half + t][3 * c + 2]);
      // The margin is wider than for the drawing because STL stores floats, which near 112 lie
      // about 7.6e-6 apart.
      ASSERT_LT(q.distanceTo(placement() * p), 1e-4) << t;
    }
}

// The single-precision check as STL holds the placed nodes, worked out here
// node by node: the edges pair between the rounded nodes and the rounded
// mesh keeps nine tenths of the volume.
bool closedWhenRounded(const velmora::BodyMesh::Placed &placed) {
  // The mesh is the unplaced one; the placement is applied to each node below, before rounding.
  const velmora::BodyMesh &mesh = *placed.mesh;
  std::map<std::array<float, 3>, int> corners;
  std::vector<int> corner;
  std::vector<gp_XYZ> at;
  for (const gp_Pnt &node : mesh.nodes) {
    const gp_Pnt p = placed.place(node);
    // Rounding to float is what can make two nodes fall together. Adding 0.0f turns a negative
    // zero into a positive one.
    const std::array<float, 3> key = {static_cast<float>(p.X()) + 0.0f,
                                      static_cast<float>(p.Y()) + 0.0f,
                                      static_cast<float>(p.Z()) + 0.0f};
    // The size is read before the insertion, so a new point gets the next free number, while a
    // point already there gives back its old one. Nodes that round to the same place thus share a
    // corner.
    corner.push_back(corners.emplace(key, static_cast<int>(corners.size())).first->second);
    at.emplace_back(key[0], key[1], key[2]);
  }
  // Holds, for each edge under its smaller corner first, the runs one way less the runs the other
  // way. An edge run 3 to 7 by one triangle and 7 to 3 by its neighbour ends at 0; any other sum
  // means the surface is open or its sides disagree.
  std::map<std::pair<int, int>, int> runs;
  double kept = 0.0, whole = 0.0;
  for (const std::array<int, 3> &t : mesh.triangles) {
    for (int k = 0; k < 3; ++k) {
      const int a = corner[static_cast<size_t>(t[k])], b = corner[static_cast<size_t>(t[(k + 1) % 3])];
      // An edge whose ends round together has no direction to count. The other two edges of such a
      // triangle then cancel each other.
      if (a != b)
        runs[{std::min(a, b), std::max(a, b)}] += a < b ? 1 : -1;
    }
    // Each term is six times the signed volume of a tetrahedron, and the factor drops out when the
    // two sums are compared. Measuring from a corner of the mesh instead of the origin keeps far
    // coordinates from swamping the products.
    const gp_XYZ &o = at[static_cast<size_t>(mesh.triangles[0][0])];
    kept += (at[static_cast<size_t>(t[0])] - o)
                .Dot((at[static_cast<size_t>(t[1])] - o).Crossed(at[static_cast<size_t>(t[2])] - o));
    const gp_XYZ &m = mesh.nodes[0].XYZ();
    whole += (mesh.nodes[static_cast<size_t>(t[0])].XYZ() - m)
                 .Dot((mesh.nodes[static_cast<size_t>(t[1])].XYZ() - m)
                          .Crossed(mesh.nodes[static_cast<size_t>(t[2])].XYZ() - m));
  }
  for (const auto &run : runs)
    if (run.second != 0)
      return false;
  // A mirroring gp_Trsf has a negative scale factor and turns the triangles inside out. The size
  // is therefore taken without its sign, and the sense puts the sign of the rounded volume right.
  // Scaling by 50 multiplies the expected volume by 125000.
  const double scale = std::fabs(placed.placement.ScaleFactor());
  const double sense = placed.placement.IsNegative() ? -1.0 : 1.0;
  return sense * kept >= 0.9 * whole * scale * scale * scale;
}

TEST(SinglePrecision, TheCheckTakesTheBodyWhereverRoundingKeepsItClosedAndNowhereElse) {
  AcDb3dSolid torus;
  ASSERT_EQ(torus.createTorus(kMajor, kMinor), Acad::eOk);
  const velmora::BodyMesh::Placed unplaced = velmora::BodyMesh::shared(torus.body().shape());
  ASSERT_NE(unplaced.mesh, nullptr);
  struct Case {
    double away;
    bool turned;
    bool mirrored;
    double scale;
  };
  // The distances run from places where floats are fine to places where they are coarse: near 1e9
  // neighbouring floats are 64 apart, more than the torus's whole width of 24. The case scaled by
  // 50 sets a larger body at a moderate distance.
  const Case cases[] = {{0.0, false, false, 1.0},   {1.0e3, true, false, 1.0},
                        {1.0e4, false, true, 1.0},  {-3.0e4, true, false, 1.0},
                        {1.0e5, false, false, 1.0}, {3.0e5, true, false, 1.0},
                        {1.0e6, false, false, 1.0}, {1.0e7, true, false, 1.0},
                        {1.0e4, false, false, 50.0}, {1.0e9, false, false, 1.0}};
  int taken = 0;
  for (const Case &c : cases) {
    // Just the placement is replaced, so all the cases judge the same mesh.
    velmora::BodyMesh::Placed placed = unplaced;
    gp_Trsf move;
    move.SetTranslation(gp_Vec(c.away, 0.5 * c.away, -0.25 * c.away));
    gp_Trsf turn;
    if (c.turned)
      turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 1, 1)), 0.7);
    gp_Trsf mirror;
    if (c.mirrored)
      mirror.SetMirror(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
    gp_Trsf grow;
    grow.SetScale(gp_Pnt(0, 0, 0), c.scale);
    // Read from the right: grow and mirror about the origin, then turn, then move. The distance is
    // thus not scaled with the body.
    placed.placement = move * turn * mirror * grow;
    const bool expected = closedWhenRounded(placed);
    EXPECT_EQ(velmora::BodyMesh::closedInSinglePrecision(placed), expected)
        << c.away << " " << c.turned << " " << c.mirrored << " " << c.scale;
    taken += expected ? 1 : 0;
  }
  // Both kinds are among the cases.
  EXPECT_GT(taken, 3);
  // If all ten cases came out alike, a check that gave one fixed answer would pass.
  EXPECT_LT(taken, 10);
}

TEST_F(SharedMesh, TheStlLeavesOutWhatSinglePrecisionCannotHoldAndLetsGoTheMeshesItMade) {
  AcDb3dSolid far;
  ASSERT_EQ(far.shareBodyOf(&here), Acad::eOk);
  // Near 3e8 floats lie 32 apart, so the torus of width 24 cannot keep its shape in x.
  ASSERT_EQ(far.transformBy(AcGeMatrix3d::translation(AcGeVector3d(3.0e8, 1.0e8, 0))),
            Acad::eOk);
  ASSERT_NE(far.whyNotInStl(), nullptr);
  const std::string alone = ::testing::TempDir() + "shared_mesh_alone.stl";
  const std::string checked = ::testing::TempDir() + "shared_mesh_checked.stl";
  ASSERT_TRUE(velmora::SolidExport::writeStl({&here, &there}, alone));
  // Made before the file, the mesh is kept after it.
  const velmora::BodyMesh::Placed before = velmora::BodyMesh::sharedIfMade(here.body().shape());
  ASSERT_NE(before.mesh, nullptr);
  std::vector<std::pair<size_t, std::string>> leftOut;
  size_t written = 0;
  // The callback gets the index in the list as passed, so the far body between the two others is
  // reported as 1.
  ASSERT_TRUE(velmora::SolidExport::writeStl(
      {&here, &far, &there}, checked,
      [&leftOut](size_t i, const char *why) { leftOut.emplace_back(i, why); }, written));
  // An equal pointer shows that the second export neither dropped the mesh nor made a new one.
  EXPECT_EQ(velmora::BodyMesh::sharedIfMade(here.body().shape()).mesh, before.mesh);
  ASSERT_EQ(leftOut.size(), 1u);
  EXPECT_EQ(leftOut[0].first, 1u);
  EXPECT_EQ(leftOut[0].second, far.whyNotInStl());
  EXPECT_EQ(written, 2u);
  const auto bytes = [](const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  // The body left out must leave no trace: not in the triangle count, nor in the order of the
  // rest.
  EXPECT_EQ(bytes(checked), bytes(alone));
  // Made for the file, the mesh goes after the last body that shares it.
  velmora::BodyMesh::forgetShared();
  ASSERT_TRUE(velmora::SolidExport::writeStl({&here, &there}, checked));
  // sharedIfMade looks without making a mesh, whereas shared would make one and hide that it was
  // gone.
  EXPECT_EQ(velmora::BodyMesh::sharedIfMade(here.body().shape()).mesh, nullptr);
  EXPECT_EQ(bytes(checked), bytes(alone));
}

} // namespace
