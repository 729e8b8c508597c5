#include <gtest/gtest.h>

#include "support/drawing_thread.h"

// Tests run in the top folder of the checkout, so they name fixtures by relative paths.
int main(int argc, char** argv) {
    quor::test::DrawOnTheCallingThread();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
