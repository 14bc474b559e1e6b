#include "ExpressionTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using velmora::test::Bindings;
using velmora::test::evaluate;
using velmora::test::narrow;
using velmora::test::OwnedVariables;
using velmora::test::samplePoints;

namespace {
Bindings with(Bindings at, const std::wstring &name, double value) {
  for (auto &[n, v] : at) {
    if (n == name)
      v = value;
  }
  return at;
}

double valueAt(const Bindings &at, const std::wstring &name) {
  for (const auto &[n, v] : at) {
    if (n == name)
      return v;
  }
  return 0.0;
}

// The derivative text agrees with a central difference of the source.
void expectDerivativeByValue(const CString &source, const CString &derivative, const std::wstring &variable) {
  const double h = 1e-5;
  for (const auto &at : samplePoints()) {
    const double x = valueAt(at, variable);
    const auto up = evaluate(source, with(at, variable, x + h));
    const auto down = evaluate(source, with(at, variable, x - h));
    if (up.error != 0 || down.error != 0)
      continue;
    const double numeric = (up.value - down.value) / (2 * h);
    // Powers of negative bases have no real value on either side.
    if (std::isnan(numeric))
      continue;
    const auto symbolic = evaluate(derivative, at);
    EXPECT_TRUE(symbolic.parsed) << narrow(derivative);
    EXPECT_NEAR(symbolic.value, numeric, 1e-5 * (1 + std::fabs(numeric)))
        << "d/d" << narrow(CString(variable.c_str())) << " " << narrow(source) << " = " << narrow(derivative);
  }
}

struct DerivativeCase {
  const wchar_t *source;
  const wchar_t *derivative;
  int error;
};

class DifferTable : public ::testing::TestWithParam<DerivativeCase> {};

TEST_P(DifferTable, StoresTheDerivativeInDisplayForm) {
  const DerivativeCase &c = GetParam();
  OwnedVariables variables;
  CExpression source(variables.get());
  CExpression result;
  source.ChangeExpression(CString(c.source), 0);
  EXPECT_EQ(result.Differ(source, CString(L"x"), 1000), -1);
  EXPECT_TRUE(result.GetExpression() == c.derivative)
      << narrow(result.GetExpression()) << " for " << narrow(CString(c.source));
  EXPECT_EQ(result.error, c.error);
  if (c.error == 0)
    expectDerivativeByValue(CString(c.source), result.GetExpression(), L"x");
  result.variables = nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Worked, DifferTable,
    ::testing::Values(DerivativeCase{L"x^2", L"2*x", 0}, DerivativeCase{L"x*y", L"y", 0},
                      DerivativeCase{L"2*x", L"2", 0}, DerivativeCase{L"3*x", L"3", 0},
                      DerivativeCase{L"x/2", L"0.5", 0}, DerivativeCase{L"2/x", L"-2/x^2", 0},
                      DerivativeCase{L"x-x", L"0", 0}, DerivativeCase{L"x/x", L"0", 0}, DerivativeCase{L"y", L"0", 0},
                      DerivativeCase{L"X", L"0", 0}, DerivativeCase{L"5", L"0", 0},
                      DerivativeCase{L"sin(x)^2+cos(x)^2", L"0", 0}, DerivativeCase{L"tg(x)*ctg(x)", L"0", 0},
                      DerivativeCase{L"ln(x)", L"1/x", 0}, DerivativeCase{L"sin(x)/cos(x)", L"1/cos(x)^2", 0},
                      DerivativeCase{L"(x+1)^3", L"3*(x+1)^2", 0}, DerivativeCase{L"x^x", L"x^x*(ln(x)+1)", 0},
                      DerivativeCase{L"exp(2*x)", L"2*exp(2*x)", 0}, DerivativeCase{L"cos(x)", L"-sin(x)", 0},
                      DerivativeCase{L"ctg(x)", L"-1/sin(x)^2", 0}, DerivativeCase{L"atg(x)", L"1/(x^2+1)", 0},
                      DerivativeCase{L"sqrt(x)", L"0", 2}, DerivativeCase{L"sqrt(2)+x", L"1", 2},
                      DerivativeCase{L"x*sqrt(2)", L"1.414213562373", 2}, DerivativeCase{L"sqrt(x)*x", L"0", 2}));

// A rule that folds -1 times a zero rate makes a negative zero; printed bare
// it took the rest of the sum into a minus (y*-0*sin(x*0)+1 is -y).
INSTANTIATE_TEST_SUITE_P(Mended, DifferTable,
                         ::testing::Values(DerivativeCase{L"y*cos(x*0)+x", L"1", 0},
                                           DerivativeCase{L"cos(x*0)*y+x^2", L"2*x", 0}));

TEST(Differentiation, ByValueOverMoreRules) {
  const wchar_t *sources[] = {L"x^(2*x)",     L"cosh(x)*tgh(x)", L"acos(x/4)",  L"actg(x)",      L"sinh(x^2)",
                              L"ln(x^2+1)",   L"2^x",            L"x^y",        L"y/(x^2+1)",    L"(x+y)/(x-3)",
                              L"x*exp(x)*y",  L"ctgh(x+3)",      L"tg(x/2)",    L"(2*x)^3",      L"x^3-2*x^2+x",
                              L"sin(x)*cos(x)", L"y^x*x^y",      L"exp(sin(x))", L"(x^2+1)^(1/3)", L"asin(x/3)"};
  for (const wchar_t *s : sources) {
    OwnedVariables variables;
    CExpression source(variables.get());
    CExpression result;
    source.ChangeExpression(CString(s), 0);
    ASSERT_EQ(result.Differ(source, CString(L"x"), 1000), -1) << narrow(CString(s));
    EXPECT_EQ(result.error, 0) << narrow(CString(s));
    expectDerivativeByValue(CString(s), result.GetExpression(), L"x");
    result.variables = nullptr;
  }
}

TEST(Differentiation, RuleTrees) {
  struct Case {
    const wchar_t *source;
    const wchar_t *tree;
  };
  for (const Case &c : {Case{L"x-x", L"1-1"}, Case{L"x/2", L"1/2"}, Case{L"(2*x)^3", L"6*(2*x)^2"}, Case{L"(2*x)^2", L"4*2*x"}, Case{L"tgh(x)", L"1/cosh(x)^2"},
                        Case{L"ctgh(x)", L"(-1)/sinh(x)^2"}, Case{L"x^(2*x)", L"x^(2*x)*(2*ln(x)+2/1)"},
                        Case{L"cosh(x)*tgh(x)", L"sinh(x)*tgh(x)+1/cosh(x)^2*cosh(x)"}}) {
    OwnedVariables variables;
    CExpression e(variables.get());
    e.ChangeExpression(CString(c.source), 0);
    CExpression::node *d = e.differ(e.tree, CString(L"x"));
    EXPECT_TRUE(e.ToStr(d) == c.tree) << narrow(e.ToStr(d)) << " for " << narrow(CString(c.source));
    expectDerivativeByValue(CString(c.source), e.ToStr(d), L"x");
    e.FreeMem(d);
  }
}

TEST(Differentiation, SourcesThatGiveNothing) {
  OwnedVariables variables;
  CExpression source(variables.get());
  CExpression result(variables.get());
  result.ChangeExpression(CString(L"keep"), 0);
  source.ChangeExpression(CString(L"0"), 0);
  EXPECT_EQ(result.Differ(source, CString(L"x"), 100), -1);
  EXPECT_TRUE(result.GetExpression() == L"0");
  result.ChangeExpression(CString(L"keep"), 0);
  CExpression empty(variables.get());
  EXPECT_EQ(result.Differ(empty, CString(L"x"), 100), 0);
  EXPECT_TRUE(result.GetExpression() == L"keep");
  EXPECT_NE(result.tree, nullptr);
  source.ChangeExpression(CString(L"x+"), 0);
  EXPECT_EQ(result.Differ(source, CString(L"x"), 100), 2);
  EXPECT_TRUE(result.GetExpression() == L"keep");
  empty.variables = nullptr;
  result.variables = nullptr;
}

TEST(Differentiation, LongSourcesAreDifferentiatedInPieces) {
  OwnedVariables variables;
  CExpression source(variables.get());
  source.ChangeExpression(CString(L"x+x^2+x^3"), 0);
  CExpression whole;
  CExpression pieces;
  whole.Differ(source, CString(L"x"), 1000);
  EXPECT_EQ(pieces.Differ(source, CString(L"x"), 3), -1);
  EXPECT_TRUE(whole.GetExpression() == pieces.GetExpression()) << narrow(pieces.GetExpression());
  source.ChangeExpression(CString(L"y+z+w"), 0);
  pieces.Differ(source, CString(L"x"), 3);
  EXPECT_TRUE(pieces.GetExpression() == L"0");
  // A limit of zero cuts at every sign and still ends.
  source.ChangeExpression(CString(L"x^2-y*x"), 0);
  EXPECT_EQ(pieces.Differ(source, CString(L"x"), 0), -1);
  expectDerivativeByValue(CString(L"x^2-y*x"), pieces.GetExpression(), L"x");
  whole.variables = nullptr;
  pieces.variables = nullptr;
}

TEST(Differentiation, LeavesTheCallersVariablesInPlace) {
  OwnedVariables variables;
  variables.set(L"y", 4.0);
  variables.set(L"unused", -2.0);
  CExpression source(variables.get());
  source.ChangeExpression(CString(L"x*y+x^2+q"), 0);
  CExpression result;
  result.Differ(source, CString(L"x"), 1000);
  EXPECT_EQ(variables.valueOf(L"y"), 4.0);
  EXPECT_EQ(variables.valueOf(L"unused"), -2.0);
  EXPECT_EQ(variables.valueOf(L"q"), 1.0);
  EXPECT_EQ(variables.valueOf(L"x"), 1.0);
  result.variables = nullptr;
}

// Nested powers re-derive their operands at every level; the work is bounded
// and the result is then the failure it reports.
TEST(Differentiation, NestedPowersEndInBoundedTime) {
  OwnedVariables variables;
  CExpression source(variables.get());
  CString tower = L"x";
  for (int i = 0; i < 40; ++i)
    tower += L"^x";
  source.ChangeExpression(tower, 0);
  CExpression result;
  EXPECT_EQ(result.Differ(source, CString(L"x"), 100000), -1);
  EXPECT_EQ(result.error, 2);
  result.variables = nullptr;
}

// Total derivative with x moving as x(t) = 2 + sin t.
void expectTotalDerivativeByValue(const CString &source, const CString &derivative) {
  auto at = [](double t) {
    return Bindings{{L"t", t},           {L"x", 2 + std::sin(t)},  {L"x'", std::cos(t)},
                    {L"x''", -std::sin(t)}, {L"x'''", -std::cos(t)}, {L"y", 0.8}, {L"a", 1.7}};
  };
  const double h = 1e-5;
  for (double t : {0.4, 1.1, 2.3}) {
    const double numeric = (evaluate(source, at(t + h)).value - evaluate(source, at(t - h)).value) / (2 * h);
    const auto symbolic = evaluate(derivative, at(t));
    EXPECT_NEAR(symbolic.value, numeric, 1e-5 * (1 + std::fabs(numeric)))
        << "d/dt " << narrow(source) << " = " << narrow(derivative);
  }
}

TEST(TotalDifferentiation, WorkedExamples) {
  struct Case {
    const wchar_t *source;
    const wchar_t *derivative;
    bool listsTime;
  };
  for (const Case &c : {Case{L"x^2", L"2*x*x'", true}, Case{L"x*t", L"t*x'+x", true}, Case{L"t", L"1", true},
                        Case{L"x'", L"x''", true}, Case{L"y", L"0", true}, Case{L"t+3", L"1", true},
                        Case{L"2*t", L"2", true}, Case{L"t^t", L"t^t*(ln(t)+1)", true}, Case{L"2*t", L"0", false},
                        Case{L"t", L"1", false}, Case{L"x''", L"x'''", false}}) {
    OwnedVariables variables;
    CExpression source(variables.get());
    source.ChangeExpression(CString(c.source), 0);
    CStringArray list;
    list.Add(CString(L"x"));
    if (c.listsTime)
      list.Add(CString(L"t"));
    CExpression result;
    EXPECT_EQ(result.T_Differ(source, list, 1000), -1);
    EXPECT_TRUE(result.GetExpression() == c.derivative)
        << narrow(result.GetExpression()) << " for " << narrow(CString(c.source));
    ASSERT_EQ(list.GetSize(), 1);
    if (c.listsTime)
      expectTotalDerivativeByValue(CString(c.source), result.GetExpression());
    result.variables = nullptr;
  }
}

TEST(TotalDifferentiation, RuleTreesAndTheList) {
  struct Case {
    const wchar_t *source;
    const wchar_t *tree;
  };
  CStringArray list;
  list.Add(CString(L"x"));
  list.Add(CString(L"t"));
  for (const Case &c : {Case{L"3/t", L"(-1)*3/t^2"}, Case{L"ctg(t)", L"(-1)/sin(t)^2"},
                        Case{L"t^x", L"t^x*(ln(t)*x'+x/t)"}, Case{L"(2*t)^a", L"a*(2*t)^(a-1)*2"},
                        Case{L"tgh(t)", L"1/cosh(t)^2"}}) {
    OwnedVariables variables;
    CExpression e(variables.get());
    e.ChangeExpression(CString(c.source), 0);
    CExpression::node *d = e.T_differ(e.tree, list);
    EXPECT_TRUE(e.ToStr(d) == c.tree) << narrow(e.ToStr(d)) << " for " << narrow(CString(c.source));
    expectTotalDerivativeByValue(CString(c.source), e.ToStr(d));
    e.FreeMem(d);
  }
  for (const wchar_t *s : {L"3/t", L"ctg(t)", L"t^x", L"(2*t)^a", L"tgh(t)", L"sin(x*t)/x", L"exp(x^2)*t"}) {
    OwnedVariables variables;
    CExpression source(variables.get());
    source.ChangeExpression(CString(s), 0);
    CStringArray dependents;
    dependents.Add(CString(L"x"));
    dependents.Add(CString(L"t"));
    CExpression result;
    result.T_Differ(source, dependents, 1000);
    expectTotalDerivativeByValue(CString(s), result.GetExpression());
    result.variables = nullptr;
  }

  OwnedVariables variables;
  CExpression source(variables.get());
  CExpression result;
  CStringArray times;
  times.Add(CString(L"t"));
  times.Add(CString(L"t"));
  times.Add(CString(L"x"));
  source.ChangeExpression(CString(L"x+"), 0);
  EXPECT_EQ(result.T_Differ(source, times, 100), 2);
  ASSERT_EQ(times.GetSize(), 1);
  EXPECT_TRUE(times[0] == L"x");
  source.ChangeExpression(CString(L"sqrt(t)"), 0);
  times.Add(CString(L"t"));
  EXPECT_EQ(result.T_Differ(source, times, 100), -1);
  EXPECT_TRUE(result.GetExpression() == L"0");
  EXPECT_EQ(result.error, 2);
  result.variables = nullptr;
}
} // namespace

