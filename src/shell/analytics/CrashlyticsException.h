#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace yard {

/// A logged error, with the place it was logged at as its trace.
class CrashlyticsException : public std::runtime_error {
public:
    CrashlyticsException(const std::string& message, std::string stackTrace)
        : std::runtime_error(message), _stackTrace(std::move(stackTrace)) {}

    const std::string& StackTrace() const { return _stackTrace; }

private:
    std::string _stackTrace;
};

/// Reports an error or an exception to the crash-report service as non-fatal, and ignores other entries. Any thread.
void ForwardToCrashReports(const LogEntry& entry);

} // namespace yard
