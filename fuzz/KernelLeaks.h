// The leak check between fuzz inputs leaves out memory the modelling
// kernel allocates for itself: some of its booleans drop parts of their
// intersection curves on their own, and the quick stack walk between
// inputs sees only the kernel's allocator above such memory. Memory our
// code allocates (entities, solids, arrays) is still checked; the
// sanitizer build of the test suite walks full stacks for the rest.
// Included by one source of each target.
#pragma once

extern "C" const char *__lsan_default_suppressions() { return "leak:libTK\n"; }
