/*
 * Holds a table with one module per Firebase feature and offers free functions that look up the
 * right module and pass the call on. Analytics, crash reports and the dependency check work on the
 * host's backends, while the other features are dummies that answer at once with a failure or an
 * empty value. SetUserConsent must be called first, then Initialize, which starts the modules in
 * groups by falling priority and raises OnInitialize at the end. The table also holds the consent
 * flag and the events, so all functions share that state.
 */
#include "ads_analytics/reporting/FirebaseManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "framework/logging/CustomDebug.h"
#include "host/reporting/EngineReporting.h"
#include "host/reporting/IAnalyticsBackend.h"

namespace yard {
namespace {

class FirebaseAnalyticsImplementation : public IFirebaseAnalytics {
public:
    int InitializationPriority() const override { return 0; }
    Task<> Initialize(std::shared_ptr<const WuxFirebaseSettings>) override { return {}; }

    void SetUserConsent(bool isConsentAvailable) override {
        CustomDebug::LogFormat("[Firebase] Requested set user consent to {}", strings::FormatBool(isConsentAvailable));
        // Collection follows the player's answer: a refusal keeps it off.
        IAnalyticsBackend::Current().SetCollecting(isConsentAvailable);
        CustomDebug::LogFormat("[Firebase] Set user consent to {}", strings::FormatBool(isConsentAvailable));
    }

    // Each value is converted on its own; the keys and the event name go to the backend unchanged.
    void LogEvent(const std::string& name, const ConversionParameters& parameters) override {
        IAnalyticsBackend::Parameters converted;
        for (const auto& [key, value] : parameters) converted.Set(key, Convert(value));
        IAnalyticsBackend::Current().RecordEvent(name, converted);
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        IAnalyticsBackend::Current().SetUserProperty(name, value);
    }
    void SetScreenName(const std::string&, const std::string&) override {}
    void SetUserId(const std::string& id) override { IAnalyticsBackend::Current().SetUserId(id); }

private:
    // The backend takes text, 64-bit integers and doubles, so the other kinds are mapped onto
    // these: a float is widened, a bool becomes its text and an empty value becomes the word
    // "null". The types are compared exactly, so a bool is never sent as a number.
    static std::variant<std::string, std::int64_t, double> Convert(const ConversionValue& value) {
        return std::visit(
            [](const auto& v) -> std::variant<std::string, std::int64_t, double> {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::monostate>)
                    return std::string("null");
                else if constexpr (std::is_same_v<V, std::int64_t>)
                    return v;
                else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>)
                    return static_cast<double>(v);
                else if constexpr (std::is_same_v<V, bool>)
                    return strings::FormatBool(v);
                else
                    return v;
            },
            value);
    }
};

/// Stands in for the analytics module when the settings are missing: it knows the user and collection, nothing more.
class FirebaseAnalyticsAttribution final : public FirebaseAnalyticsImplementation {
public:
    void LogEvent(const std::string&, const ConversionParameters&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
};

class FirebaseCrashlyticsImplementation final : public IFirebaseCrashlytics {
public:
    int InitializationPriority() const override { return 0; }
    Task<> Initialize(std::shared_ptr<const WuxFirebaseSettings>) override { return {}; }

    void SetUserMetadata(const std::string& key, const std::string& value) override {
        ICrashReports::Current().SetKey(key, value);
        // A second copy goes to the engine's own crash metadata, so the key shows up in both kinds
        // of report.
        EngineReporting::Current().crashMetadata.Set(key, value);
    }
    void SetUserId(const std::string& id) override { ICrashReports::Current().SetUserId(id); }
    // A std::exception carries only its message, so the second argument is left empty.
    void LogException(const std::exception& error) override { ICrashReports::Current().RecordError(error.what(), ""); }
    void Log(const std::string& text) override { ICrashReports::Current().AddNote(text); }
};

// Checks that the backend's dependencies are usable before the other modules start.
class FirebaseInitializationImplementation final : public IFirebaseInitialization {
public:
    // Higher than the 0 of the other modules, which puts this one alone in the first group of
    // StartModules.
    static constexpr int kPriority = 100;

