#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/ioc/ServiceFluentDescriptor.h"

namespace yard {

/// Registers content as a service. T is an asset, or a component of a template. By default each creation loads the
/// resource and makes a copy of it.
template <class T>
class EngineFluentDescriptor final : public FluentDescriptorBase<EngineFluentDescriptor<T>> {
public:
    explicit EngineFluentDescriptor(IServiceContainer& container)
        : FluentDescriptorBase<EngineFluentDescriptor>(container) {
        this->_factory = [source = _source](IServiceProvider&) { return source->CreateInstance(); };
    }

    EngineFluentDescriptor& SetPathToResource(std::string path) {
        _source->path = std::move(path);
        return *this;
    }
    /// Used in place of the path for as long as it exists. Pass a component as `Unowned(&component)`.
    EngineFluentDescriptor& SetReferenceToResource(std::shared_ptr<T> reference) {
        _source->reference = reference;
        return *this;
    }
    EngineFluentDescriptor& SetKeepReferenceToResource(bool keep) {
        _source->shouldKeepReference = keep;
        return *this;
    }
    EngineFluentDescriptor& SetInstantiateOnDemand(bool instantiate) {
        _source->shouldInstantiate = instantiate;
        return *this;
    }
    /// Loads nothing: the service is what SetImplementationInstance gives.
    EngineFluentDescriptor& SetUseInstance() {
        this->_factory = {};
        return *this;
    }

private:
    /// Shared with the factory, which outlives the descriptor.
    struct Source {
        std::string path;
        ServiceObject reference;
        bool shouldKeepReference = false;
        bool shouldInstantiate = true;

        std::shared_ptr<T> CreateInstance() {
            std::shared_ptr<T> resource = reference.As<T>();
            if (!resource) resource = Load();
            if (shouldKeepReference) reference = resource;
            return shouldInstantiate ? Copy(Required(resource)) : resource;
        }

        std::shared_ptr<T> Load() const {
            if constexpr (std::is_base_of_v<Component, T>) {
                const SceneObject* object = Resources::FindTemplate(path);
                return Unowned(object ? object->GetComponent<T>() : nullptr);
            } else {
                return Resources::Find<T>(path);
            }
        }

        static std::shared_ptr<T> Copy(const T& original) {
            if constexpr (std::is_base_of_v<Component, T>) {
                return Unowned(Instantiate(original.Owner()).template GetComponent<T>());
            } else {
                return std::make_shared<T>(original);
            }
        }
    };

    void Build() override { this->_implementationType = TypeIdOf<T>(); }

    std::shared_ptr<Source> _source = std::make_shared<Source>();
};

namespace EngineFluentDescriptorExtensions {

template <class T>
EngineFluentDescriptor<T> CreateEngineService(IServiceContainer& container) {
    return EngineFluentDescriptor<T>(container);
}

} // namespace EngineFluentDescriptorExtensions

} // namespace yard
