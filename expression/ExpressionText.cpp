/*
 * Searches and rewrites the text of expressions directly, without building a tree. The editing
 * functions change the given string in place, while the tests and comparisons only read it.
 * tidySigns folds its patterns through the repeated replacement, and both code-unit functions
 * first turn their text into UTF-16 units.
 */
#include "expression/ExpressionText.h"

#include <string>
#include <vector>

namespace velmora {

void replaceUntilNone(CString &s, const wchar_t *from, const wchar_t *to) {
  if (std::wstring(to).find(from) != std::wstring::npos) {
    s.Replace(from, to);
    return;
  }
  // One pass can leave a new match: with "+0+" to "+", the text "+0+0+" becomes "+0+" and only the
  // second pass gives "+".
  while (s.Replace(from, to) > 0) {
  }
}

void removeBlanksAndNuls(CString &s) {
  s.Remove(L'\0');
  s.Remove(L' ');
}

int closingParenthesis(const CString &s, int open) {
  int depth = 0;
  for (int i = open; i < s.GetLength(); ++i) {
    if (s[i] == L'(')
      ++depth;
    else if (s[i] == L')' && --depth == 0)
      return i;
  }
  return -1;
}

bool outsideParentheses(const CString &s, int index) {
  int balance = 0;
  // The character at index is counted too: in "(a)+b" index 0 gives false and index 2 gives true.
  for (int i = 0; i <= index && i < s.GetLength(); ++i) {
    if (s[i] == L'(')
      ++balance;
    else if (s[i] == L')')
      --balance;
  }
  return balance == 0;
}

bool startsWith(const CString &s, const wchar_t *prefix) {
  return s.str().compare(0, std::wstring(prefix).size(), prefix) == 0;
}

bool endsWith(const CString &s, const wchar_t *suffix) {
  std::wstring tail(suffix);
  const std::wstring &all = s.str();
  // The length test comes first because the unsigned subtraction would wrap for a text shorter
  // than the suffix.
  return all.size() >= tail.size() && all.compare(all.size() - tail.size(), tail.size(), tail) == 0;
}

bool isSign(wchar_t ch) { return ch == L'+' || ch == L'-'; }

void tidySigns(CString &s, bool removeBlanks) {
  // The pattern "+(-1)*" needs a sign in front: "(-1)*a" becomes "+(-1)*a", then "-a".
  if (!s.IsEmpty() && !isSign(s[0]))
    s.Insert(0, L'+');
  replaceUntilNone(s, L"-0+", L"+");
  replaceUntilNone(s, L"+0+", L"+");
  replaceUntilNone(s, L"+0-", L"-");
  replaceUntilNone(s, L"+(-1)*", L"-");
  replaceUntilNone(s, L"-(-1)*", L"+");
  replaceUntilNone(s, L"-(-1)/", L"+1/");
  replaceUntilNone(s, L"+(-1)/", L"-1/");
  replaceUntilNone(s, L"*1/", L"/");
  if (removeBlanks)
    removeBlanksAndNuls(s);
  if (!s.IsEmpty() && s[0] == L'+')
    s.Delete(0, 1);
}

bool holdsSignAfterOperator(const CString &s) {
  static const wchar_t *const kPatterns[] = {L"*-", L"/-", L"^-", L"*+", L"/+", L"^+",
                                             L"+-", L"--", L"-+", L"++", L"(+"};
  for (const wchar_t *pattern : kPatterns) {
    if (s.Find(pattern) >= 0)
      return true;
  }
  return false;
}

namespace {
std::vector<unsigned> utf16Units(const CString &s) {
  std::vector<unsigned> units;
  for (wchar_t c : s.str()) {
    auto code = static_cast<unsigned long>(c);
    // Splits a 32-bit character into a surrogate pair: 0x1F600 gives 0xD83D and 0xDE00, as where
    // wchar_t has 16 bits.
    if (code >= 0x10000 && code <= 0x10FFFF) {
      code -= 0x10000;
      units.push_back(static_cast<unsigned>(0xD800 + (code >> 10)));
      units.push_back(static_cast<unsigned>(0xDC00 + (code & 0x3FF)));
    } else {
      units.push_back(static_cast<unsigned>(code & 0xFFFF));
    }
  }
  return units;
}
} // namespace

// The order of the characters does not count: "ab" and "ba" both give 195.
unsigned codeUnitSum(const CString &s) {
  unsigned sum = 0;
  for (unsigned unit : utf16Units(s))
    sum += unit;
  return sum;
}

bool greaterInCodeOrder(const CString &a, const CString &b) {
  std::vector<unsigned> x = utf16Units(a);
  std::vector<unsigned> y = utf16Units(b);
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
    if (x[i] != y[i])
      return x[i] > y[i];
  }
  return x.size() > y.size();
}

} // namespace velmora
