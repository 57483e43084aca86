/*
 * Gets the advertising identifier from the system, or from a store's services when the system does
 * not take the request, and caches it in one field. Both getters go through
 * GetAdvertisingIdentifier, which answers from the cache when it can. Start-up sends a request
 * without a callback and reports completion at once, so later callers may still find the cache
 * empty.
 */
#include "platform/device/AdvertisingIdentifierService.h"

#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "framework/ioc/Services.h"
#include "framework/scheduler/Scheduler.h"
#include "host/system/HostSystem.h"
#include "platform/device/Utilities.h"
#include "platform/http/TaskExtensions.h"

namespace yard {

void AdvertisingIdentifierService::Describe(TypeBuilder<AdvertisingIdentifierService>& type) {
    type.Attribute(InitQueueServiceAttribute(-20000, TypeIdOf<IAdvertisingIdentifier>()));
}

std::string AdvertisingIdentifierService::AskStore(AndroidTarget store) {
    switch (store) {
        case AndroidTarget::GooglePlay:
            // A missing answer becomes an empty text, which the cache treats as not fetched, so
            // the next request asks again.
            return UtilitiesPlugin::CallStatic<HostText>(GetGooglePlayAdvertisingIdMethodName).value_or("");
        case AndroidTarget::Amazon:
            return UtilitiesPlugin::CallStatic<HostText>(GetAmazonAdvertisingIdMethodName).value_or("");
        case AndroidTarget::Huawei: {
            const auto services = Services::GetService<IHuaweiServices>();
            const std::string identifier = services ? services->GetAdvertisingIdentifier() : "";
            return identifier.empty() ? DefaultAdvertisingId : identifier;
        }
        default: return DefaultAdvertisingId;
    }
}

void AdvertisingIdentifierService::GetAdvertisingIdentifier(Callback callback, bool shouldResetCachedId) {
    if (shouldResetCachedId) _advertisingIdentifier.clear();
    if (!_advertisingIdentifier.empty()) {
        if (callback) callback(_advertisingIdentifier);
        return;
    }

    const Delegate<void(const std::string&)> complete(this, [this, callback](const std::string& identifier) {
        // Stored before the callback runs, so a callback that asks again is answered from the
        // cache.
        _advertisingIdentifier = identifier;
        if (callback) callback(identifier);
    });
    const auto onSystemAnswer = [complete](const std::string& identifier, bool, const std::string&) {
        // The scheduler moves the answer to the engine thread, where the field is written and the
        // callback runs.
        IScheduler& scheduler = Scheduler::Instance();
        scheduler.CallMethodFromEngineThread(&scheduler, [complete, identifier] { complete(identifier); });
    };
    if (!HostSystem::Current().RequestAdvertisingId(onSystemAnswer)) complete(AskStore(PlatformInfo::AndroidTarget()));
}

Task<std::string> AdvertisingIdentifierService::GetAdvertisingIdentifierAsync(int delay, bool shouldResetCachedId) {
    // Shared with the callback, which may outlive this coroutine's frame. A flag is awaited rather
    // than the text, so an empty answer ends the wait too.
    const auto isReceived = std::make_shared<bool>(false);
    GetAdvertisingIdentifier([isReceived](const std::string&) { *isReceived = true; }, shouldResetCachedId);
    while (!*isReceived) co_await TaskExtensions::Delay(delay);
    co_return _advertisingIdentifier;
}

void AdvertisingIdentifierService::InitializeService(IServiceContainer&, CompleteCallback onComplete, ErrorCallback) {
    GetAdvertisingIdentifier(nullptr);
    if (onComplete) onComplete();
}

} // namespace yard
