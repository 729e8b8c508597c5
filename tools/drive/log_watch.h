#pragma once

#include <list>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/core/log.h"

namespace quor::drive {

// Keeps the log entries that nobody has asked for yet.
class LogWatch {
public:
    // Forgets the oldest entry that contains `text`; false when there is none.
    bool Take(std::string_view text);
    // The same, but only among the entries that have come since the last call of either.
    bool TakeNew(std::string_view text);

private:
    std::mutex mutex;
    std::list<std::string> seen;
    std::list<std::string> unseen;
    LogListener listener{[this](LogLevel, std::string_view entry) {
        const std::lock_guard lock(mutex);
        unseen.emplace_back(entry);
    }};
};

}  // namespace quor::drive
