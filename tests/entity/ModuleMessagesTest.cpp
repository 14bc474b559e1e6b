/*
 * Sends the drawing-load message to the module twice and checks that each one restores the shared
 * tolerance, and that the load notice is printed.
 */
#include "support/ModuleFixture.h"

#include "platform/rx/PrintCapture.h"
#include "toolkit/Create3DSolidFunction.h"

namespace {

class ModuleMessages : public ModuleFixture {};

TEST_F(ModuleMessages, EachDrawingLoadSetsTheModuleToleranceAgain) {
  EXPECT_EQ(Create3DSolidFunction::m_tol.equalPoint(), 1e-10);
  EXPECT_EQ(Create3DSolidFunction::m_tol.equalVector(), 1e-10);
  velmora::PrintCapture capture;
  acrxEntryPoint(AcRx::kLoadDwgMsg, nullptr);
  EXPECT_EQ(Create3DSolidFunction::m_tol.equalPoint(), 0.01);
  EXPECT_EQ(Create3DSolidFunction::m_tol.equalVector(), 0.001);
  // The tolerance is spoiled on purpose, so that the second message has something to put back.
  Create3DSolidFunction::m_tol.setEqualPoint(0.5);
  acrxEntryPoint(AcRx::kLoadDwgMsg, nullptr);
  EXPECT_EQ(Create3DSolidFunction::m_tol.equalPoint(), 0.01);
  EXPECT_NE(capture.text().find(L"Velmora Plant Enabler Loaded [2017.04.10]"), std::wstring::npos);
}

} // namespace
