/*
 * Searches two lists of log entries: the listener adds to unseen under the mutex, and TakeNew
 * moves what it leaves there to seen.
 */
#include "drive/log_watch.h"

#include <algorithm>

namespace quor::drive {
namespace {

bool TakeFrom(std::list<std::string>& entries, std::string_view text) {
    const auto found = std::ranges::find_if(
        entries, [&](const std::string& entry) { return entry.find(text) != entry.npos; });
    if (found == entries.end()) return false;
    entries.erase(found);
    return true;
}

}  // namespace

bool LogWatch::Take(std::string_view text) {
    // Only the main thread touches `seen`.
    return TakeFrom(seen, text) || TakeNew(text);
}

bool LogWatch::TakeNew(std::string_view text) {
    const std::lock_guard lock(mutex);
    const bool taken = TakeFrom(unseen, text);
    // Happens on a miss too, so the next TakeNew passes over these entries while Take still finds
    // them.
    seen.splice(seen.end(), unseen);
    return taken;
}

}  // namespace quor::drive
