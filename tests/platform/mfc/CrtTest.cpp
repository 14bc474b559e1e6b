#include "platform/mfc/Crt.h"
#include "platform/mfc/Utf8.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace {

TEST(CrtTest, ParsesLeadingNumberOrZero) {
  struct Case {
    const wchar_t *text;
    double value;
    int stop;
  } cases[] = {{L"  1.5e3x", 1500.0, 7}, {L"\t-.5", -0.5, 4}, {L"abc", 0.0, 0}, {L"", 0.0, 0}, {L"7.", 7.0, 2}};
  for (const Case &c : cases) {
    const wchar_t *end = nullptr;
    EXPECT_DOUBLE_EQ(velmora::parseWideDouble(c.text, &end), c.value) << c.text;
    EXPECT_EQ(end - c.text, c.stop) << c.text;
  }
  EXPECT_DOUBLE_EQ(_wtof(nullptr), 0.0);
}

TEST(CrtTest, ScanStopsAtFirstMismatch) {
  double a = -1, b = -1, c = -1;
  EXPECT_EQ(velmora::scanWide(L"1,2;3", L"%lf,%lf,%lf", &a, &b, &c), 2);
  EXPECT_EQ(c, -1.0);
  EXPECT_EQ(velmora::scanWide(L"x", L"%lf,%lf,%lf", &a, &b, &c), 0);
  EXPECT_EQ(velmora::scanWide(L"  ", L"%lf,%lf,%lf", &a, &b, &c), -1);
  int n = 0;
  EXPECT_EQ(velmora::scanWide(L" 42 %", L"%d %%", &n), 1);
  EXPECT_EQ(n, 42);
}

TEST(CrtTest, ClassifiesSingleByteOnly) {
  EXPECT_TRUE(velmora::isAsciiDigit(L'7'));
  EXPECT_FALSE(velmora::isAsciiDigit(L'\x0663')); // Arabic-Indic three
  EXPECT_TRUE(velmora::isAsciiAlpha(L'q'));
  EXPECT_FALSE(velmora::isAsciiAlpha(L'\x00e9'));
  EXPECT_FALSE(velmora::isAsciiAlpha(L'\x0431'));
  EXPECT_FALSE(velmora::isAsciiAlpha(L'_'));
}

TEST(CrtTest, BoundedCopyAlwaysTerminates) {
  wchar_t buffer[4] = {L'x', L'x', L'x', L'x'};
  EXPECT_EQ(velmora::copyWideBounded(buffer, 4, L"abcdef"), 3u);
  EXPECT_STREQ(buffer, L"abc");
  EXPECT_EQ(velmora::copyWideBounded(buffer, 1, L"abc"), 0u);
  EXPECT_EQ(buffer[0], L'\0');
  EXPECT_EQ(velmora::copyWideBounded(buffer, 4, nullptr), 0u);
  EXPECT_EQ(velmora::copyWideBounded(buffer, 0, L"abc"), 0u);
}

TEST(CrtTest, Utf8RoundTripsAndRepairs) {
  std::wstring text(L"a\x00e9\x20ac\U0001F600");
  text += L'\0';
  std::string bytes = velmora::utf8FromWide(text);
  EXPECT_EQ(bytes, std::string("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\0", 11));
  EXPECT_EQ(velmora::wideFromUtf8(bytes), text);
  EXPECT_EQ(velmora::utf8FromWide(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
  EXPECT_EQ(velmora::wideFromUtf8(std::string("\xE9\xC3")), L"\x00e9\x00c3"); // not UTF-8: Latin-1
}

} // namespace
