/*
 * Implements the wide string over one std::wstring, whose stored size, not a NUL, decides the
 * length. Overloads taking C strings or single characters often build a CString and go on to a
 * shared routine, with null texts turned into empty ones on the way. Positions and counts out of
 * range are mostly clamped or answered with -1, but GetAt and SetAt abort. The ordering
 * comparisons share compareUnits, and formatting is handed to appendFormattedV.
 */
#include "platform/mfc/CString.h"

#include "platform/mfc/Utf8.h"
#include "platform/mfc/WideFormat.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

// The upper bound printed is inclusive: GetAt passes the length, SetAt the length minus one.
[[noreturn]] void indexFault(int index, int length) {
  std::fprintf(stderr, "CString: index %d out of range [0, %d]\n", index, length);
  std::abort();
}

// std::wstring cannot be built from a null pointer, so null becomes an empty text; otherwise
// copying stops at the first NUL.
std::wstring fromWide(const wchar_t *text) { return text == nullptr ? std::wstring() : std::wstring(text); }

// NUL is never a member of a set given as a C string.
bool inSet(wchar_t ch, const wchar_t *set) {
  // wcschr also matches the terminator of the set, so without the first test an embedded NUL would
  // be taken for a member.
  return ch != L'\0' && set != nullptr && std::wcschr(set, ch) != nullptr;
}

bool isTrimBlank(wchar_t ch) {
  return ch == L' ' || ch == L'\t' || ch == L'\n' || ch == L'\v' || ch == L'\f' || ch == L'\r';
}

wchar_t asciiUpper(wchar_t ch) { return ch >= L'a' && ch <= L'z' ? static_cast<wchar_t>(ch - L'a' + L'A') : ch; }
wchar_t asciiLower(wchar_t ch) { return ch >= L'A' && ch <= L'Z' ? static_cast<wchar_t>(ch - L'A' + L'a') : ch; }

// The first differing unit decides; when one text is a prefix of the other, the shorter orders
// first, so "ab" is below "abc". Folding goes to lower case, which puts "_" (0x5F) below "A",
// compared as "a" (0x61).
int compareUnits(const std::wstring &a, const std::wstring &b, bool foldCase) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    wchar_t x = foldCase ? asciiLower(a[i]) : a[i];
    wchar_t y = foldCase ? asciiLower(b[i]) : b[i];
    if (x != y)
      return x < y ? -1 : 1;
  }
  if (a.size() == b.size())
    return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Counts the matching prefix first and erases it in one go, so the kept characters are moved once.
template <typename Predicate> void trimLeftWhile(std::wstring &text, Predicate matches) {
  size_t first = 0;
  while (first < text.size() && matches(text[first]))
    ++first;
  text.erase(0, first);
}

// end is one past the last kept character; testing end > 0 first keeps text[end - 1] in bounds
// when everything matches.
template <typename Predicate> void trimRightWhile(std::wstring &text, Predicate matches) {
  size_t end = text.size();
  while (end > 0 && matches(text[end - 1]))
    --end;
  text.erase(end);
}

} // namespace

CString::CString(const wchar_t *text) : mText(fromWide(text)) {}

// Takes exactly length units, embedded NULs included, so text must hold that many. A null text or
// a length of zero or less gives an empty string.
CString::CString(const wchar_t *text, int length) {
  if (text != nullptr && length > 0)
    mText.assign(text, static_cast<size_t>(length));
}

CString::CString(const char *text) {
  if (text != nullptr)
    mText = velmora::wideFromUtf8(text, std::strlen(text));
}

CString::CString(const char *text, int length) {
  if (text != nullptr && length > 0)
    mText = velmora::wideFromUtf8(text, static_cast<size_t>(length));
}

CString::CString(wchar_t ch, int repeat) {
  if (repeat > 0)
    mText.assign(static_cast<size_t>(repeat), ch);
}

CString &CString::operator=(const wchar_t *text) {
  mText = fromWide(text);
  return *this;
}

CString &CString::operator=(const char *text) {
  *this = CString(text);
  return *this;
}

CString &CString::operator=(wchar_t ch) {
  mText.assign(1, ch);
  return *this;
}

// The position just past the end reads as the terminating NUL.
wchar_t CString::GetAt(int index) const {
  if (index < 0 || index > GetLength())
    indexFault(index, GetLength());
  return index == GetLength() ? L'\0' : mText[static_cast<size_t>(index)];
}

void CString::SetAt(int index, wchar_t ch) {
  // Unlike GetAt, this refuses the position of the terminating NUL, since only counted characters
  // may be changed.
  if (index < 0 || index >= GetLength())
    indexFault(index, GetLength() - 1);
  mText[static_cast<size_t>(index)] = ch;
}

