#include "platform/rx/AcRxAbort.h"

#include "platform/mfc/CString.h"
#include "platform/mfc/Utf8.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace velmora {
namespace {
int gTrapDepth = 0;

std::vector<std::wstring> &recordedAborts() {
  static std::vector<std::wstring> texts;
  return texts;
}
} // namespace

RxAbort::RxAbort(const std::wstring &message)
    : std::runtime_error(utf8FromWide(message)), mMessage(message) {}

AbortTrap::AbortTrap() { ++gTrapDepth; }
AbortTrap::~AbortTrap() { --gTrapDepth; }

const std::vector<std::wstring> &AbortTrap::recorded() { return recordedAborts(); }
void AbortTrap::clearRecorded() { recordedAborts().clear(); }
bool AbortTrap::isSet() { return gTrapDepth > 0; }

} // namespace velmora

void acrx_abort(const ACHAR *format, ...) {
  CString text;
  if (format != nullptr) {
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
  }
  if (velmora::AbortTrap::isSet()) {
    velmora::recordedAborts().push_back(text.str());
    throw velmora::RxAbort(text.str());
  }
  std::fprintf(stderr, "acrx_abort: %s\n", velmora::utf8FromWide(text.str()).c_str());
  std::fflush(stderr);
  std::abort();
}
