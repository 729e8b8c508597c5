#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace quor::test {

// Collects the engine log while it lives.
class LogCapture {
public:
    LogCapture();

    std::vector<std::string> Entries() const;
    std::vector<std::string> Errors() const;
    // How many entries contain `text`.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<std::string> entries;
    std::vector<std::string> errors;
    LogListener listener;
};

}  // namespace quor::test
