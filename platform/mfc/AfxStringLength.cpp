/*
 * Writes and reads the variable-width length in front of archived texts. Both directions step
 * through the same widths, each escaped by the all-ones value of the one before, and the reader
 * reports trouble through the archive's failed state.
 */
#include "platform/mfc/AfxStringLength.h"

#include "platform/mfc/CArchive.h"

void AfxWriteStringLength(CArchive &ar, UINT length, BOOL unicode) {
  if (unicode) {
    ar << static_cast<BYTE>(0xFF);
    ar << static_cast<WORD>(0xFFFE);
  }
  if (length < 0xFF) {
    ar << static_cast<BYTE>(length);
    return;
  }
  ar << static_cast<BYTE>(0xFF);
  // 0xFFFE itself must take the 32-bit form, since as a 16-bit value it would read back as the
  // wide marker. A length of 300 becomes FF 2C 01.
  if (length < 0xFFFE) {
    ar << static_cast<WORD>(length);
    return;
  }
  ar << static_cast<WORD>(0xFFFF);
  ar << static_cast<DWORD>(length);
}

namespace {
// The length after an optional wide marker; marker is the 16-bit value that
// still means "wide" at this point (none once the marker was read).
UINT readLength(CArchive &ar, int &charSize, bool markerAllowed) {
  BYTE shortLength = 0;
  ar >> shortLength;
  if (ar.IsFailed())
    return 0;
  if (shortLength < 0xFF)
    return shortLength;
  WORD mediumLength = 0;
  ar >> mediumLength;
  if (ar.IsFailed())
    return 0;
  if (mediumLength == 0xFFFE) {
    // The marker may appear once; a second one fails the archive, which also bounds the recursion
    // to one level.
    if (!markerAllowed) {
      ar.SetFailed();
      return 0;
    }
    charSize = 2;
    return readLength(ar, charSize, false);
  }
  if (mediumLength < 0xFFFE)
    return mediumLength;
  DWORD longLength = 0;
  ar >> longLength;
  if (ar.IsFailed())
    return 0;
  if (longLength < 0xFFFFFFFFu)
    return longLength;
  ULONGLONG hugeLength = 0;
  ar >> hugeLength;
  if (ar.IsFailed() || hugeLength > 0xFFFFFFFFu) {
    ar.SetFailed();
    return 0;
  }
  return static_cast<UINT>(hugeLength);
}
} // namespace

UINT AfxReadStringLength(CArchive &ar, int &charSize) {
  charSize = 1;
  return readLength(ar, charSize, true);
}
