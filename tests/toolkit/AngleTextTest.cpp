/*
 * Checks the text that convertRadToString gives for an angle in radians. The notation picks the
 * layout first; with notation 0 the unit form then chooses between degree marks and a decimal
 * number, and the precision sets how many parts or decimals are written. A table covers the
 * ordinary cases, and two further tests cover angles just below a whole second and angles with no
 * countable degrees. An empty string is the answer for a combination that is not supported.
 */
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using F = Create3DSolidFunction;

double radians(double degrees) { return degrees * velmora::kPi / 180.0; }

struct AngleCase {
  double degrees;
  int notation;
  int unitForm;
  int precision;
  const wchar_t *text;
};

TEST(AngleText, WritesEachNotation) {
  // In the rows with notation 1 to 3, form and precision have no effect: 9 and 9 still give "45 30
  // 15". For -0.5 the whole degrees are 0, so the minutes carry the sign.
  const AngleCase cases[] = {
      // Whole degrees, minutes and seconds, truncated.
      {45.5042, 1, 0, 0, L"45.30.15"},
      {45.5042, 2, 0, 0, L"45 30.15"},
      {45.5042, 3, 9, 9, L"45 30 15"},
      {0.0, 1, 0, 0, L"0.0.0"},
      {0.0, 2, 0, 0, L"0 0.0"},
      {0.0, 3, 0, 0, L"0 0 0"},
      {-0.5, 3, 0, 0, L"0 -30 0"},
      // Degrees, minutes and seconds in the host's marks.
      {45.5042, 0, 1, 0, L"45d"},
      {45.5042, 0, 1, 1, L"45d30'"},
      {45.5042, 0, 1, 3, L"45d30'15''"},
      {45.5042, 0, 1, 5, L"45d30'15.1''"},
      {45.5042, 0, 1, 6, L"45d30'15.12''"},
      {45.5042, 0, 1, 7, L"45d30'15.120''"},
      {45.5042, 0, 1, 8, L"45d30'15.1200''"},
      {0.0, 0, 1, 0, L"0d"},
      {-0.5, 0, 1, 1, L"0d-30'"},
      {89.99999, 0, 1, 3, L"89d59'59''"},
      {89.99999, 0, 1, 5, L"89d59'60.0''"},
      {45.5042, 0, 1, 2, L""},
      {45.5042, 0, 1, 4, L""},
      {45.5042, 0, 1, 9, L""},
      {45.5042, 0, 1, -1, L""},
      // Decimal forms.
      {45.0, 0, 0, 3, L"45.000"},
      {45.0, 0, 0, 0, L"45"},
      {90.0, 0, 2, 0, L"81"},
      {90.0, 0, 2, 2, L"81.00"},
      {180.0 / velmora::kPi, 0, 7, 2, L"1.00"},
      {12.5, 0, 0, 1, L"12.5"},
      // A notation it does not know.
      {45.0, 4, 0, 3, L""},
      {45.0, -1, 1, 1, L""},
  };
  for (const AngleCase &c : cases) {
    // The cast lets the table pass 4 and -1, which must come back as empty text.
    const CString text = F::convertRadToString(
        radians(c.degrees), static_cast<F::ANGLETYPE>(c.notation), c.unitForm, c.precision);
    // Both sides become std::wstring so that the characters are compared, not the pointers.
    EXPECT_EQ(std::wstring(text.GetString()), std::wstring(c.text))
        << c.degrees << " degrees, notation " << c.notation << ", form " << c.unitForm
        << ", precision " << c.precision;
  }
}

TEST(AngleText, TruncatesSecondsThatFallJustShort) {
  // 45d30'15'' less a hair: the seconds come out as 14.99999999999.
  const double angle = 0.7941975317095863;
  // Truncation turns 14.99999999999 into 14, while the one-decimal form further down rounds the
  // same value to 15.0.
  EXPECT_EQ(std::wstring(F::convertRadToString(angle, F::kDotDot, 0, 0).GetString()), L"45.30.14");
  EXPECT_EQ(std::wstring(F::convertRadToString(angle, F::kSpaceSpace, 0, 0).GetString()),
            L"45 30 14");
  EXPECT_EQ(std::wstring(F::convertRadToString(angle, F::kByUnitForm, 1, 3).GetString()),
            L"45d30'14''");
  // The decimal seconds round up.
  EXPECT_EQ(std::wstring(F::convertRadToString(angle, F::kByUnitForm, 1, 5).GetString()),
            L"45d30'15.0''");
}

TEST(AngleText, GivesNoWholePartsForAnglesBeyondCounting) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 1e300 is finite, but its whole degrees are far beyond any integer type, so it must be refused
  // like NaN and infinity.
  for (double angle : {nan, std::numeric_limits<double>::infinity(), 1e300}) {
    EXPECT_TRUE(F::convertRadToString(angle, F::kDotDot, 0, 0).IsEmpty());
    EXPECT_TRUE(F::convertRadToString(angle, F::kByUnitForm, 1, 3).IsEmpty());
  }
  // The decimal forms write what they are given.
  EXPECT_EQ(std::wstring(F::convertRadToString(nan, F::kByUnitForm, 7, 2).GetString()), L"nan");
}

} // namespace
