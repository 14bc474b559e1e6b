// The "C" locale as a handle, for the number conversions that must not
// follow the process locale (the decimal point is always ".").
#pragma once

#include <locale.h>

namespace velmora {

locale_t cLocale();

// Makes the "C" locale current on this thread for its lifetime.
class ScopedCLocale {
public:
  ScopedCLocale() : mPrevious(uselocale(cLocale())) {}
  ~ScopedCLocale() { uselocale(mPrevious); }
  ScopedCLocale(const ScopedCLocale &) = delete;
  ScopedCLocale &operator=(const ScopedCLocale &) = delete;

private:
  locale_t mPrevious;
};

} // namespace velmora
