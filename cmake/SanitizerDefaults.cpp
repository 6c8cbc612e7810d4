// Defaults of the sanitizers for the test build's executables.
extern "C" {
// Caches that fontconfig keeps for the life of the process (through cairo).
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
const char* __asan_default_options() { return "detect_leaks=1:detect_stack_use_after_return=1"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
