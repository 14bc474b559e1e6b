// The Windows module calls the module makes, over the Linux loader. A
// library is named by its exact file name and looked for only in the host's
// own module folder; a name holding a path separator or ".." is refused.
#pragma once

#include "platform/os/WindowsTypes.h"

// Null when the name is refused or the library does not load.
HMODULE LoadLibraryW(LPCWSTR fileName);
// Null when the function is not there.
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
// Closes one load of LoadLibraryW; FALSE for a handle it did not give out.
BOOL FreeLibrary(HMODULE module);
// The handle of a library already loaded from the host folder, without
// loading it or counting a load; null when not loaded. A null name answers
// the host program itself.
HMODULE GetModuleHandleW(LPCWSTR moduleName);
// The absolute file name of a loaded library (null: the host program).
// Copies at most size - 1 characters and always terminates; answers the
// characters copied, size when the name was cut short, 0 on failure.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);