CString CString::Left(int count) const {
  count = std::clamp(count, 0, GetLength());
  return CString(mText.substr(0, static_cast<size_t>(count)));
}

// The length is only an upper limit here; the other overload cuts it down to what follows first.
CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  first = std::clamp(first, 0, GetLength());
  // first has to be clamped before this, as the limit depends on it: with length 5, Mid(3, 10)
  // takes 2 characters and Mid(9, 1) takes none.
  count = std::clamp(count, 0, GetLength() - first);
  return CString(mText.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
  count = std::clamp(count, 0, GetLength());
  return CString(mText.substr(mText.size() - static_cast<size_t>(count)));
}

int CString::Find(wchar_t ch, int start) const {
  if (start < 0 || start >= GetLength())
    return -1;
  size_t at = mText.find(ch, static_cast<size_t>(start));
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

// A null sub becomes an empty text, which is found at start itself whenever start is in range.
int CString::Find(const wchar_t *sub, int start) const { return Find(CString(sub), start); }

int CString::Find(const CString &sub, int start) const {
  // A start equal to the length is allowed, unlike in the single-character search, because an
  // empty sub matches there: Find(L"", 3) on "abc" answers 3.
  if (start < 0 || start > GetLength())
    return -1;
  size_t at = mText.find(sub.mText, static_cast<size_t>(start));
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t ch) const {
  size_t at = mText.rfind(ch);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const wchar_t *set) const {
  for (size_t i = 0; i < mText.size(); ++i)
    if (inSet(mText[i], set))
      return static_cast<int>(i);
  return -1;
}

int CString::Replace(const wchar_t *oldText, const wchar_t *newText) {
  return Replace(CString(oldText), CString(newText));
}

int CString::Replace(const CString &oldText, const CString &newText) {
  // An empty oldText would match again and again without moving from forward, so the loop would
  // never end.
  if (oldText.IsEmpty())
    return 0;
  std::wstring result;
  int count = 0;
  size_t from = 0;
  for (size_t at = mText.find(oldText.mText); at != std::wstring::npos; at = mText.find(oldText.mText, from)) {
    result.append(mText, from, at - from);
    result += newText.mText;
    // The search goes on behind the match in the untouched source, so inserted text is not
    // searched: replacing "aa" by "a" in "aaaa" gives "aa" and a count of 2.
    from = at + oldText.mText.size();
    ++count;
  }
  if (count > 0) {
    result.append(mText, from, std::wstring::npos);
    // mText changes only after the last search, so oldText or newText may be this same string.
    mText.swap(result);
  }
  return count;
}

int CString::Replace(wchar_t oldCh, wchar_t newCh) {
  int count = 0;
  for (wchar_t &c : mText) {
    if (c == oldCh) {
      c = newCh;
      ++count;
    }
  }
  return count;
}

int CString::Remove(wchar_t ch) {
  size_t before = mText.size();
  // std::remove packs the kept characters to the front, and erase cuts off the leftover tail.
  mText.erase(std::remove(mText.begin(), mText.end(), ch), mText.end());
  return static_cast<int>(before - mText.size());
}

int CString::Insert(int index, wchar_t ch) { return Insert(index, CString(ch)); }

int CString::Insert(int index, const wchar_t *text) { return Insert(index, CString(text)); }

int CString::Insert(int index, const CString &text) {
  // A negative index is raised to 0, so the text goes in at the front.
  index = std::clamp(index, 0, GetLength());
  mText.insert(static_cast<size_t>(index), text.mText);
  return GetLength();
}

int CString::Delete(int index, int count) {
  // count is not shortened to match, so Delete(-2, 3) removes the first three characters.
  if (index < 0)
    index = 0;
  // erase limits count to what is left but throws for an index past the end, hence the index test.
  if (count > 0 && index < GetLength())
    mText.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  return GetLength();
}

CString &CString::MakeUpper() {
  for (wchar_t &c : mText)
    c = asciiUpper(c);
  return *this;
}

CString &CString::MakeLower() {
  for (wchar_t &c : mText)
    c = asciiLower(c);
  return *this;
}

CString &CString::Trim() { return TrimRight().TrimLeft(); }
CString &CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString &CString::Trim(const wchar_t *set) { return TrimRight(set).TrimLeft(set); }

CString &CString::TrimLeft() {
  trimLeftWhile(mText, isTrimBlank);
  return *this;
}

CString &CString::TrimLeft(wchar_t ch) {
  trimLeftWhile(mText, [ch](wchar_t c) { return c == ch; });
  return *this;
}

CString &CString::TrimLeft(const wchar_t *set) {
  // A null or empty set matches nothing, so the text stays as it is.
  trimLeftWhile(mText, [set](wchar_t c) { return inSet(c, set); });
  return *this;
}

CString &CString::TrimRight() {
  trimRightWhile(mText, isTrimBlank);
  return *this;
}

CString &CString::TrimRight(wchar_t ch) {
  trimRightWhile(mText, [ch](wchar_t c) { return c == ch; });
  return *this;
}

CString &CString::TrimRight(const wchar_t *set) {
  trimRightWhile(mText, [set](wchar_t c) { return inSet(c, set); });
  return *this;
}

void CString::Format(const wchar_t *format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

// Formats into a fresh text first: an argument may be this string's own
// buffer.
void CString::FormatV(const wchar_t *format, va_list args) {
  std::wstring result;
  velmora::appendFormattedV(result, format, args);
  mText.swap(result);
}

void CString::AppendFormat(const wchar_t *format, ...) {
  va_list args;
  va_start(args, format);
  AppendFormatV(format, args);
  va_end(args);
}

void CString::AppendFormatV(const wchar_t *format, va_list args) {
  // Formatting is finished before mText grows, so an argument may point into this string's own
  // buffer.
  std::wstring added;
  velmora::appendFormattedV(added, format, args);
  mText += added;
}

// Unlike the host's own, a call with no delimiters moves pos to the end, so
// the usual loop until pos is -1 ends.
CString CString::Tokenize(const wchar_t *delimiters, int &pos) const {
  if (pos >= 0 && pos < GetLength()) {
    size_t from = static_cast<size_t>(pos);
    if (delimiters == nullptr || *delimiters == L'\0') {
      pos = GetLength();
      return CString(mText.substr(from));
    }
    // Delimiters are skipped as a run, so "a,,b" yields no empty token in the middle.
    while (from < mText.size() && inSet(mText[from], delimiters))
      ++from;
    if (from < mText.size()) {
      size_t end = from;
      while (end < mText.size() && !inSet(mText[end], delimiters))
        ++end;
      // Steps over the delimiter that ended the token, which may land past the length: for "a,b"
      // split at "," pos goes 0, 2, 4, and the call after that answers -1.
      pos = static_cast<int>(end) + 1;
      return CString(mText.substr(from, end - from));
    }
  }
  // Reached when pos is out of range or only delimiters were left.
  pos = -1;
  return CString();
}

int CString::Compare(const wchar_t *other) const { return compareUnits(mText, fromWide(other), false); }
int CString::Compare(const CString &other) const { return compareUnits(mText, other.mText, false); }
int CString::CompareNoCase(const wchar_t *other) const { return compareUnits(mText, fromWide(other), true); }
int CString::CompareNoCase(const CString &other) const { return compareUnits(mText, other.mText, true); }

CString &CString::operator+=(const CString &other) {
  mText += other.mText;
  return *this;
}

CString &CString::operator+=(const wchar_t *other) {
  // A null other appends nothing.
  mText += fromWide(other);
  return *this;
}

CString &CString::operator+=(wchar_t ch) {
  mText += ch;
  return *this;
}

CString &CString::operator+=(const char *other) { return *this += CString(other); }

CString operator+(const CString &a, const CString &b) {
  CString result(a);
  result += b;
  return result;
}

CString operator+(const CString &a, const wchar_t *b) {
  CString result(a);
  result += b;
  return result;
}

CString operator+(const wchar_t *a, const CString &b) {
  CString result(a);
  result += b;
  return result;
}

CString operator+(const CString &a, wchar_t b) {
  CString result(a);
  result += b;
  return result;
}

CString operator+(wchar_t a, const CString &b) {
  CString result(a);
  result += b;
  return result;
}

// Whole counted texts are compared, embedded NULs included; the overloads taking a C string see
// that side only up to its first NUL.
bool operator==(const CString &a, const CString &b) { return a.str() == b.str(); }
bool operator==(const CString &a, const wchar_t *b) { return a.Compare(b) == 0; }
bool operator==(const wchar_t *a, const CString &b) { return b.Compare(a) == 0; }
bool operator!=(const CString &a, const CString &b) { return !(a == b); }
bool operator!=(const CString &a, const wchar_t *b) { return !(a == b); }
bool operator!=(const wchar_t *a, const CString &b) { return !(a == b); }
// The ordering operators do not fold case, so "Z" comes before "a".
bool operator<(const CString &a, const CString &b) { return a.Compare(b) < 0; }
bool operator<(const CString &a, const wchar_t *b) { return a.Compare(b) < 0; }
bool operator>(const CString &a, const CString &b) { return a.Compare(b) > 0; }
bool operator<=(const CString &a, const CString &b) { return a.Compare(b) <= 0; }
bool operator>=(const CString &a, const CString &b) { return a.Compare(b) >= 0; }
