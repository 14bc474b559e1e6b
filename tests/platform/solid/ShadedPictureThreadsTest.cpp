// A shaded picture of many solids made on several threads is, byte for
// byte, the one a single thread makes: the solids share a few bodies placed
// anywhere, so that their pieces tie in depth across drawables and fill
// many blocks and sort in several stretches.
#include "platform/gi/AcGiRegenType.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/gi/SvgPicture.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SharedMeshes.h"
#include "platform/solid/detail/BodyMesh.h"
#include "platform/solid/detail/BodyShape.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<std::unique_ptr<AcDb3dSolid>> scatteredSolids(int count) {
  std::vector<std::unique_ptr<AcDb3dSolid>> kinds;
  for (int k = 0; k < 3; ++k)
    kinds.push_back(std::make_unique<AcDb3dSolid>());
  EXPECT_EQ(kinds[0]->createTorus(6.0, 1.5), Acad::eOk);
  EXPECT_EQ(kinds[1]->createFrustum(20.0, 3.0, 3.0, 1.5), Acad::eOk);
  EXPECT_EQ(kinds[2]->createBox(4.0, 8.0, 2.0), Acad::eOk);
  std::mt19937 random(25);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::vector<std::unique_ptr<AcDb3dSolid>> solids;
  for (int i = 0; i < count; ++i) {
    auto solid = std::make_unique<AcDb3dSolid>();
    EXPECT_EQ(solid->shareBodyOf(kinds[i % 3].get()), Acad::eOk);
    const AcGeVector3d axis(unit(random), unit(random), unit(random) + 2.0);
    const AcGeMatrix3d placed =
        AcGeMatrix3d::translation(
            AcGeVector3d(100 * unit(random), 100 * unit(random), 30 * unit(random))) *
        AcGeMatrix3d::rotation(kPi * unit(random), axis.normal(), AcGePoint3d::kOrigin);
    EXPECT_EQ(solid->transformBy(placed), Acad::eOk);
    solids.push_back(std::move(solid));
  }
  return solids;
}

std::string pictureOn(int threads, const std::vector<std::unique_ptr<AcDb3dSolid>> &solids) {
  velmora::SvgOptions options;
  options.view = velmora::ViewProjection(velmora::ViewProjection::kIso);
  options.shaded = true;
  options.threads = threads;
  velmora::SvgPicture picture(options);
  velmora::RecordingDraw recording;
  recording.setRegenType(kAcGiShadedDisplay);
  for (bool measuring : {true, false}) {
    for (const auto &solid : solids) {
      recording.drawAsHost(solid.get());
      if (measuring)
        picture.measure(recording);
      else
        picture.add(recording);
      recording.clearEntries();
    }
  }
  return picture.document();
}

size_t countOf(const std::string &text, const std::string &what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

TEST(ShadedPictureThreads, APictureMadeOnSeveralThreadsIsTheOneOneThreadMakes) {
  velmora::BodyMesh::forgetShared();
  const auto solids = scatteredSolids(300);
  const std::string alone = pictureOn(1, solids);
  // Pieces enough for some blocks and for sorting them in a few stretches,
  // and every solid drawn.
  EXPECT_GT(countOf(alone, "<polygon"), 200000u);
  EXPECT_GE(countOf(alone, "<g class=\"entity\""), 300u);
  for (int threads : {2, 4, 7})
    EXPECT_TRUE(pictureOn(threads, solids) == alone) << threads << " threads";
  velmora::BodyMesh::forgetShared();
}

TEST(ShadedPictureThreads, BodiesMeshedAheadOnThreadsDrawTheSamePicture) {
  velmora::BodyMesh::forgetShared();
  auto solids = scatteredSolids(60);
  // A body that is no closed solid is checked ahead too, and still left out.
  auto open = std::make_unique<AcDb3dSolid>();
  open->body().setShape(
      BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(1, 2, 3), gp::DZ()), 0.0, 5.0, 0.0, 5.0).Face());
  solids.push_back(std::move(open));
  const std::string drawnAlone = pictureOn(1, solids);
  velmora::BodyMesh::forgetShared();
  std::vector<const AcDb3dSolid *> all;
  for (const auto &solid : solids)
    all.push_back(solid.get());
  velmora::meshSolidsAhead(all, 4);
  // Each of the three bodies meshed once, and every solid finds its mesh.
  const auto first = velmora::BodyMesh::shared(solids[0]->body().shape());
  ASSERT_NE(first.mesh, nullptr);
  EXPECT_EQ(velmora::BodyMesh::shared(solids[3]->body().shape()).mesh, first.mesh);
  EXPECT_NE(solids.back()->whyNotShown(), nullptr);
  EXPECT_TRUE(pictureOn(4, solids) == drawnAlone);
  velmora::BodyMesh::forgetShared();
}

} // namespace
