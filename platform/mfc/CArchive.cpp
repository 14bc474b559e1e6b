/*
 * Stores values into, or loads them from, a byte buffer in memory, least significant byte first.
 * The typed operators reduce to storeUnsigned() and loadUnsigned(), which ask canStore() or
 * canLoad() before touching the buffer. Failure is sticky: after one bad step further stores add
 * nothing and loads give zero, so a caller can run a whole sequence and check once at the end.
 */
#include "platform/mfc/CArchive.h"

#include "platform/mfc/AfxStringLength.h"

#include <cstring>
#include <string>

CArchive::CArchive(UINT mode) : mStoring((mode & load) == 0) {}

CArchive::CArchive(const void *data, std::size_t size) : mStoring(false) {
  const auto *bytes = static_cast<const BYTE *>(data);
  if (bytes != nullptr)
    mBytes.assign(bytes, bytes + size);
}

CArchive::CArchive(const std::vector<BYTE> &bytes) : mBytes(bytes), mStoring(false) {}

bool CArchive::canStore() {
  if (!mStoring)
    mFailed = true;
  return !mFailed;
}

// Using the archive in the wrong direction counts as a failure, just like asking for more bytes
// than remain.
bool CArchive::canLoad(std::size_t count) {
  if (mStoring || count > GetRemainingBytes())
    mFailed = true;
  return !mFailed;
}

void CArchive::Write(const void *data, UINT count) {
  if (count == 0 || !canStore())
    return;
  const auto *bytes = static_cast<const BYTE *>(data);
  mBytes.insert(mBytes.end(), bytes, bytes + count);
}

// Unlike loadUnsigned(), which consumes nothing when too few bytes remain, this copies what there
// is, zeroes the rest of the caller's buffer and then fails the archive.
UINT CArchive::Read(void *data, UINT count) {
  auto *bytes = static_cast<BYTE *>(data);
  UINT copied = 0;
  if (!mStoring && !mFailed) {
    std::size_t available = GetRemainingBytes();
    copied = count < available ? count : static_cast<UINT>(available);
    if (copied > 0)
      std::memcpy(bytes, mBytes.data() + mPosition, copied);
    mPosition += copied;
  }
  if (copied < count) {
    mFailed = true;
    std::memset(bytes + copied, 0, count - copied);
  }
  return copied;
}

void CArchive::storeUnsigned(ULONGLONG value, int byteCount) {
  if (!canStore())
    return;
  // Shifting rather than copying memory keeps the byte order independent of the machine: 0x1234 in
  // two bytes gives 34 12.
  for (int i = 0; i < byteCount; ++i)
    mBytes.push_back(static_cast<BYTE>(value >> (8 * i)));
}

ULONGLONG CArchive::loadUnsigned(int byteCount) {
  if (!canLoad(static_cast<std::size_t>(byteCount)))
    return 0;
  ULONGLONG value = 0;
  for (int i = 0; i < byteCount; ++i)
    value |= static_cast<ULONGLONG>(mBytes[mPosition + static_cast<std::size_t>(i)]) << (8 * i);
  mPosition += static_cast<std::size_t>(byteCount);
  return value;
}

CArchive &CArchive::operator<<(BYTE value) {
  storeUnsigned(value, 1);
  return *this;
}

CArchive &CArchive::operator<<(WORD value) {
  storeUnsigned(value, 2);
  return *this;
}

CArchive &CArchive::operator<<(short value) { return *this << static_cast<WORD>(value); }

CArchive &CArchive::operator<<(DWORD value) {
  storeUnsigned(value, 4);
  return *this;
}

CArchive &CArchive::operator<<(LONG value) { return *this << static_cast<DWORD>(value); }

CArchive &CArchive::operator<<(LONGLONG value) { return *this << static_cast<ULONGLONG>(value); }

CArchive &CArchive::operator<<(ULONGLONG value) {
  storeUnsigned(value, 8);
  return *this;
}

CArchive &CArchive::operator<<(float value) {
  DWORD bits = 0;
  // The bit pattern is carried over unchanged, so NaNs and signed zeros survive, and the integer
  // path settles the byte order.
  std::memcpy(&bits, &value, sizeof bits);
  return *this << bits;
}

