/*
 * Keeps analytics reports that cannot be handed over yet and delivers them later. Changes are made
 * to the list in memory and then written to the preferences as one JSON text, which the
 * constructor reads back. The ToJson and FromJson overloads define the stored form of each kind
 * and have to agree on their keys. A target service is stored by class name, so flushing first
 * turns the name back into a type and then lets the report pick the matching processor call
 * through Deliver.
 */
#include "ads_analytics/analytics/AnalyticsCache.h"

#include "engine/core/Json.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/state/CustomPlayerPrefs.h"

namespace yard {
namespace {

// Null has two causes here: no name was given, or the registry does not know the name. Callers
// tell them apart by checking the report's type as well.
TypeId FindService(const std::optional<std::string>& name) {
    return name ? TypeRegistry::Global().Find(*name) : nullptr;
}

Json ToJson(const ConversionValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using V = std::decay_t<decltype(v)>;
            // A value that holds nothing becomes JSON null, which ConversionFromJson turns back
            // into monostate.
            if constexpr (std::is_same_v<V, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<V, float>) {
                // Kept apart from doubles, since a service may tell the two apart.
                return Json{{"float", v}};
            } else {
                return v;
            }
        },
        value);
}

// The order of the tests matters. A float 0.5 is stored as {"float": 0.5} and comes back as a
// float, while a plain 0.5 comes back as a double. Integers are tested before numbers in general,
// since is_number also accepts them and would turn a 3 into 3.0.
ConversionValue ConversionFromJson(const Json& json) {
    if (json.is_null()) return std::monostate();
    if (json.is_object() && json.contains("float")) return json["float"].get<float>();
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    // Whatever is left has to be a string. An array or any other object throws here, and the
    // cache's constructor then drops the whole list.
    return json.get<std::string>();
}

Json Header(const CachedReport& report) {
    return {{"type", report.type ? Json(*report.type) : Json(nullptr)}};
}

void ReadHeader(const Json& json, CachedReport& report) {
    // A null type leaves the field empty, which addresses the report to every service. A missing
    // key throws instead of passing for null.
    if (json.at("type").is_string()) report.type = json["type"].get<std::string>();
}

Json ToJson(const CachedEvent& report) {
    Json json = Header(report);
    json["eventName"] = report.eventName;
    Json parameters = Json::object();
    for (const auto& [name, value] : report.parameters) parameters[name] = value;
    json["parameters"] = parameters;
    return json;
}

void FromJson(const Json& json, CachedEvent& report) {
    ReadHeader(json, report);
    report.eventName = json.at("eventName").get<std::string>();
    // Parameters may be absent, and the event then has none. The event name above is required.
    if (json.contains("parameters") && json["parameters"].is_object()) {
        for (const auto& [name, value] : json["parameters"].items())
            report.parameters.Set(name, value.get<std::string>());
    }
}

Json ToJson(const CachedConversionEvent& report) {
    Json json = Header(report);
    json["eventName"] = report.eventName;
    Json parameters = Json::object();
    // Values go through the ConversionValue overload, so that their kind survives storage and not
    // just their text.
    for (const auto& [name, value] : report.parameters.values) parameters[name] = ToJson(value);
    json["parameters"] = parameters;
    return json;
}

void FromJson(const Json& json, CachedConversionEvent& report) {
    ReadHeader(json, report);
    report.eventName = json.at("eventName").get<std::string>();
    if (json.contains("parameters") && json["parameters"].is_object()) {
        for (const auto& [name, value] : json["parameters"].items())
            report.parameters.values.Set(name, ConversionFromJson(value));
    }
}

Json ToJson(const CachedImpressionEvent& report) {
    Json json = Header(report);
    json["eventName"] = report.eventName;
    json["impressionJsonData"] = report.impressionJsonData;
    json["adIdentifier"] = report.adIdentifier;
    json["revenue"] = report.revenue;
    json["sessionId"] = report.sessionId;
    return json;
}

// Every key is required: one item without a session id, for example, throws and costs the whole
// stored list, not just that item.
void FromJson(const Json& json, CachedImpressionEvent& report) {
    ReadHeader(json, report);
    report.eventName = json.at("eventName").get<std::string>();
    report.impressionJsonData = json.at("impressionJsonData").get<std::string>();
    report.adIdentifier = json.at("adIdentifier").get<std::string>();
    report.revenue = json.at("revenue").get<float>();
    report.sessionId = json.at("sessionId").get<std::string>();
}

Json ToJson(const CachedUserProperty& report) {
    Json json = Header(report);
    json["name"] = report.name;
    json["value"] = report.value;
    return json;
}

void FromJson(const Json& json, CachedUserProperty& report) {
    ReadHeader(json, report);
    report.name = json.at("name").get<std::string>();
    report.value = json.at("value").get<std::string>();
}

} // namespace

// These descriptions serve reflection only. The stored form is built by ToJson and FromJson above,
// so a new field has to be added there to outlast the run.
void CachedReport::Describe(TypeBuilder<CachedReport>& type) {
    type.Field("type", &CachedReport::type);
}

void CachedEvent::Describe(TypeBuilder<CachedEvent>& type) {
    type.Base<CachedReport>();
    type.Field("eventName", &CachedEvent::eventName);
    type.Field("parameters", &CachedEvent::parameters);
}

void CachedConversionEvent::Describe(TypeBuilder<CachedConversionEvent>& type) {
    type.Base<CachedReport>();
    type.Field("eventName", &CachedConversionEvent::eventName);
}

