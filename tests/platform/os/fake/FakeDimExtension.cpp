// Stands in for the host's dimension-extension library in tests: it records
// the class each of its two functions is called with, and tells its callers
// what it recorded.
class AcRxClass;

namespace {
const AcRxClass *gLastEnabled = nullptr;
const AcRxClass *gLastDisabled = nullptr;
int gEnableCalls = 0;
int gDisableCalls = 0;
} // namespace

extern "C" {

__attribute__((visibility("default"))) void acdbEnableDimAssocForEntity(AcRxClass *aClass) {
  gLastEnabled = aClass;
  ++gEnableCalls;
}

__attribute__((visibility("default"))) void acdbDisableDimAssocForEntity(AcRxClass *aClass) {
  gLastDisabled = aClass;
  ++gDisableCalls;
}

__attribute__((visibility("default"))) int fakeDimEnableCalls() { return gEnableCalls; }
__attribute__((visibility("default"))) int fakeDimDisableCalls() { return gDisableCalls; }
__attribute__((visibility("default"))) const AcRxClass *fakeDimLastEnabled() {
  return gLastEnabled;
}
__attribute__((visibility("default"))) const AcRxClass *fakeDimLastDisabled() {
  return gLastDisabled;
}
}