    int InitializationPriority() const override { return kPriority; }
    Task<> Initialize(std::shared_ptr<const WuxFirebaseSettings> settings) override { return Check(settings); }

private:
    static Task<> Check(std::shared_ptr<const WuxFirebaseSettings>) {
        const IAnalyticsBackend::Readiness readiness = co_await IAnalyticsBackend::Current().CheckDependencies();
        if (readiness != IAnalyticsBackend::Readiness::Available) {
            Log::Error("Could not resolve all Firebase dependencies: {}", "Unavailable");
            // Ends this check only. StartModules sees a finished task, goes on with the next group
            // and still raises onInitialize, so that event does not prove that the backend is
            // available.
            co_return;
        }
        if (CustomDebug::Enable()) IAnalyticsBackend::Current().SetVerbose(true);
    }
};

// Nobody can be signed in. SignIn answers inside the call, so a caller must be ready for its
// callback to run before SignIn returns.
class FirebaseAuthenticationDummy final : public IFirebaseAuthentication {
public:
    int InitializationPriority() const override { return 0; }
    Task<> Initialize(std::shared_ptr<const WuxFirebaseSettings>) override { return {}; }
    bool IsLoggedIn() const override { return false; }
    void SignIn(const std::string&, std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
};

// Stores nothing: a write reports false and a read gives an empty text, both inside the call.
class FirebaseDatabaseDummy final : public IFirebaseDatabase {
public:
    int InitializationPriority() const override { return 0; }
    Task<> Initialize(std::shared_ptr<const WuxFirebaseSettings>) override { return {}; }
    void SetUserData(const std::string&, std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    void GetUserData(std::function<void(const std::string&)> callback) override {
        if (callback) callback("");
    }
};

class FirebaseRemoteConfigDummy final : public IFirebaseRemoteConfig {
public:
    int InitializationPriority() const override { return 0; }
    Task<> Initialize(std::shared_ptr<const WuxFirebaseSettings>) override {
        // Tells this module's listeners during start-up that no values were fetched, so they need
        // not wait for an answer. This comes before onInitialize, which is raised after the whole
        // group has finished.
        OnRemoteConfigFetch(false);
        return {};
    }
    bool IsDataFetched() const override { return false; }
    // The key is ignored here and in the getters below. A caller can't tell this 0 from a real
    // setting by its value; IsDataFetched is what tells them apart.
    float GetRemoteSettingsFloat(const std::string&) const override { return 0; }
    int GetRemoteSettingsInt(const std::string&) const override { return 0; }
    bool GetRemoteSettingsBool(const std::string&) const override { return false; }
    std::string GetRemoteSettingsString(const std::string&) const override { return {}; }
};

class FirebaseInstallationsDummy final : public IFirebaseInstallations {
public:
    int InitializationPriority() const override { return 0; }
    Task<> Initialize(std::shared_ptr<const WuxFirebaseSettings>) override { return {}; }
    // An empty text stands for "no id" and is given inside the call.
    void FetchInstanceId(std::function<void(const std::string&)> callback) override {
        if (callback) callback("");
    }
};

/// Keeps the handlers it is given and never calls them.
class FirebaseMessagingDummy final : public IFirebaseMessaging {
public:
    int InitializationPriority() const override { return 0; }
    Task<> Initialize(std::shared_ptr<const WuxFirebaseSettings>) override { return {}; }
    bool IsInitialized() const override { return false; }
    bool IsSubscribed() const override { return false; }
};

// The state behind the FirebaseManager functions: the modules keyed by interface, whether consent
// was answered, and the two events.
struct ModuleTable {
    ModuleTable() {
        Add<IFirebaseAnalytics>(std::make_shared<FirebaseAnalyticsImplementation>());
        Add<IFirebaseAuthentication>(std::make_shared<FirebaseAuthenticationDummy>());
        Add<IFirebaseCrashlytics>(std::make_shared<FirebaseCrashlyticsImplementation>());
        Add<IFirebaseDatabase>(std::make_shared<FirebaseDatabaseDummy>());
        Add<IFirebaseInitialization>(std::make_shared<FirebaseInitializationImplementation>());
        Add<IFirebaseRemoteConfig>(std::make_shared<FirebaseRemoteConfigDummy>());
        Add<IFirebaseInstallations>(std::make_shared<FirebaseInstallationsDummy>());
        Add<IFirebaseMessaging>(std::make_shared<FirebaseMessagingDummy>());
    }

    // Kind is the interface and has to be named by the caller, because GetModule searches by that
    // type and would not find the concrete class. The parameter accepts any module, so the caller
    // must pass one that implements Kind.
    template <class Kind>
    void Add(std::shared_ptr<IFirebaseModule> module) {
        modules.emplace_back(std::type_index(typeid(Kind)), std::move(module));
    }

    // Swaps the module and keeps its key and place; an unknown kind changes nothing. Keys must be
    // unique, since the pointer is moved into the first match and a second one would receive null.
    void Replace(std::type_index kind, std::shared_ptr<IFirebaseModule> module) {
        for (auto& [key, held] : modules) {
            if (key == kind) held = std::move(module);
        }
    }

