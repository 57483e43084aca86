#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/init_queue/PlatformInfo.h"
#include "framework/singletons/AssetSingleton.h"

namespace yard {

/// The stores on which a service runs, as bits. Stored files use this spelling.
enum class SupportedPlarforms { None = 0, iOS = 1, Google = 2, Huawei = 4, Amazon = 8, WebGl = 16, All = 31 };

void Describe(EnumBuilder<SupportedPlarforms>& type);

/// Lists the services that start with the app. Their order comes from their classes, not from this list.
class InitializationQueueConfiguration final : public AssetSingleton<InitializationQueueConfiguration> {
public:
    struct ServiceBinding {
        /// As the type registry knows it.
        std::string serviceClass;
        /// A template that carries the service as a component.
        Ref<SceneObject> serviceTemplate;
        /// An asset that is the service.
        std::shared_ptr<Asset> serviceAsset;
        SupportedPlarforms supportedPlarforms = SupportedPlarforms::All;

        static void Describe(TypeBuilder<ServiceBinding>& type);
        bool Supports(AndroidTarget target) const;
    };

    std::vector<ServiceBinding> serviceBindings;

    static void Describe(TypeBuilder<InitializationQueueConfiguration>& type);

    const std::vector<ServiceBinding>& ServiceBindings() const { return serviceBindings; }
    /// Null when the class is not listed.
    ServiceBinding* GetBinding(const TypeInfo& type);
    /// Changes the class's binding, or appends one.
    void AddBinding(const TypeInfo& type, Ref<SceneObject> serviceTemplate = nullptr,
                    std::shared_ptr<Asset> serviceAsset = nullptr,
                    SupportedPlarforms platforms = SupportedPlarforms::All);
    void RemoveBinding(const TypeInfo& type);
};

} // namespace yard
