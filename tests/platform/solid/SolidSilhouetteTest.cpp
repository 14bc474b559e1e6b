// A solid in a wireframe view outlines its curved faces as the viewport
// sees them: a cylinder seen from the side shows its two sides, seen along
// its axis none; planar faces show none; shaded views are left as they are.
#include "SolidTestSupport.h"

#include "platform/gi/AcGiGeometry.h"
#include "platform/gi/AcGiRegenType.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/solid/detail/BodyMesh.h"
#include "platform/solid/detail/BodyShape.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace solidtest;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadius = 2.0, kHeight = 10.0;

// The outlines a drawing gives: polylines of no sub-entity, in world.
std::vector<std::vector<AcGePoint3d>> outlinesOf(const velmora::RecordingDraw &recorder) {
  std::vector<std::vector<AcGePoint3d>> runs;
  for (const velmora::DrawEntry *entry : recorder.entriesOfKind(velmora::DrawEntryKind::Polyline))
    if (entry->traits.marker == 0)
      runs.push_back(entry->worldPoints);
  return runs;
}

// Draws the solid within a model transform, as a block draws what it holds.
class Placing : public AcGiDrawable {
public:
  Placing(AcDb3dSolid &solid, const AcGeMatrix3d &transform)
      : mSolid(solid), mTransform(transform) {}

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *draw) override {
    draw->geometry().pushModelTransform(mTransform);
    draw->geometry().draw(&mSolid);
    draw->geometry().popModelTransform();
    return Adesk::kTrue;
  }

private:
  AcDb3dSolid &mSolid;
  AcGeMatrix3d mTransform;
};

TEST_F(SolidTest, ACylinderInAWireframeViewOutlinesItsSidesAsSeen) {
  const AcGeMatrix3d quarterAboutY = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kYAxis);
  struct Case {
    const char *name;
    AcGeMatrix3d placed;  // the body's own placement
    AcGeMatrix3d drawnIn; // the model transform it is drawn within
    AcGeVector3d view;
    AcGeVector3d axis; // in world, after both
    int outlines;
  };
  const Case cases[] = {
      {"from the side", AcGeMatrix3d(), AcGeMatrix3d(), AcGeVector3d(1, 0, 0), AcGeVector3d::kZAxis,
       2},
      {"from aslant", AcGeMatrix3d(), AcGeMatrix3d(), AcGeVector3d(1, 2, -0.5),
       AcGeVector3d::kZAxis, 2},
      {"along its axis", AcGeMatrix3d(), AcGeMatrix3d(), AcGeVector3d(0, 0, 1),
       AcGeVector3d::kZAxis, 0},
      {"turned, from the front", quarterAboutY, AcGeMatrix3d(), AcGeVector3d(0, -1, 0),
       AcGeVector3d::kXAxis, 2},
      {"turned, along its axis", quarterAboutY, AcGeMatrix3d(), AcGeVector3d(-1, 0, 0),
       AcGeVector3d::kXAxis, 0},
      {"drawn turned, from the front", AcGeMatrix3d(), quarterAboutY, AcGeVector3d(0, -1, 0),
       AcGeVector3d::kXAxis, 2},
      {"drawn turned, from above", AcGeMatrix3d(), quarterAboutY, AcGeVector3d(0, 0, 1),
       AcGeVector3d::kXAxis, 2},
      {"drawn turned, along its axis", AcGeMatrix3d(), quarterAboutY, AcGeVector3d(1, 0, 0),
       AcGeVector3d::kXAxis, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    AcDb3dSolid solid;
    ASSERT_EQ(solid.createFrustum(kHeight, kRadius, kRadius, kRadius), Acad::eOk);
    ASSERT_EQ(solid.transformBy(c.placed), Acad::eOk);
    const double deflection = velmora::BodyMesh::deflectionFor(solid.body().shape());
    velmora::RecordingDraw recorder;
    recorder.setRegenType(kAcGiStandardDisplay);
    recorder.setViewDirection(c.view);
    Placing placing(solid, c.drawnIn);
    recorder.drawAsHost(&placing);
    // The end circles stay as they were drawn, marked as edges.
    EXPECT_FALSE(recorder.primitivesWithMarker(AcDb3dSolid::kEdgeMarkerBase + 1).empty());
    const std::vector<std::vector<AcGePoint3d>> runs = outlinesOf(recorder);
    ASSERT_EQ(runs.size(), static_cast<size_t>(c.outlines));
    // Each a side of the cylinder, as far out as the viewer sees it, along
    // its whole length: one on each side.
    const AcGeVector3d side = c.view.crossProduct(c.axis).normal();
    double sides = 0.0;
    for (const std::vector<AcGePoint3d> &run : runs) {
      ASSERT_GE(run.size(), 2u);
      double low = 1e9, high = -1e9, across = 0.0;
      for (const AcGePoint3d &p : run) {
        const AcGeVector3d v = p.asVector();
        const double along = v.dotProduct(c.axis);
        EXPECT_NEAR((v - c.axis * along).length(), kRadius, 1e-9);
        across = v.dotProduct(side);
        EXPECT_GE(std::fabs(across), kRadius - deflection);
        low = std::min(low, along);
        high = std::max(high, along);
      }
      EXPECT_NEAR(low, -kHeight / 2, 1e-9);
      EXPECT_NEAR(high, kHeight / 2, 1e-9);
      sides += across;
    }
    EXPECT_NEAR(sides, 0.0, 2 * deflection);
  }
}

