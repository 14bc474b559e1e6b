/*
 * Creates the "C" locale once, on the first call, and hands out that same handle afterwards;
 * failing to create it ends the process.
 */
#include "platform/mfc/CLocale.h"

#include <cstdio>
#include <cstdlib>

namespace velmora {

locale_t cLocale() {
  static const locale_t handle = [] {
    locale_t made = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (made == static_cast<locale_t>(nullptr)) {
      std::fputs("velmora: the C locale is not available\n", stderr);
      std::abort();
    }
    return made;
  }();
  return handle;
}

} // namespace velmora
