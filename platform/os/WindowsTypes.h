// The Windows handle types of the host's module interfaces; the plain
// integer and text types come with the MFC subset. A module handle is the
// loader's own handle of the library.
#pragma once

#include "platform/mfc/MfcTypes.h"

struct HINSTANCE__;
using HINSTANCE = HINSTANCE__ *;
using HMODULE = HINSTANCE;
// The generic function pointer a library lookup answers; callers cast it to
// the function's real type. void (*)() is the type the compiler lets be
// cast to any function type without a warning.
using FARPROC = void (*)();

#ifndef MAX_PATH
#define MAX_PATH 260
#endif
