#pragma once

#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace yard::Assertions {

/// Thrown by a failed check.
class AssertionException : public std::logic_error {
public:
    explicit AssertionException(const std::string& message,
                                std::source_location where = std::source_location::current());

    /// The place of the check, ended by a line feed. The helpers below are not part of it.
    const std::string& StackTrace() const;

private:
    std::source_location _where;
    mutable std::string _stackTrace;
};

/// Checks that stay on in every build. Each throws the caller's message, or else its own.
namespace Assert {

using Message = std::optional<std::string>;
using Place = std::source_location;

[[noreturn]] void Throw(const Message& message = {}, Place where = Place::current());
void IsTrue(bool condition, const Message& message = {}, Place where = Place::current());
void AreEquals(int expected, int actual, const Message& message = {}, Place where = Place::current());
void IsNotNull(const void* object, const Message& message = {}, Place where = Place::current());

template <class T>
void IsNull(const T* object, const Message& message = {}, Place where = Place::current()) {
    if (object == nullptr) return;
    std::string text;
    if constexpr (fmt::is_formattable<T>::value) {
        text = fmt::format("{}", *object);
    } else {
        text = fmt::format("{}", fmt::ptr(object));
    }
    Throw(message.value_or(fmt::format("Assertion exception.\nExpected: 'null'\nBut was: '{}'", text)), where);
}

} // namespace Assert
} // namespace yard::Assertions
