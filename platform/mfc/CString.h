// The host's wide string. Length-counted: embedded NUL characters are kept
// and counted by every operation (expression texts end in two of them).
#pragma once

#include "platform/mfc/MfcTypes.h"

#include <cstdarg>
#include <string>

class CString {
public:
  CString() = default;
  CString(const wchar_t *text);
  CString(const wchar_t *text, int length);
  // Narrow texts are taken as UTF-8; bytes that are not valid UTF-8 as Latin-1.
  CString(const char *text);
  CString(const char *text, int length);
  CString(wchar_t ch, int repeat = 1);
  CString(const std::wstring &text) : mText(text) {}

  CString &operator=(const wchar_t *text);
  CString &operator=(const char *text);
  CString &operator=(wchar_t ch);

  int GetLength() const { return static_cast<int>(mText.size()); }
  bool IsEmpty() const { return mText.empty(); }
  void Empty() { mText.clear(); }
  wchar_t GetAt(int index) const;
  void SetAt(int index, wchar_t ch);
  wchar_t operator[](int index) const { return GetAt(index); }
  // The text is always NUL-terminated after its last counted character.
  const wchar_t *GetString() const { return mText.c_str(); }
  operator const wchar_t *() const { return mText.c_str(); }
  const std::wstring &str() const { return mText; }

  CString Left(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Right(int count) const;

  // Indexes, or -1 when absent.
  int Find(wchar_t ch, int start = 0) const;
  int Find(const wchar_t *sub, int start = 0) const;
  int Find(const CString &sub, int start = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(const wchar_t *set) const;

  // One left-to-right pass over non-overlapping occurrences; the count of
  // replacements made.
  int Replace(const wchar_t *oldText, const wchar_t *newText);
  int Replace(const CString &oldText, const CString &newText);
  int Replace(wchar_t oldCh, wchar_t newCh);
  int Remove(wchar_t ch);
  // An index past the end appends. Answers the new length.
  int Insert(int index, wchar_t ch);
  int Insert(int index, const wchar_t *text);
  int Insert(int index, const CString &text);
  int Delete(int index, int count = 1);

  // Case changes and comparisons fold ASCII letters only.
  CString &MakeUpper();
  CString &MakeLower();

  // Without an argument: space, \t, \n, \v, \f and \r.
  CString &Trim();
  CString &Trim(wchar_t ch);
  CString &Trim(const wchar_t *set);
  CString &TrimLeft();
  CString &TrimLeft(wchar_t ch);
  CString &TrimLeft(const wchar_t *set);
  CString &TrimRight();
  CString &TrimRight(wchar_t ch);
  CString &TrimRight(const wchar_t *set);

  // %s takes a const wchar_t* (pass GetString(), never a CString through
  // ...), %S a narrow text; "." is the decimal point in every locale; %ld is
  // 32-bit (see WideFormat.h).
  void Format(const wchar_t *format, ...);
  void FormatV(const wchar_t *format, va_list args);
  void AppendFormat(const wchar_t *format, ...);
  void AppendFormatV(const wchar_t *format, va_list args);

  // Next token after pos, skipping leading delimiters; pos becomes -1 and the
  // result empty when no token is left.
  CString Tokenize(const wchar_t *delimiters, int &pos) const;

  // <0, 0, >0 as the texts order by code unit.
  int Compare(const wchar_t *other) const;
  int Compare(const CString &other) const;
  int CompareNoCase(const wchar_t *other) const;
  int CompareNoCase(const CString &other) const;

  CString &operator+=(const CString &other);
  CString &operator+=(const wchar_t *other);
  CString &operator+=(wchar_t ch);
  CString &operator+=(const char *other);

private:
  std::wstring mText;
};

CString operator+(const CString &a, const CString &b);
CString operator+(const CString &a, const wchar_t *b);
CString operator+(const wchar_t *a, const CString &b);
CString operator+(const CString &a, wchar_t b);
CString operator+(wchar_t a, const CString &b);

bool operator==(const CString &a, const CString &b);
bool operator==(const CString &a, const wchar_t *b);
bool operator==(const wchar_t *a, const CString &b);
bool operator!=(const CString &a, const CString &b);
bool operator!=(const CString &a, const wchar_t *b);
bool operator!=(const wchar_t *a, const CString &b);
bool operator<(const CString &a, const CString &b);
bool operator<(const CString &a, const wchar_t *b);
bool operator>(const CString &a, const CString &b);
bool operator<=(const CString &a, const CString &b);
bool operator>=(const CString &a, const CString &b);