    std::vector<std::pair<std::type_index, std::shared_ptr<IFirebaseModule>>> modules;
    // Says that an answer was given, not that it was yes.
    bool isConsentSpecified = false;
    Event<> onInitialize;
    Event<bool> onRemoteConfigFetched;
};

ModuleTable& Table() {
    return PerRun<ModuleTable>();
}

// Starts the modules group by group, highest priority first, and waits for a whole group before
// the next. With the table above, the dependency check at 100 runs alone, then the seven modules
// at 0 start together.
Task<> StartModules(std::shared_ptr<const WuxFirebaseSettings> settings) {
    // Works on a copy: sorting leaves the table's order alone, and the shared pointers keep the
    // modules alive while this coroutine is suspended.
    auto ordered = Table().modules;
    // Stable, so modules of equal priority start in the order in which the table lists them.
    std::ranges::stable_sort(ordered, std::greater<>(),
                             [](const auto& entry) { return entry.second->InitializationPriority(); });
    for (std::size_t first = 0; first < ordered.size();) {
        const int priority = ordered[first].second->InitializationPriority();
        std::vector<Task<>> group;
        // Moves the outer loop's index along. The first entry always matches its own priority, so
        // each round takes at least one module and the loop ends.
        for (; first < ordered.size() && ordered[first].second->InitializationPriority() == priority; ++first) {
            group.push_back(ordered[first].second->Initialize(settings));
        }
        co_await WhenAll(std::move(group));
    }
    Table().onInitialize();
}

// Does nothing when no module of that kind is registered, in which case a callback held by the
// call is not run either. The local pointer keeps the module alive during the call.
template <class Kind, class Call>
void WithModule(Call call) {
    if (const auto module = FirebaseManager::GetModule<Kind>()) call(*module);
}

} // namespace

// Unlike the implementation above, which records the error, this throws it on to the caller. Only
// the message survives; the original type is lost, so a handler has to catch std::runtime_error or
// a base of it.
void FirebaseCrashlyticsDummy::LogException(const std::exception& error) {
    throw std::runtime_error(error.what());
}

void WuxFirebaseSettings::DefaultValueStruct::Describe(TypeBuilder<DefaultValueStruct>& type) {
    type.Field("key", &DefaultValueStruct::key);
    type.Field("value", &DefaultValueStruct::value);
    type.Field("description", &DefaultValueStruct::description);
}

void WuxFirebaseSettings::Describe(TypeBuilder<WuxFirebaseSettings>& type) {
    type.Base<Asset>();
    type.Field("cacheExpiration", &WuxFirebaseSettings::cacheExpiration);
    type.Field("defaultValues", &WuxFirebaseSettings::defaultValues);
    type.Field("firebaseIdFetchRetryDelay", &WuxFirebaseSettings::firebaseIdFetchRetryDelay);
    type.Field("firebaseMessagingTopic", &WuxFirebaseSettings::firebaseMessagingTopic);
}

namespace FirebaseManager {

// Returned by reference so that callers can add and remove handlers. Add them before Initialize,
// which may raise the event before it returns.
Event<>& OnInitialize() {
    return Table().onInitialize;
}

Event<bool>& OnRemoteConfigFetched() {
    return Table().onRemoteConfigFetched;
}

// Searches for the exact interface type used in Add, and gives null if there is none.
std::shared_ptr<IFirebaseModule> GetModule(std::type_index kind) {
    for (const auto& [key, module] : Table().modules) {
        if (key == kind) return module;
    }
    return nullptr;
}

std::string GetVendorId() {
    return kVendorId;
}

void SetUserConsent(bool isConsentAvailable) {
    CustomDebug::Log("[FirebaseManager] SetUserConsent: " + strings::FormatBool(isConsentAvailable));
    WithModule<IFirebaseAnalytics>([&](IFirebaseAnalytics& module) { module.SetUserConsent(isConsentAvailable); });
    // Set for a refusal as well: Initialize needs an answer, not a yes. The answer itself has
    // already gone to the backend, so it still holds if Initialize replaces the analytics module
    // later.
    Table().isConsentSpecified = true;
}

void Initialize(std::shared_ptr<const WuxFirebaseSettings> settings) {
    // Without an answer nothing is started: the application is asked to quit and OnInitialize is
    // not raised.
    if (!Table().isConsentSpecified) {
        Log::Error("You should call SetUserConsent method before Initialize!");
        Engine::Current().RequestQuit();
        return;
    }
    // Has to happen before StartModules, which copies the table as it begins. From then on events
    // and user properties are dropped, while consent and the user id still reach the backend.
    if (!settings) {
        auto replacement = std::make_shared<FirebaseAnalyticsAttribution>();
        Table().Replace(std::type_index(typeid(IFirebaseAnalytics)), replacement);
    }
    // Not awaited, so this can return while modules are still starting; OnInitialize tells when
    // they are done.
    StartModules(std::move(settings));
}

void LogEvent(const std::string& name, const ConversionParameters& parameters) {
    WithModule<IFirebaseAnalytics>([&](IFirebaseAnalytics& module) { module.LogEvent(name, parameters); });
}

void SetUserProperty(const std::string& name, const std::string& value) {
    WithModule<IFirebaseAnalytics>([&](IFirebaseAnalytics& module) { module.SetUserProperty(name, value); });
}

void SetUserId(const std::string& id) {
    WithModule<IFirebaseAnalytics>([&](IFirebaseAnalytics& module) { module.SetUserId(id); });
}

void SetCrashlyticsUserMetadata(const std::string& key, const std::string& value) {
    WithModule<IFirebaseCrashlytics>([&](IFirebaseCrashlytics& module) { module.SetUserMetadata(key, value); });
}

void SetCrashlyticsUserId(const std::string& id) {
    WithModule<IFirebaseCrashlytics>([&](IFirebaseCrashlytics& module) { module.SetUserId(id); });
}

void LogException(const std::exception& error) {
    WithModule<IFirebaseCrashlytics>([&](IFirebaseCrashlytics& module) { module.LogException(error); });
}

void Log(const std::string& text) {
    WithModule<IFirebaseCrashlytics>([&](IFirebaseCrashlytics& module) { module.Log(text); });
}

// A missing module gives the same 0 as a module without the value. The other getters follow the
// same rule with 0, false and an empty text.
float GetRemoteSettingsFloat(const std::string& key) {
    const auto module = GetModule<IFirebaseRemoteConfig>();
    return module ? module->GetRemoteSettingsFloat(key) : 0;
}

int GetRemoteSettingsInt(const std::string& key) {
    const auto module = GetModule<IFirebaseRemoteConfig>();
    return module ? module->GetRemoteSettingsInt(key) : 0;
}

bool GetRemoteSettingsBool(const std::string& key) {
    const auto module = GetModule<IFirebaseRemoteConfig>();
    return module && module->GetRemoteSettingsBool(key);
}

std::string GetRemoteSettingsString(const std::string& key) {
    const auto module = GetModule<IFirebaseRemoteConfig>();
    return module ? module->GetRemoteSettingsString(key) : std::string();
}

// While this is false, the getters above return their fallbacks and not fetched settings.
bool IsRemoteConfigFetched() {
    const auto module = GetModule<IFirebaseRemoteConfig>();
    return module && module->IsDataFetched();
}

bool IsLoggedIn() {
    const auto module = GetModule<IFirebaseAuthentication>();
    return module && module->IsLoggedIn();
}

// The callback is passed on as a copy, so a module may keep it beyond this call.
void SignIn(const std::string& token, std::function<void(bool)> callback) {
    WithModule<IFirebaseAuthentication>([&](IFirebaseAuthentication& module) { module.SignIn(token, callback); });
}

void SetUserData(const std::string& data, std::function<void(bool)> callback) {
    WithModule<IFirebaseDatabase>([&](IFirebaseDatabase& module) { module.SetUserData(data, callback); });
}

void GetUserData(std::function<void(const std::string&)> callback) {
    WithModule<IFirebaseDatabase>([&](IFirebaseDatabase& module) { module.GetUserData(callback); });
}

void FetchInstanceId(std::function<void(const std::string&)> callback) {
    WithModule<IFirebaseInstallations>([&](IFirebaseInstallations& module) { module.FetchInstanceId(callback); });
}

void SubscribeToMessages(const Delegate<void(const std::string&)>& handler) {
    WithModule<IFirebaseMessaging>([&](IFirebaseMessaging& module) { module.OnReceiveMessage += handler; });
}

// Give the same handler as in SubscribeToMessages, since it is removed from the event by
// comparison.
void UnsubscribeFromMessages(const Delegate<void(const std::string&)>& handler) {
    WithModule<IFirebaseMessaging>([&](IFirebaseMessaging& module) { module.OnReceiveMessage -= handler; });
}

} // namespace FirebaseManager
} // namespace yard
