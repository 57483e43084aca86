/*
 * Splits the Firebase suite into module interfaces over one virtual base, which carries a priority
 * and an asynchronous start, and puts free functions in front of them. Callers use the functions
 * of the FirebaseManager namespace or fetch a module by its interface type through GetModule. The
 * dummy classes fill the analytics, crash-report and initialization roles with starts that have no
 * work to wait for. SetUserConsent has to come before Initialize, which takes the settings for the
 * start. Results that may take time come back through callbacks, and news such as a config fetch
 * through events.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/async/Task.h"
#include "engine/core/Delegate.h"
#include "framework/abstraction/IEventLogger.h"
#include "framework/singletons/AssetSingleton.h"

namespace yard {

/// The analytics and crash-report suite's settings. Nothing real reads them; they ship with their defaults.
class WuxFirebaseSettings final : public AssetSingleton<WuxFirebaseSettings> {
public:
    // Holds the value as text whatever it stands for. The entries sit in a vector, so nothing here
    // stops two of them from sharing a key.
    struct DefaultValueStruct {
        std::string key;
        std::string value;
        std::string description;

        static void Describe(TypeBuilder<DefaultValueStruct>& type);
    };

    std::int64_t cacheExpiration = 3600;
    std::vector<DefaultValueStruct> defaultValues;
    int firebaseIdFetchRetryDelay = 250;
    std::string firebaseMessagingTopic = "default";

    static void Describe(TypeBuilder<WuxFirebaseSettings>& type);

    const std::vector<DefaultValueStruct>& DefaultValues() const { return defaultValues; }
    std::int64_t CacheExpiration() const { return cacheExpiration; }
    int FirebaseIdFetchRetryDelay() const { return firebaseIdFetchRetryDelay; }
    const std::string& FirebaseMessagingTopic() const { return firebaseMessagingTopic; }
};

/// One part of the suite. A module's start ends with its task.
class IFirebaseModule {
public:
    virtual ~IFirebaseModule() = default;
    virtual int InitializationPriority() const = 0;
    // The settings come by value, so a start written as a coroutine owns a share of them while it
    // is suspended; a reference parameter could dangle there.
    virtual Task<> Initialize(std::shared_ptr<const WuxFirebaseSettings> settings) = 0;
};

// Virtual inheritance leaves a class that implements several of these interfaces with a single
// IFirebaseModule, and so with one priority and one start.
class IFirebaseAnalytics : public virtual IFirebaseModule {
public:
    virtual void SetUserConsent(bool isConsentAvailable) = 0;
    virtual void LogEvent(const std::string& name, const ConversionParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetScreenName(const std::string& name, const std::string& screenClass) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

class IFirebaseCrashlytics : public virtual IFirebaseModule {
public:
    virtual void SetUserMetadata(const std::string& key, const std::string& value) = 0;
    // Has the same signature as the SetUserId of IFirebaseAnalytics, so a class that implements
    // both interfaces would answer both with one override.
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogException(const std::exception& error) = 0;
    virtual void Log(const std::string& text) = 0;
};

class IFirebaseRemoteConfig : public virtual IFirebaseModule {
public:
    Event<bool> OnRemoteConfigFetch;
    virtual bool IsDataFetched() const = 0;
    // A plain float has no way to say that the key is unknown, and the same goes for the three
    // getters below: 0, false or empty text may be a real setting.
    virtual float GetRemoteSettingsFloat(const std::string& key) const = 0;
    virtual int GetRemoteSettingsInt(const std::string& key) const = 0;
    virtual bool GetRemoteSettingsBool(const std::string& key) const = 0;
    virtual std::string GetRemoteSettingsString(const std::string& key) const = 0;
};

class IFirebaseMessaging : public virtual IFirebaseModule {
public:
    using MessageHandler = std::function<void(const std::string&)>;
    Event<const std::string&> OnReceiveMessage;
    virtual bool IsInitialized() const = 0;
    virtual bool IsSubscribed() const = 0;
};

class IFirebaseInstallations : public virtual IFirebaseModule {
public:
    // The id arrives through the callback, so whatever the callback captures has to live until it
    // is called, not just until this method returns.
    virtual void FetchInstanceId(std::function<void(const std::string&)> callback) = 0;
};

class IFirebaseDatabase : public virtual IFirebaseModule {
public:
    virtual void SetUserData(const std::string& data, std::function<void(bool)> callback) = 0;
    virtual void GetUserData(std::function<void(const std::string&)> callback) = 0;
};

class IFirebaseAuthentication : public virtual IFirebaseModule {
public:
    virtual bool IsLoggedIn() const = 0;
    virtual void SignIn(const std::string& token, std::function<void(bool)> callback) = 0;
};

// Adds no methods of its own. Its use is its type: typeid gives it a key apart from the other
// interfaces when GetModule looks it up.
class IFirebaseInitialization : public virtual IFirebaseModule {};

/// Modules for a build without the suite: their starts are already done and they record nothing.
class FirebaseAnalyticsDummy final : public IFirebaseAnalytics {
public:
    int InitializationPriority() const override { return 0; }
    Task<> Initialize(std::shared_ptr<const WuxFirebaseSettings>) override { return {}; }
    void SetUserConsent(bool) override {}
    void LogEvent(const std::string&, const ConversionParameters&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetScreenName(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
};

/// Raises each error it is given again, as a new error with the same message.
class FirebaseCrashlyticsDummy final : public IFirebaseCrashlytics {
public:
    int InitializationPriority() const override { return 0; }
    Task<> Initialize(std::shared_ptr<const WuxFirebaseSettings>) override { return {}; }
    void SetUserMetadata(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void LogException(const std::exception& error) override;
    void Log(const std::string&) override {}
};

class FirebaseInitializationDummy final : public IFirebaseInitialization {
public:
    int InitializationPriority() const override { return 0; }
    Task<> Initialize(std::shared_ptr<const WuxFirebaseSettings>) override { return {}; }
};

/// The suite's modules, started in groups of equal priority, highest first. Consent comes before the start; the app
/// quits otherwise. Receives the player's consent by name (vendor 229).
namespace FirebaseManager {

inline constexpr const char* kVendorId = "229";

/// Raised once all modules have started.
Event<>& OnInitialize();
Event<bool>& OnRemoteConfigFetched();

/// Null while the table has none of that kind.
std::shared_ptr<IFirebaseModule> GetModule(std::type_index kind);
template <class T>
std::shared_ptr<T> GetModule() {
    // The key is the type named by the caller: with T as IFirebaseAnalytics that interface is
    // looked up, while FirebaseAnalyticsDummy would be a different key. The cast must be dynamic,
    // as static_pointer_cast cannot go down from a virtual base; it gives null for a null module
    // and for one that is not a T.
    return std::dynamic_pointer_cast<T>(GetModule(std::type_index(typeid(T))));
}

std::string GetVendorId();
void SetUserConsent(bool isConsentAvailable);
void Initialize(std::shared_ptr<const WuxFirebaseSettings> settings);

void LogEvent(const std::string& name, const ConversionParameters& parameters);
void SetUserProperty(const std::string& name, const std::string& value);
void SetUserId(const std::string& id);
void SetCrashlyticsUserMetadata(const std::string& key, const std::string& value);
void SetCrashlyticsUserId(const std::string& id);
void LogException(const std::exception& error);
void Log(const std::string& text);
float GetRemoteSettingsFloat(const std::string& key);
int GetRemoteSettingsInt(const std::string& key);
bool GetRemoteSettingsBool(const std::string& key);
std::string GetRemoteSettingsString(const std::string& key);
bool IsRemoteConfigFetched();
bool IsLoggedIn();
void SignIn(const std::string& token, std::function<void(bool)> callback);
void SetUserData(const std::string& data, std::function<void(bool)> callback);
void GetUserData(std::function<void(const std::string&)> callback);
void FetchInstanceId(std::function<void(const std::string&)> callback);
// Takes a Delegate where the callbacks above are std::function: taking a handler out again means
// finding an equal one, and two std::function objects cannot be compared.
void SubscribeToMessages(const Delegate<void(const std::string&)>& handler);
void UnsubscribeFromMessages(const Delegate<void(const std::string&)>& handler);

} // namespace FirebaseManager

} // namespace yard
