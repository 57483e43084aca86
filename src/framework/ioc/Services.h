#pragma once

#include <memory>
#include <optional>

#include "framework/ioc/ServiceFluentDescriptor.h"
#include "framework/ioc/ServiceProviderExtension.h"

namespace yard {

class IAbTestService;
class IAdvertisingManager;
class IAdvertisingManagerSettings;
class IAnalyticsManager;
class IAnalyticsManagerSettings;
class IAnalyticsProcessor;
class IAtTrackingManager;
class IEventsSamplingService;
class INotificationManager;
class IPrivacyManager;
class IPrivacyPopupContentTexts;
class IStatisticsManager;
class ISystemPopupService;
template <class T>
class EngineFluentDescriptor;

/// The run's service locator: where the start-up services and their settings find each other.
/// A service is found only under the interface it was registered with, not under that interface's bases.
namespace Services {

IServiceContainer& Container();

/// Null while nothing is registered. Each keeps its first answer, also after the service has been removed.
std::shared_ptr<IAdvertisingManager> AdvertisingManager();
std::shared_ptr<IAbTestService> AbTestService();
std::shared_ptr<IAdvertisingManagerSettings> AdvertisingManagerSettings();
std::shared_ptr<IStatisticsManager> StatisticsManager();
std::shared_ptr<IAtTrackingManager> AtTrackingManager();
std::shared_ptr<IAnalyticsManager> AnalyticsManager();
std::shared_ptr<IAnalyticsProcessor> AnalyticsProcessor();
std::shared_ptr<IAnalyticsManagerSettings> AnalyticsManagerSettings();
std::shared_ptr<INotificationManager> NotificationManager();
std::shared_ptr<IPrivacyManager> PrivacyManager();
std::shared_ptr<IPrivacyPopupContentTexts> PrivacyPopupContentTexts();
std::shared_ptr<ISystemPopupService> SystemPopupService();
std::shared_ptr<IEventsSamplingService> EventsSamplingService();

template <class T>
std::shared_ptr<T> GetService() {
    return ServiceProviderExtension::GetService<T>(Container());
}

template <class T>
std::shared_ptr<T> GetRequiredService() {
    return ServiceProviderExtension::GetRequiredService<T>(Container());
}

/// An unfinished registration of TService under TInterface.
template <class TInterface, class TService>
ServiceFluentDescriptor CreateService() {
    return ServiceFluentDescriptorExtensions::CreateService<TService>(Container()).template BindTo<TInterface>();
}

/// The same with an instance; nothing when that is not a TService.
template <class TInterface, class TService>
std::optional<ServiceFluentDescriptor> CreateService(
    const std::type_identity_t<std::shared_ptr<TInterface>>& instance) {
    const auto service = std::dynamic_pointer_cast<TService>(instance);
    if (!service) return std::nullopt;
    return CreateService<TInterface, TService>().SetImplementationInstance(service);
}

template <class TInterface, class TService>
void CreateServiceScoped() {
    CreateService<TInterface, TService>().AsScoped();
}

template <class TInterface, class TService>
void CreateServiceSingleton() {
    CreateService<TInterface, TService>().AsSingleton();
}

/// Does nothing when the instance is not a TService. Throws when that class is registered already.
template <class TInterface, class TService>
void CreateServiceSingleton(const std::type_identity_t<std::shared_ptr<TInterface>>& instance) {
    if (auto registration = CreateService<TInterface, TService>(instance)) registration->AsSingleton();
}

/// Unfinished registrations of content. Include EngineFluentDescriptor.h to use them.
template <class T>
EngineFluentDescriptor<T> CreateEngineService() {
    return EngineFluentDescriptor<T>(Container());
}

template <class TInterface, class TService>
EngineFluentDescriptor<TService> CreateEngineService(const std::shared_ptr<TService>& instance) {
    return CreateEngineService<TService>()
        .template BindTo<TInterface>()
        .SetInstantiateOnDemand(false)
        .SetImplementationInstance(instance)
        .SetUseInstance();
}

} // namespace Services
} // namespace yard
