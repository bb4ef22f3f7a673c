// Leak reports the sanitizer build must not count against us: the D-Bus library
// that SDL's video start-up loads keeps a buffer it never frees, and Mesa's software
// rasteriser keeps what it allocates while compiling some shader variants.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:swrast_dri.so\n";
}
