/*
 * Three reporting backends write to local files, each through a `JsonLinesSink` of its own, so
 * their records do not mix and the size bound applies to each file separately. `Sink()` gives
 * access to what was recorded. Analytics and attribution also keep state, which a mutex guards;
 * crash reports keep none and rely on the sink's lock alone.
 */
#pragma once

#include <mutex>

#include "host/reporting/IAnalyticsBackend.h"
#include "host/reporting/IAttributionBackend.h"
#include "host/reporting/JsonLinesSink.h"

namespace yard {

/// Analytics kept on the machine, in "analytics.jsonl" of the data folder.
class LocalAnalyticsBackend final : public IAnalyticsBackend {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    Task<Readiness> CheckDependencies() override;
    void SetVerbose(bool isVerbose) override;
    void SetCollecting(bool isCollecting) override;
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void RecordEvent(const std::string& name, const Parameters& parameters) override;

    // Not part of the interface's overrides: it is reached through this class only.
    bool IsCollecting() const;
    JsonLinesSink& Sink() { return _sink; }

private:
    // Guards `_isCollecting` only; the sink locks itself.
    mutable std::mutex _lock;
    // Off at first, so user ids, properties and events are dropped until `SetCollecting(true)`.
    bool _isCollecting = false;
    JsonLinesSink _sink{kFileName};
};

/// Errors kept on the machine, in "crashes.jsonl". It never logs.
class LocalCrashReports final : public ICrashReports {
public:
    static constexpr const char* kFileName = "crashes.jsonl";

    void SetUserId(const std::string& id) override;
    void SetKey(const std::string& key, const std::string& value) override;
    void AddNote(const std::string& text) override;
    void RecordError(const std::string& message, const std::string& trace) override;

    JsonLinesSink& Sink() { return _sink; }

private:
    JsonLinesSink _sink{kFileName};
};

/// Attribution kept on the machine, in "attribution.jsonl". The installation's id is made at its first start and kept
/// in "attribution_id" beside it.
class LocalAttributionBackend final : public IAttributionBackend {
public:
    static constexpr const char* kFileName = "attribution.jsonl";
    // Holds the bare id as text, not JSON lines, and is therefore written without the sink.
    static constexpr const char* kIdFileName = "attribution_id";

    void AddSessionParameter(const std::string& key, const std::string& value) override;
    void Start(const Configuration& configuration) override;
    void SetMeasurementConsent(bool hasConsent) override;
    void SetPaused(bool isPaused) override;
    void RecordEvent(const std::string& token, const Parameters& parameters) override;
    void RecordAdRevenue(const AdRevenue& revenue) override;
    std::string InstallationId() const override;
    std::optional<Origin> InstallationOrigin() const override;

    JsonLinesSink& Sink() { return _sink; }

private:
    // Guards the three fields that follow, not the sink.
    mutable std::mutex _lock;
    Parameters _sessionParameters;
    // Empty until `Start`, then unchanged for the life of the object.
    std::string _installationId;
    // Never goes back to false, so `Start` takes effect once per object.
    bool _isStarted = false;
    JsonLinesSink _sink{kFileName};
};

} // namespace yard
