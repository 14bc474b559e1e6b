#include "platform/db/AcDbHandle.h"

namespace {
template <typename Char> Adesk::UInt64 parseHex(const Char *text) {
  if (text == nullptr || *text == 0)
    return 0;
  Adesk::UInt64 value = 0;
  int digits = 0;
  for (const Char *p = text; *p != 0; ++p) {
    int digit = -1;
    if (*p >= '0' && *p <= '9')
      digit = static_cast<int>(*p - '0');
    else if (*p >= 'a' && *p <= 'f')
      digit = static_cast<int>(*p - 'a') + 10;
    else if (*p >= 'A' && *p <= 'F')
      digit = static_cast<int>(*p - 'A') + 10;
    if (digit < 0)
      return 0;
    if (value != 0 || digit != 0)
      ++digits;
    if (digits > 16)
      return 0;
    value = (value << 4) | static_cast<Adesk::UInt64>(digit);
  }
  return value;
}

template <typename Char> bool formatHex(Adesk::UInt64 value, Char *buffer, size_t len) {
  char digits[17];
  int n = 0;
  do {
    digits[n++] = "0123456789ABCDEF"[value & 0xF];
    value >>= 4;
  } while (value != 0);
  if (buffer == nullptr || len < static_cast<size_t>(n) + 1)
    return false;
  for (int i = 0; i < n; ++i)
    buffer[i] = static_cast<Char>(digits[n - 1 - i]);
  buffer[n] = 0;
  return true;
}
} // namespace

AcDbHandle::AcDbHandle(const ACHAR *hexText) : mValue(parseHex(hexText)) {}
AcDbHandle::AcDbHandle(const char *hexText) : mValue(parseHex(hexText)) {}

bool AcDbHandle::getIntoAsciiBuffer(ACHAR *buffer, size_t len) const { return formatHex(mValue, buffer, len); }
bool AcDbHandle::getIntoAsciiBuffer(char *buffer, size_t len) const { return formatHex(mValue, buffer, len); }
