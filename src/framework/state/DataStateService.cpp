/*
 * Keeps state values in memory and gives the run one shared service to reach them through.
 * Start-up fills the shared holder when the container has no such service. A caller who asks
 * Instance sooner gets the registered service or, failing that, a new one.
 */
#include "framework/state/DataStateService.h"

#include "engine/core/PerRun.h"
#include "engine/io/KeyValueStore.h"
#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "framework/ioc/Services.h"

namespace yard {
namespace {

struct CurrentDataStates {
    std::shared_ptr<IDataStateService> instance;
};

} // namespace

void DataStateService::Describe(TypeBuilder<DataStateService>& type) {
    type.Attribute(InitQueueServiceAttribute(-667, TypeIdOf<IDataStateService>()));
}

IDataStateService& DataStateService::Instance() {
    std::shared_ptr<IDataStateService>& instance = PerRun<CurrentDataStates>().instance;
    if (!instance) instance = Services::GetService<IDataStateService>();
    if (!instance) {
        instance = std::make_shared<DataStateService>();
        // Registered as well as kept here, so that later lookups by interface find this object and
        // not a second one with separate values.
        Services::CreateServiceSingleton<IDataStateService, DataStateService>(instance);
    }
    return *instance;
}

void DataStateService::InitializeService(IServiceContainer& container, CompleteCallback onCompleteCallback,
                                         ErrorCallback) {
    if (!ServiceProviderExtension::GetService<IDataStateService>(container)) {
        PerRun<CurrentDataStates>().instance = Unowned(this);
    }
    if (onCompleteCallback) onCompleteCallback();
}

void DataStateService::Remove(const std::string& path) {
    // Both copies must go: with the stored one left, the next Get would miss in memory and read
    // the old value back.
    KeyValueStore::Main().DeleteKey(path);
    _state.Remove(path);
}

} // namespace yard
