// The kernel's STEP writer and reader keep session tables, and its document
// framework its one application, until exit: a test program that writes or
// reads STEP leaves their libraries out of its leak checks with these.
#pragma once

#define VELMORA_KERNEL_EXCHANGE_LEAKS                                                              \
  "leak:libTKXSBase\nleak:libTKSTEP\nleak:libTKSTEPBase\nleak:libTKSTEPAttr\n"                     \
  "leak:libTKSTEP209\nleak:libTKXDESTEP\nleak:libTKXCAF\nleak:libTKLCAF\n"
