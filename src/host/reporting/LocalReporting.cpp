/*
 * Turns calls of the analytics, crash and attribution interfaces into JSON records, each marked by
 * its "kind", and appends them to the backend's own sink. Analytics drops user ids, properties and
 * events while collecting is off; the other two have no such switch. Session parameters gather in
 * memory until the first `Start`, which settles the installation's id and copies them into one
 * record. The backends' mutexes guard their own state only and are released before the sink, which
 * has its own lock, is called.
 */
#include "host/reporting/LocalReporting.h"

#include "engine/core/Json.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/io/Identity.h"
#include "engine/scene/Engine.h"

namespace yard {
namespace {

Json ToJson(const IAnalyticsBackend::Parameters& parameters) {
    // Starts as an object, so that an empty list of parameters is written as {} and not as null.
    Json json = Json::object();
    // The visitor assigns whichever alternative the variant holds, so a number is written as a
    // number and not as text.
    for (const auto& [name, value] : parameters) std::visit([&](const auto& v) { json[name] = v; }, value);
    return json;
}

Json ToJson(const IAttributionBackend::Parameters& parameters) {
    Json json = Json::object();
    for (const auto& [name, value] : parameters) json[name] = value;
    return json;
}

std::filesystem::path IdFile() {
    return Engine::Config().dataFolder / LocalAttributionBackend::kIdFileName;
}

} // namespace

IAnalyticsBackend& IAnalyticsBackend::Current() {
    return PerRun<LocalAnalyticsBackend>();
}

ICrashReports& ICrashReports::Current() {
    return PerRun<LocalCrashReports>();
}

IAttributionBackend& IAttributionBackend::Current() {
    return PerRun<LocalAttributionBackend>();
}

// The task is already complete when it is returned: a local file waits for no outside service.
Task<IAnalyticsBackend::Readiness> LocalAnalyticsBackend::CheckDependencies() {
    return TaskFromResult(Readiness::Available);
}

void LocalAnalyticsBackend::SetVerbose(bool) {}

// The switch is recorded even when it turns collecting off, so the file shows where a gap in the
// events begins. The inner block ends the lock before the sink writes.
void LocalAnalyticsBackend::SetCollecting(bool isCollecting) {
    {
        std::scoped_lock guard(_lock);
        _isCollecting = isCollecting;
    }
    _sink.Append({{"kind", "collection"}, {"enabled", isCollecting}});
}

// Takes `_lock`, which is not recursive, so it must not be called by code that already holds it.
bool LocalAnalyticsBackend::IsCollecting() const {
    std::scoped_lock guard(_lock);
    return _isCollecting;
}

void LocalAnalyticsBackend::SetUserId(const std::string& id) {
    if (IsCollecting()) _sink.Append({{"kind", "user_id"}, {"id", id}});
}

void LocalAnalyticsBackend::SetUserProperty(const std::string& name, const std::string& value) {
    if (IsCollecting()) _sink.Append({{"kind", "user_property"}, {"name", name}, {"value", value}});
}

void LocalAnalyticsBackend::RecordEvent(const std::string& name, const Parameters& parameters) {
    if (IsCollecting()) _sink.Append({{"kind", "event"}, {"name", name}, {"parameters", ToJson(parameters)}});
}

void LocalCrashReports::SetUserId(const std::string& id) {
    _sink.Append({{"kind", "user_id"}, {"id", id}});
}

void LocalCrashReports::SetKey(const std::string& key, const std::string& value) {
    _sink.Append({{"kind", "key"}, {"key", key}, {"value", value}});
}

void LocalCrashReports::AddNote(const std::string& text) {
    _sink.Append({{"kind", "note"}, {"text", text}});
}

void LocalCrashReports::RecordError(const std::string& message, const std::string& trace) {
    _sink.Append({{"kind", "error"}, {"message", message}, {"trace", trace}});
}

// Has to come before `Start` to reach the record, because the parameters are copied there only
// once.
void LocalAttributionBackend::AddSessionParameter(const std::string& key, const std::string& value) {
    std::scoped_lock guard(_lock);
    _sessionParameters.Set(key, value);
}

void LocalAttributionBackend::Start(const Configuration& configuration) {
    Parameters session;
    {
        std::scoped_lock guard(_lock);
        // `exchange` sets the flag and returns its old value in one step under the lock, so a
        // second call leaves before it touches the id or the sink.
        if (std::exchange(_isStarted, true)) return;
        try {
            _installationId = files::ReadIfExists(IdFile()).value_or("");
            // An empty file counts as no id, so a new one is made and saved for later runs.
            if (_installationId.empty()) {
                _installationId = NewGuid();
                files::Write(IdFile(), _installationId);
            }
        } catch (const files::Error&) {
            // When the file cannot be read or written, the run still gets an id, but it is held in
            // memory only and the next run does not find it.
            _installationId = NewGuid();
        }
        // Copied under the lock, so that the record can be built and written after the lock is
        // released.
        session = _sessionParameters;
    }
    // The token names the app; it is no secret, yet nothing needs it in the record.
    _sink.Append({{"kind", "start"},
                  {"sandbox", configuration.isSandbox},
                  {"background", configuration.sendsInBackground},
                  {"session", ToJson(session)}});
}

void LocalAttributionBackend::SetMeasurementConsent(bool hasConsent) {
    _sink.Append({{"kind", "consent"}, {"granted", hasConsent}});
}

void LocalAttributionBackend::SetPaused(bool isPaused) {
    _sink.Append({{"kind", isPaused ? "pause" : "resume"}});
}

void LocalAttributionBackend::RecordEvent(const std::string& token, const Parameters& parameters) {
    _sink.Append({{"kind", "event"}, {"token", token}, {"parameters", ToJson(parameters)}});
}

// Amount and currency are written side by side as they come; nothing is converted.
void LocalAttributionBackend::RecordAdRevenue(const AdRevenue& revenue) {
    _sink.Append({{"kind", "ad_revenue"},
                  {"source", revenue.source},
                  {"amount", revenue.amount},
                  {"currency", revenue.currency},
                  {"network", revenue.network},
                  {"unit", revenue.unit},
                  {"placement", revenue.placement},
                  {"parameters", ToJson(revenue.parameters)}});
}

// Empty until `Start` has run. The copy is made under the lock, so the caller may keep it.
std::string LocalAttributionBackend::InstallationId() const {
    std::scoped_lock guard(_lock);
    return _installationId;
}

std::optional<IAttributionBackend::Origin> LocalAttributionBackend::InstallationOrigin() const {
    std::scoped_lock guard(_lock);
    // The id doubles as the sign that `Start` has run; before that there is no origin, and
    // afterwards the answer is fixed.
    if (_installationId.empty()) return std::nullopt;
    return Origin{"organic", ""};
}

} // namespace yard
