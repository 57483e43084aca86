#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "engine/reflect/Serializer.h"

namespace yard {

class TimeoutError : public std::runtime_error {
public:
    TimeoutError() : std::runtime_error("The operation has timed out.") {}
};

namespace Utils {

struct HttpReply {
    int status = 0;
    std::string body;
};

/// Fails on a network error only: the status is the caller's to judge.
Task<HttpReply> HttpPost(std::string uri, std::string body);
/// Fails on an error status too.
Task<std::string> HttpDownload(std::string uri);

/// Reads the answer as JSON.
template <class T>
Task<T> HttpGet(std::string uri) {
    const std::string text = co_await HttpDownload(uri);
    T value{};
    ReadJsonText(text, value, {.source = uri, .lenient = true});
    co_return value;
}

/// Ends as the task does, or with a TimeoutError after that many real seconds.
template <class T>
Task<T> TaskTimeout(Task<T> task, float seconds) {
    const double deadline = Time::PreciseUnscaled() + seconds;
    while (!task.IsDone()) {
        if (Time::PreciseUnscaled() >= deadline) throw TimeoutError();
        co_await Wait::NextFrame();
    }
    co_return co_await task;
}

/// The sandbox never leaves the game for a web page, so this opens nothing.
inline void OpenURL(std::string_view /*url*/) {}

} // namespace Utils

} // namespace yard
