#pragma once

#include <memory>

#include "framework/ioc/IServiceContainer.h"

namespace yard {

class ServiceProviderEngine;

enum class ServiceContainerMode { RuntimeMultiThread = 0 };

struct ServiceContainerOptions {
    static const ServiceContainerOptions Default;

    ServiceContainerMode mode = ServiceContainerMode::RuntimeMultiThread;
    /// Whether a scope disposes the transient services that it has handed out.
    bool captureDisposableTransientServices = false;
    /// Whether a constructor may be chosen although some of its services are missing; they arrive as null.
    bool allowToInjectDefaults = false;
};

inline constexpr ServiceContainerOptions ServiceContainerOptions::Default{};

/// The framework's dependency container. It answers IServiceProvider, IServiceContainer and IServiceScopeFactory with
/// pointers that do not keep it alive. Only Dispose disposes its services; its destructor just lets go of them.
class ServiceContainer final : public IServiceContainer {
public:
    explicit ServiceContainer(const ServiceContainerOptions& options = ServiceContainerOptions::Default);

    int Count() const override;
    void AddService(const IServiceDescriptor& descriptor) override;
    bool RemoveService(const IServiceDescriptor& descriptor) override;
    bool HasImplementation(TypeId implementationType) const override;
    ServiceObject GetService(TypeId type) override;
    std::vector<ServiceObject> GetServices(TypeId elementType) override;
    std::shared_ptr<IServiceScope> CreateScope() override;
    void Dispose() override;

private:
    std::shared_ptr<ServiceProviderEngine> _engine;
};

} // namespace yard
