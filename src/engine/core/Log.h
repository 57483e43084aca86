#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Subscription.h"

namespace yard {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context; ///< Where it happened, such as an object's path. May be empty.
};

/// The program's log, on standard error. Usable from any thread. An error logged in normal play is a bug.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }
    /// Warns only while `logged` is false, and sets it: a look-up that fails on every frame is told once.
    template <class... Args>
    static void WarningOnce(bool& logged, fmt::format_string<Args...> format, Args&&... args) {
        if (!std::exchange(logged, true)) Warning(format, std::forward<Args>(args)...);
    }
    static void Exception(const std::exception& error, std::string_view context = {});
    static void Exception(const std::exception_ptr& error, std::string_view context = {});
    static void Write(LogLevel level, std::string_view message, std::string_view context = {});

    /// Entries below this level are dropped, for listeners too. Each run starts at Info.
    static void SetFilter(LogLevel lowest);
    static LogLevel Filter();
    /// Whether entries are printed; listeners hear them either way.
    static void SetPrinting(bool printing);
    /// The listener runs on the logging thread. What it logs itself is printed but not passed to listeners again.
    [[nodiscard]] static Subscription Listen(std::function<void(const LogEntry&)> listener);

private:
    static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Runs `call`; an exception is logged and ends that call only. False if it threw.
template <class Call>
bool Guarded(Call&& call, std::string_view context = {}) {
    try {
        call();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception(), context);
        return false;
    }
}

} // namespace yard
