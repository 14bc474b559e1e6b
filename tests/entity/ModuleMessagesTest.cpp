#include "ModuleFixture.h"

#include "entity/ModuleTolerance.h"
#include "platform/rx/PrintCapture.h"

namespace {

class ModuleMessages : public ModuleFixture {};

TEST_F(ModuleMessages, EachDrawingLoadSetsTheModuleToleranceAgain) {
  EXPECT_EQ(velmora::moduleTolerance().equalPoint(), 1e-10);
  EXPECT_EQ(velmora::moduleTolerance().equalVector(), 1e-10);
  velmora::PrintCapture capture;
  acrxEntryPoint(AcRx::kLoadDwgMsg, nullptr);
  EXPECT_EQ(velmora::moduleTolerance().equalPoint(), 0.01);
  EXPECT_EQ(velmora::moduleTolerance().equalVector(), 0.001);
  velmora::moduleTolerance().setEqualPoint(0.5);
  acrxEntryPoint(AcRx::kLoadDwgMsg, nullptr);
  EXPECT_EQ(velmora::moduleTolerance().equalPoint(), 0.01);
  EXPECT_NE(capture.text().find(L"Velmora Plant Enabler Loaded [2017.04.10]"), std::wstring::npos);
}

} // namespace
