#include "framework/Framework.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/abstraction/AbTestRecords.h"
#include "framework/gate/RemoteAvailabilityService.h"
#include "framework/gate/RequiredAbDataStorage.h"
#include "framework/init_queue/InitializationQueueConfiguration.h"
#include "framework/ioc/EventDispatcher.h"
#include "framework/ioc/Services.h"
#include "framework/pools/PoolableObject.h"
#include "framework/scheduler/Scheduler.h"
#include "framework/scheduler/ThreadDispatcher.h"
#include "framework/singletons/SharedBehaviour.h"
#include "framework/state/DataStateService.h"
#include "framework/state/StatisticsManager.h"

namespace yard {

void RegisterFrameworkTypes(TypeRegistry& registry) {
    registry.Add<DataStateService, RemoteAvailabilityService, Scheduler, StatisticsManager>();
    registry.Add<InitializationQueueConfiguration, RequiredAbDataStorage>();
    registry.Add<AbTestPopupData, ModulesSamplingAbTestData, RemoteAvailabilityAbTestData, SamplingAbTestData>();
    registry.Add<PoolableObject, SharedBehaviour, ThreadDispatcher>();
}

void StartFramework() {
    Services::Container();
    EventDispatcher::Aggregator();
    ThreadDispatcher::Initialize();
    Scheduler::Instance();
}

} // namespace yard
