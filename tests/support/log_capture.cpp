/*
 * Copies engine log messages into lists for a test to search. A mutex guards both lists and
 * readers get copies, so messages may arrive from other threads meanwhile.
 */
#include "support/log_capture.h"

namespace quor::test {

// The listener is the last member: it starts after the mutex and lists exist, and ends before they
// do.
LogCapture::LogCapture()
    : listener([this](LogLevel level, std::string_view message) {
          const std::lock_guard lock(mutex);
          entries.emplace_back(message);
          if (level == LogLevel::Error) errors.emplace_back(message);
      }) {}

std::vector<std::string> LogCapture::Entries() const {
    const std::lock_guard lock(mutex);
    return entries;
}

std::vector<std::string> LogCapture::Errors() const {
    const std::lock_guard lock(mutex);
    return errors;
}

int LogCapture::Count(std::string_view text) const {
    int count = 0;
    // Entries() takes the lock, so Count must not hold it as well. An entry with several hits
    // counts once.
    for (const std::string& entry : Entries()) count += entry.find(text) != std::string::npos;
    return count;
}

void LogCapture::Clear() {
    const std::lock_guard lock(mutex);
    entries.clear();
    errors.clear();
}

}  // namespace quor::test
