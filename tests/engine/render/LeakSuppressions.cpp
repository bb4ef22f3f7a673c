// Leak reports the sanitizer build must not count against us: the D-Bus library
// that SDL's video start-up loads keeps a buffer it never frees.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
