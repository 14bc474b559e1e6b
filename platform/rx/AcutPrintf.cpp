/*
 * Formats the whole text before choosing where it goes, so a capture gets the wide characters as
 * they are and only standard output needs the UTF-8 conversion.
 */
#include "platform/rx/AcutPrintf.h"

#include "platform/mfc/CString.h"
#include "platform/mfc/Utf8.h"
#include "platform/rx/AcadErrorStatus.h"
#include "platform/rx/PrintCapture.h"

#include <cstdarg>
#include <cstdio>

int acutPrintf(const ACHAR *format, ...) {
  if (format == nullptr)
    return RTERROR;
  CString text;
  va_list args;
  va_start(args, format);
  text.FormatV(format, args);
  va_end(args);
  if (velmora::PrintCapture *capture = velmora::PrintCapture::active()) {
    capture->append(text.str());
    return RTNORM;
  }
  std::string bytes = velmora::utf8FromWide(text.str());
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  // Flushed on each call, so no text waits in stdio's buffer.
  std::fflush(stdout);
  return RTNORM;
}
