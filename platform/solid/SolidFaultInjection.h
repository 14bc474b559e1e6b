// Test hook: makes the Nth boolean, sweep, region or frustum build from now
// fail as the modelling kernel would, so callers' failure paths can be
// exercised.
#pragma once

namespace velmora {

class SolidFaultInjection {
public:
  enum Kind { kBoolean = 0, kSweep = 1, kRegion = 2, kFrustum = 3 };

  // n = 1 fails the next call of that kind; n <= 0 switches the fault off.
  static void failNth(Kind kind, int n);
  static void reset();
  // Counts one call of the kind; true when this call is to fail.
  static bool shouldFail(Kind kind);
};

} // namespace velmora
