// The host's abort routine: reports the formatted text and ends the
// process. Tests hold a velmora::AbortTrap, under which the routine throws
// velmora::RxAbort with the text instead, so the test can catch and read it.
#pragma once

#include "platform/rx/AdeskTypes.h"

#include <stdexcept>
#include <string>
#include <vector>

[[noreturn]] void acrx_abort(const ACHAR *format, ...);

namespace velmora {

class RxAbort : public std::runtime_error {
public:
  explicit RxAbort(const std::wstring &message);
  const std::wstring &message() const { return mMessage; }

private:
  std::wstring mMessage;
};

class AbortTrap {
public:
  AbortTrap();
  ~AbortTrap();
  AbortTrap(const AbortTrap &) = delete;
  AbortTrap &operator=(const AbortTrap &) = delete;

  // The text of every abort reached under a trap, oldest first.
  static const std::vector<std::wstring> &recorded();
  static void clearRecorded();
  static bool isSet();
};

} // namespace velmora
