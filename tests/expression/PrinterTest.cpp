/*
 * Checks the way back from trees to text. Trees are built by hand from nodes, so shapes can be
 * tested that the parser would not produce, and ToStr prints them. The printed text is then parsed
 * again and compared by value with the tree at the sample points. ToString and GetExpression,
 * which work on the expression's own tree and text, are checked for the tidier forms they give.
 * Nodes made here belong to the test until they are freed or handed to an expression.
 */
#include "ExpressionTestSupport.h"

#include <gtest/gtest.h>

using velmora::test::closeEnough;
using velmora::test::evaluate;
using velmora::test::OwnedVariables;
using velmora::test::samplePoints;

namespace {
CExpression::node *leaf(CExpression &e, const wchar_t *name) { return e.MakeNode(CString(name), 1); }
// A text such as -2 gives a single number node with a negative value, not a subtraction, and the
// two print differently.
CExpression::node *num(CExpression &e, const wchar_t *value) { return e.MakeNode(CString(value), 2); }
// The operands become part of the new tree, so freeing its root frees them too. A node must not be
// used in two places.
CExpression::node *op(CExpression &e, const wchar_t *code, CExpression::node *a, CExpression::node *b) {
  return e.Create2(e.MakeNode(CString(code), 0), a, b);
}

// Printing a built tree gives the text, and that text reads back to the same
// value at every sample point.
void expectPrints(CExpression &e, CExpression::node *tree, const wchar_t *expected) {
  const CString printed = e.ToStr(tree);
  EXPECT_TRUE(printed == expected) << "printed " << velmora::test::narrow(printed) << " for " << velmora::test::narrow(CString(expected));
  for (const auto &at : samplePoints()) {
    OwnedVariables variables;
    for (const auto &[name, value] : at)
      variables.set(name.c_str(), value);
    // The map lives for one round of the loop. The expression borrows it for the evaluation and
    // gets its own pointer back before the map goes out of scope.
    CExpression::VariableMap *saved = e.variables;
    e.variables = variables.get();
    const double direct = e.vexp(tree);
    e.variables = saved;
    const auto back = evaluate(printed, at);
    EXPECT_TRUE(back.parsed) << velmora::test::narrow(printed);
    // Printing rounds to twelve decimals, so the two values may differ slightly.
    EXPECT_TRUE(closeEnough(direct, back.value)) << velmora::test::narrow(printed);
  }
  // The tree is used up here, and callers must not touch it afterwards.
  e.FreeMem(tree);
}

// Parentheses appear where reading from the left would change the value. a-(b+c) needs them, while
// a+(b-c) prints as a+b-c with the same value. Since powers group from the left, (a^b)^c needs
// none and a^(b^c) does.
TEST(Printing, ParenthesesFollowTheStructure) {
  CExpression e;
  // These make a fresh node on each call, because expectPrints frees the tree it is given.
  auto a = [&] { return leaf(e, L"a"); };
  auto b = [&] { return leaf(e, L"b"); };
  auto c = [&] { return leaf(e, L"c"); };
  expectPrints(e, op(e, L"-", a(), op(e, L"+", b(), c())), L"a-(b+c)");
  expectPrints(e, op(e, L"-", a(), op(e, L"-", b(), c())), L"a-(b-c)");
  expectPrints(e, op(e, L"-", op(e, L"+", a(), b()), c()), L"a+b-c");
  expectPrints(e, op(e, L"+", a(), op(e, L"-", b(), c())), L"a+b-c");
  expectPrints(e, op(e, L"*", op(e, L"+", a(), b()), c()), L"(a+b)*c");
  expectPrints(e, op(e, L"/", a(), op(e, L"*", b(), c())), L"a/(b*c)");
  expectPrints(e, op(e, L"*", a(), op(e, L"/", b(), c())), L"a*b/c");
  expectPrints(e, op(e, L"/", a(), op(e, L"^", b(), c())), L"a/b^c");
  expectPrints(e, op(e, L"^", a(), op(e, L"*", b(), c())), L"a^(b*c)");
  expectPrints(e, op(e, L"^", op(e, L"^", a(), b()), c()), L"a^b^c");
  expectPrints(e, op(e, L"^", a(), op(e, L"^", b(), c())), L"a^(b^c)");
  // A negative number brings its own parentheses, and the exponent adds a second pair.
  expectPrints(e, op(e, L"^", a(), num(e, L"-2")), L"a^((-2))");
  CExpression::node *sine = e.Create1(e.MakeNode(CString(L"sin"), 0), leaf(e, L"x"));
  expectPrints(e, op(e, L"^", a(), sine), L"a^sin(x)");
  // A plain call as exponent stands bare, but a call with a sum inside gets parentheses around it.
  CExpression::node *sinePlus =
      e.Create1(e.MakeNode(CString(L"sin"), 0), op(e, L"+", leaf(e, L"x"), num(e, L"1")));
  expectPrints(e, op(e, L"^", a(), sinePlus), L"a^(sin(x+1))");
}

// A missing tree prints as 0. One node serves for the other values, with only its value changed,
// so what differs between the lines is the formatting of the number.
TEST(Printing, Numbers) {
  CExpression e;
  EXPECT_TRUE(e.ToStr(nullptr) == L"0");
  CExpression::node *n = num(e, L"-2");
  EXPECT_TRUE(e.ToStr(n) == L"(-2)");
  n->value = 2.5;
  EXPECT_TRUE(e.ToStr(n) == L"2.5");
  n->value = 3.0;
  EXPECT_TRUE(e.ToStr(n) == L"3");
  n->value = 0.30000000000000004;
  EXPECT_TRUE(e.ToStr(n) == L"0.3");
  // This is less than half a unit in the twelfth decimal, so it rounds to 0. The negative one
  // keeps its sign and its parentheses, as negative zero does.
  n->value = 4e-13;
  EXPECT_TRUE(e.ToStr(n) == L"0");
  n->value = -4e-13;
  EXPECT_TRUE(e.ToStr(n) == L"(-0)");
  n->value = -0.0;
  EXPECT_TRUE(e.ToStr(n) == L"(-0)");
  e.FreeMem(n);
  // The second argument is the largest number of decimals, and trailing zeros are cut: 2.5 with 3
  // stays 2.5. Requests of 20 and -5 both give twelve decimals. Large values are written out in
  // full, without an exponent.
  EXPECT_TRUE(e.ftoa(2.0, 0) == L"2");
  EXPECT_TRUE(e.ftoa(2.5, 3) == L"2.5");
  EXPECT_TRUE(e.ftoa(1.0 / 3.0, 20) == L"0.333333333333");
  EXPECT_TRUE(e.ftoa(1.0 / 3.0, 2) == L"0.33");
  EXPECT_TRUE(e.ftoa(1.0 / 3.0, -5) == L"0.333333333333");
  EXPECT_TRUE(e.ftoa(1e21, -1) == L"1000000000000000000000");
}

// Values that no fixed-point text holds still print as texts of the same
// value, never as a name that the parser would take for a variable.
TEST(Printing, NonFiniteNumbersReadBackAsTheSameValue) {
  CExpression e;
  // No variable is bound, so the infinity has to come from the text itself.
  const auto inf = evaluate(e.ftoa(HUGE_VAL, -1), {});
  EXPECT_TRUE(std::isinf(inf.value) && inf.value > 0);
  const auto minusInf = evaluate(e.ftoa(-HUGE_VAL, -1), {});
  EXPECT_TRUE(std::isinf(minusInf.value) && minusInf.value < 0);
  // NaN is not equal to itself, so isnan has to decide.
  const auto nan = evaluate(e.ftoa(std::nan(""), -1), {});
  EXPECT_TRUE(std::isnan(nan.value));
}

// ToString drops terms and factors that change nothing and draws a factor of -1 into the sign
// before it: y+(-1)*x becomes y-x, and y-(-1)/x becomes y+1/x.
TEST(Printing, ToStringTidiesTheSigns) {
  OwnedVariables variables;
  CExpression e(variables.get());
  auto x = [&] { return leaf(e, L"x"); };
  auto y = [&] { return leaf(e, L"y"); };
  struct Case {
    CExpression::node *tree;
    const wchar_t *printed;
  };
  for (const Case &c : {Case{op(e, L"+", op(e, L"-", x(), num(e, L"0")), y()), L"x+y"},
                        Case{op(e, L"+", op(e, L"*", num(e, L"-1"), x()), y()), L"-x+y"},
                        Case{op(e, L"+", y(), op(e, L"*", num(e, L"-1"), x())), L"y-x"},
                        Case{op(e, L"-", y(), op(e, L"/", num(e, L"-1"), x())), L"y+1/x"},
                        Case{op(e, L"*", op(e, L"*", x(), num(e, L"1")), op(e, L"/", num(e, L"1"), y())), L"x/y"}}) {
    // ToString prints the expression's own tree, so each case is handed over to it, after the tree
    // of the case before is freed.
    e.FreeMem(e.tree);
    e.tree = c.tree;
    const CString printed = e.ToString();
    EXPECT_TRUE(printed == c.printed) << velmora::test::narrow(printed) << " for "
                                      << velmora::test::narrow(CString(c.printed));
    for (const auto &at : samplePoints()) {
      for (const auto &[name, value] : at)
        variables.set(name.c_str(), value);
      // The tree is evaluated after ToString has run, so this also covers what that call left in
      // it.
      EXPECT_TRUE(closeEnough(e.vexp(e.tree), evaluate(printed, at).value));
    }
  }
}

// The zeros that parsing puts before a minus do not show: -a*(-b) comes back as it was typed,
// without the closing NULs of the stored text.
TEST(Printing, DisplayForm) {
  OwnedVariables variables;
  CExpression e(variables.get());
  e.ChangeExpression(CString(L"-a*(-b)"), 0);
  EXPECT_TRUE(e.GetExpression() == L"-a*(-b)");
  e.ChangeExpression(CString(L"-a+b"), 0);
  EXPECT_TRUE(e.GetExpression() == L"-a+b");
  e.ChangeExpression(CString(L"sin(-x)"), 0);
  EXPECT_TRUE(e.GetExpression() == L"sin(-x)");
  EXPECT_LT(e.GetExpression().Find(L'\0'), 0);
}

TEST(Printing, NamesAndComparison) {
  OwnedVariables variables;
  CExpression e(variables.get());
  CExpression::node *f = e.MakeNode(CString(L"atg"), 0);
  // The name follows from the operation of the node, not from the text it was made from. A number
  // has no name and gives an empty text.
  EXPECT_TRUE(e.GetID(f) == L"atg");
  f->op = CExpression::opDiv;
  EXPECT_TRUE(e.GetID(f) == L"/");
  f->op = CExpression::opNumber;
  EXPECT_TRUE(e.GetID(f).IsEmpty());
  e.FreeMem(f);
  // Is2 answers 1 for an operator with two operands. 150 is the number of sin, which takes one.
  EXPECT_EQ(e.Is2('^'), 1);
  EXPECT_EQ(e.Is2(150), 0);
  CExpression a(variables.get());
  CExpression b(variables.get());
  a.ChangeExpression(CString(L"a+b"), 0);
  // Parentheses leave no node behind, so this tree equals that of a+b. The order of operands does
  // count, and b+a differs.
  b.ChangeExpression(CString(L"a+(b)"), 0);
  EXPECT_EQ(e.compare(a.tree, b.tree), 1);
  b.ChangeExpression(CString(L"b+a"), 0);
  EXPECT_EQ(e.compare(a.tree, b.tree), 0);
  EXPECT_EQ(e.compare(nullptr, nullptr), 1);
  // Trees are alike when they print alike, also a number without a value
  // against the power that prints the same.
  CExpression::node *noValue = e.MakeNode(CString(L"0"), 2);
  noValue->value = std::nan("");
  // The square root of -1 has no real value, so this power stands for a number without one.
  b.ChangeExpression(CString(L"(0-1)^0.5"), 0);
  EXPECT_TRUE(e.ToStr(noValue) == e.ToStr(b.tree));
  EXPECT_EQ(e.compare(noValue, b.tree), 1);
  e.FreeMem(noValue);
  EXPECT_EQ(e.compare(a.tree, nullptr), 0);
  // Three expressions share one map here. Two of them let go of it before they are destroyed,
  // which leaves it with a single holder.
  a.variables = nullptr;
  b.variables = nullptr;
}
} // namespace
