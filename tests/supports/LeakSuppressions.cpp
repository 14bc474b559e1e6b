// The kernel's pipe of a face leaks its solid classifier's tables when a
// profile too small for it makes it give up; that memory is not ours to
// free, so leak checks of this program leave it out. The full unwind lets
// the checker see through the kernel's allocator to it.
extern "C" const char *__asan_default_options() { return "fast_unwind_on_malloc=0"; }

extern "C" const char *__lsan_default_suppressions() {
  return "leak:BRepFill_Pipe::MakeShape\n";
}
