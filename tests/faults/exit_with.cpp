// Usage: exit_with STATUS
// Returns STATUS, with the sanitizer hooks of every program; for the test of how the leak checker ends one.
#include <cstdlib>

int main(int argc, char** argv) {
    return argc > 1 ? std::atoi(argv[1]) : 0;
}
