// Every body of the sample, plain and enhanced, with its insulation and top
// works, as it is drawn and exported: it passes the modelling kernel's own
// shape check and is shown (sound, its mesh closed), and so does each read
// back from the STEP the export writes of them, as another program reads it.
#include "support/BoundedChild.h"
#include "support/HostSampleRun.h"

#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidExport.h"
#include "platform/solid/detail/BodyShape.h"

#include <BRepCheck_Analyzer.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" bool velmora_host_set_draw_mode(AcDbEntity *entity, int mode);

namespace {

using namespace velmora::test;

class SampleSoundness : public HostSampleRunFixture {
protected:
  SampleSoundness() : HostSampleRunFixture("../sample-soundness-", L"", true) {}
};

TEST_F(SampleSoundness, EveryBodyPlainAndEnhancedPassesTheKernelsShapeCheck) {
  int bodies = 0;
  for (int mode : {3, 5}) {
    std::vector<const AcDb3dSolid *> exported;
    for (size_t i = 0; i < ids.size(); ++i) {
      SCOPED_TRACE(std::string(tags[i].begin(), tags[i].end()) + (mode == 3 ? " plain" : " enhanced"));
      Velmora_Plant_Component *component = nullptr;
      ASSERT_EQ(acdbOpenObject(component, ids[i], AcDb::kForWrite), Acad::eOk);
      if (tags[i].find(L"newer release") == std::wstring::npos) {
        EXPECT_TRUE(velmora_host_set_draw_mode(component, mode));
      }
      const AcDb3dSolid *solids[] = {component, component->GetPointerToInsulationSolid(),
                                     component->GetPointerToTopWorkSolid()};
      for (const AcDb3dSolid *solid : solids) {
        if (solid == nullptr || solid->isNull())
          continue;
        ++bodies;
        EXPECT_TRUE(BRepCheck_Analyzer(solid->body().shape()).IsValid());
        const char *why = solid->whyNotShown();
        EXPECT_EQ(why, nullptr) << why;
        exported.push_back(solid);
      }
      component->close();
    }
    SCOPED_TRACE(mode == 3 ? "plain, read back" : "enhanced, read back");
    const std::string path = drawing + "." + std::to_string(::getpid()) + ".step";
    // Written and read back in a child: the kernel's exchange libraries
    // keep their tables until exit, which is the child's. The child takes
    // the parent's address space with it (its threads' heaps grow with the
    // machine's load), so the bound on it is wide.
    const ChildEnd end = runBounded(
        [&](std::string &say) {
          if (!velmora::SolidExport::writeStep(exported, path))
            return 250;
          STEPControl_Reader reader;
          if (reader.ReadFile(path.c_str()) != IFSelect_RetDone || reader.TransferRoots() <= 0)
            return 251;
          // A body of two lumps reads back as two solids.
          size_t readBack = 0;
          int invalid = 0;
          for (TopExp_Explorer it(reader.OneShape(), TopAbs_SOLID); it.More(); it.Next(), ++readBack)
            if (!BRepCheck_Analyzer(it.Current()).IsValid()) {
              ++invalid;
              say += " solid " + std::to_string(readBack);
            }
          if (readBack < exported.size())
            return 252;
          return std::min(invalid, 249);
        },
        300, size_t(64) << 30);
    EXPECT_TRUE(end.endedWith(0)) << end.describe();
    std::remove(path.c_str());
  }
  EXPECT_GT(bodies, 300);
}

} // namespace
