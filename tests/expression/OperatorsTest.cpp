#include "ExpressionTestSupport.h"

#include <gtest/gtest.h>

using velmora::test::closeEnough;
using velmora::test::evaluate;
using velmora::test::narrow;
using velmora::test::OwnedVariables;
using velmora::test::samplePoints;

namespace {
// Two operands over one caller's map; neither deletes the map's values.
class Operands : public ::testing::Test {
protected:
  void SetUp() override {
    left.AttachVariables(variables.get());
    right.AttachVariables(variables.get());
  }
  void TearDown() override {
    left.variables = nullptr;
    right.variables = nullptr;
  }
  void set(const wchar_t *l, const wchar_t *r) {
    left.ChangeExpression(CString(l), 0);
    right.ChangeExpression(CString(r), 0);
  }
  void expectValue(const CString &result, const wchar_t *expression) {
    for (const auto &at : samplePoints()) {
      EXPECT_TRUE(closeEnough(evaluate(CString(expression), at).value, evaluate(result, at).value))
          << narrow(result) << " is not " << narrow(CString(expression));
    }
  }
  OwnedVariables variables;
  CExpression left;
  CExpression right;
};

TEST_F(Operands, Sum) {
  set(L"a+b", L"-c");
  CExpression sum = left + right;
  EXPECT_TRUE(sum.GetExpression() == L"a+b-c") << narrow(sum.GetExpression());
  expectValue(sum.GetExpression(), L"a+b-c");
  EXPECT_EQ(sum.variables, variables.get());
  EXPECT_EQ(sum.identifiers.GetSize(), 0);
  EXPECT_EQ(sum.position, -1);
  sum.variables = nullptr;
  set(L"x", L"-y");
  CExpression plain = left + right;
  EXPECT_TRUE(plain.GetExpression() == L"x-y");
  plain.variables = nullptr;
  set(L"x", L"x");
  left += right;
  EXPECT_TRUE(left.GetExpression() == L"2*x");
}

TEST_F(Operands, Difference) {
  set(L"a+b", L"c-d");
  CExpression difference = left - right;
  expectValue(difference.GetExpression(), L"a+b-c+d");
  EXPECT_TRUE(difference.GetExpression() == L"a+b+d-c") << narrow(difference.GetExpression());
  difference.variables = nullptr;
  set(L"x+y", L"y");
  left -= right;
  EXPECT_TRUE(left.GetExpression() == L"x");
}

TEST_F(Operands, EmptyRightOperand) {
  set(L"a*2", L"");
  right.text.Empty();
  CExpression copy = left - right;
  EXPECT_TRUE(copy.text == left.text);
  EXPECT_NE(copy.tree, nullptr);
  EXPECT_NE(copy.tree, left.tree);
  copy.variables = nullptr;
  CExpression::node *before = left.tree;
  left.error = 3;
  right.error = 2;
  left += right;
  EXPECT_EQ(left.tree, before);
  EXPECT_EQ(left.error, 0);
  EXPECT_EQ(right.error, 0);
}

TEST_F(Operands, Product) {
  set(L"a+b", L"c+d");
  CExpression product = left * right;
  expectValue(product.GetExpression(), L"(a+b)*(c+d)");
  EXPECT_TRUE(product.GetExpression() == L"a*c+a*d+b*c+b*d") << narrow(product.GetExpression());
  EXPECT_EQ(product.identifiers.GetSize(), 8);
  product.variables = nullptr;
  set(L"-a", L"-b");
  left *= right;
  EXPECT_TRUE(left.GetExpression() == L"a*b");
  set(L"x-2", L"x+2");
  left *= right;
  expectValue(left.GetExpression(), L"x^2-4");
  // A zero term pairs into "+0" pieces, which simplify away.
  set(L"x+0", L"y-z");
  left *= right;
  EXPECT_TRUE(left.GetExpression() == L"x*y-x*z") << narrow(left.GetExpression());
  // An empty right operand splits as the unsigned term "0": the piece a*
  // does not parse and is dropped.
  set(L"a", L"");
  right.text.Empty();
  CExpression none = left * right;
  EXPECT_TRUE(none.GetExpression() == L"0") << narrow(none.GetExpression());
  none.variables = nullptr;
}

TEST_F(Operands, Quotient) {
  set(L"a+b", L"c");
  CExpression q = left / right;
  expectValue(q.GetExpression(), L"(a+b)/c");
  q.variables = nullptr;
  set(L"a", L"b+c");
  CExpression r = left / right;
  expectValue(r.GetExpression(), L"a/(b+c)");
  r.variables = nullptr;
  set(L"a", L"b^2");
  CExpression s = left / right;
  EXPECT_TRUE(s.GetExpression() == L"a/b^2");
  s.variables = nullptr;
  set(L"x", L"x");
  CExpression one = left / right;
  EXPECT_TRUE(one.GetExpression() == L"1");
  one.variables = nullptr;
  set(L"x+x", L"1");
  CExpression same = left / right;
  EXPECT_TRUE(same.GetExpression() == L"x+x");
  same.variables = nullptr;
}

// Operand texts with a sign right after an operator (x*-y) must not be cut
// inside a term, nor take the other operand into their unary minus.
TEST_F(Operands, SignsAfterOperatorsKeepTheirValue) {
  struct Case {
    const wchar_t *left;
    const wchar_t *right;
  };
  for (const Case &c : {Case{L"x*-y", L"z"}, Case{L"a*-z+2", L"b-3"}, Case{L"1/--z/y", L"x*y"}}) {
    set(c.left, c.right);
    const CString l = L"(" + left.GetExpression() + L")";
    const CString r = L"(" + right.GetExpression() + L")";
    CExpression sum = left + right;
    expectValue(sum.GetExpression(), (l + L"+" + r).GetString());
    CExpression difference = left - right;
    expectValue(difference.GetExpression(), (l + L"-" + r).GetString());
    CExpression product = left * right;
    expectValue(product.GetExpression(), (l + L"*" + r).GetString());
    CExpression quotient = left / right;
    expectValue(quotient.GetExpression(), (l + L"/" + r).GetString());
    for (CExpression *x : {&sum, &difference, &product, &quotient})
      x->variables = nullptr;
  }
}

// Every operation that works through temporaries sharing the caller's map
// leaves the caller's values where they were.
TEST(VariablesMap, SurvivesEveryTemporary) {
  OwnedVariables variables;
  variables.set(L"w", 42.0);
  variables.set(L"x", 0.5);
  {
    CExpression e(variables.get());
    CExpression other(variables.get());
    CString s(L"x*x+sin(x)*cos(x)+2*w/3+sin(y)^2+cos(y)^2");
    e.Simple(s);
    s = L"sin(x)*cos(w)+cos(x)*sin(w)+3";
    e.Combine(s);
    e.ChangeExpression(CString(L"(x+w)*(x-w)"), 0);
    other.Expand(e, 1000);
    other.Differ(e, CString(L"x"), 2);
    CStringArray list;
    list.Add(CString(L"x"));
    other.T_Differ(e, list, 1000);
    other.ChangeExpression(CString(L"w"), 0);
    CExpression sum = e + other;
    CExpression product = e * other;
    CExpression quotient = e / other;
    CExpression difference = e - other;
    e *= other;
    e += other;
    e -= other;
    for (CExpression *x : {&e, &other, &sum, &product, &quotient, &difference})
      x->variables = nullptr;
  }
  EXPECT_EQ(variables.valueOf(L"w"), 42.0);
  EXPECT_EQ(variables.valueOf(L"x"), 0.5);
  EXPECT_EQ(variables.valueOf(L"y"), 1.0);
}

// An expression that holds the map owns its values: the pipe-support caller
// relies on the destructor to release them.
TEST(VariablesMap, TheHoldingExpressionDeletesTheValues) {
  OwnedVariables variables;
  {
    CExpression e;
    e.AttachVariables(variables.get());
    e.ChangeExpression(CString(L"a*b+c"), 0);
    ASSERT_EQ(e.HaveVar(e.tree), 1);
    for (INT_PTR i = 0; i < e.identifiers.GetSize(); ++i)
      e.AddVariable(e.identifiers[i].GetString(), 2.0 + static_cast<double>(i));
    double v = 0.0;
    EXPECT_EQ(e.Value(v), 0);
    EXPECT_EQ(v, 2.0 * 3.0 + 4.0);
    EXPECT_EQ(variables.map().GetHashTableSize(), 5u);
  }
  EXPECT_TRUE(variables.map().IsEmpty());
  CExpression e(variables.get());
  e.AddVariable(L"k", 1.0);
  e.AddVariable(L"k", CString(L"text"));
  CValue *k = nullptr;
  ASSERT_TRUE(variables.map().Lookup(CString(L"k"), k));
  EXPECT_EQ(k->GetValue(), 1.0);
  EXPECT_TRUE(k->GetText() == L"text");
  e.RemoveVariable(L"k");
  EXPECT_FALSE(variables.has(L"k"));
  e.RemoveVariable(L"absent");
}

TEST(Copies, ShareTheMapAndDeepCopyTheTree) {
  OwnedVariables variables;
  CExpression e(variables.get());
  e.ChangeExpression(CString(L"x+1"), 0);
  e.error = 4;
  CExpression copy(e);
  EXPECT_TRUE(copy.text == e.text);
  EXPECT_EQ(copy.variables, e.variables);
  EXPECT_EQ(copy.error, 4);
  EXPECT_EQ(copy.position, -1);
  EXPECT_EQ(copy.identifiers.GetSize(), 0);
  EXPECT_NE(copy.tree, e.tree);
  EXPECT_EQ(e.compare(copy.tree, e.tree), 1);
  CExpression assigned(variables.get());
  assigned.ChangeExpression(CString(L"q"), 0);
  assigned = e;
  EXPECT_EQ(assigned.identifiers.GetSize(), 1);
  EXPECT_TRUE(assigned.text == e.text);
  CExpression &alias = assigned;
  assigned = alias;
  EXPECT_NE(assigned.tree, nullptr);
  copy.variables = nullptr;
  assigned.variables = nullptr;
}
} // namespace
