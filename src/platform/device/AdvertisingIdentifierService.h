#pragma once

#include "engine/reflect/TypeInfo.h"
#include "framework/abstraction/IAdvertisingIdentifier.h"
#include "framework/init_queue/PlatformInfo.h"

namespace yard {

/// Fetches the advertising identifier at start-up, without holding it up, and keeps it for the run.
class AdvertisingIdentifierService final : public IAdvertisingIdentifier, public IInitializableService, public Object {
public:
    using Callback = std::function<void(const std::string&)>;

    static constexpr const char* DefaultAdvertisingId = "00000000-0000-0000-0000-000000000000";
    static constexpr const char* GetAmazonAdvertisingIdMethodName = "UtilitiesGetAmazonAdvertisingId";
    static constexpr const char* GetGooglePlayAdvertisingIdMethodName = "UtilitiesGetGooglePlayAdvertisingId";

    static void Describe(TypeBuilder<AdvertisingIdentifierService>& type);

    /// Nothing needs preparing on this platform.
    static void Initialize() {}
    /// What a store's own services say; used where the system does not offer the request.
    static std::string AskStore(AndroidTarget store);

    void GetAdvertisingIdentifier(Callback callback, bool shouldResetCachedId = false) override;
    Task<std::string> GetAdvertisingIdentifierAsync(int delay = 250, bool shouldResetCachedId = false) override;
    void InitializeService(IServiceContainer& container, CompleteCallback onComplete, ErrorCallback onError) override;

private:
    std::string _advertisingIdentifier;
};

} // namespace yard
