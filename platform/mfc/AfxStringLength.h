// The length prefix of archived texts. Wide texts start with the marker
// FF FE FF. The length (in UTF-16 units for wide texts, bytes for narrow
// ones) follows as one byte when below 0xFF, else FF and a 16-bit value when
// below 0xFFFE, else FF FF FF and a 32-bit value (all little-endian).
#pragma once

#include "platform/mfc/MfcTypes.h"

class CArchive;

void AfxWriteStringLength(CArchive &ar, UINT length, BOOL unicode);
// Sets charSize to 1 or 2. A malformed prefix or the end of the data fails the
// archive and answers 0.
UINT AfxReadStringLength(CArchive &ar, int &charSize);
