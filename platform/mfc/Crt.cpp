/*
 * Parses numbers and scanf-like input from wide text, and adds small character and copy helpers.
 * scanWide walks format and text side by side and gets floating-point values from parseWideDouble,
 * whose stop position tells it where to go on. The locale is passed explicitly to wcstod_l, so
 * parsing neither depends on the process locale nor changes it.
 */
#include "platform/mfc/Crt.h"

#include "platform/mfc/CLocale.h"

#include <cstdarg>
#include <cwchar>
#include <cwctype>

namespace velmora {

double parseWideDouble(const wchar_t *text, const wchar_t **end) {
  if (text == nullptr) {
    if (end != nullptr)
      *end = text;
    return 0.0;
  }
  wchar_t *stop = nullptr;
  double value = wcstod_l(text, &stop, cLocale());
  if (end != nullptr)
    *end = stop;
  return stop == text ? 0.0 : value;
}

namespace {
bool isBlank(wchar_t ch) { return ch == L' ' || (ch >= L'\t' && ch <= L'\r'); }

const wchar_t *skipBlanks(const wchar_t *p) {
  while (isBlank(*p))
    ++p;
  return p;
}
} // namespace

int scanWide(const wchar_t *text, const wchar_t *format, ...) {
  if (text == nullptr || format == nullptr)
    return -1;
  va_list args;
  va_start(args, format);
  int stored = 0;
  bool converted = false;
  const wchar_t *in = text;
  const wchar_t *f = format;
  while (*f != L'\0') {
    if (isBlank(*f)) {
      in = skipBlanks(in);
      ++f;
      continue;
    }
    if (*f != L'%' || f[1] == L'%') {
      // For %% this steps to the second %, which is then matched like any other literal character.
      if (*f == L'%')
        ++f;
      if (*in != *f)
        break;
      ++in;
      ++f;
      continue;
    }
    ++f;
    bool isLong = false;
    if (*f == L'l') {
      isLong = true;
      ++f;
    }
    wchar_t conversion = *f;
    if (conversion == L'\0')
      break;
    ++f;
    in = skipBlanks(in);
    if (*in == L'\0') {
      // Only text that runs out before the first conversion gives -1: "5" read with "%d %d"
      // returns 1.
      if (!converted)
        stored = -1;
      break;
    }
    converted = true;
    const wchar_t *stop = in;
    if (conversion == L'f' || conversion == L'e' || conversion == L'g') {
      double value = parseWideDouble(in, &stop);
      // No progress means no number; leaving before va_arg keeps the caller's variable untouched.
      if (stop == in)
        break;
      if (isLong)
        *va_arg(args, double *) = value;
      else
        *va_arg(args, float *) = static_cast<float>(value);
    } else if (conversion == L'd') {
      wchar_t *end = nullptr;
      long value = wcstol(in, &end, 10);
      stop = end;
      if (stop == in)
        break;
      *va_arg(args, int *) = static_cast<int>(value);
    } else {
      break;
    }
    in = stop;
    ++stored;
  }
  va_end(args);
  return stored;
}

bool isAsciiDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

bool isAsciiAlpha(wchar_t ch) { return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z'); }

std::size_t copyWideBounded(wchar_t *destination, std::size_t capacity, const wchar_t *source) {
  if (destination == nullptr || capacity == 0)
    return 0;
  std::size_t n = 0;
  // A null source leaves an empty text. With capacity 4, "abcdef" is cut to "abc" and 3 is
  // returned.
  if (source != nullptr)
    while (n + 1 < capacity && source[n] != L'\0') {
      destination[n] = source[n];
      ++n;
    }
  destination[n] = L'\0';
  return n;
}

} // namespace velmora

double _wtof(const wchar_t *text) { return velmora::parseWideDouble(text); }