TEST_F(SolidTest, WireframeOutlinesNeedTheViewportOnlyForCurvedFaces) {
  // A box is complete in its world draw; a cylinder asks for the viewport,
  // in a wireframe view only.
  struct Case {
    bool box;
    AcGiRegenType regen;
    bool complete;
  };
  const Case cases[] = {{true, kAcGiStandardDisplay, true},
                        {true, kAcGiShadedDisplay, true},
                        {false, kAcGiStandardDisplay, false},
                        {false, kAcGiShadedDisplay, true},
                        {false, kAcGiHideOrShadeCommand, true},
                        {false, kAcGiForExplode, true},
                        {false, kAcGiSaveWorldDrawForProxy, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.box ? "box" : "cylinder") << " regen " << c.regen);
    AcDb3dSolid solid;
    ASSERT_EQ(c.box ? solid.createBox(2, 3, 4) : solid.createFrustum(4, 1, 1, 1), Acad::eOk);
    velmora::RecordingDraw recorder;
    recorder.setRegenType(c.regen);
    recorder.setViewDirection(AcGeVector3d(1, -1, 1));
    EXPECT_EQ(static_cast<bool>(solid.worldDraw(recorder.asWorldDraw())), c.complete);
    const size_t world = recorder.entries().size();
    // A viewport draw adds the outlines of a wireframe view only, of curved
    // faces only.
    solid.viewportDraw(recorder.asViewportDraw());
    const bool outlined = !c.box && c.regen == kAcGiStandardDisplay;
    EXPECT_EQ(recorder.entries().size() > world, outlined);
    EXPECT_EQ(outlinesOf(recorder).size(), outlined ? 2u : 0u);
  }
}

TEST_F(SolidTest, ShadedDrawingOfACurvedBodyIsAsItsWorldDraw) {
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createFrustum(4, 1, 1, 1), Acad::eOk);
  velmora::RecordingDraw host, world;
  for (velmora::RecordingDraw *recorder : {&host, &world}) {
    recorder->setRegenType(kAcGiShadedDisplay);
    recorder->setViewDirection(AcGeVector3d(1, 0, 0));
  }
  EXPECT_TRUE(host.drawAsHost(&solid));
  EXPECT_TRUE(solid.worldDraw(world.asWorldDraw()));
  const std::vector<const velmora::DrawEntry *> hostShown = host.primitives();
  const std::vector<const velmora::DrawEntry *> worldShown = world.primitives();
  ASSERT_EQ(hostShown.size(), worldShown.size());
  for (size_t i = 0; i < hostShown.size(); ++i) {
    EXPECT_EQ(hostShown[i]->kind, worldShown[i]->kind);
    EXPECT_EQ(hostShown[i]->points, worldShown[i]->points);
    EXPECT_EQ(hostShown[i]->traits.marker, worldShown[i]->traits.marker);
  }
  EXPECT_TRUE(outlinesOf(host).empty());
}

TEST_F(SolidTest, AWireframeSphereIsOutlinedAllRound) {
  // Seen from anywhere, a sphere's outline runs round it across the view:
  // on the picture, the circle of its radius, once round.
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createSphere(3), Acad::eOk);
  const double deflection = velmora::BodyMesh::deflectionFor(solid.body().shape());
  for (const AcGeVector3d &seen :
       {AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), AcGeVector3d(1, -1, 1)}) {
    SCOPED_TRACE(::testing::Message() << seen.x << ' ' << seen.y << ' ' << seen.z);
    const AcGeVector3d view = seen.normal();
    velmora::RecordingDraw recorder;
    recorder.setViewDirection(view);
    EXPECT_FALSE(recorder.drawAsHost(&solid));
    const std::vector<std::vector<AcGePoint3d>> runs = outlinesOf(recorder);
    EXPECT_FALSE(runs.empty());
    const auto onPicture = [&](const AcGePoint3d &p) {
      return p.asVector() - view * p.asVector().dotProduct(view);
    };
    double length = 0.0;
    for (const std::vector<AcGePoint3d> &run : runs) {
      for (size_t i = 0; i + 1 < run.size(); ++i)
        length += (onPicture(run[i + 1]) - onPicture(run[i])).length();
      for (const AcGePoint3d &p : run) {
        EXPECT_NEAR(p.asVector().length(), 3.0, 1e-9);
        EXPECT_NEAR(onPicture(p).length(), 3.0, 3 * deflection);
      }
    }
    EXPECT_NEAR(length, 2 * kPi * 3.0, 2 * kPi * 3.0 * 0.1);
  }
}

} // namespace
