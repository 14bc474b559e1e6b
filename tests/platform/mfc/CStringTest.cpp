#include "platform/mfc/CString.h"

#include <gtest/gtest.h>

namespace {

// An expression text after parsing: it ends in two NULs that count.
const CString kWithNuls(L"a+b\0\0", 5);

TEST(CStringTest, EmbeddedNulsKeepTheirLength) {
  CString copy = kWithNuls;
  EXPECT_EQ(copy.GetLength(), 5);
  EXPECT_EQ((copy + L"x").GetLength(), 6);
  EXPECT_EQ((copy + kWithNuls).GetLength(), 10);
  EXPECT_EQ(copy.Mid(2).GetLength(), 3);
  EXPECT_EQ(copy.Right(2), CString(L"\0\0", 2));
  EXPECT_EQ(copy.Find(L'\0'), 3);
  EXPECT_EQ(copy.Find(CString(L"\0\0", 2)), 3);
  EXPECT_EQ((copy + L"x").Find(L'x'), 5);
  EXPECT_NE(copy, CString(L"a+b"));
  EXPECT_EQ(copy.Remove(L'\0'), 2);
  EXPECT_EQ(copy, L"a+b");
  EXPECT_EQ(copy.GetString()[3], L'\0');
  EXPECT_EQ(copy.GetAt(3), L'\0'); // just past the end reads as the terminator
}

TEST(CStringTest, BuildsFromNarrowAndRepeatedCharacters) {
  EXPECT_EQ(CString("abc"), L"abc");
  EXPECT_EQ(CString("\xC3\xA9t\xE9"), L"\x00e9t\x00e9"); // UTF-8, then a Latin-1 byte
  EXPECT_EQ(CString(L'-', 3), L"---");
  EXPECT_TRUE(CString(static_cast<const wchar_t *>(nullptr)).IsEmpty());
}

TEST(CStringTest, ExtractsAndSearches) {
  CString s(L"pipe.elbow.flange");
  EXPECT_EQ(s.Left(4), L"pipe");
  EXPECT_EQ(s.Left(99), s);
  EXPECT_EQ(s.Mid(5, 5), L"elbow");
  EXPECT_EQ(s.Mid(40), L"");
  EXPECT_EQ(s.Right(6), L"flange");
  EXPECT_EQ(s.Find(L'.'), 4);
  EXPECT_EQ(s.Find(L'.', 5), 10);
  EXPECT_EQ(s.Find(L"flange"), 11);
  EXPECT_EQ(s.Find(L"tee"), -1);
  EXPECT_EQ(s.Find(L'.', 99), -1);
  EXPECT_EQ(s.ReverseFind(L'.'), 10);
  EXPECT_EQ(s.ReverseFind(L'#'), -1);
  EXPECT_EQ(s.FindOneOf(L"wxb"), 7);
  EXPECT_EQ(s.FindOneOf(L"#"), -1);
}

TEST(CStringTest, ReplaceCountsOnePass) {
  struct Case {
    const wchar_t *text, *from, *to, *result;
    int count;
  } cases[] = {
      {L"(-a+(-b", L"(-", L"(0-", L"(0-a+(0-b", 2},
      {L"aaaa", L"aa", L"a", L"aa", 2},
      {L"abc", L"x", L"y", L"abc", 0},
      {L"abc", L"", L"y", L"abc", 0},
      {L"sin(Pi)+sin(Pi)", L"sin(Pi)", L"0", L"0+0", 2},
  };
  for (const Case &c : cases) {
    CString s(c.text);
    EXPECT_EQ(s.Replace(c.from, c.to), c.count) << c.text;
    EXPECT_EQ(s, c.result) << c.text;
  }
  CString s(L"a.b.c");
  EXPECT_EQ(s.Replace(L'.', L','), 2);
  EXPECT_EQ(s, L"a,b,c");
}

TEST(CStringTest, InsertsAndDeletes) {
  CString s(L"ab");
  EXPECT_EQ(s.Insert(1, L'x'), 3);
  EXPECT_EQ(s.Insert(99, L"yz"), 5);
  EXPECT_EQ(s, L"axbyz");
  EXPECT_EQ(s.Insert(0, L"0"), 6);
  EXPECT_EQ(s.Delete(1, 2), 4);
  EXPECT_EQ(s, L"0byz");
  EXPECT_EQ(s.Delete(3, 10), 3);
  EXPECT_EQ(s.Delete(10), 3);
  EXPECT_EQ(s, L"0by");
  s.SetAt(0, L'Q');
  EXPECT_EQ(s[0], L'Q');
}

TEST(CStringTest, TrimsBlanksCharactersAndSets) {
  struct Case {
    const wchar_t *text;
    CString (*trim)(CString);
    const wchar_t *result;
  } cases[] = {
      {L" \t\n\v\f\rab c \r\n", [](CString s) { return s.Trim(); }, L"ab c"},
      {L"  ab  ", [](CString s) { return s.TrimLeft(); }, L"ab  "},
      {L"  ab  ", [](CString s) { return s.TrimRight(); }, L"  ab"},
      {L"xxabxx", [](CString s) { return s.Trim(L'x'); }, L"ab"},
      {L"-+-ab+-", [](CString s) { return s.Trim(L"+-"); }, L"ab"},
      {L"-+-ab+-", [](CString s) { return s.TrimLeft(L"+-"); }, L"ab+-"},
      {L"-+-ab+-", [](CString s) { return s.TrimRight(L'-'); }, L"-+-ab+"},
      {L"    ", [](CString s) { return s.Trim(); }, L""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.trim(CString(c.text)), c.result) << c.text;
}

TEST(CStringTest, TokenizeSkipsRunsOfDelimiters) {
  CString s(L",,a,bc;;d,");
  int pos = 0;
  std::vector<CString> tokens;
  for (CString t = s.Tokenize(L",;", pos); pos != -1; t = s.Tokenize(L",;", pos))
    tokens.push_back(t);
  EXPECT_EQ(tokens, (std::vector<CString>{L"a", L"bc", L"d"}));
  pos = 0;
  EXPECT_EQ(s.Tokenize(L"", pos), s);
  EXPECT_EQ(s.Tokenize(L"", pos), L"");
  EXPECT_EQ(pos, -1);
}

TEST(CStringTest, ComparesByUnitsAndFoldsAsciiOnly) {
  EXPECT_EQ(CString(L"Sin").CompareNoCase(L"SIN"), 0);
  EXPECT_LT(CString(L"abc").CompareNoCase(L"ABD"), 0);
  EXPECT_GT(CString(L"abcd").CompareNoCase(L"ABC"), 0);
  EXPECT_NE(CString(L"\x00e9").CompareNoCase(L"\x00c9"), 0);
  EXPECT_LT(CString(L"B").Compare(L"a"), 0);
  EXPECT_TRUE(CString(L"a") < CString(L"b"));
  EXPECT_EQ(CString(L"ctgh").MakeUpper(), L"CTGH");
  EXPECT_EQ(CString(L"\x00e9X").MakeLower(), L"\x00e9x");
  EXPECT_TRUE(L"x" == CString(L"x"));
  EXPECT_TRUE(CString(L"x") != L"y");
}

} // namespace
