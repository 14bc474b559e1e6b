// The font library that the PNG's texts are shaped through keeps its
// configuration until the program ends; it is not ours to free, so leak
// checks of this program leave it out.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig\n"; }
