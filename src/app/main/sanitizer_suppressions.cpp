// The sanitizers' hooks, linked into every program and test.

// These libraries keep their set-up for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

// These libraries are not built with the thread sanitizer, and guard what their threads share by means that
// it does not see: futexes, their own atomics. What they hand to us they hand over under our locks.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libfontconfig.so\n"
           "race:libglib-2.0.so\n"
           "race:libpango-1.0.so\n"
           "race:libpangoft2-1.0.so\n"
           "race:libcairo.so\n"
           "race:swrast_dri.so\n"
           "race:libavcodec.so\n"
           "race:libavutil.so\n"
           "race:libcpp-httplib.so\n";
}
