/*
 * Filters log entries, prints them and passes them to listeners, all in Write, where the
 * formatting and exception calls end up. One process-wide state holds the settings and the
 * listeners. Its mutex stays held while listeners run, so entries from several threads are handled
 * one at a time.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace yard {

namespace {

using Listener = std::function<void(const LogEntry&)>;

struct LogState {
    std::atomic<LogLevel> filter = LogLevel::Info;
    std::atomic<bool> printing = true;
    // Recursive because a listener may log or subscribe on the thread that already holds it.
    std::recursive_mutex mutex;
    std::vector<std::weak_ptr<Listener>> listeners;
    bool notifying = false;
};

LogState& State() {
    static LogState state;
    return state;
}

void Print(const LogEntry& entry) {
    // Indexed by the value of LogLevel, so the order must match the enum.
    constexpr std::string_view kLabels[] = {"info", "warning", "error", "exception"};
    const std::string where = entry.context.empty() ? "" : " (in " + entry.context + ")";
    const std::string line = fmt::format("[{}] {}{}\n", kLabels[static_cast<int>(entry.level)], entry.message, where);
    std::fputs(line.c_str(), stderr);
}

} // namespace

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
    if (level >= Filter()) Write(level, fmt::vformat(format, args));
}

void Log::Exception(const std::exception& error, std::string_view context) {
    Write(LogLevel::Exception, error.what(), context);
}

void Log::Exception(const std::exception_ptr& error, std::string_view context) {
    try {
        // A null pointer logs nothing; rethrowing it would be undefined.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& known) {
        Exception(known, context);
    } catch (...) {
        Write(LogLevel::Exception, "Unknown exception", context);
    }
}

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
    if (level < Filter()) return;
    const LogEntry entry{level, std::string(message), std::string(context)};
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.printing) Print(entry);
    // Only logging from within a listener finds the flag set, since other threads wait at the
    // mutex.
    if (state.notifying) return;

    state.notifying = true;
    // Walks a copy, as a listener may change the list. Guarded logs what a listener throws, so the
    // others still run and the flag is reset.
    for (const auto& weak : std::vector(state.listeners)) {
        if (const auto listener = weak.lock()) Guarded([&] { (*listener)(entry); }, "a log listener");
    }
    state.notifying = false;
}

void Log::SetFilter(LogLevel lowest) {
    State().filter = lowest;
}

LogLevel Log::Filter() {
    return State().filter;
}

void Log::SetPrinting(bool printing) {
    State().printing = printing;
}

Subscription Log::Listen(Listener listener) {
    auto shared = std::make_shared<Listener>(std::move(listener));
    const std::lock_guard lock(State().mutex);
    State().listeners.push_back(shared);
    // The list holds only a weak pointer; the copy in this closure keeps the listener alive.
    return Subscription([shared] {
        const std::lock_guard endLock(State().mutex);
        std::erase_if(State().listeners, [&](const auto& weak) { return weak.lock() == shared; });
    });
}

} // namespace yard
