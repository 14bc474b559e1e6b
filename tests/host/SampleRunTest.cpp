// The whole bundled sample, as a user meets it: every component it holds
// draws something of its own in the single-line, double-line and solid
// pictures of the plan.
#include "support/HostSampleRun.h"

#include "entity/Velmora_Plant_Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora::test;

class WholeSample : public HostSampleRunFixture {
protected:
  WholeSample() : HostSampleRunFixture("../whole-sample-", L"", true) {}
};

TEST_F(WholeSample, EveryComponentDrawsInSingleLineDoubleLineAndSolid) {
  // A support draws nothing of its own in the line modes, only its body;
  // a bolt set is drawn as its label (a text); a component of a newer
  // release is kept as it was read and not drawn.
  ASSERT_GT(ids.size(), 150u);
  std::vector<bool> support(ids.size()), newer(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, ids[i], AcDb::kForRead), Acad::eOk);
    support[i] = component->getCompGroup() == 22;
    newer[i] = tags[i].find(L"newer release") != std::wstring::npos;
    component->close();
  }
  for (const char *mode : {"iso", "double", "solid"}) {
    SCOPED_TRACE(mode);
    const std::string svg = std::string("../whole-sample-") + mode + ".svg";
    ASSERT_TRUE(runQuietly("./velmora-host draw " + drawing + " --view plan --mode " + mode +
                           " --svg " + svg));
    const std::vector<int> counts = elementsOfEntities(fileText(svg), ids, true);
    ASSERT_EQ(counts.size(), ids.size());
    const bool lines = std::string(mode) != "solid";
    for (size_t i = 0; i < ids.size(); ++i) {
      const std::string tag(tags[i].begin(), tags[i].end());
      if (newer[i]) {
        EXPECT_EQ(counts[i], 0) << tag;
      } else if (!(support[i] && lines)) {
        EXPECT_GT(counts[i], 0) << tag;
      }
    }
  }
}

} // namespace
