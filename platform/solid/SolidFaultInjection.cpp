/*
 * Keeps a countdown for each kind: failNth with 3 lets two calls pass and fails the third, after
 * which the fault is spent.
 */
#include "platform/solid/SolidFaultInjection.h"

namespace velmora {
namespace {
int gCountdown[4] = {0, 0, 0, 0};
} // namespace

void SolidFaultInjection::failNth(Kind kind, int n) { gCountdown[kind] = n > 0 ? n : 0; }

void SolidFaultInjection::reset() {
  for (int &countdown : gCountdown)
    countdown = 0;
}

bool SolidFaultInjection::shouldFail(Kind kind) {
  int &countdown = gCountdown[kind];
  if (countdown <= 0)
    return false;
  return --countdown == 0;
}

} // namespace velmora
