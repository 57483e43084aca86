/*
 * Implements the checks, whose failures all go through Throw and end as an AssertionException
 * carrying the place of the check.
 */
#include "framework/helpers/Assert.h"

namespace yard::Assertions {

AssertionException::AssertionException(const std::string& message, std::source_location where)
    : std::logic_error(message), _where(where) {}

const std::string& AssertionException::StackTrace() const {
    // The text is built on the first call and kept; it is never empty once built, so emptiness
    // marks it as not yet made.
    if (_stackTrace.empty()) {
        _stackTrace = fmt::format("at {} in {}:{}\n", _where.function_name(), _where.file_name(), _where.line());
    }
    return _stackTrace;
}

void Assert::Throw(const Message& message, Place where) {
    throw AssertionException(message.value_or("Assertion exception was thrown explicitly."), where);
}

void Assert::IsTrue(bool condition, const Message& message, Place where) {
    // The place must be handed on, or Throw's default argument would record this line in place of
    // the caller's.
    if (!condition) Throw(message.value_or("Assertion exception.\nExpected: 'true'\nBut was: 'false'"), where);
}

void Assert::AreEquals(int expected, int actual, const Message& message, Place where) {
    // The fallback text below is formatted even when the caller gave a message, so passing checks
    // leave before that work.
    if (expected == actual) return;
    Throw(message.value_or(fmt::format("Assertion exception.\nExpected: '{}'\nBut was: '{}'", expected, actual)),
          where);
}

void Assert::IsNotNull(const void* object, const Message& message, Place where) {
    if (!object) Throw(message.value_or("Assertion exception.\nExpected: 'not null'\nBut was: 'null'"), where);
}

} // namespace yard::Assertions
