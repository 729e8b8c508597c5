#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace quor {

enum class LogLevel { Info, Warning, Error };

// The engine log: one unaltered message per entry on standard error. Any thread may write to it.
void Log(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

void LogException(const std::exception_ptr& error = std::current_exception());

// Runs `work` and logs its error instead of passing it on.
template <class Work>
void LogErrorsOf(Work&& work) noexcept {
    try {
        work();
    } catch (...) {
        LogException();
    }
}

// Switches the output to standard error; listeners hear every entry either way.
void SetLogOutputEnabled(bool enabled);

// `message` with its <color=...> tags turned into terminal colours.
std::string WithTerminalColors(std::string_view message);

// Hears every entry for as long as it lives, on the thread that logs, one entry at a time.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Callback callback;
};

}  // namespace quor
