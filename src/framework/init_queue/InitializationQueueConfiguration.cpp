#include "framework/init_queue/InitializationQueueConfiguration.h"

#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

SupportedPlarforms StoreBit(AndroidTarget target) {
    switch (target) {
        case AndroidTarget::GooglePlay: return SupportedPlarforms::Google;
        case AndroidTarget::Huawei: return SupportedPlarforms::Huawei;
        case AndroidTarget::Amazon: return SupportedPlarforms::Amazon;
        default: return SupportedPlarforms::None;
    }
}

} // namespace

void Describe(EnumBuilder<SupportedPlarforms>& type) {
    using enum SupportedPlarforms;
    type.Values({{"None", None},
                 {"iOS", iOS},
                 {"Google", Google},
                 {"Huawei", Huawei},
                 {"Amazon", Amazon},
                 {"WebGl", WebGl},
                 {"All", All}});
}

void InitializationQueueConfiguration::ServiceBinding::Describe(TypeBuilder<ServiceBinding>& type) {
    type.Field("serviceClass", &ServiceBinding::serviceClass);
    type.Field("serviceTemplate", &ServiceBinding::serviceTemplate);
    type.Field("serviceAsset", &ServiceBinding::serviceAsset);
    type.Field("supportedPlarforms", &ServiceBinding::supportedPlarforms);
}

bool InitializationQueueConfiguration::ServiceBinding::Supports(AndroidTarget target) const {
    return (static_cast<int>(supportedPlarforms) & static_cast<int>(StoreBit(target))) != 0;
}

void InitializationQueueConfiguration::Describe(TypeBuilder<InitializationQueueConfiguration>& type) {
    type.Base<Asset>();
    type.Field("serviceBindings", &InitializationQueueConfiguration::serviceBindings);
}

InitializationQueueConfiguration::ServiceBinding* InitializationQueueConfiguration::GetBinding(const TypeInfo& type) {
    for (ServiceBinding& binding : serviceBindings) {
        if (binding.serviceClass == type.fullName || binding.serviceClass == type.name) return &binding;
    }
    return nullptr;
}

void InitializationQueueConfiguration::AddBinding(const TypeInfo& type, Ref<SceneObject> serviceTemplate,
                                                  std::shared_ptr<Asset> serviceAsset, SupportedPlarforms platforms) {
    ServiceBinding* binding = GetBinding(type);
    if (!binding) binding = &serviceBindings.emplace_back();
    *binding = {type.fullName, serviceTemplate, std::move(serviceAsset), platforms};
}

void InitializationQueueConfiguration::RemoveBinding(const TypeInfo& type) {
    if (const ServiceBinding* binding = GetBinding(type)) {
        serviceBindings.erase(serviceBindings.begin() + (binding - serviceBindings.data()));
    }
}

} // namespace yard
