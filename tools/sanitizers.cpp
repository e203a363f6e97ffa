// Linked into every sanitized program. Mesa's leaks can't be told from ours once it has been unloaded, so nothing is.
extern "C" int dlclose(void*) {
    return 0;
}

// With DISPLAY set, SDL looks for the desktop's message bus even offscreen, and a failed search leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The leak checker's own record of dynamic thread-local blocks can hold garbage once the GL driver's modules have
// some, and its scan of that record then crashes at exit. Static thread-locals are still scanned.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
