#include <gtest/gtest.h>

// The leak checker's hook. These libraries keep their set-up for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

// Tests run in the top folder of the checkout, so they name fixtures by relative paths.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
