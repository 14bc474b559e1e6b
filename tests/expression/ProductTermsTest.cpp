/*
 * Checks the steps that bring a product or a sum into one standard form. For products,
 * AnalysisMulDiv cuts a term into multiplied and divided factors, combine joins sines with
 * cosines, MergeMul gathers coefficients and powers, and compact gives the finished term. For
 * sums, Split cuts a text into signed terms, Sort orders them and Fractions adds numeric
 * fractions. The steps change the lists or texts passed to them, so the tests compare those, and
 * where it applies they also compare values at the sample points. ExposedExpression lets the tests
 * call the steps one by one.
 */
#include "ExpressionTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using velmora::test::closeEnough;
using velmora::test::evaluate;
using velmora::test::ExposedExpression;
using velmora::test::narrow;
using velmora::test::OwnedVariables;
using velmora::test::samplePoints;

namespace {
// Copies the list into a vector so that one EXPECT_EQ compares its length, items and order.
std::vector<std::wstring> items(const CStringArray &list) {
  std::vector<std::wstring> out;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    out.push_back(list[i].str());
  return out;
}

CStringArray arrayOf(std::initializer_list<const wchar_t *> texts) {
  CStringArray list;
  for (const wchar_t *t : texts)
    list.Add(CString(t));
  return list;
}

// The value of a product of factors over a product of divisors, as texts.
CString quotientOf(const CStringArray &multiplied, const CStringArray &divided) {
  // Starting with 1 gives a valid text even when both lists are empty. The parentheses keep a
  // negative or summed item whole: -1, a and b over c become 1*(-1)*(a)*(b)/(c).
  CString s(L"1");
  for (INT_PTR i = 0; i < multiplied.GetSize(); ++i)
    s += L"*(" + multiplied[i] + L")";
  for (INT_PTR i = 0; i < divided.GetSize(); ++i)
    s += L"/(" + divided[i] + L")";
  return s;
}

// Two texts pass when their values agree at the sample points, however differently they are
// written.
void expectSameValue(const CString &expected, const CString &actual) {
  for (const auto &at : samplePoints()) {
    EXPECT_TRUE(closeEnough(evaluate(expected, at).value, evaluate(actual, at).value))
        << narrow(expected) << " is not " << narrow(actual);
  }
}

// The divisor need not be whole: 2.5 and 5 share 2.5. An answer of 1 means that there is nothing
// to cancel, and a zero argument gives it too.
TEST(ProductTerms, CommonDivisor) {
  ExposedExpression e;
  EXPECT_EQ(e.divisor(6, 4), 2);
  EXPECT_EQ(e.divisor(2.5, 5), 2.5);
  EXPECT_EQ(e.divisor(7, 2), 1);
  EXPECT_EQ(e.divisor(3, 0.5), 1);
  EXPECT_EQ(e.divisor(0.5, 0.5), 0.5);
  EXPECT_EQ(e.divisor(0, 5), 1);
  // Ratios beyond what subtraction can resolve answer 1 at once.
  EXPECT_EQ(e.divisor(1e300, 3), 1);
  EXPECT_EQ(e.divisor(HUGE_VAL, 2), 1);
  EXPECT_EQ(e.divisor(std::nan(""), 2), 1);
  // Size alone does not lead to the answer 1. These two are large, but one is just twice the
  // other.
  EXPECT_EQ(e.divisor(1e15, 5e14), 5e14);
}

// The written form starts with a sign even when it is a plus, so that terms can be joined into a
// sum by placing them one after another.
struct CompactCase {
  const wchar_t *term;
  const wchar_t *written;
};

class CompactTable : public ::testing::TestWithParam<CompactCase> {};

TEST_P(CompactTable, WritesTheCanonicalTermOfTheSameValue) {
  const CompactCase &c = GetParam();
  OwnedVariables variables;
  ExposedExpression e(variables.get());
  CString term(c.term);
  // The term is rewritten in place, which is why the value check below reads the original from the
  // case again.
  e.compact(term);
  EXPECT_TRUE(term == c.written) << narrow(term) << " for " << narrow(CString(c.term));
  for (const auto &at : samplePoints()) {
    EXPECT_TRUE(closeEnough(evaluate(CString(c.term), at).value, evaluate(term, at).value))
        << narrow(CString(c.term)) << " -> " << narrow(term);
  }
}

// Equal bases add their exponents: x/x^2 gives 1-2 = -1, and x^2^3*x gives 2*3+1 = 7. Coefficients
// are reduced but stay a fraction, so 2*x/4 becomes 1/2*x. x^0 on its own is kept, but beside
// another x it adds 0 and disappears. A group in parentheses counts as one base, as in (a*b)^2.
INSTANTIATE_TEST_SUITE_P(
    Terms, CompactTable,
    ::testing::Values(CompactCase{L"0*x", L"+0"}, CompactCase{L"x*x", L"+x^2"}, CompactCase{L"x/x", L"+1"},
                      CompactCase{L"x/x^2", L"+x^(-1)"}, CompactCase{L"x^2/x", L"+x"},
                      CompactCase{L"2*x/4", L"+1/2*x"}, CompactCase{L"-3*a/2/b", L"-3/2*a/b"},
                      CompactCase{L"(2-5)*x", L"-3*x"}, CompactCase{L"1/x", L"+1/x"}, CompactCase{L"x^0", L"+x^0"},
                      CompactCase{L"x^0*x", L"+x"}, CompactCase{L"x^a*x^b", L"+x^(a+b)"},
                      CompactCase{L"x^2^3*x", L"+x^7"}, CompactCase{L"a/(b*c)", L"+a/(b*c)"},
                      CompactCase{L"x/(a/b)", L"+b*x/a"}, CompactCase{L"sin(x)*cos(x)*y", L"+1/2*y*sin(2*x)"},
                      CompactCase{L"(a*b)*(a*b)", L"+(a*b)^2"}, CompactCase{L"(-x)*(-x)", L"+(-x)^2"}));

TEST(ProductTerms, EmptyTermAndDivisionByZero) {
  OwnedVariables variables;
  ExposedExpression e(variables.get());
  CString empty;
  e.compact(empty);
  EXPECT_TRUE(empty.IsEmpty());
  // A zero divisor leaves the text as it was. The failure shows in the error field alone.
  CString byZero(L"x/0");
  e.compact(byZero);
  EXPECT_TRUE(byZero == L"x/0");
  EXPECT_EQ(e.error, 1);
}

// The same two lists serve for all the calls. The expected items are those of the latest call
// alone, so AnalysisMulDiv drops what the lists held before.
TEST(ProductTerms, AnalysisCutsAndWritesOutGroups) {
  OwnedVariables variables;
  ExposedExpression e(variables.get());
  CStringArray m;
  CStringArray d;
  e.AnalysisMulDiv(CString(L"sin(1+1)"), m, d);
  expectSameValue(CString(L"sin(1+1)"), quotientOf(m, d));
  // Constant arithmetic inside a function's argument is worked out, while the call itself stays a
  // single factor.
  EXPECT_EQ(items(m), (std::vector<std::wstring>{L"sin(2)"}));
  EXPECT_TRUE(d.IsEmpty());
  e.AnalysisMulDiv(CString(L"-a*b/c"), m, d);
  expectSameValue(CString(L"-a*b/c"), quotientOf(m, d));
  // The leading minus becomes a factor of its own, -1.
  EXPECT_EQ(items(m), (std::vector<std::wstring>{L"-1", L"a", L"b"}));
  EXPECT_EQ(items(d), (std::vector<std::wstring>{L"c"}));
  e.AnalysisMulDiv(CString(L"x*(sin(y)^2+cos(y)^2)"), m, d);
  expectSameValue(CString(L"x*(sin(y)^2+cos(y)^2)"), quotientOf(m, d));
  // The squares have the same argument, so the group becomes 1. With y and z in the next case it
  // stays one factor, parentheses included.
  EXPECT_EQ(items(m), (std::vector<std::wstring>{L"x", L"1"}));
  e.AnalysisMulDiv(CString(L"x*(sin(y)^2+cos(z)^2)"), m, d);
  expectSameValue(CString(L"x*(sin(y)^2+cos(z)^2)"), quotientOf(m, d));
  EXPECT_EQ(items(m), (std::vector<std::wstring>{L"x", L"(sin(y)^2+cos(z)^2)"}));
  e.AnalysisMulDiv(CString(L"z/(a/b)"), m, d);
  expectSameValue(CString(L"z/(a/b)"), quotientOf(m, d));
  // Dividing by a quotient swaps its parts: z/(a/b) is z*b/a, so b moves up and a stays below.
  EXPECT_EQ(items(m), (std::vector<std::wstring>{L"z", L"b"}));
  EXPECT_EQ(items(d), (std::vector<std::wstring>{L"a"}));
  e.AnalysisMulDiv(CString(L"x*(2-5)"), m, d);
  expectSameValue(CString(L"x*(2-5)"), quotientOf(m, d));
  // The group is worked out to -3 and keeps its parentheses, so that it can stand after an
  // operator.
  EXPECT_EQ(items(m), (std::vector<std::wstring>{L"x", L"(-3)"}));
}

// sin(x)*cos(x) equals sin(2*x)/2, so the pair becomes one factor and a 2 goes to the opposite
// list. For a pair among the divisors the 2 goes on top.
TEST(ProductTerms, SineCosinePairs) {
  OwnedVariables variables;
  ExposedExpression e(variables.get());
  CStringArray m = arrayOf({L"sin(x)", L"cos(x)"});
  CStringArray d;
  e.combine(m, d);
  expectSameValue(CString(L"sin(x)*cos(x)"), quotientOf(m, d));
  EXPECT_EQ(items(m), (std::vector<std::wstring>{L"sin(2*x)"}));
  EXPECT_EQ(items(d), (std::vector<std::wstring>{L"2"}));
  CStringArray single = arrayOf({L"y"});
  CStringArray pair = arrayOf({L"sin(x)", L"cos(x)"});
  // With one item in the first list, the pair in the second stays as it is. Further down, with two
  // items on top, such a pair is joined.
  e.combine(single, pair);
  EXPECT_EQ(pair.GetSize(), 2);
  // The names begin like sin and cos, but this pair must not be joined by the same rule.
  CStringArray hyperbolic = arrayOf({L"sinh(x)", L"cosh(x)"});
  e.combine(hyperbolic, d);
  EXPECT_EQ(hyperbolic.GetSize(), 2);
  CStringArray top = arrayOf({L"a", L"b"});
  CStringArray bottom = arrayOf({L"cos(y)", L"sin(y)"});
  e.combine(top, bottom);
  expectSameValue(CString(L"a*b/(cos(y)*sin(y))"), quotientOf(top, bottom));
  EXPECT_EQ(items(top), (std::vector<std::wstring>{L"a", L"b", L"2"}));
  EXPECT_EQ(items(bottom), (std::vector<std::wstring>{L"sin(2*y)"}));
}

TEST(ProductTerms, MergeMulCoefficientsAndPowers) {
  OwnedVariables variables;
  ExposedExpression e(variables.get());
  CStringArray m = arrayOf({L"2", L"x", L"x^2", L"y"});
  CStringArray d = arrayOf({L"4", L"y"});
  double cn = 0.0;
  double cd = 0.0;
  EXPECT_EQ(e.MergeMul(m, d, cn, cd), 0);
  // The coefficients leave the lists and come back unreduced, as 2 over 4. That is why the value
  // check below puts 2/4 in front of the lists.
  EXPECT_EQ(cn, 2.0);
  EXPECT_EQ(cd, 4.0);
  // x and x^2 become x^3. y cancels against the divisor and leaves a 1 in its place, while the
  // list of divisors ends up empty.
  EXPECT_EQ(items(m), (std::vector<std::wstring>{L"x^3", L"1"}));
  expectSameValue(CString(L"2*x*x^2*y/(4*y)"), L"2/4*" + quotientOf(m, d));
  EXPECT_TRUE(d.IsEmpty());
  // A zero factor makes the other factors pointless, so the list shrinks to the zero alone.
  CStringArray zeroTop = arrayOf({L"0", L"x"});
  CStringArray none;
  EXPECT_EQ(e.MergeMul(zeroTop, none, cn, cd), 0);
  EXPECT_EQ(items(zeroTop), (std::vector<std::wstring>{L"0"}));
  CStringArray top = arrayOf({L"x"});
  CStringArray zeroBottom = arrayOf({L"0"});
  // The answer 1 reports a zero among the divisors.
  EXPECT_EQ(e.MergeMul(top, zeroBottom, cn, cd), 1);
}

// The cuts fall at signs outside parentheses, and every term carries its sign. A group that forms
// a whole term is opened, with its signs turned after a minus: x-(a-(b+c)) gives -a, +b and +c.
// Opened terms go to the end, so a+(b+c)+d gives a, d, b, c. A group that is a factor or an
// exponent stays closed.
TEST(TermSplitting, Split) {
  ExposedExpression e;
  struct Case {
    const wchar_t *text;
    std::vector<std::wstring> terms;
  };
  for (const Case &c :
       {Case{L"", {L"0"}}, Case{L"a+b", {L"+a", L"+b"}}, Case{L"-a-b", {L"-a", L"-b"}}, Case{L"(a+b)", {L"+a", L"+b"}},
        Case{L"(a+b)+(c+d)", {L"+a", L"+b", L"+c", L"+d"}}, Case{L"(((a)))", {L"+a"}},
        Case{L"(a)*(b)", {L"+(a)*(b)"}}, Case{L"x^(a+b)-1", {L"+x^(a+b)", L"-1"}}, Case{L"a+", {L"+a", L"+"}},
        Case{L"a--b", {L"+a", L"-", L"-b"}}, Case{L"a*-b", {L"+a*", L"-b"}}, Case{L"2e-5+x", {L"+2e", L"-5", L"+x"}},
        Case{L"a+(b+c)+d", {L"+a", L"+d", L"+b", L"+c"}}, Case{L"-(a+b)", {L"-a", L"-b"}}, Case{L"-(-a)", {L"+a"}},
        Case{L"x-(a-(b+c))", {L"+x", L"-a", L"+b", L"+c"}}, Case{L"a+(b", {L"+a", L"+(b"}}, Case{L"a)+b", {L"+a)+b"}}}) {
    CStringArray terms;
    e.Split(CString(c.text), terms);
    EXPECT_EQ(items(terms), c.terms) << narrow(CString(c.text));
    // Terms begin with their sign, so writing them after a 0 gives a valid sum.
    CString sum(L"0");
    bool everyTermParses = true;
    for (INT_PTR i = 0; i < terms.GetSize(); ++i) {
      everyTermParses = everyTermParses && evaluate(terms[i], {}).parsed;
      sum += terms[i];
    }
    // Pieces such as a bare + or an open (b have no value of their own, so the sum is compared
    // only when the pieces parse one by one.
    if (everyTermParses && !CString(c.text).IsEmpty())
      expectSameValue(CString(c.text), sum);
  }
}

// Mode 1 orders the factors of a product, mode 0 the signed terms of a sum. In both, plain names
// come before calls and powers. The ' marks work in opposite ways: as factors, names with more
// marks go last, as terms they go first.
TEST(TermSplitting, Sort) {
  ExposedExpression e;
  struct Case {
    std::initializer_list<const wchar_t *> list;
    int mode;
    std::vector<std::wstring> sorted;
  };
  for (const Case &c : {Case{{L"y", L"x", L"2"}, 1, {L"2", L"x", L"y"}}, Case{{L"(x+1)", L"x"}, 1, {L"x", L"(x+1)"}},
                        Case{{L"(a+b)", L"sin(x)"}, 1, {L"sin(x)", L"(a+b)"}}, Case{{L"x^2", L"y"}, 1, {L"y", L"x^2"}},
                        Case{{L"ba", L"ab"}, 1, {L"ab", L"ba"}}, Case{{L"y'", L"x''", L"z"}, 1, {L"z", L"y'", L"x''"}},
                        Case{{L"+y", L"+x"}, 0, {L"+x", L"+y"}}, Case{{L"-x", L"+y"}, 0, {L"+y", L"-x"}},
                        Case{{L"+x^2", L"+2*x", L"+1"}, 0, {L"+1", L"+2*x", L"+x^2"}},
                        Case{{L"+sin(x)", L"+x"}, 0, {L"+x", L"+sin(x)"}},
                        Case{{L"+y'", L"+x''", L"+z"}, 0, {L"+x''", L"+y'", L"+z"}},
                        Case{{L"+x", L"+x'"}, 0, {L"+x'", L"+x"}}}) {
    CStringArray list = arrayOf(c.list);
    e.Sort(list, c.mode);
    EXPECT_EQ(items(list), c.sorted);
  }
}

// The sum is formed over a common divisor and written back into the text: 1/2+1/3 is 3/6+2/6 =
// 5/6. 0.5/3+1 is 0.5/3+3/3 = 3.5/3, so the numerator need not be whole. A single term comes back
// unchanged, even 2/4, which could be reduced.
TEST(TermSplitting, Fractions) {
  ExposedExpression e;
  struct Case {
    const wchar_t *text;
    const wchar_t *sum;
  };
  for (const Case &c : {Case{L"1/2+1/3", L"5/6"}, Case{L"1/4+1/4", L"1/2"}, Case{L"1/2-1/2", L"0"},
                        Case{L"-1/4-1/4", L"-2/4"}, Case{L"2/3-1", L"-1/3"}, Case{L"1.5+1.5", L"3"},
                        Case{L"0.5/3+1", L"3.5/3"}, Case{L"1+1-1", L"1"}, Case{L"2/4", L"2/4"}, Case{L"+3", L"+3"},
                        Case{L"x+1", L"1"}, Case{L"2/0+3", L"1"}}) {
    CString s(c.text);
    e.Fractions(s);
    EXPECT_TRUE(s == c.sum) << narrow(s) << " for " << narrow(CString(c.text));
  }
}
} // namespace
