#include "ExpressionTestSupport.h"

#include "platform/mfc/CArchive.h"

#include <gtest/gtest.h>

#include <cmath>

using velmora::test::evaluate;
using velmora::test::OwnedVariables;

namespace {
struct ValueCase {
  const wchar_t *text;
  double value;
  int error;
};

class ValueTable : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueTable, GivesTheValueAndTheErrorCode) {
  const ValueCase &c = GetParam();
  const auto r = evaluate(CString(c.text), {{L"x", 3.0}});
  EXPECT_EQ(r.error, c.error) << velmora::test::narrow(CString(c.text));
  EXPECT_DOUBLE_EQ(r.value, c.value) << velmora::test::narrow(CString(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Values, ValueTable,
    ::testing::Values(ValueCase{L"2^10", 1024.0, 0}, ValueCase{L"x^0.5", std::sqrt(3.0), 0},
                      ValueCase{L"sin(-Pi)", -1.2246467991473532e-16, 0},
                      ValueCase{L"tg(Pi/2)", 1.633123935319537e16, 0}, ValueCase{L"x/0", -3.0, 1},
                      ValueCase{L"sqrt(0-4)", 0.0, 4}, ValueCase{L"ln(0)", 0.0, 4}, ValueCase{L"ln(0-1)", 0.0, 4},
                      ValueCase{L"sqrt(x+1)", 2.0, 0}, ValueCase{L"ctg(0)", 0.0, 1}, ValueCase{L"ctgh(0)", 0.0, 1},
                      ValueCase{L"sin", 0.0, 2}, ValueCase{L"exp(1)", std::exp(1.0), 0},
                      ValueCase{L"cosh(1)-sinh(1)", std::exp(-1.0), 0}, ValueCase{L"tgh(1)", std::tanh(1.0), 0},
                      ValueCase{L"asin(1)+acos(1)+atg(1)", 3.141592653589793 / 2 + 3.141592653589793 / 4, 0},
                      ValueCase{L"1/0+ln(0)", -1.0, 1}, ValueCase{L"ln(0)/0", 0.0, 4},
                      ValueCase{L"PI+pI", 2 * 3.141592653589793, 0}, ValueCase{L"2x", 1.0, 0},
                      ValueCase{L"2.5e3", 1.0, 0}, ValueCase{L"2x*x", 3.0, 0}));

TEST(Evaluation, ValueWithoutATree) {
  CExpression e;
  double v = 5.0;
  EXPECT_EQ(e.Value(v), -1);
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(e.error, 0);
  CString s(L"x");
  EXPECT_EQ(e.Value(s), -1);
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(e.error, -1);
}

TEST(Evaluation, MissingVariableGivesErrorThree) {
  OwnedVariables variables;
  CExpression e(variables.get());
  e.ChangeExpression(CString(L"y+2"), 0);
  e.RemoveVariable(L"y");
  double v = 0.0;
  EXPECT_EQ(e.Value(v), 3);
  EXPECT_EQ(v, 2.0);
  CExpression detached;
  detached.ChangeExpression(CString(L"y+2"), 0);
  EXPECT_EQ(detached.Value(v), 3);
}

TEST(Evaluation, PiIsAlwaysPi) {
  OwnedVariables variables;
  CExpression e(variables.get());
  e.ChangeExpression(CString(L"Pi"), 0);
  e.AddVariable(L"Pi", 3.0);
  double v = 0.0;
  EXPECT_EQ(e.Value(v), 0);
  EXPECT_EQ(v, 3.141592653589793);
}

TEST(Evaluation, TextValueJoinsTheTextsOfASum) {
  OwnedVariables variables;
  CExpression e(variables.get());
  e.ChangeExpression(CString(L"a+b+COMPTYPES"), 0);
  e.AddVariable(L"a", CString(L"pipe "));
  e.AddVariable(L"b", CString(L"shoe"));
  e.AddVariable(L"COMPTYPES", CString(L"never"));
  CString s;
  EXPECT_EQ(e.Value(s), 0);
  EXPECT_TRUE(s == L"pipe shoe");
}

// The sum of pieces equals the whole: the pieces of a long text split at the
// signs of its top-level sum.
TEST(Evaluation, LongSumIsEvaluatedPiecewiseToTheSameValue) {
  OwnedVariables variables;
  CExpression e(variables.get());
  CString text;
  double expected = 0.0;
  for (int i = 0; i < 9000; ++i) {
    const double k = i % 7;
    text.AppendFormat(i % 2 == 0 ? L"+%d*x" : L"-%d*y", static_cast<int>(k));
    expected += i % 2 == 0 ? k * 1.25 : -k * -0.5;
    text.AppendFormat(L"+sin(%d)", i % 5);
    expected += std::sin(static_cast<double>(i % 5));
  }
  ASSERT_GE(text.GetLength(), 35000);
  ASSERT_EQ(e.ChangeExpression(text, 0), -1);
  e.AddVariable(L"x", 1.25);
  e.AddVariable(L"y", -0.5);
  double v = 0.0;
  EXPECT_EQ(e.Value(v), 0);
  EXPECT_NEAR(v, expected, 1e-6);

  CStringArray pieces;
  e.CutExpression(text.GetString(), pieces, 35000);
  ASSERT_GE(pieces.GetSize(), 2);
  double sum = 0.0;
  for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
    EXPECT_LE(pieces[i].GetLength(), 35000);
    const auto r = evaluate(pieces[i], {{L"x", 1.25}, {L"y", -0.5}});
    ASSERT_TRUE(r.parsed);
    sum += r.value;
  }
  EXPECT_NEAR(sum, expected, 1e-6);
}

// The cut falls on the sign after "*": the first piece ends in an operator,
// does not parse, and the evaluation stops there.
TEST(Evaluation, LongTextWithAPieceThatDoesNotParse) {
  OwnedVariables variables;
  CExpression e(variables.get());
  CString text(L"1");
  for (int i = 0; i < 17499; ++i)
    text += L"+1";
  ASSERT_EQ(text.GetLength(), 34999);
  text += L"*-1+1";
  ASSERT_EQ(e.ChangeExpression(text, 0), -1);
  double v = 5.0;
  EXPECT_EQ(e.Value(v), 2);
  EXPECT_EQ(v, 0.0);
}

TEST(Evaluation, CutExpressionSplitsOutsideParenthesesOnly) {
  CExpression e;
  CStringArray pieces;
  e.CutExpression(L"a+(b+c)-d", pieces, 3);
  ASSERT_EQ(pieces.GetSize(), 3);
  EXPECT_TRUE(pieces[0] == L"a");
  EXPECT_TRUE(pieces[1] == L"(b+c)");
  EXPECT_TRUE(pieces[2] == L"-d");
  // A limit below one still ends.
  e.CutExpression(L"a+b-c", pieces, 0);
  EXPECT_EQ(pieces.GetSize(), 3);
  e.CutExpression(L"(a+b+c+d)", pieces, 2);
  ASSERT_EQ(pieces.GetSize(), 1);
}

TEST(Archive, ExpressionIsStoredAsItsWideTextWithTheNulCharacters) {
  OwnedVariables variables;
  CExpression e(variables.get());
  e.ChangeExpression(CString(L"-a+1"), 0);
  CArchive out(CArchive::store);
  e.Serialize(out);
  const std::vector<BYTE> expected{0xFF, 0xFE, 0xFF, 7, '0', 0, '-', 0, 'a', 0, '+', 0, '1', 0, 0, 0, 0, 0};
  EXPECT_EQ(out.GetStoredBytes(), expected);

  CArchive in(out.GetStoredBytes());
  CExpression loaded(variables.get());
  loaded.Serialize(in);
  EXPECT_FALSE(in.IsFailed());
  EXPECT_TRUE(loaded.text == e.text);
  loaded.AddVariable(L"a", 4.0);
  double v = 0.0;
  EXPECT_EQ(loaded.Value(v), 0);
  EXPECT_EQ(v, -3.0);
  // The archive holds neither the map nor the identifiers.
  EXPECT_EQ(loaded.identifiers.GetSize(), 1);
}

// 300 characters and the two NUL characters: the length no longer fits the
// one-byte form.
TEST(Archive, LongTextTakesTheTwoByteLength) {
  OwnedVariables variables;
  CExpression e(variables.get());
  CString text(L"x");
  for (int i = 0; i < 149; ++i)
    text += L"+x";
  ASSERT_EQ(e.ChangeExpression(text, 0), -1);
  ASSERT_EQ(e.text.GetLength(), 301);
  CArchive out(CArchive::store);
  e.Serialize(out);
  const std::vector<BYTE> &bytes = out.GetStoredBytes();
  ASSERT_EQ(bytes.size(), 6u + 2u * 301u);
  EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 8),
            (std::vector<BYTE>{0xFF, 0xFE, 0xFF, 0xFF, 0x2D, 0x01, 'x', 0}));
  EXPECT_EQ(std::vector<BYTE>(bytes.end() - 4, bytes.end()), (std::vector<BYTE>{0, 0, 0, 0}));
  CArchive in(bytes);
  CExpression loaded(variables.get());
  loaded.Serialize(in);
  loaded.AddVariable(L"x", 2.0);
  double v = 0.0;
  EXPECT_EQ(loaded.Value(v), 0);
  EXPECT_EQ(v, 300.0);
}

