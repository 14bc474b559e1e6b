// The printf engine behind CString::Format and the host's command-line
// output. It follows the wide rules of the host's runtime library: %s takes a
// wide string, %S a narrow one, %c a wide character, %C a narrow one. The
// decimal point is "." whatever the process locale is, and non-finite
// numbers print as "inf", "-inf" and "nan". As on the host, long is 32 bits:
// %ld and %lu take LONG/DWORD (int-sized) values; 64-bit values need %lld or
// %I64d.
#pragma once

#include <cstdarg>
#include <string>

namespace velmora {

// Appends the formatted text to out. args is consumed; callers that need it
// again pass a va_copy.
void appendFormattedV(std::wstring &out, const wchar_t *format, va_list args);

std::wstring formatWide(const wchar_t *format, ...);

} // namespace velmora
