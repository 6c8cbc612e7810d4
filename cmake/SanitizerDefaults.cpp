// Defaults of the sanitizers for the test build's executables.
extern "C" {
// Caches kept for the life of the process: fontconfig's (through cairo), and
// the embedded Firebird engine's character sets (iconv, ICU).
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libfbclient.so\nleak:libEngine12.so\nleak:libicuuc.so\nleak:libicui18n.so\n";
}
const char* __lsan_default_options() { return "print_suppressions=0"; }
const char* __asan_default_options() { return "detect_leaks=1:detect_stack_use_after_return=1"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
