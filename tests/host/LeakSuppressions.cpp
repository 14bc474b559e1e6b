// The sample's bodies are read back from STEP: leak checks of this program
// leave the kernel's exchange libraries out; the full unwind lets the
// checker see through the kernel's allocator to them.
#include "support/KernelLeakSuppressions.h"

extern "C" const char *__asan_default_options() { return "fast_unwind_on_malloc=0"; }

extern "C" const char *__lsan_default_suppressions() { return VELMORA_KERNEL_EXCHANGE_LEAKS; }
