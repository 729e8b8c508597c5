// A module whose thread-local block glibc allocates on the heap as a thread first uses it, as it does for
// every module that is opened after the program has started. The block is 4,080 bytes, so that with
// 16-byte red zones it fills a page of the heap and lies 16 bytes into it: where the sanitizer runtime of
// clang 16 misreads such a block (src/app/main/sanitizer_hooks.cpp).
#include <array>

namespace {
thread_local std::array<void*, 510> slots;
}

// Keeps `memory` where only this thread's block of the module holds it.
extern "C" [[gnu::visibility("default")]] void QuorHoldInThreadLocal(void* memory) {
    slots.back() = memory;
}
