// The leak checker's hook, linked into every program. These libraries keep their set-up for the life of
// the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
