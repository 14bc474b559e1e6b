// The host's command line. Formats as CString::Format does (a wide %s takes
// a const ACHAR*, "." is the decimal point in every locale) and writes the
// text to the host program's standard output in UTF-8, or to the innermost
// velmora::PrintCapture while one is alive.
#pragma once

#include "platform/rx/AdeskTypes.h"

// RTNORM; RTERROR for a null format.
int acutPrintf(const ACHAR *format, ...);
