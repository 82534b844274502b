// The sanitizer build's leak checker: fontconfig keeps what it parsed from
// the desktop's configuration for the life of the process, which the checker
// reports as a leak when the pictures tests load fonts. Nothing of ours.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
