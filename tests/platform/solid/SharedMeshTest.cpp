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
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr double kMajor = 10.0, kMinor = 2.0;
constexpr double kPi = 3.14159265358979323846;

// A quarter turn about z, then 100 along x.
AcGeMatrix3d placement() {
  return AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0)) *
         AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
}

struct Drawn {
  std::vector<AcGePoint3d> points;
  const velmora::DrawEntry *body = nullptr;
};

Drawn drawShaded(AcDb3dSolid &solid, velmora::RecordingDraw &recorder) {
  recorder.setRegenType(kAcGiShadedDisplay);
  EXPECT_TRUE(solid.worldDraw(recorder.asWorldDraw()));
  Drawn drawn;
  for (const velmora::DrawEntry *shell : recorder.entriesOfKind(velmora::DrawEntryKind::Shell))
    drawn.points.insert(drawn.points.end(), shell->worldPoints.begin(), shell->worldPoints.end());
  const auto bodies = recorder.entriesOfKind(velmora::DrawEntryKind::Body);
  if (!bodies.empty())
    drawn.body = bodies.front();
  return drawn;
}

// How far a point is off the torus about z through the origin.
double offTorus(const AcGePoint3d &p) {
  const double ring = std::hypot(p.x, p.y) - kMajor;
  return std::fabs(std::hypot(ring, p.z) - kMinor);
}

class SharedMesh : public ::testing::Test {
protected:
  void SetUp() override {
    velmora::BodyMesh::forgetShared();
    ASSERT_EQ(here.createTorus(kMajor, kMinor), Acad::eOk);
    ASSERT_EQ(there.shareBodyOf(&here), Acad::eOk);
    ASSERT_EQ(there.transformBy(placement()), Acad::eOk);
  }
  AcDb3dSolid here, there;
};

TEST_F(SharedMesh, BodiesSharingGeometryMeshItOnceAndEachDrawsItWhereItStands) {
  const velmora::BodyMesh::Placed a = velmora::BodyMesh::shared(here.body().shape());
  const velmora::BodyMesh::Placed b = velmora::BodyMesh::shared(there.body().shape());
  ASSERT_NE(a.mesh, nullptr);
  EXPECT_EQ(a.mesh, b.mesh);

  velmora::RecordingDraw first, second;
  const Drawn mine = drawShaded(here, first), moved = drawShaded(there, second);
  ASSERT_GT(mine.points.size(), 100u);
  ASSERT_EQ(moved.points.size(), mine.points.size());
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
  EXPECT_NEAR(moved.body->volume, 2 * kPi * kPi * kMajor * kMinor * kMinor, 1e-6);
  // The box of the placed torus (turned a quarter, it is the same box),
  // as near as its mesh comes to the surface.
  const double reach = kMajor + kMinor, slack = 0.05;
  EXPECT_NEAR(moved.body->extentsMin.x, 100 - reach, slack);
  EXPECT_NEAR(moved.body->extentsMax.x, 100 + reach, slack);
  EXPECT_NEAR(moved.body->extentsMin.y, -reach, slack);
  EXPECT_NEAR(moved.body->extentsMax.y, reach, slack);
  EXPECT_NEAR(moved.body->extentsMin.z, -kMinor, slack);
  EXPECT_NEAR(moved.body->extentsMax.z, kMinor, slack);
}

std::vector<std::array<float, 9>> stlTriangles(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::array<float, 9>> triangles;
  if (bytes.size() < 84)
    return triangles;
  std::uint32_t count = 0;
  std::memcpy(&count, bytes.data() + 80, 4);
  if (bytes.size() != 84 + 50 * static_cast<size_t>(count))
    return triangles;
  for (std::uint32_t t = 0; t < count; ++t) {
    std::array<float, 9> corners;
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
  const size_t half = triangles.size() / 2;
  for (size_t t = 0; t < half; ++t)
    for (int c = 0; c < 3; ++c) {
      const AcGePoint3d p(triangles[t][3 * c], triangles[t][3 * c + 1], triangles[t][3 * c + 2]);
      const AcGePoint3d q(triangles[half + t][3 * c], triangles[half + t][3 * c + 1],
                          triangles[half + t][3 * c + 2]);
      ASSERT_LT(q.distanceTo(placement() * p), 1e-4) << t;
    }
}

} // namespace
