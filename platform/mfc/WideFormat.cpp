/*
 * Expands a printf-style wide format in one pass, copying plain text and appending each converted
 * argument to the caller's string. After a %, the flags, width, precision and length modifier are
 * gathered in a Spec; the conversion letter then decides how the next argument is read and which
 * function renders it. Integers and texts end in emitField, which applies width and fill, while
 * finite floating-point values go to snprintf through a rebuilt narrow format. Arguments must be
 * fetched in format order and with the right type, because each va_arg moves the list on.
 */
#include "platform/mfc/WideFormat.h"

#include "platform/mfc/CLocale.h"
#include "platform/mfc/Utf8.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>

namespace velmora {

namespace {

// Long is the host's 32-bit long: %ld and %lu take 32-bit values, %lld and
// %I64d 64-bit ones.
enum class Size { Default, Char, Short, Long, LongLong, LongDouble, IntMax, SizeT, PtrDiff, Ptr };

// Options parsed from one conversion. A precision of -1 means none was given, which differs from
// 0. The width is never negative once parsing ends, as a negative * width turns into left plus its
// magnitude.
struct Spec {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alternate = false;
  bool zero = false;
  int width = 0;
  int precision = -1;
  Size size = Size::Default;
  bool narrowText = false; // h on %s/%c
  bool wideText = false;   // l or w on %S/%C
};

void pad(std::wstring &out, int count, wchar_t fill) {
  if (count > 0)
    out.append(static_cast<size_t>(count), fill);
}

// Places body in a field of the conversion's width; zeros, when asked, go after the
// sign or prefix that leads the body.
void emitField(std::wstring &out, const Spec &spec, const std::wstring &lead, const std::wstring &body,
               bool zeroPadAllowed) {
  // Lead and body are kept apart so that zeros can go between them: %06d of -42 has length 3 and
  // fill 3, giving -00042. Left alignment is tested first and so overrides the zero flag.
  int length = static_cast<int>(lead.size() + body.size());
  int fill = spec.width - length;
  if (spec.left) {
    out += lead;
    out += body;
    pad(out, fill, L' ');
  } else if (spec.zero && zeroPadAllowed) {
    out += lead;
    pad(out, fill, L'0');
    out += body;
  } else {
    pad(out, fill, L' ');
    out += lead;
    out += body;
  }
}

std::wstring digitsOf(unsigned long long value, unsigned base, bool upper) {
  const char *set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::wstring digits;
  // Digits come out lowest first, so each goes to the front. The body runs at least once, which
  // makes 0 print as "0".
  do {
    digits.insert(digits.begin(), static_cast<wchar_t>(set[value % base]));
    value /= base;
  } while (value != 0);
  return digits;
}

void emitInteger(std::wstring &out, const Spec &spec, wchar_t conversion, bool negative,
                 unsigned long long magnitude) {
  unsigned base = 10;
  if (conversion == L'x' || conversion == L'X' || conversion == L'p')
    base = 16;
  else if (conversion == L'o')
    base = 8;
  bool upper = conversion == L'X' || conversion == L'p';
  std::wstring body;
  // An explicit precision of 0 prints no digits for the value 0.
  if (!(spec.precision == 0 && magnitude == 0))
    body = digitsOf(magnitude, base, upper);
  if (spec.precision > static_cast<int>(body.size()))
    body.insert(0, static_cast<size_t>(spec.precision) - body.size(), L'0');
  std::wstring lead;
  if (conversion == L'd' || conversion == L'i') {
    if (negative)
      lead = L"-";
    else if (spec.plus)
      lead = L"+";
    else if (spec.space)
      lead = L" ";
  } else if (spec.alternate && magnitude != 0 && base == 16 && conversion != L'p') {
    // As part of the lead, the prefix stays in front of zero padding: %#06x of 255 gives 0x00ff.
    lead = upper ? L"0X" : L"0x";
  } else if (spec.alternate && base == 8 && (body.empty() || body[0] != L'0')) {
    // The octal marker is a digit of the body, added only when no zero leads already: %#o and
    // %#.3o of 8 both give 010.
    body.insert(body.begin(), L'0');
  }
  // A given precision turns zero padding off: %05d of 42 gives 00042, while %05.3d gives two
  // spaces and 042.
  emitField(out, spec, lead, body, spec.precision < 0);
}

void emitText(std::wstring &out, const Spec &spec, const std::wstring &text) {
  // The host's runtime pads texts with zeros too when asked to.
  emitField(out, spec, std::wstring(), text, true);
}

bool isUpper(wchar_t conversion) { return conversion == L'F' || conversion == L'E' || conversion == L'G' || conversion == L'A'; }

void emitFloat(std::wstring &out, const Spec &spec, wchar_t conversion, double value) {
  if (!std::isfinite(value)) {
    std::wstring body = std::isnan(value) ? L"nan" : L"inf";
    if (isUpper(conversion))
      for (wchar_t &c : body)
        c = static_cast<wchar_t>(c - L'a' + L'A');
    std::wstring lead;
    if (std::isinf(value) && value < 0)
      lead = L"-";
    else if (std::isinf(value) && spec.plus)
      lead = L"+";
    else if (std::isinf(value) && spec.space)
      lead = L" ";
    // Zero padding is refused here, so %05f of infinity is filled with spaces.
    emitField(out, spec, lead, body, false);
    return;
  }
  // The longest format takes 11 chars: the %, five flags, "*.*", the conversion letter and the
  // terminator.
  char format[16];
  size_t n = 0;
  format[n++] = '%';
  if (spec.left)
    format[n++] = '-';
  if (spec.plus)
    format[n++] = '+';
  if (spec.space)
    format[n++] = ' ';
  if (spec.alternate)
    format[n++] = '#';
  if (spec.zero)
    format[n++] = '0';
  format[n++] = '*';
  format[n++] = '.';
  format[n++] = '*';
  format[n++] = static_cast<char>(conversion);
  format[n] = '\0';
  // A negative precision passed through * counts as absent, which lets %a choose its own digit
  // count; the other conversions get the usual 6.
  int precision = spec.precision < 0 ? (conversion == L'a' || conversion == L'A' ? -1 : 6) : spec.precision;
  std::string text;
  {
    // The object lives across both snprintf calls, so the measured length and the written text
    // follow the same locale.
    ScopedCLocale cLocaleHere;
    int needed = std::snprintf(nullptr, 0, format, spec.width, precision, value);
    if (needed > 0) {
      // snprintf also writes a terminator, so the string is one char longer during the call and is
      // trimmed afterwards.
      text.resize(static_cast<size_t>(needed) + 1);
      std::snprintf(&text[0], text.size(), format, spec.width, precision, value);
      text.resize(static_cast<size_t>(needed));
    }
  }
  for (char c : text)
    out += static_cast<wchar_t>(static_cast<unsigned char>(c));
}

// The list is taken by reference so that the caller's position advances. Variadic calls promote
// char and short to int, so those are read as int and then narrowed: %hhd of 300 gives 44.
long long signedArgument(Size size, va_list &args) {
  switch (size) {
  case Size::Char:
    return static_cast<signed char>(va_arg(args, int));
  case Size::Short:
    return static_cast<short>(va_arg(args, int));
  case Size::Long:
    return va_arg(args, int);
  case Size::LongLong:
    return va_arg(args, long long);
  case Size::IntMax:
    return va_arg(args, std::intmax_t);
  case Size::SizeT:
  case Size::PtrDiff:
  case Size::Ptr:
    return va_arg(args, std::ptrdiff_t);
  default:
    return va_arg(args, int);
  }
}

// Narrowing drops the sign-extended upper bits: %hx of -1 prints ffff.
unsigned long long unsignedArgument(Size size, va_list &args) {
  switch (size) {
  case Size::Char:
    return static_cast<unsigned char>(va_arg(args, unsigned int));
  case Size::Short:
    return static_cast<unsigned short>(va_arg(args, unsigned int));
  case Size::Long:
    return va_arg(args, unsigned int);
  case Size::LongLong:
    return va_arg(args, unsigned long long);
  case Size::IntMax:
    return va_arg(args, std::uintmax_t);
  case Size::SizeT:
  case Size::PtrDiff:
  case Size::Ptr:
    return va_arg(args, std::size_t);
  default:
    return va_arg(args, unsigned int);
  }
}

// Reads a length modifier at p; returns the position after it.
const wchar_t *readSize(const wchar_t *p, Spec &spec) {
  switch (*p) {
  case L'h':
    if (p[1] == L'h') {
      spec.size = Size::Char;
      return p + 2;
    }
    // The conversion letter is not known yet, so h is recorded for both uses: a short integer or a
    // narrow text. The l modifier does likewise for long and wide.
    spec.size = Size::Short;
    spec.narrowText = true;
    return p + 1;
  case L'l':
    if (p[1] == L'l') {
      spec.size = Size::LongLong;
      return p + 2;
    }
    spec.size = Size::Long;
    spec.wideText = true;
    return p + 1;
  case L'w':
    spec.wideText = true;
    return p + 1;
  case L'L':
    spec.size = Size::LongDouble;
    return p + 1;
  case L'q':
    spec.size = Size::LongLong;
    return p + 1;
  case L'j':
    spec.size = Size::IntMax;
    return p + 1;
  case L'z':
    spec.size = Size::SizeT;
    return p + 1;
  case L't':
    spec.size = Size::PtrDiff;
    return p + 1;
  case L'I':
    // The longer I64 and I32 must be tried before a bare I, which stands for a pointer-sized
    // integer; otherwise their digits would be taken for the conversion.
    if (p[1] == L'6' && p[2] == L'4') {
      spec.size = Size::LongLong;
      return p + 3;
    }
    if (p[1] == L'3' && p[2] == L'2') {
      spec.size = Size::Default;
      return p + 3;
    }
    spec.size = Size::Ptr;
    return p + 1;
  default:
    return p;
  }
}

std::wstring wideText(const wchar_t *text, int precision) {
  if (text == nullptr)
    return L"(null)";
  // With a precision, at most that many units are examined, so the text need not be terminated
  // within them.
  size_t length = precision < 0 ? std::wcslen(text) : wcsnlen(text, static_cast<size_t>(precision));
  return std::wstring(text, length);
}

std::wstring narrowText(const char *text, int precision) {
  if (text == nullptr)
    return L"(null)";
  // The precision counts bytes, not characters. Cutting C3 A9 after one byte leaves an incomplete
  // sequence, which decodes to U+00C3.
  size_t length = precision < 0 ? std::strlen(text) : strnlen(text, static_cast<size_t>(precision));
  return wideFromUtf8(text, length);
}

} // namespace

void appendFormattedV(std::wstring &out, const wchar_t *format, va_list argsIn) {
  if (format == nullptr)
    return;
  // A local copy: a va_list parameter is an adjusted pointer on some ABIs
  // and cannot be handed on by reference.
  va_list args;
  va_copy(args, argsIn);
  const wchar_t *p = format;
  while (*p != L'\0') {
    if (*p != L'%') {
      out += *p++;
      continue;
    }
    // Remembers the % so that an unknown or cut-off conversion can be copied out as written: %5y
    // prints %5y.
    const wchar_t *start = p++;
    if (*p == L'%') {
      out += L'%';
      ++p;
      continue;
    }
    Spec spec;
    // Flags may come in any order and may repeat. A leading 0 is taken here, so %08d means the
    // zero flag and width 8.
    for (bool more = true; more;) {
      switch (*p) {
      case L'-':
        spec.left = true;
        ++p;
        break;
      case L'+':
        spec.plus = true;
        ++p;
        break;
      case L' ':
        spec.space = true;
        ++p;
        break;
      case L'#':
        spec.alternate = true;
        ++p;
        break;
      case L'0':
        spec.zero = true;
        ++p;
        break;
      default:
        more = false;
      }
    }
    if (*p == L'*') {
      spec.width = va_arg(args, int);
      // A * width of -8 means left-aligned in 8 columns. INT32_MIN has no positive counterpart, so
      // it becomes 0 instead of overflowing.
      if (spec.width < 0) {
        spec.left = true;
        spec.width = spec.width == INT32_MIN ? 0 : -spec.width;
      }
      ++p;
    } else {
      while (*p >= L'0' && *p <= L'9') {
        // Digits stop counting once the width reaches 100000, which holds it to 999999 at most and
        // avoids int overflow; the remaining digits are still skipped.
        if (spec.width < 100000)
          spec.width = spec.width * 10 + (*p - L'0');
        ++p;
      }
    }
    if (*p == L'.') {
      ++p;
      // A dot without digits means precision 0, not a missing precision.
      spec.precision = 0;
      if (*p == L'*') {
        spec.precision = va_arg(args, int);
        if (spec.precision < 0)
          spec.precision = -1;
        ++p;
      } else {
        while (*p >= L'0' && *p <= L'9') {
          if (spec.precision < 100000)
            spec.precision = spec.precision * 10 + (*p - L'0');
          ++p;
        }
      }
    }
    p = readSize(p, spec);
    wchar_t conversion = *p;
    if (conversion == L'\0') {
      out.append(start, p);
      break;
    }
    ++p;
    switch (conversion) {
    case L'd':
    case L'i': {
      long long value = signedArgument(spec.size, args);
      // Negating in unsigned arithmetic also works for the lowest long long, whose magnitude does
      // not fit the signed type.
      unsigned long long magnitude =
          value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
      emitInteger(out, spec, conversion, value < 0, magnitude);
      break;
    }
    case L'u':
    case L'o':
    case L'x':
    case L'X':
      emitInteger(out, spec, conversion, false, unsignedArgument(spec.size, args));
      break;
    case L'p': {
      Spec pointerSpec = spec;
      // Replaces any precision in the format, so pointers print at full width: with 8-byte
      // pointers, 0x1234 gives 0000000000001234.
      pointerSpec.precision = 2 * static_cast<int>(sizeof(void *));
      emitInteger(out, pointerSpec, L'p', false, reinterpret_cast<std::uintptr_t>(va_arg(args, void *)));
      break;
    }
    case L'f':
    case L'F':
    case L'e':
    case L'E':
    case L'g':
    case L'G':
    case L'a':
    case L'A': {
      // A long double must be fetched as its own type to keep the list in step, but it is rendered
      // with double precision.
      double value = spec.size == Size::LongDouble ? static_cast<double>(va_arg(args, long double))
                                                   : va_arg(args, double);
      emitFloat(out, spec, conversion, value);
      break;
    }
    case L'c':
    case L'C': {
      // The letter sets the default and the modifier overrides it: %hc is narrow, %lC and %wC are
      // wide. The text conversions below follow the same rule.
      bool narrow = conversion == L'c' ? spec.narrowText : !spec.wideText;
      int value = va_arg(args, int);
      // Going through unsigned char keeps a negative char in the range 0 to 255: -23 becomes
      // U+00E9.
      wchar_t c = narrow ? static_cast<wchar_t>(static_cast<unsigned char>(value)) : static_cast<wchar_t>(value);
      emitText(out, spec, std::wstring(1, c));
      break;
    }
    case L's':
    case L'S': {
      bool narrow = conversion == L's' ? spec.narrowText : !spec.wideText;
      if (narrow)
        emitText(out, spec, narrowText(va_arg(args, const char *), spec.precision));
      else
        emitText(out, spec, wideText(va_arg(args, const wchar_t *), spec.precision));
      break;
    }
    case L'n':
      // Writing through a format argument is refused, as the host's runtime
      // does by default; the pointer is consumed so later arguments line up.
      (void)va_arg(args, void *);
      break;
    default:
      // No argument is fetched for an unknown letter, though a * before it has already used one.
      out.append(start, p);
      break;
    }
  }
  va_end(args);
}

// Starts from an empty string, so a null format gives an empty result.
std::wstring formatWide(const wchar_t *format, ...) {
  std::wstring out;
  va_list args;
  va_start(args, format);
  appendFormattedV(out, format, args);
  va_end(args);
  return out;
}

} // namespace velmora
