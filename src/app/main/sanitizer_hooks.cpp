// The sanitizers' hooks, linked into every program and test.

#include <atomic>

#include <stdlib.h>
#include <unistd.h>

#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>

// The runtime of clang 16 follows each thread's dynamic thread-local blocks by watching __tls_get_addr, and
// guesses where a block begins from the address that glibc gives back. For a block whose address lies 16
// bytes into a page it takes the 16 bytes before it for a header of older glibc, which they are not: they are
// the heap's own header, so it notes a range such as 0x164e-0x1800002750. The leak checker scans that range
// at the exit and falls over ("Tracer caught signal 11", "LeakSanitizer has encountered a fatal error").
// Where a block lands depends on everything that was allocated before it, so the fall comes and goes with the
// folder, the environment and the arguments. Without the watch the leak checker still finds what those blocks
// hold, as it finds any allocation: each thread's table of its blocks is reached from the dynamic linker's
// data or the thread's own, and it takes every allocation of the dynamic linker for reachable besides.
// tests/faults/leak_checker_test holds both, with such a block and a leak.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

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

#if __has_feature(address_sanitizer)
namespace {

// The leak checker runs as the process exits, after main has returned. When it fails, because it found a leak
// or because it fell over itself (as under a tracer, which keeps it from stopping the threads), it ends the
// process with the sanitizer's error status, whatever main returned. Then a program that failed could not be
// told from one that ended well. So that exit keeps the program's own status if that was not 0, and takes
// this one, the hooks' own choice, if it was; scripts/lib/leak-checker.sh judges by it. A program whose own
// status was this one ends with 1 instead, so that it never passes for one that ended well.
constexpr int kHooksStatus = 86;

std::atomic<bool> exiting = false;
std::atomic<int> exitStatus = 0;
std::atomic<bool> checkingAtExit = false;

void RememberExitStatus(int status, void*) {
    exitStatus = status;
    exiting = true;
}

// Before the sanitizer ends the process, for any report.
void EndWithOwnStatus() {
    if (!checkingAtExit) return;
    const int status = exitStatus;
    _exit(status == 0 ? kHooksStatus : status == kHooksStatus ? 1 : status);
}

// Registered after the sanitizer's own check at the exit, which was registered as it started, so run before
// it.
[[gnu::constructor]] void InstallExitHooks() {
    on_exit(RememberExitStatus, nullptr);
    __sanitizer_set_death_callback(EndWithOwnStatus);
}

}  // namespace

// Asked by the leak checker as each check begins.
extern "C" int __lsan_is_turned_off() {
    if (exiting) checkingAtExit = true;
    return 0;
}
#endif