CArchive &CArchive::operator<<(double value) {
  ULONGLONG bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return *this << bits;
}

// Texts are stored wide even when plain ASCII. The units are built first because the prefix counts
// UTF-16 units, which can outnumber the wchar_t elements.
CArchive &CArchive::operator<<(const CString &value) {
  std::u16string units;
  units.reserve(static_cast<std::size_t>(value.GetLength()));
  for (wchar_t c : value.str()) {
    auto code = static_cast<char32_t>(c);
    // A negative wchar_t also lands here, as the cast turns it into a huge value.
    if (code > 0x10FFFF) {
      units += u'\xFFFD';
    } else if (code >= 0x10000) {
      // U+1F600 leaves 0xF600, whose upper bits 0x3D and lower bits 0x200 give the pair D83D DE00.
      code -= 0x10000;
      units += static_cast<char16_t>(0xD800 + (code >> 10));
      units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      units += static_cast<char16_t>(code);
    }
  }
  AfxWriteStringLength(*this, static_cast<UINT>(units.size()), TRUE);
  for (char16_t unit : units)
    storeUnsigned(unit, 2);
  return *this;
}

CArchive &CArchive::operator>>(BYTE &value) {
  value = static_cast<BYTE>(loadUnsigned(1));
  return *this;
}

CArchive &CArchive::operator>>(WORD &value) {
  value = static_cast<WORD>(loadUnsigned(2));
  return *this;
}

CArchive &CArchive::operator>>(short &value) {
  value = static_cast<short>(loadUnsigned(2));
  return *this;
}

CArchive &CArchive::operator>>(DWORD &value) {
  value = static_cast<DWORD>(loadUnsigned(4));
  return *this;
}

CArchive &CArchive::operator>>(LONG &value) {
  // Going through DWORD restores the sign from 32 bits: FF FF FF FF loads as -1.
  value = static_cast<LONG>(static_cast<DWORD>(loadUnsigned(4)));
  return *this;
}

CArchive &CArchive::operator>>(LONGLONG &value) {
  value = static_cast<LONGLONG>(loadUnsigned(8));
  return *this;
}

CArchive &CArchive::operator>>(ULONGLONG &value) {
  value = loadUnsigned(8);
  return *this;
}

CArchive &CArchive::operator>>(float &value) {
  auto bits = static_cast<DWORD>(loadUnsigned(4));
  std::memcpy(&value, &bits, sizeof value);
  return *this;
}

CArchive &CArchive::operator>>(double &value) {
  ULONGLONG bits = loadUnsigned(8);
  std::memcpy(&value, &bits, sizeof value);
  return *this;
}

CArchive &CArchive::operator>>(CString &value) {
  // Emptied first, so a failed load leaves an empty string rather than the old text.
  value.Empty();
  int charSize = 1;
  UINT length = AfxReadStringLength(*this, charSize);
  // The length is checked against the data before anything is allocated.
  if (mFailed || !canLoad(static_cast<std::size_t>(length) * static_cast<std::size_t>(charSize)))
    return *this;
  std::wstring text;
  text.reserve(length);
  for (UINT i = 0; i < length; ++i) {
    // Each byte of a narrow text becomes the character of the same value, with no code page
    // applied.
    auto unit = static_cast<char32_t>(loadUnsigned(charSize));
    if (charSize == 2 && unit >= 0xD800 && unit < 0xDC00 && i + 1 < length) {
      // Peeks at the next unit without consuming it. The bytes are there, because the whole text
      // was checked above and i + 1 < length.
      auto next = static_cast<char32_t>(mBytes[mPosition] | (mBytes[mPosition + 1] << 8));
      if (next >= 0xDC00 && next < 0xE000) {
        // Consumes the low half and counts it, since length is in units, not characters. A high
        // half without a partner is kept as it stands.
        loadUnsigned(2);
        ++i;
        unit = 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
      }
    }
    text += static_cast<wchar_t>(unit);
  }
  value = CString(text);
  return *this;
}
