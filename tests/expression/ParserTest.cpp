/*
 * Checks how CExpression turns a text into a tree. ChangeExpression first rewrites the text, then
 * parses it and answers -1, or the index at which parsing stopped. The tests read the outcome from
 * the object's public state: text, tree and identifiers. The variable map belongs to the test and
 * is lent to the expression, so names that a parse registers can be read back from it. Later tests
 * call the tree helpers directly and evaluate short texts to pin down how operators group.
 */
#include "ExpressionTestSupport.h"

#include <gtest/gtest.h>

using velmora::test::evaluate;
using velmora::test::OwnedVariables;

namespace {
// The stored text ends in two NUL characters after its visible part, so the expected text needs
// them too. The display form from GetExpression has none.
CString stored(const wchar_t *visible) {
  CString s(visible);
  s += L'\0';
  s += L'\0';
  return s;
}

// A result of -1 means that the text parsed. Other results are positions: 1.2.3 stops at index 3,
// the second dot, sin() at index 4, the closing parenthesis, and x+ at index 2, the end of the
// text.
struct ParseCase {
  const wchar_t *input;
  const wchar_t *stored;
  int result;
};

class ParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, StoresTheRewrittenTextAndAnswersTheStop) {
  const ParseCase &c = GetParam();
  OwnedVariables variables;
  CExpression e(variables.get());
  EXPECT_EQ(e.ChangeExpression(CString(c.input), 0), c.result);
  EXPECT_TRUE(e.text == stored(c.stored)) << "stored: " << velmora::test::narrow(CString(e.text));
  // This holds for a fresh object, which has no earlier tree. On a reused object a failed parse
  // can leave the previous tree in place, as the test of unbalanced parentheses shows.
  EXPECT_EQ(e.tree != nullptr, c.result == -1);
}

// A leading minus gets a 0 before it, so that it becomes a subtraction with two operands, and a
// leading plus is dropped. Sines and cosines of multiples of Pi are replaced by their values, with
// a negative value in parentheses: cos(Pi) becomes (-1). sin(-Pi) is not replaced, as it has
// become sin(0-Pi).
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseTable,
    ::testing::Values(ParseCase{L"-a+b", L"0-a+b", -1}, ParseCase{L"+a", L"a", -1},
                      ParseCase{L".5+x", L"0.5+x", -1}, ParseCase{L"a*.5", L"a*0.5", -1},
                      ParseCase{L"1.2.3", L"1.2.3", 3}, ParseCase{L"sin(Pi)", L"0", -1},
                      ParseCase{L"sin(-Pi)", L"sin(0-Pi)", -1}, ParseCase{L"cos(Pi)", L"(-1)", -1},
                      ParseCase{L"cos(Pi/2)+sin(1/2*Pi)", L"0+1", -1}, ParseCase{L"a b", L"ab", -1},
                      ParseCase{L"x*(-y)", L"x*(0-y)", -1}, ParseCase{L"sin()", L"sin()", 4},
                      ParseCase{L"a)(", L"a)(", 1}, ParseCase{L"x+", L"x+", 2}, ParseCase{L"", L"", 0},
                      ParseCase{L"2x", L"2x", -1}, ParseCase{L"2.5e3", L"2.5e3", -1},
                      ParseCase{L"sin", L"sin", -1}));

// When the parentheses do not balance the answer is 0 and the tree stays the same node, but the
// text is still replaced. After such a call text and tree therefore describe different
// expressions.
TEST(Parser, UnbalancedParenthesesKeepThePreviousTree) {
  OwnedVariables variables;
  CExpression e(variables.get());
  ASSERT_EQ(e.ChangeExpression(CString(L"x*2"), 0), -1);
  CExpression::node *before = e.tree;
  EXPECT_EQ(e.ChangeExpression(CString(L"(a+b"), 0), 0);
  EXPECT_EQ(e.tree, before);
  EXPECT_EQ(e.ChangeExpression(CString(L"a+b)"), 0), 0);
  EXPECT_EQ(e.tree, before);
  EXPECT_TRUE(e.text == stored(L"a+b)"));
}

// The list of identifiers holds one entry per occurrence, so x+x*y gives three. It is not emptied
// between parses: z becomes the fourth entry. A new name enters the map with the value 1, while y
// keeps the 4 it had.
TEST(Parser, RecordsEveryVariableOccurrenceAndRegistersNewNames) {
  OwnedVariables variables;
  variables.set(L"y", 4.0);
  CExpression e(variables.get());
  e.ChangeExpression(CString(L"x+x*y"), 0);
  ASSERT_EQ(e.identifiers.GetSize(), 3);
  EXPECT_TRUE(e.identifiers[0] == L"x");
  EXPECT_TRUE(e.identifiers[1] == L"x");
  EXPECT_TRUE(e.identifiers[2] == L"y");
  EXPECT_EQ(variables.valueOf(L"x"), 1.0);
  EXPECT_EQ(variables.valueOf(L"y"), 4.0);
  e.ChangeExpression(CString(L"z"), 0);
  ASSERT_EQ(e.identifiers.GetSize(), 4);
  EXPECT_TRUE(e.identifiers[3] == L"z");
}