// A narrow archive string is widened; loading replaces the tree and resets
// the cursor and the error code.
TEST(Archive, LoadingANarrowTextParsesItAfresh) {
  OwnedVariables variables;
  CExpression e(variables.get());
  ASSERT_EQ(e.ChangeExpression(CString(L"q*q"), 0), -1);
  e.error = 3;
  e.position = 2;
  const std::vector<BYTE> narrowText{5, '-', 'a', '*', '.', '5'};
  CArchive in(narrowText);
  e.Serialize(in);
  EXPECT_FALSE(in.IsFailed());
  EXPECT_EQ(e.error, 0);
  EXPECT_EQ(e.position, 7);
  EXPECT_TRUE(e.GetExpression() == L"-a*0.5") << velmora::test::narrow(e.GetExpression());
  e.AddVariable(L"a", 4.0);
  double v = 0.0;
  EXPECT_EQ(e.Value(v), 0);
  EXPECT_EQ(v, -2.0);
}

TEST(Archive, ValueIsStoredAsItsDoubleOnly) {
  CValue value;
  value.SetValue(2.5);
  value.SetText(CString(L"not stored"));
  CArchive out(CArchive::store);
  value.Serialize(out);
  const std::vector<BYTE> expected{0, 0, 0, 0, 0, 0, 0x04, 0x40};
  EXPECT_EQ(out.GetStoredBytes(), expected);
  CArchive in(out.GetStoredBytes());
  CValue loaded;
  loaded.Serialize(in);
  EXPECT_EQ(loaded.GetValue(), 2.5);
  EXPECT_TRUE(loaded.GetText().IsEmpty());
}

TEST(Archive, RuntimeClassesCreateTheirObjects) {
  CRuntimeClass *expression = CRuntimeClass::FromName("CExpression");
  ASSERT_EQ(expression, RUNTIME_CLASS(CExpression));
  EXPECT_EQ(expression->m_wSchema, 0u);
  CObject *made = expression->CreateObject();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CExpression)));
  delete made;
  CObject *value = CRuntimeClass::FromName("CValue")->CreateObject();
  EXPECT_TRUE(value->IsKindOf(RUNTIME_CLASS(CValue)));
  delete value;
}
} // namespace
