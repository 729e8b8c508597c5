/*
 * Writes entries to standard error and hands them to the listeners under one mutex, so that
 * entries from several threads do not mix. The list holds pointers to callbacks inside LogListener
 * objects, which enter it when constructed and leave it when destroyed.
 */
#include "platform/core/log.h"

#include <unistd.h>

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "platform/core/color.h"
#include "platform/core/errors.h"

namespace quor {
namespace {

struct EngineLog {
    EngineLog() { output.set_pattern("%v"); }

    // Recursive, so that a listener may itself log without a deadlock. It also guards the sink,
    // which has no lock of its own.
    std::recursive_mutex mutex;
    spdlog::logger output{"quor", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    bool outputEnabled = true;
    bool onTerminal = isatty(STDERR_FILENO) != 0;
    std::vector<const LogListener::Callback*> listeners;
};

// Made at first use, so that static objects elsewhere can log during start-up.
EngineLog& TheLog() {
    static EngineLog log;
    return log;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
    EngineLog& log = TheLog();
    const std::lock_guard lock(log.mutex);
    if (log.outputEnabled) {
        // The message is an argument, not the format, so braces in it stay as they are.
        log.output.info("{}", log.onTerminal ? WithTerminalColors(message) : std::string(message));
    }
    // Goes by index because a callback that adds a listener may move the vector's storage.
    for (std::size_t i = 0; i < log.listeners.size(); ++i) (*log.listeners[i])(level, message);
}

void LogException(const std::exception_ptr& error) {
    Log(LogLevel::Error, Describe(error));
}

void SetLogOutputEnabled(bool enabled) {
    const std::lock_guard lock(TheLog().mutex);
    TheLog().outputEnabled = enabled;
}

// There is one flag and no stack: a nested tag replaces the colour, and the first closing tag
// resets it. Tags that do not parse, and closing tags with nothing open, are copied as text.
std::string WithTerminalColors(std::string_view message) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>", kReset = "\x1b[0m";
    std::string result;
    bool colored = false;
    while (!message.empty()) {
        if (colored && message.starts_with(kClose)) {
            result += kReset;
            colored = false;
            message.remove_prefix(kClose.size());
            continue;
        }
        if (message.starts_with(kOpen)) {
            // Without a '>' `end` is npos; substr then takes the rest, and the test below turns
            // the tag down.
            const std::size_t end = message.find('>');
            const auto color = ParseHtmlColor(message.substr(kOpen.size(), end - kOpen.size()));
            if (color && end != std::string_view::npos) {
                result +=
                    fmt::format("\x1b[38;2;{};{};{}m", ToByte(color->r), ToByte(color->g), ToByte(color->b));
                colored = true;
                message.remove_prefix(end + 1);
                continue;
            }
        }
        result += message.front();
        message.remove_prefix(1);
    }
    // An unclosed tag must not colour what the terminal shows next.
    if (colored) result += kReset;
    return result;
}

LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
    const std::lock_guard lock(TheLog().mutex);
    // `this->` picks the member; the parameter of the same name is gone once the constructor ends.
    TheLog().listeners.push_back(&this->callback);
}

LogListener::~LogListener() {
    const std::lock_guard lock(TheLog().mutex);
    std::erase(TheLog().listeners, &callback);
}

}  // namespace quor
