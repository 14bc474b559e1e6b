// The sample seen along an axis, as the host draws it: a component whose
// run points at the camera is drawn in its end-on view, in every line mode
// (an olet standing on its pipe shows its circles in plan; a pipe seen
// along its run shows no more than its centre line).
#include "support/HostSampleRun.h"

#include "data/PipingCompData.h"
#include "platform/gi/DrawEntryKind.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/gi/ViewProjection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

extern "C" bool velmora_host_set_draw_mode(AcDbEntity *entity, int mode);
extern "C" bool velmora_host_face_view(AcDbEntity *entity, const AcGeVector3d *toViewer);

namespace {

using namespace velmora::test;

class SampleEndOn : public HostSampleRunFixture {
protected:
  SampleEndOn() : HostSampleRunFixture("../sample-end-on-", L"", true) {}
};

constexpr int kEndOnView = 2; // across the run

bool drawsACircle(const velmora::RecordingDraw &recording) {
  for (const velmora::DrawEntry *e : recording.primitives())
    if (e->kind == velmora::DrawEntryKind::Circle || e->kind == velmora::DrawEntryKind::CircularArc)
      return true;
  return false;
}

TEST_F(SampleEndOn, EveryComponentWhoseRunFacesTheCameraDrawsEndOnInEveryLineMode) {
  int endOn = 0, olets = 0;
  for (const char *name : {"plan", "front", "side"}) {
    velmora::ViewProjection view;
    ASSERT_TRUE(velmora::ViewProjection::fromName(name, view));
    const AcGeVector3d eye = view.viewDirection().normal();
    for (size_t i = 0; i < ids.size(); ++i) {
      const std::string tag(tags[i].begin(), tags[i].end());
      Velmora_Plant_Component *component = nullptr;
      ASSERT_EQ(acdbOpenObject(component, ids[i], AcDb::kForWrite), Acad::eOk);
      const PipingCompData *data = component->getComDataForRead();
      const bool facing = data != nullptr && component->getCompGroup() != 22 &&
                          std::fabs(data->getDirection().normal().dotProduct(eye)) > 0.999;
      if (facing) {
        SCOPED_TRACE(std::string(name) + " " + tag);
        ++endOn;
        for (int mode : {1, 2}) {
          SCOPED_TRACE(mode);
          // As the host does: the mode first, then the view that faces.
          EXPECT_TRUE(velmora_host_set_draw_mode(component, mode));
          EXPECT_TRUE(velmora_host_face_view(component, &eye));
          EXPECT_EQ(component->getComDataForRead()->getViewMode(), kEndOnView);
          velmora::RecordingDraw recording;
          recording.setDatabase(db.get());
          recording.setViewDirection(view.viewDirection());
          recording.setVisualStyle(view.kind() == velmora::ViewProjection::kPlan
                                       ? AcGiVisualStyle::k2DWireframe
                                       : AcGiVisualStyle::k3DWireframe);
          recording.drawAsHost(component);
          if (component->getCompGroup() == 8) {
            EXPECT_TRUE(drawsACircle(recording));
            olets += mode == 1 ? 1 : 0;
          }
        }
      }
      component->close();
    }
  }
  // Risers, the olets standing on their pipes and runs toward the camera.
  EXPECT_GT(endOn, 20);
  EXPECT_GT(olets, 0);
}

} // namespace

namespace {

using namespace velmora::test;

// The host's plan: an olet standing on its pipe is drawn in its end-on view,
// its circles, not as the line its side view would give seen from above.
TEST_F(SampleEndOn, TheHostsPlanShowsAStandingOletsCircles) {
  const std::string svg = "../sample-end-on-plan.svg";
  ASSERT_TRUE(runQuietly("./velmora-host draw " + drawing + " --view plan --mode double --svg " + svg));
  const std::string text = fileText(svg);
  const std::vector<std::vector<std::string>> groups = entityGroups(text, ids);
  int standing = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, ids[i], AcDb::kForRead), Acad::eOk);
    const bool olet = component->getCompGroup() == 8 &&
                      std::fabs(component->getComDataForRead()->getDirection().normal().z) > 0.999;
    component->close();
    if (!olet)
      continue;
    ++standing;
    SCOPED_TRACE(std::string(tags[i].begin(), tags[i].end()));
    // A circle is written as a closed path of many points.
    int closedPaths = 0;
    for (const std::string &group : groups[i])
      for (size_t at = group.find("<path"); at != std::string::npos; at = group.find("<path", at + 1)) {
        const size_t end = group.find("/>", at);
        const std::string element = group.substr(at, end - at);
        closedPaths += element.find(" Z\"") != std::string::npos &&
                               std::count(element.begin(), element.end(), 'L') > 8
                           ? 1
                           : 0;
      }
    EXPECT_GT(closedPaths, 0);
  }
  EXPECT_GT(standing, 0);
  std::remove(svg.c_str());
}

} // namespace