void CachedImpressionEvent::Describe(TypeBuilder<CachedImpressionEvent>& type) {
    type.Base<CachedReport>();
    type.Field("eventName", &CachedImpressionEvent::eventName);
    type.Field("impressionJsonData", &CachedImpressionEvent::impressionJsonData);
    type.Field("adIdentifier", &CachedImpressionEvent::adIdentifier);
    type.Field("revenue", &CachedImpressionEvent::revenue);
    type.Field("sessionId", &CachedImpressionEvent::sessionId);
}

void CachedUserProperty::Describe(TypeBuilder<CachedUserProperty>& type) {
    type.Base<CachedReport>();
    type.Field("name", &CachedUserProperty::name);
    type.Field("value", &CachedUserProperty::value);
}

// A null service means "to everyone" here. Flush never passes null for a report that names a
// service, as it skips those whose class it cannot find; otherwise a targeted report would go out
// to all.
void CachedEvent::Deliver(IAnalyticsProcessor& processor, TypeId service) const {
    service ? processor.SendEvent(service, eventName, parameters) : processor.SendEvent(eventName, parameters);
}

void CachedConversionEvent::Deliver(IAnalyticsProcessor& processor, TypeId service) const {
    service ? processor.SendConversionEvent(service, eventName, parameters.values)
            : processor.SendConversionEvent(eventName, parameters.values);
}

void CachedImpressionEvent::Deliver(IAnalyticsProcessor& processor, TypeId service) const {
    service ? processor.SendImpressionEvent(service, eventName, impressionJsonData, adIdentifier, revenue, sessionId)
            : processor.SendImpressionEvent(eventName, impressionJsonData, adIdentifier, revenue, sessionId);
}

void CachedUserProperty::Deliver(IAnalyticsProcessor& processor, TypeId service) const {
    service ? processor.SetUserProperty(service, name, value) : processor.SetUserProperty(name, value);
}

template <class Report>
AnalyticsCache<Report>::AnalyticsCache() {
    const std::string text = CustomPlayerPrefs::GetString(Report::kKey);
    if (text.empty()) return;
    try {
        for (const Json& item : Json::parse(text)) {
            // Nothing in the stored form sets isComplete, so each loaded report starts as
            // undelivered.
            Report report;
            FromJson(item, report);
            _reports.push_back(std::move(report));
        }
    } catch (const std::exception& error) {
        // The reports are lost, but nothing else is: the next report writes the cache afresh.
        Log::Warning("The analytics cache {} is unreadable and is dropped: {}", Report::kKey, error.what());
        _reports.clear();
    }
}

template <class Report>
void AnalyticsCache<Report>::Add(Report report, TypeId service) {
    // The address is set here and overwrites whatever the caller put in, so callers can leave the
    // base part of a report empty.
    report.type = service ? std::optional(service->fullName) : std::nullopt;
    _reports.push_back(std::move(report));
    SyncCacheStorage();
}

template <class Report>
void AnalyticsCache<Report>::Flush(IAnalyticsProcessor& processor) {
    // A service may report again while it takes a report; that report joins the cache behind the others.
    if (_isFlushing) return;
    _isFlushing = true;
    bool anyDelivered = false;
    // Goes by index and reads the size again on each round, because a service may cause an Add
    // during delivery. That can move the vector's storage, which would break iterators, and the
    // added report is still reached in this loop.
    for (std::size_t index = 0; index < _reports.size(); ++index) {
        // A copy, since a reference into the vector could dangle once an Add during Deliver makes
        // it grow.
        const Report report = _reports[index];
        const TypeId service = FindService(report.type);
        // With one report for everyone, one for an absent service and one for a present service,
        // the first and third go out and the second keeps waiting.
        if (report.type && (!service || !processor.HasService(service))) continue;
        // Set before Deliver, which returns no result: a report is handed over once and not tried
        // again.
        _reports[index].isComplete = true;
        anyDelivered = true;
        Guarded([&] { report.Deliver(processor, service); });
    }
    _isFlushing = false;
    // With nothing delivered there is nothing to write, as Add has already stored whatever joined
    // meanwhile.
    if (!anyDelivered) return;
    // Removal waits until the loop is over, so that the indexes in it stay valid.
    std::erase_if(_reports, [](const Report& report) { return report.isComplete; });
    SyncCacheStorage();
}

template <class Report>
void AnalyticsCache<Report>::KeepOnly(const std::vector<TypeId>& services) {
    const auto removed = std::erase_if(_reports, [&](const Report& report) {
        if (!report.type) return false;
        const TypeId service = FindService(report.type);
        // A class name that the registry no longer knows gives null, which matches no real service
        // in the list, so that report is dropped too.
        return std::ranges::find(services, service) == services.end();
    });
    if (removed > 0) SyncCacheStorage();
}

template <class Report>
void AnalyticsCache<Report>::Clear() {
    _reports.clear();
    CustomPlayerPrefs::DeleteKey(Report::kKey);
}

template <class Report>
void AnalyticsCache<Report>::SyncCacheStorage() const {
    // An emptied cache removes its key instead of storing an empty list.
    if (_reports.empty()) {
        CustomPlayerPrefs::DeleteKey(Report::kKey);
        return;
    }
    Json list = Json::array();
    // The whole list is written each time: with 50 reports waiting, the next Add serialises 51.
    for (const Report& report : _reports) list.push_back(ToJson(report));
    CustomPlayerPrefs::SetString(Report::kKey, list.dump());
}

// The member bodies live in this file, so each kind has to be instantiated here. A new kind needs
// its line, a kKey, a Deliver, and ToJson and FromJson overloads placed above the templates.
template class AnalyticsCache<CachedEvent>;
template class AnalyticsCache<CachedConversionEvent>;
template class AnalyticsCache<CachedImpressionEvent>;
template class AnalyticsCache<CachedUserProperty>;

} // namespace yard
