// The kernel's STEP writer and reader keep session tables, and its document
// framework its one application, until exit. Leak checks of
// this program leave its libraries out; the full unwind lets the checker see
// through the kernel's allocator to them.
extern "C" const char *__asan_default_options() { return "fast_unwind_on_malloc=0"; }

extern "C" const char *__lsan_default_suppressions() {
  return "leak:libTKXSBase\nleak:libTKSTEP\nleak:libTKSTEPBase\nleak:libTKSTEPAttr\n"
         "leak:libTKSTEP209\nleak:libTKXDESTEP\nleak:libTKXCAF\nleak:libTKLCAF\n";
}
