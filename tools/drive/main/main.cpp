/*
 * Answers each non-empty line of standard input with one line on standard output, using a single
 * Driver until the input ends.
 */
#include <exception>
#include <iostream>

#include "drive/commands.h"

int main(int argc, char** argv) try {
    if (const auto options = quor::ParseOptions(argc, argv, quor::Operator::Driver)) {
        quor::drive::Driver driver(*options);
        for (std::string line; std::getline(std::cin, line);) {
            if (line.ends_with('\r')) line.pop_back();
            // The flush lets a program that waits on a pipe read each answer before it sends more.
            if (!line.empty()) std::cout << quor::drive::Execute(driver, line) << std::endl;
        }
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quor-drive: " << error.what() << '\n';
    return 1;
}
