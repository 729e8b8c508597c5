/*
 * Runs the app frame by frame until RunFrame returns false; an exception ends it with status 1.
 */
#include <cstdio>
#include <exception>

#include "app/windowed_app.h"

int main(int argc, char** argv) try {
    if (const auto options = quor::ParseOptions(argc, argv, quor::Operator::User)) {
        quor::WindowedApp app(*options);
        while (app.RunFrame()) continue;
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "quor: %s\n", error.what());
    return 1;
}
