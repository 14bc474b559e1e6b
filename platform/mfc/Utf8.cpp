/*
 * Converts between wide text and UTF-8 one code point at a time. Each wide unit is taken as a
 * whole code point, and each decoded code point becomes one unit, so characters above U+FFFF need
 * a 32-bit wchar_t. Bad input never stops a conversion: encoding substitutes a replacement
 * character, and decoding falls back to the single byte.
 */
#include "platform/mfc/Utf8.h"

namespace velmora {

namespace {
// Units that are no character (lone surrogates, values past U+10FFFF) become
// U+FFFD, so files always hold valid UTF-8.
void appendUtf8(std::string &out, char32_t c) {
  if (c >= 0xD800 && c <= 0xDFFF)
    c = 0xFFFD;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x110000) {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    appendUtf8(out, 0xFFFD);
  }
}

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the valid sequence at text[i], 0 when it is not one.
std::size_t decodeOne(const unsigned char *s, std::size_t remaining, char32_t &c) {
  unsigned char b = s[0];
  if (b < 0x80) {
    c = b;
    return 1;
  }
  std::size_t n = 0;
  char32_t minimum = 0;
  if ((b & 0xE0) == 0xC0) {
    n = 2;
    c = b & 0x1F;
    minimum = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    n = 3;
    c = b & 0x0F;
    minimum = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    n = 4;
    c = b & 0x07;
    minimum = 0x10000;
  } else {
    return 0;
  }
  if (remaining < n)
    return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if (!isContinuation(s[k]))
      return 0;
    c = (c << 6) | (s[k] & 0x3F);
  }
  // The minimum rejects overlong forms: C0 80 would decode to 0, which is below 0x80 and belongs
  // in one byte.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
    return 0;
  return n;
}
} // namespace

std::string utf8FromWide(const wchar_t *text, std::size_t length) {
  std::string out;
  out.reserve(length);
  for (std::size_t i = 0; i < length; ++i)
    appendUtf8(out, static_cast<char32_t>(text[i]));
  return out;
}

std::string utf8FromWide(const std::wstring &text) { return utf8FromWide(text.data(), text.size()); }

std::wstring wideFromUtf8(const char *text, std::size_t length) {
  std::wstring out;
  // Enough for any input, since each step uses at least one byte and adds one unit.
  out.reserve(length);
  const auto *s = reinterpret_cast<const unsigned char *>(text);
  std::size_t i = 0;
  while (i < length) {
    char32_t c = 0;
    std::size_t n = decodeOne(s + i, length - i, c);
    if (n == 0) {
      // Only this byte is consumed, so decoding resumes at the next one: E9 20 gives U+00E9 and
      // then a space.
      out += static_cast<wchar_t>(s[i]);
      ++i;
    } else {
      out += static_cast<wchar_t>(c);
      i += n;
    }
  }
  return out;
}

std::wstring wideFromUtf8(const std::string &text) { return wideFromUtf8(text.data(), text.size()); }

} // namespace velmora
