#pragma once

#include <string>
#include <variant>

#include "engine/async/Task.h"
#include "engine/core/OrderedMap.h"

namespace yard {

/// A service that collects the game's analytics. First used on the main thread, and then safe on any.
class IAnalyticsBackend {
public:
    using Parameters = OrderedMap<std::string, std::variant<std::string, std::int64_t, double>>;
    enum class Readiness { Available, Unavailable };

    virtual ~IAnalyticsBackend() = default;
    /// The run's service.
    static IAnalyticsBackend& Current();

    /// Main thread only.
    virtual Task<Readiness> CheckDependencies() = 0;
    virtual void SetVerbose(bool isVerbose) = 0;
    /// While collection is off, as it is at first, whatever the operations below are given is dropped.
    virtual void SetCollecting(bool isCollecting) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void RecordEvent(const std::string& name, const Parameters& parameters) = 0;
};

/// A service that collects errors. It never writes to the log, since logged errors are forwarded to it.
/// First used on the main thread, and then safe on any.
class ICrashReports {
public:
    virtual ~ICrashReports() = default;
    /// The run's service.
    static ICrashReports& Current();

    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetKey(const std::string& key, const std::string& value) = 0;
    virtual void AddNote(const std::string& text) = 0;
    /// An error that the game survived.
    virtual void RecordError(const std::string& message, const std::string& trace) = 0;
};

} // namespace yard
