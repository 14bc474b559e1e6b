/*
 * Checks Simple, which replaces a text by a shorter one of the same value. The tables run it on a
 * fresh expression and compare the text, the error number and, where there was no error, the value
 * at the sample points. Separate tests cover its effect on the variable map, its search for
 * squared sines and cosines, and texts that are broken or very deep. Simple works on the string it
 * is given and leaves the expression's own text and tree empty.
 */
#include "ExpressionTestSupport.h"

#include <gtest/gtest.h>

using velmora::test::closeEnough;
using velmora::test::evaluate;
using velmora::test::ExposedExpression;
using velmora::test::narrow;
using velmora::test::OwnedVariables;
using velmora::test::samplePoints;

namespace {
// The error is 0 when the simplification went through. In the table a division by zero gives 1 and
// ln(0) gives 4, and the case with both reports 4.
struct SimpleCase {
  const wchar_t *text;
  const wchar_t *simplified;
  int error;
};

class SimpleTable : public ::testing::TestWithParam<SimpleCase> {};

// Each result is checked twice: as the expected text, and by value at the
// sample points, so that a rewrite that keeps the text but not the value
// shows too.
TEST_P(SimpleTable, SimplifiesToTheTextOfTheSameValue) {
  const SimpleCase &c = GetParam();
  OwnedVariables variables;
  CExpression e(variables.get());
  CString s(c.text);
  e.Simple(s);
  EXPECT_TRUE(s == c.simplified) << narrow(s) << " for " << narrow(CString(c.text));
  EXPECT_EQ(e.error, c.error) << narrow(CString(c.text));
  // After an error the remaining text no longer stands for the whole input, so there is no value
  // to compare.
  if (c.error != 0)
    return;
  for (const auto &at : samplePoints()) {
    const auto before = evaluate(CString(c.text), at);
    const auto after = evaluate(s, at);
    EXPECT_TRUE(after.parsed) << narrow(s);
    // Sums of plain numbers are written with twelve decimals, 1/2+1/3 as 0.833333333333, so exact
    // equality cannot be asked for.
    EXPECT_TRUE(closeEnough(before.value, after.value, 1e-9))
        << narrow(CString(c.text)) << " = " << before.value << " but " << narrow(s) << " = " << after.value;
  }
}

// Like terms add their coefficients: x/2+x/3 gives 1/2+1/3 = 5/6, so 5/6*x. A fraction stays a
// fraction before a name but becomes a decimal when it stands alone. Squares of the same argument
// use cos^2 = 1-sin^2: 2*sin(x)^2+3*cos(x)^2 is 3+(2-3)*sin(x)^2, written -sin(x)^2+3.
INSTANTIATE_TEST_SUITE_P(
    Worked, SimpleTable,
    ::testing::Values(
        SimpleCase{L"", L"0", 0}, SimpleCase{L"0", L"0", 0}, SimpleCase{L"x", L"x", 0}, SimpleCase{L"+x", L"x", 0},
        SimpleCase{L"-x", L"-x", 0}, SimpleCase{L"x+0", L"x", 0}, SimpleCase{L"x-1+1", L"x", 0},
        SimpleCase{L"x+x", L"2*x", 0}, SimpleCase{L"x+2*x", L"3*x", 0}, SimpleCase{L"3*x-x", L"2*x", 0},
        SimpleCase{L"-x-x", L"-2*x", 0}, SimpleCase{L"2*x-2*x", L"0", 0}, SimpleCase{L"x-x+y", L"y", 0},
        SimpleCase{L"x/2+x/3", L"5/6*x", 0}, SimpleCase{L"x+x/2", L"3/2*x", 0},
        SimpleCase{L"2/3*x+1/3*x", L"x", 0}, SimpleCase{L"0.5*x+0.5*x", L"x", 0},
        SimpleCase{L"x/y+2/y", L"2/y+x/y", 0}, SimpleCase{L"y+x", L"x+y", 0}, SimpleCase{L"b+a", L"a+b", 0},
        SimpleCase{L"3+x", L"x+3", 0}, SimpleCase{L"x+2+3", L"x+5", 0},
        SimpleCase{L"x+1/2+1/3", L"x+0.833333333333", 0}, SimpleCase{L"1/2+1/3", L"0.833333333333", 0},
        SimpleCase{L"sin(x)^2+cos(x)^2", L"1", 0}, SimpleCase{L"2*sin(x)^2+3*cos(x)^2", L"-sin(x)^2+3", 0},
        SimpleCase{L"sin(x)^2-cos(x)^2", L"2*sin(x)^2-1", 0}, SimpleCase{L"-sin(x)^2-cos(x)^2", L"-1", 0},
        SimpleCase{L"sin(x)^2+cos(y)^2", L"sin(x)^2+cos(y)^2", 0},
        SimpleCase{L"a*sin(x)^2+a*cos(x)^2", L"a", 0}, SimpleCase{L"sin(x)^2/y+cos(x)^2/y", L"1/y", 0},
        SimpleCase{L"x*sin(y)^2+x*cos(y)^2+z", L"z+x", 0}, SimpleCase{L"Pi+1", L"Pi+1", 0},
        SimpleCase{L"sin(0)", L"0", 0}, SimpleCase{L"2*Pi", L"2*Pi", 0}, SimpleCase{L"x'+x", L"x'+x", 0},
        SimpleCase{L"x+x'", L"x'+x", 0}, SimpleCase{L"2^x+y", L"y+1*2^x", 0}, SimpleCase{L"y-2^x", L"y-2^x", 0},
        SimpleCase{L"3^x+y+3^x", L"y+2*3^x", 0}, SimpleCase{L"-(x+1)+x", L"-1", 0},
        SimpleCase{L"1/0+x", L"x-1", 1}, SimpleCase{L"x+ln(0)", L"x", 4}, SimpleCase{L"x+1/0+ln(0)", L"x-1", 4}));

// Products and powers, where the analysis of terms does the work.
INSTANTIATE_TEST_SUITE_P(
    Products, SimpleTable,
    ::testing::Values(SimpleCase{L"x*x", L"x^2", 0}, SimpleCase{L"x/x", L"1", 0}, SimpleCase{L"x/x^2", L"x^(-1)", 0},
                      SimpleCase{L"x^2/x", L"x", 0}, SimpleCase{L"2*x/4", L"1/2*x", 0},
                      SimpleCase{L"-3*a/2/b", L"-3/2*a/b", 0}, SimpleCase{L"(2-5)*x", L"-3*x", 0},
                      SimpleCase{L"0*x", L"0", 0}, SimpleCase{L"x^0*x", L"x", 0},
                      SimpleCase{L"sin(x)*cos(x)", L"1/2*sin(2*x)", 0}));

// Inputs on which the documented steps lose the value; each mends a fault.
INSTANTIATE_TEST_SUITE_P(
    Mended, SimpleTable,
    ::testing::Values(SimpleCase{L"(2-5)^2*x", L"9*x", 0}, SimpleCase{L"(a*b)*(a*b)", L"a^2*b^2", 0}, SimpleCase{L"(0-x)*(0-x)", L"(-x)^2", 0},
                      SimpleCase{L"a*-b", L"-a*b", 0}, SimpleCase{L"x/-a/(y+2)+2", L"x/(-a/(y+2)-2)", 0},
                      SimpleCase{L"1*--z+1", L"(z+1)", 0}, SimpleCase{L"x+2/3^x", L"x+2/3^x", 0},
                      SimpleCase{L"2/3^x+1/3^x", L"3/3^x", 0}, SimpleCase{L"y+2/3x", L"y+2/3x", 0},
                      SimpleCase{L"x/3+2/3*x", L"x", 0},
                      SimpleCase{L"sin(x)^(y+1)*cos(x)^(y+1)", L"sin(x)^(y+1)*cos(x)^(y+1)", 0}));

// A term that cannot be read is left out and the others are still simplified, so the result can
// stand for less than the input did.
TEST(Simplifier, TermsThatDoNotParseAreDropped) {
  OwnedVariables variables;
  CExpression e(variables.get());
  // An unbalanced term must not be taken for the term before it.
  CString unbalanced(L"x+(y");
  e.Simple(unbalanced);
  EXPECT_TRUE(unbalanced == L"x");
  CString s(L"a+b*");
  e.Simple(s);
  EXPECT_TRUE(s == L"a");
}

// Simplifying also changes the lent map: x and y, which were not in it, enter with the value 1,
// while q, which the text does not use, keeps its 7.
TEST(Simplifier, RegistersTheNamesItMeetsAndKeepsTheRest) {
  OwnedVariables variables;
  variables.set(L"q", 7.0);
  CExpression e(variables.get());
  CString s(L"x+y");
  e.Simple(s);
  EXPECT_EQ(variables.valueOf(L"x"), 1.0);
  EXPECT_EQ(variables.valueOf(L"y"), 1.0);
  EXPECT_EQ(variables.valueOf(L"q"), 7.0);
  EXPECT_TRUE(e.text.IsEmpty());
  EXPECT_EQ(e.tree, nullptr);
}

TEST(Simplifier, FindsSquaresOfSineAndCosine) {
  ExposedExpression e;
  int at = 0;
  int length = 0;
  // The last argument chooses sine with 1 and cosine with 0. The match ends right after the 2, so
  // its length is 8 and the 5 that follows is not part of it.
  e.GetSinOrCosSqr(CString(L"sin(x)^25"), 0, at, length, 1);
  EXPECT_EQ(at, 0);
  EXPECT_EQ(length, 8);
  e.GetSinOrCosSqr(CString(L"a*cos(x+1)^2*b"), 0, at, length, 0);
  // The match starts after a* and covers cos(x+1)^2, ten characters.
  EXPECT_EQ(at, 2);
  EXPECT_EQ(length, 10);
  // A square counts only as a factor of the term itself. As a divisor, as part of a sum or inside
  // another call it is not found, and the position is -1.
  e.GetSinOrCosSqr(CString(L"y/sin(x)^2"), 0, at, length, 1);
  EXPECT_EQ(at, -1);
  e.GetSinOrCosSqr(CString(L"sin(x)^2+1"), 0, at, length, 1);
  EXPECT_EQ(at, -1);
  e.GetSinOrCosSqr(CString(L"sin(sin(y)^2)"), 0, at, length, 1);
  EXPECT_EQ(at, -1);
  e.GetSinOrCosSqr(CString(L"sin(x"), 0, at, length, 1);
  EXPECT_EQ(at, -1);
  EXPECT_EQ(length, -1);
}

// Texts no printing would make still end, and keep their value where they
// parse.
TEST(Simplifier, EndsOnHostileTexts) {
  OwnedVariables variables;
  CExpression e(variables.get());
  // The adjacent literals at the end join into one very long number.
  const wchar_t *texts[] = {L"((((x+", L"x))))+y", L"((x+y)*(x-y))^((x+y)/(x-y))", L"(((((((((((x)))))))))))",
                            L"sin(x)^2^2^2^2+cos(x)^2^2^2^2", L"1/(0*x)", L"x/0+x/0", L"9999999999999999999999999999"
                            L"9999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                            L"9999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                            L"9999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                            L"99999999999999999*x"};
  for (const wchar_t *text : texts) {
    CString s(text);
    e.Simple(s);
    // Some of these texts do not parse and so have no value to compare. What is asked is that the
    // call returns and leaves some text.
    EXPECT_FALSE(s.IsEmpty()) << narrow(CString(text));
  }
  // Each of the 150 levels adds x and doubles, so y ends up with the factor 2^150 and the x terms
  // add up to (2^151-2)*x. Such values are huge, and the comparison below allows more rounding
  // than the tables do.
  CString nested;
  for (int i = 0; i < 150; ++i)
    nested += L"(x+";
  nested += L"y";
  for (int i = 0; i < 150; ++i)
    nested += L")*2";
  CString s = nested;
  e.Simple(s);
  for (const auto &at : samplePoints())
    EXPECT_TRUE(closeEnough(evaluate(nested, at).value, evaluate(s, at).value, 1e-6));
}
} // namespace
