// Stands in for the design application: a library the module asks the host
// to unload when the module itself is unloaded.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

FAKE_EXPORT int fakeDesignApplication() { return 1; }
