// Linked into every sanitized program. Mesa's leaks can't be told from ours once it has been unloaded, so nothing is.
extern "C" int dlclose(void*) {
    return 0;
}
