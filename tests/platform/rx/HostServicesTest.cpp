/*
 * Exercises formatted printing, aborts and string copies through the host functions. Printed text
 * goes to the innermost live PrintCapture, or as UTF-8 to standard output when there is none. An
 * abort is thrown as RxAbort while an AbortTrap lives and otherwise ends the process. Captures are
 * shared platform state, so the fixture resets the platform after each test; the death test aborts
 * in a child process and needs no fixture.
 */
#include "platform/rx/AcRxAbort.h"
#include "platform/rx/AcadErrorStatus.h"
#include "platform/rx/AcutPrintf.h"
#include "platform/rx/AcutStrings.h"
#include "platform/rx/PlatformReset.h"
#include "platform/rx/PrintCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HostServices : public ::testing::Test {
protected:
  void TearDown() override { velmora::resetPlatformForTests(); }
};

TEST_F(HostServices, PrintsWideTextIntoTheCapture) {
  velmora::PrintCapture capture;
  EXPECT_EQ(acutPrintf(L"\nLoaded [%s]...\nPath: %s\n", L"2017.04.10", L"/opt/m\u00e4x/a.dbx"),
            RTNORM);
  acutPrintf(L"%d of %0.3f", 3, 2.5);
  // The second print is appended right after the first one's newline, and 2.5 under %0.3f comes
  // out as 2.500.
  EXPECT_EQ(capture.text(), L"\nLoaded [2017.04.10]...\nPath: /opt/m\u00e4x/a.dbx\n3 of 2.500");
  EXPECT_EQ(acutPrintf(nullptr), RTERROR);
}

TEST_F(HostServices, GivesTheTextToTheInnermostCapture) {
  velmora::PrintCapture outer;
  {
    velmora::PrintCapture inner;
    acutPrintf(L"inner");
    EXPECT_EQ(inner.text(), L"inner");
  }
  acutPrintf(L"outer");
  EXPECT_EQ(outer.text(), L"outer");
}

TEST_F(HostServices, WritesUtf8ToStandardOutputWithoutACapture) {
  testing::internal::CaptureStdout();
  acutPrintf(L"%s: %d\n", L"\u00e4\u20ac", 7);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\xc3\xa4\xe2\x82\xac: 7\n");
}

TEST_F(HostServices, ResetLetsGoOfCaptures) {
  velmora::PrintCapture capture;
  // The capture is still alive here, so its destructor later runs on a capture the platform has
  // already let go of.
  velmora::resetPlatformForTests();
  testing::internal::CaptureStdout();
  acutPrintf(L"out");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "out");
  EXPECT_EQ(capture.text(), L"");
}

TEST_F(HostServices, AbortUnderATrapThrowsTheFormattedText) {
  velmora::AbortTrap trap;
  try {
    acrx_abort(L"Class %s for %s", L"mismatch", L"TestThing");
  } catch (const velmora::RxAbort &abort) {
    EXPECT_EQ(abort.message(), L"Class mismatch for TestThing");
    EXPECT_STREQ(abort.what(), "Class mismatch for TestThing");
  }
  ASSERT_EQ(velmora::AbortTrap::recorded().size(), 1u);
  EXPECT_EQ(velmora::AbortTrap::recorded()[0], L"Class mismatch for TestThing");
}

TEST(HostServicesDeathTest, AbortWithoutATrapEndsTheProcess) {
  EXPECT_DEATH(acrx_abort(L"Class %s", L"mismatch"), "acrx_abort: Class mismatch");
}

TEST_F(HostServices, CopiesAndReleasesHostStrings) {
  ACHAR *copy = nullptr;
  ASSERT_EQ(acutNewString(L"pipe\u00e4", copy), Acad::eOk);
  EXPECT_EQ(std::wstring(copy), L"pipe\u00e4");
  acutDelString(copy);
  EXPECT_EQ(copy, nullptr);
  acutDelString(copy);

  // A junk non-null value shows that the failing call itself sets the pointer to null. It must not
  // be read or released.
  copy = reinterpret_cast<ACHAR *>(1);
  EXPECT_EQ(acutNewString(nullptr, copy), Acad::eInvalidInput);
  EXPECT_EQ(copy, nullptr);

  double *buffer = nullptr;
  acutNewBuffer(buffer, 4);
  EXPECT_EQ(buffer[3], 0.0);
  acutDelBuffer(buffer);
  EXPECT_EQ(buffer, nullptr);
}

} // namespace
