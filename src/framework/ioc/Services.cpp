/*
 * Holds one service container per run, with a cache in front of it for the typed getters. A getter
 * turns its interface into a TypeId, looks in the cache, and asks the container only when nothing
 * is stored there. Container() hands out the container itself, so look-ups made through it bypass
 * the cache.
 */
#include "framework/ioc/Services.h"

#include <mutex>
#include <unordered_map>

#include "engine/core/PerRun.h"
#include "framework/abstraction/IAbTestService.h"
#include "framework/abstraction/IAdvertisingManager.h"
#include "framework/abstraction/IAnalyticsManager.h"
#include "framework/abstraction/INotificationManager.h"
#include "framework/abstraction/IStatisticsManager.h"
#include "framework/abstraction/ISystemPopupService.h"
#include "framework/abstraction/Privacy.h"
#include "framework/ioc/ServiceContainer.h"

namespace yard::Services {
namespace {

// Members are destroyed in reverse order, so the cache drops its services before the container
// goes.
struct Locator {
    ServiceContainer container;
    std::mutex cacheMutex;
    /// What the typed getters have found.
    std::unordered_map<TypeId, ServiceObject> cache;

    // An empty entry does not count as known. A getter called before its service is registered
    // therefore asks the container again next time.
    ServiceObject GetCached(TypeId type) {
        std::unique_lock lock(cacheMutex);
        if (const ServiceObject& known = cache[type]) return known;
        // Making a service can run code that calls a getter here, and locking this non-recursive
        // mutex twice on one thread would deadlock. Two threads may thus both ask the container
        // for the same type.
        lock.unlock();
        const ServiceObject found = container.GetService(type);
        lock.lock();
        // The entry is looked up afresh, because other threads may have changed the map while it
        // was unlocked.
        return cache[type] = found;
    }
};

template <class T>
std::shared_ptr<T> Cached() {
    const ServiceObject service = PerRun<Locator>().GetCached(TypeIdOf<T>());
    return service.As<T>();
}

} // namespace

IServiceContainer& Container() {
    return PerRun<Locator>().container;
}

std::shared_ptr<IAdvertisingManager> AdvertisingManager() {
    return Cached<IAdvertisingManager>();
}

std::shared_ptr<IAbTestService> AbTestService() {
    return Cached<IAbTestService>();
}

std::shared_ptr<IAdvertisingManagerSettings> AdvertisingManagerSettings() {
    return Cached<IAdvertisingManagerSettings>();
}

std::shared_ptr<IStatisticsManager> StatisticsManager() {
    return Cached<IStatisticsManager>();
}

std::shared_ptr<IAtTrackingManager> AtTrackingManager() {
    return Cached<IAtTrackingManager>();
}

std::shared_ptr<IAnalyticsManager> AnalyticsManager() {
    return Cached<IAnalyticsManager>();
}

std::shared_ptr<IAnalyticsProcessor> AnalyticsProcessor() {
    return Cached<IAnalyticsProcessor>();
}

std::shared_ptr<IAnalyticsManagerSettings> AnalyticsManagerSettings() {
    return Cached<IAnalyticsManagerSettings>();
}

std::shared_ptr<INotificationManager> NotificationManager() {
    return Cached<INotificationManager>();
}

std::shared_ptr<IPrivacyManager> PrivacyManager() {
    return Cached<IPrivacyManager>();
}

std::shared_ptr<IPrivacyPopupContentTexts> PrivacyPopupContentTexts() {
    return Cached<IPrivacyPopupContentTexts>();
}

std::shared_ptr<ISystemPopupService> SystemPopupService() {
    return Cached<ISystemPopupService>();
}

std::shared_ptr<IEventsSamplingService> EventsSamplingService() {
    return Cached<IEventsSamplingService>();
}

} // namespace yard::Services