// Operators are numbered by their character codes, 43 for + and 94 for ^, and 0 means that the
// name is not known. A trailing blank or extra letters are enough to miss.
TEST(Parser, FunctionNamesIgnoreCaseAndNeedAnExactName) {
  CExpression e;
  EXPECT_EQ(e.GetIDNum(CString(L"sin")), 150);
  EXPECT_EQ(e.GetIDNum(CString(L"Sin")), 150);
  EXPECT_EQ(e.GetIDNum(CString(L"SIN")), 150);
  EXPECT_EQ(e.GetIDNum(CString(L"ctgh")), 164);
  EXPECT_EQ(e.GetIDNum(CString(L"+")), 43);
  EXPECT_EQ(e.GetIDNum(CString(L"^")), 94);
  EXPECT_EQ(e.GetIDNum(CString(L"sin ")), 0);
  EXPECT_EQ(e.GetIDNum(CString(L"sinus")), 0);
}

// With 1 as the second argument the blank stays and the whole text becomes one variable name. With
// 0 the same text is stored as ab.
TEST(Parser, RawModeKeepsBlanksInNames) {
  OwnedVariables variables;
  CExpression e(variables.get());
  EXPECT_EQ(e.ChangeExpression(CString(L"a b"), 1), -1);
  ASSERT_NE(e.tree, nullptr);
  EXPECT_EQ(e.tree->op, CExpression::opVariable);
  EXPECT_TRUE(e.tree->name == L"a b");
  EXPECT_NE(e.ChangeExpression(CString(L"(a b)"), 1), -1);
}

TEST(Parser, NestingBeyondTheBoundDoesNotParse) {
  OwnedVariables variables;
  CExpression e(variables.get());
  CString deep = CString(L'(', 150) + L"x" + CString(L')', 150);
  EXPECT_EQ(e.ChangeExpression(deep, 0), -1);
  CString tooDeep = CString(L'(', 5000) + L"x" + CString(L')', 5000);
  EXPECT_NE(e.ChangeExpression(tooDeep, 0), -1);
  // Too deep a nesting clears the tree of the parse before, unlike unbalanced parentheses, which
  // keep it.
  EXPECT_EQ(e.tree, nullptr);
  // A minus after an operator takes in what follows it, so each x*- opens one more level without a
  // parenthesis. The bound has to hold for this kind of nesting as well.
  CString minuses;
  for (int i = 0; i < 5000; ++i)
    minuses += L"x*-";
  minuses += L"x";
  EXPECT_NE(e.ChangeExpression(minuses, 0), -1);
}

TEST(Parser, TreeUtilities) {
  OwnedVariables variables;
  CExpression e(variables.get());
  e.ChangeExpression(CString(L"sin(x)+2*y"), 0);
  // The six nodes are +, sin, x, *, 2 and y.
  EXPECT_EQ(e.count(e.tree), 6u);
  EXPECT_EQ(e.HaveVar(e.tree), 1);
  EXPECT_EQ(e.count(nullptr), 0u);
  EXPECT_EQ(e.HaveVar(nullptr), 0);
  // The copy is separate from the tree held by the expression, so the test frees it itself.
  CExpression::node *copied = e.CopyTree();
  EXPECT_EQ(e.compare(copied, e.tree), 1);
  e.FreeMem(copied);
  EXPECT_EQ(e.number(CString(L"ab")), 97u + 98u);
  EXPECT_EQ(e.number(CString()), 0u);
  // The second argument picks the kind of node: 2 reads the text as a number, 0 as an operator or
  // function name. The printing tests use 1 for a variable.
  CExpression::node *n = e.MakeNode(CString(L"2.5"), 2);
  EXPECT_EQ(n->op, CExpression::opNumber);
  EXPECT_EQ(n->value, 2.5);
  e.FreeMem(n);
  n = e.MakeNode(CString(L"cosh"), 0);
  EXPECT_EQ(n->op, CExpression::opCosh);
  e.FreeMem(n);
}

// A minus after an operator covers the rest of the sum: a*-b+c is 2*-(3+5) = -16, and 2^-1+1 is
// 2^-(1+1) = 0.25. A leading minus covers just its term, so -a+b is 1. Powers group from the left:
// 2^3^2 is 8^2 = 64.
TEST(Parser, GrammarGroupsAsItShould) {
  struct Case {
    const wchar_t *text;
    double expected;
  };
  const velmora::test::Bindings at{{L"a", 2.0}, {L"b", 3.0}, {L"c", 5.0}};
  for (const Case &c : {Case{L"a*-b+c", 2.0 * -(3.0 + 5.0)}, Case{L"2^3^2", 64.0}, Case{L"2^-1+1", 0.25},
                        Case{L"a-b-c", -6.0}, Case{L"a/b/c", 2.0 / 15.0}, Case{L"-a+b", 1.0},
                        Case{L"actg(1)", 3.141592653589793 / 4}}) {
    const auto r = evaluate(CString(c.text), at);
    EXPECT_TRUE(r.parsed) << velmora::test::narrow(CString(c.text));
    EXPECT_DOUBLE_EQ(r.value, c.expected) << velmora::test::narrow(CString(c.text));
  }
}
} // namespace
