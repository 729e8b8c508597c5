// Usage: exit_with STATUS [hold MODULE] [leak]
// Returns STATUS, with the sanitizer hooks of every program; for the test of how the leak checker ends one.
// With hold, first keeps 100 bytes where only a thread-local block of MODULE (thread_local_module.cpp)
// holds them; with leak, loses 200 bytes.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

// Where the lost bytes are last held; volatile, so that both stores are made.
void* volatile lost;

// Overwrites what the calls so far left on the stack below this frame, where the leak checker would find
// the held bytes' address as well.
[[gnu::noinline]] void ForgetTheStack() {
    volatile char stack[1 << 16];
    for (volatile char& byte : stack) byte = 0;
}

int main(int argc, char** argv) {
    for (int i = 2; i < argc; ++i) {
        const std::string_view what = argv[i];
        if (what == "hold" && i + 1 < argc) {
            void* const module = dlopen(argv[++i], RTLD_NOW | RTLD_LOCAL);
            const auto hold =
                module ? reinterpret_cast<void (*)(void*)>(dlsym(module, "QuorHoldInThreadLocal")) : nullptr;
            if (!hold) {
                std::fprintf(stderr, "exit_with: %s\n", dlerror());
                return 2;
            }
            hold(std::malloc(100));
            ForgetTheStack();
        } else if (what == "leak") {
            lost = std::malloc(200);
            lost = nullptr;
        } else {
            std::fprintf(stderr, "exit_with: %s is not a thing to do\n", argv[i]);
            return 2;
        }
    }
    return argc > 1 ? std::atoi(argv[1]) : 0;
}
