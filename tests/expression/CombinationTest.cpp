#include "ExpressionTestSupport.h"

#include <gtest/gtest.h>

using velmora::test::closeEnough;
using velmora::test::evaluate;
using velmora::test::narrow;
using velmora::test::OwnedVariables;
using velmora::test::samplePoints;

namespace {
struct CombineCase {
  const wchar_t *text;
  const wchar_t *combined;
};

class CombineTable : public ::testing::TestWithParam<CombineCase> {};

TEST_P(CombineTable, FoldsAngleSumsKeepingTheValue) {
  const CombineCase &c = GetParam();
  OwnedVariables variables;
  CExpression e(variables.get());
  CString s(c.text);
  e.Combine(s);
  EXPECT_TRUE(s == c.combined) << narrow(s) << " for " << narrow(CString(c.text));
  for (const auto &at : samplePoints()) {
    EXPECT_TRUE(closeEnough(evaluate(CString(c.text), at).value, evaluate(s, at).value))
        << narrow(CString(c.text)) << " -> " << narrow(s);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Identities, CombineTable,
    ::testing::Values(CombineCase{L"sin(x)*cos(y)+cos(x)*sin(y)", L"sin(x+y)"},
                      CombineCase{L"2*sin(x)*cos(y)-2*cos(x)*sin(y)", L"2*sin(x-y)"},
                      CombineCase{L"(-3)*sin(x)*cos(y)+3*cos(x)*sin(y)", L"3*sin(y-x)"},
                      CombineCase{L"cos(x)*cos(y)-sin(x)*sin(y)", L"cos(x+y)"},
                      CombineCase{L"cos(x)*cos(y)+sin(x)*sin(y)", L"cos(x-y)"},
                      CombineCase{L"-cos(x)*cos(y)-sin(x)*sin(y)", L"-cos(x-y)"},
                      CombineCase{L"a*sin(x)*cos(y)+a*cos(x)*sin(y)", L"a*sin(x+y)"},
                      CombineCase{L"sin(x)*cos(y)/b+cos(x)*sin(y)/b", L"sin(x+y)/b"},
                      CombineCase{L"sin(x)*cos(y)+z+cos(x)*sin(y)", L"z+sin(x+y)"},
                      CombineCase{L"sin(x)*cos(y)+cos(x)*sin(y)+x*-y", L"-x*y+sin(x+y)"}));

INSTANTIATE_TEST_SUITE_P(
    NoMatch, CombineTable,
    ::testing::Values(CombineCase{L"2*sin(x)*cos(y)+3*cos(x)*sin(y)", L"2*sin(x)*cos(y)+3*sin(y)*cos(x)"},
                      CombineCase{L"a*sin(x)*cos(y)+cos(x)*sin(y)", L"sin(y)*cos(x)+a*sin(x)*cos(y)"},
                      CombineCase{L"sin(x)*cos(y)/a+cos(x)*sin(y)/b", L"sin(x)*cos(y)/a+sin(y)*cos(x)/b"},
                      CombineCase{L"sin(x)^2*cos(y)+cos(x)*sin(y)", L"sin(y)*cos(x)+sin(x)^2*cos(y)"},
                      CombineCase{L"sinh(x)*cosh(y)+cosh(x)*sinh(y)", L"sinh(x)*cosh(y)+sinh(y)*cosh(x)"},
                      CombineCase{L"2*3*sin(x)*cos(y)+6*cos(x)*sin(y)", L"6*sin(x)*cos(y)+6*sin(y)*cos(x)"},
                      CombineCase{L"0*z+sin(x)*cos(y)+cos(x)*sin(y)", L"sin(x+y)"},
                      CombineCase{L"0*x+0*y", L"0"}));

// The second term takes the first (already combined with the fourth) as its
// partner; the index the scan is at then names the third term, which is
// passed over although it would combine too.
INSTANTIATE_TEST_SUITE_P(
    ScanOrder, CombineTable,
    ::testing::Values(CombineCase{L"cos(c)*cos(d)*sin(a)*cos(b)+cos(c)*sin(d)*cos(a+b)+sin(c)*cos(a+b+d)+"
                                  L"cos(c)*cos(d)*cos(a)*sin(b)+h",
                                  L"h+sin(a+b+d)*cos(c)+sin(c)*cos(a+b+d)"}));

TEST(Combination, OneTermOrNoParseComesBackUnchanged) {
  OwnedVariables variables;
  CExpression e(variables.get());
  CString one(L"sin(x) * cos(y)");
  e.Combine(one);
  EXPECT_TRUE(one == L"sin(x)*cos(y)");
  CString broken(L"sin(x)+(");
  e.Combine(broken);
  EXPECT_TRUE(broken == L"sin(x)+(");
  // The parenthesis counts differ, so nothing was parsed.
  EXPECT_EQ(e.position, -1);
  e.ChangeExpression(CString(L"a+b"), 0);
  CExpression::node *before = e.tree;
  e.Combine();
  EXPECT_TRUE(e.text == L"b+a" || e.text == L"a+b");
  EXPECT_EQ(e.tree, before);
}

struct ExpandCase {
  const wchar_t *text;
  const wchar_t *tree;
};

TEST(Expansion, DistributesProductsOverSums) {
  for (const ExpandCase &c :
       {ExpandCase{L"(a-b)*(c+d)", L"a*c+a*d-(b*c+b*d)"}, ExpandCase{L"(a-b)*(c-d)", L"a*c-a*d-(b*c-b*d)"},
        ExpandCase{L"exp(a*(b+c))", L"exp(a*b+a*c)"}, ExpandCase{L"a*b^(c+d)", L"a*b^(c+d)"},
        ExpandCase{L"a/(b+c)", L"a/(b+c)"}, ExpandCase{L"(a+b)/c", L"a/c+b/c"},
        ExpandCase{L"(a+b)*(c+d)*(x+y)", L"a*c*x+a*d*x+b*c*x+b*d*x+a*c*y+a*d*y+b*c*y+b*d*y"}}) {
    OwnedVariables variables;
    CExpression source(variables.get());
    source.ChangeExpression(CString(c.text), 0);
    CExpression result;
    result.Expand(source, 1000);
    EXPECT_EQ(result.error, 0);
    EXPECT_TRUE(result.ToStr(result.tree) == c.tree)
        << narrow(result.ToStr(result.tree)) << " for " << narrow(CString(c.text));
    for (const auto &at : samplePoints()) {
      EXPECT_TRUE(closeEnough(evaluate(CString(c.text), at).value, evaluate(result.text, at).value))
          << narrow(CString(c.text)) << " -> " << narrow(result.text);
    }
    result.variables = nullptr;
  }
}

TEST(Expansion, PiecewiseAndFailures) {
  OwnedVariables variables;
  CExpression source(variables.get());
  source.ChangeExpression(CString(L"(a+b)*c-(x+1)*y"), 0);
  CExpression result;
  // The two NUL characters of the stored text count against the limit: a
  // limit two above the visible length already takes the piecewise path,
  // whose tree is that of the last piece alone.
  const int visible = source.GetExpression().GetLength();
  result.Expand(source, visible + 3);
  EXPECT_TRUE(result.ToStr(result.tree) == L"a*c+b*c-(x*y+1*y)") << narrow(result.ToStr(result.tree));
  const CString whole = result.text;
  CExpression onePiece;
  onePiece.Expand(source, visible + 2);
  EXPECT_TRUE(onePiece.text == whole);
  CExpression pieces;
  pieces.Expand(source, 8);
  EXPECT_TRUE(pieces.ToStr(pieces.tree) == L"0-(x*y+1*y)") << narrow(pieces.ToStr(pieces.tree));
  for (const auto &at : samplePoints()) {
    EXPECT_TRUE(closeEnough(evaluate(whole, at).value, evaluate(pieces.text, at).value));
    EXPECT_TRUE(closeEnough(evaluate(CString(L"(a+b)*c-(x+1)*y"), at).value, evaluate(pieces.text, at).value));
  }
  CExpression zeroLimit;
  zeroLimit.Expand(source, 0);
  EXPECT_EQ(zeroLimit.error, 0);

  CExpression keeps(variables.get());
  keeps.ChangeExpression(CString(L"q"), 0);
  CExpression broken(variables.get());
  broken.ChangeExpression(CString(L"x+"), 0);
  keeps.Expand(broken, 1000);
  EXPECT_EQ(keeps.error, 2);
  EXPECT_NE(keeps.tree, nullptr);
  EXPECT_TRUE(keeps.GetExpression() == L"q");

  // Distributing many sums doubles the work with every factor; past the
  // bound the expansion fails instead of running on.
  CString many;
  for (int i = 0; i < 40; ++i)
    many += i == 0 ? L"(a+b)" : L"*(a+b)";
  source.ChangeExpression(many, 0);
  CExpression tooBig;
  tooBig.Expand(source, 100000);
  EXPECT_EQ(tooBig.error, 2);
  EXPECT_EQ(tooBig.tree, nullptr);
  for (CExpression *e : {&result, &onePiece, &pieces, &zeroLimit, &tooBig, &broken})
    e->variables = nullptr;
}
} // namespace

namespace {
// A long sum is a chain deeper than any bound on nesting; expanded whole it
// gives what its pieces give. A product of thousands of factors nests that
// deep and ends with error 2.
TEST(Expansion, LongSumExpandedWhole) {
  constexpr int kTerms = 5000;
  OwnedVariables variables;
  CExpression source(variables.get());
  CString text(L"(a+b)*c");
  for (int i = 0; i < kTerms; ++i)
    text += L"-x*(y+1)";
  source.ChangeExpression(text, 0);
  CExpression whole;
  whole.Expand(source, text.GetLength() + 100);
  EXPECT_EQ(whole.error, 0);
  EXPECT_NE(whole.tree, nullptr);
  CExpression pieces;
  pieces.Expand(source, 200);
  const velmora::test::Bindings at = {
      {L"a", 1.0}, {L"b", 2.0}, {L"c", 3.0}, {L"x", 0.5}, {L"y", 2.0}};
  const auto r = evaluate(whole.text, at);
  EXPECT_EQ(r.error, 0);
  EXPECT_DOUBLE_EQ(r.value, 9.0 - kTerms * 1.5);
  EXPECT_DOUBLE_EQ(r.value, evaluate(pieces.text, at).value);

  CString product(L"x");
  for (int i = 0; i < 6000; ++i)
    product += L"*(y+1)";
  source.ChangeExpression(product, 0);
  CExpression tooDeep;
  tooDeep.Expand(source, 1000000);
  EXPECT_EQ(tooDeep.error, 2);
  EXPECT_EQ(tooDeep.tree, nullptr);
  for (CExpression *e : {&whole, &pieces, &tooDeep})
    e->variables = nullptr;
}
} // namespace
