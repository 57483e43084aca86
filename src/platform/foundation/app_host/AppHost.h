#pragma once

#include "platform/foundation/app_host/CommonAppHost.h"

namespace yard {

class CommonAppHostBuilder final : public IAppHostBuilder {
public:
    using IAppHostBuilder::GetPlugin;

    /// These two are made on first need.
    IServiceContainer& ServiceContainer() override;
    IEventAggregator& EventAggregator();

    IAppHostBuilder& SetServiceContainer(std::shared_ptr<IServiceContainer> container) override;
    /// Throws `InvalidOperationError` once the present aggregator has a subscriber.
    CommonAppHostBuilder& SetEventAggregator(std::shared_ptr<IEventAggregator> aggregator);
    IAppHostBuilder& AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> handler) override;
    IAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) override;
    std::shared_ptr<IAppHostPlugin> GetPlugin(std::type_index pluginType) const override;
    std::shared_ptr<IAppHost> Build() override;

private:
    AppHostParts _parts;
};

/// The one running host. The game builds none.
class AppHost {
public:
    /// Null while none is attached.
    static std::shared_ptr<IAppHost> Instance();
    /// Throws `InvalidOperationError` while another host is attached. Null clears the instance.
    static void AttachAppHost(std::shared_ptr<IAppHost> host);
    static void DetachAppHost(const IAppHost& host);

    /// A builder that has the storage service.
    static std::shared_ptr<IAppHostBuilder> CreateDefault();
};

namespace AppHostBuilderExtension {

/// The task never fails: an error of the run is logged instead.
Task<> BuildAndRunAsync(IAppHostBuilder& builder, std::shared_ptr<IAppLifecycleHandler> handler = nullptr);
Task<> ApplyEngineExceptionLogger(Task<> task);

} // namespace AppHostBuilderExtension
} // namespace yard