namespace {
CString repeated(const wchar_t *first, const wchar_t *term, int times) {
  CString text(first);
  for (int i = 0; i < times; ++i)
    text += term;
  return text;
}

// A long sum parses into a chain as deep as it is long, deeper than any
// bound on nesting: differentiated whole, below the caller's limit, it
// gives what its pieces give.
TEST(Differentiation, LongSumDifferentiatedWhole) {
  constexpr int kTerms = 5000;
  const Bindings at = {{L"x", 2.0}, {L"y", 0.5}};
  struct Case {
    const wchar_t *term;
    double termDerivative; // at x = 2, y = 0.5
  };
  const Case cases[] = {
      {L"+x*y", 0.5},
      {L"-x^2*y", -2.0},
      {L"+sin(x)*y", std::cos(2.0) * 0.5},
      {L"+y", 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(narrow(CString(c.term)));
    OwnedVariables variables;
    CExpression source(variables.get());
    const CString text = repeated(L"x^2", c.term, kTerms);
    ASSERT_EQ(source.ChangeExpression(text, 0), -1);
    CExpression whole;
    EXPECT_EQ(whole.Differ(source, CString(L"x"), text.GetLength() + 100), -1);
    EXPECT_EQ(whole.error, 0);
    CExpression pieces;
    pieces.Differ(source, CString(L"x"), 200);
    const auto wholeValue = evaluate(whole.GetExpression(), at);
    EXPECT_EQ(wholeValue.error, 0);
    EXPECT_NEAR(wholeValue.value, 4.0 + kTerms * c.termDerivative, 1e-6);
    EXPECT_NEAR(wholeValue.value, evaluate(pieces.GetExpression(), at).value, 1e-6);
    whole.variables = nullptr;
    pieces.variables = nullptr;
  }
}

// Nesting deeper than the bound (a product of thousands of factors is a
// chain of products) ends with error 2 and the number 0, never with the
// stack exhausted.
TEST(Differentiation, NestingTooDeepEndsWithAnError) {
  OwnedVariables variables;
  CExpression source(variables.get());
  ASSERT_EQ(source.ChangeExpression(repeated(L"x", L"*y", 6000), 0), -1);
  CExpression result;
  EXPECT_EQ(result.Differ(source, CString(L"x"), 1000000), -1);
  EXPECT_EQ(result.error, 2);
  EXPECT_TRUE(result.GetExpression() == L"0");
  CStringArray list;
  list.Add(CString(L"x"));
  CExpression total;
  EXPECT_EQ(total.T_Differ(source, list, 1000000), -1);
  EXPECT_EQ(total.error, 2);
  EXPECT_TRUE(total.GetExpression() == L"0");
  result.variables = nullptr;
  total.variables = nullptr;
}
} // namespace

namespace {
TEST(TotalDifferentiation, LongSumDifferentiatedWhole) {
  constexpr int kTerms = 5000;
  OwnedVariables variables;
  CExpression source(variables.get());
  const CString text = repeated(L"t^2", L"+x*t", kTerms);
  source.ChangeExpression(text, 0);
  CStringArray list;
  list.Add(CString(L"x"));
  list.Add(CString(L"t"));
  CExpression whole;
  EXPECT_EQ(whole.T_Differ(source, list, text.GetLength() + 100), -1);
  EXPECT_EQ(whole.error, 0);
  list.Add(CString(L"t"));
  CExpression pieces;
  pieces.T_Differ(source, list, 200);
  const Bindings at = {{L"x", 2.0}, {L"t", 0.5}, {L"x'", 3.0}};
  const auto r = evaluate(whole.GetExpression(), at);
  EXPECT_DOUBLE_EQ(r.value, 1.0 + kTerms * (0.5 * 3.0 + 2.0));
  EXPECT_DOUBLE_EQ(r.value, evaluate(pieces.GetExpression(), at).value);
  whole.variables = nullptr;
  pieces.variables = nullptr;
}
} // namespace
