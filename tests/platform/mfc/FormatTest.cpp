#include "CommaLocale.h"

#include "platform/mfc/CString.h"
#include "platform/mfc/Crt.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <limits>

namespace {

struct FormatCase {
  const char *name;
  std::function<CString()> make;
  const wchar_t *expected;
};

CString format(const wchar_t *fmt, ...) {
  CString s;
  va_list args;
  va_start(args, fmt);
  s.FormatV(fmt, args);
  va_end(args);
  return s;
}

const FormatCase kCases[] = {
    {"fixed3", [] { return format(L"%0.3f", 3.14159); }, L"3.142"},
    {"fixed12", [] { return format(L"%.12f", 1.0 / 3.0); }, L"0.333333333333"},
    {"runtimePrecision", [] { return format(L"%0.*lf", 2, -0.125); }, L"-0.12"},
    {"widthAndStar", [] { return format(L"[%*.*f]", 8, 2, 2.5); }, L"[    2.50]"},
    {"exponent", [] { return format(L"%e|%E", 12345.678, 0.00012); }, L"1.234568e+04|1.200000E-04"},
    {"general", [] { return format(L"%g|%g|%G", 0.0001, 1e20, 1.5e-7); }, L"0.0001|1e+20|1.5E-07"},
    {"zeroPaddedNegative", [] { return format(L"%08.2f", -3.5); }, L"-0003.50"},
    {"int", [] { return format(L"[%5d][%-5d][%05d][%+d][%i]", 42, 42, -42, 7, -1); },
     L"[   42][42   ][-0042][+7][-1]"},
    {"unsignedAndHex", [] { return format(L"%u %x %X %#x %o", 4000000000u, 255, 255, 255, 8); },
     L"4000000000 ff FF 0xff 10"},
    {"longForms",
     [] {
       return format(L"%ld %lld %I64d %lu %hd", static_cast<LONG>(-123456789), -5LL, 9000000000LL,
                     static_cast<DWORD>(4000000000u), 70000);
     },
     L"-123456789 -5 9000000000 4000000000 4464"},
    {"wideAndNarrowText", [] { return format(L"%-8s|%S|%5s", L"ab", "narrow", L"xyz"); }, L"ab      |narrow|  xyz"},
    {"textPrecision", [] { return format(L"%.2s|%s", L"abcdef", static_cast<const wchar_t *>(nullptr)); },
     L"ab|(null)"},
    {"characters", [] { return format(L"%c%c%C", L'\x00e9', L'x', 'y'); }, L"\x00e9xy"},
    {"percent", [] { return format(L"100%% %d", 5); }, L"100% 5"},
    {"nonFinite",
     [] {
       double inf = std::numeric_limits<double>::infinity();
       return format(L"%f %f %f %5.2f", inf, -inf, std::nan(""), -std::nan(""));
     },
     L"inf -inf nan   nan"},
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, FormatsLikeTheHostRuntime) { EXPECT_EQ(GetParam().make(), CString(GetParam().expected)); }

INSTANTIATE_TEST_SUITE_P(Cases, FormatTest, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

class CommaLocaleTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!velmora::test::useCommaDecimalLocale())
      GTEST_SKIP() << "no locale with a comma decimal point could be installed or built";
  }
  void TearDown() override { velmora::test::restoreCLocale(); }
};

TEST_F(CommaLocaleTest, FormattingKeepsThePoint) {
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  for (const FormatCase &c : kCases)
    EXPECT_EQ(c.make(), CString(c.expected)) << c.name;
  CString appended(L"x=");
  appended.AppendFormat(L"%0.3f;%s", 1.25, L"ok");
  EXPECT_EQ(appended, L"x=1.250;ok");
}

TEST_F(CommaLocaleTest, ParsingKeepsThePoint) {
  EXPECT_DOUBLE_EQ(_wtof(L"  2.75abc"), 2.75);
  double x = 0, y = 0, z = 0;
  EXPECT_EQ(velmora::scanWide(L"1.5,-2.25, 3e2", L"%lf,%lf,%lf", &x, &y, &z), 3);
  EXPECT_DOUBLE_EQ(x, 1.5);
  EXPECT_DOUBLE_EQ(y, -2.25);
  EXPECT_DOUBLE_EQ(z, 300.0);
}

TEST(FormatTest, OwnBufferAsArgument) {
  CString s(L"abc");
  s.Format(L"<%s>", s.GetString());
  EXPECT_EQ(s, L"<abc>");
}

} // namespace
