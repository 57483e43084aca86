#pragma once

#include <stdexcept>
#include <string>

namespace yard {

// The kinds of misuse that the framework and the service modules report.

class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(const std::string& parameter) : ArgumentError("Missing value (" + parameter + ")") {}
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    ArgumentOutOfRangeError(const std::string& parameter, const std::string& message)
        : ArgumentError(message + " (" + parameter + ")") {}
};

/// A text that does not have the expected form.
class FormatError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

class IndexOutOfRangeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class KeyNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class InvalidCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// An operation that a contract names but this implementation lacks.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A call that the object's present state does not allow.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ObjectDisposedError : public InvalidOperationError {
public:
    explicit ObjectDisposedError(const std::string& objectName)
        : InvalidOperationError("'" + objectName + "' has been disposed.") {}
};

} // namespace yard
