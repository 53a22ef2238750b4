// LeakSanitizer's list for the desktop tests: libdbus keeps one buffer for
// the life of the process after SDL opens and closes its session-bus
// connection; it is the library's, not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
