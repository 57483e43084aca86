#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace yard {

class Object;

/// The log of the framework and the service modules: it writes only in a debug build. Usable from any thread.
namespace CustomDebug {

inline constexpr char DEFINE_DEBUG[] = "DEBUG_TARGET";

/// Whether this is a debug build.
bool Enable();
/// Makes Enable give this answer until the result is dropped, so that both kinds of build can be tried in one.
[[nodiscard]] Subscription Simulate(bool isDebugBuild);

/// `context` is the object that the entry is about.
void Log(std::string_view message, const Object* context = nullptr);
void LogWarning(std::string_view message, const Object* context = nullptr);
void LogError(std::string_view message, const Object* context = nullptr);

template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    if (Enable()) Log(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
    if (Enable()) LogWarning(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    if (Enable()) LogError(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace CustomDebug
} // namespace yard
