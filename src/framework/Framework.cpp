/*
 * Registers the framework's types and brings its shared objects to life at startup. The two
 * functions are separate: one fills the registry it is given, the other touches the global
 * services and, when debugging is enabled, may add an overlay.
 */
#include "framework/Framework.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "framework/ServicesContentNames.h"
#include "framework/abstraction/AbTestRecords.h"
#include "framework/gate/RemoteAvailabilityService.h"
#include "framework/gate/RequiredAbDataStorage.h"
#include "framework/helpers/Box2dColliderScaler.h"
#include "framework/init_queue/InitializationQueueConfiguration.h"
#include "framework/init_queue/QueueSample.h"
#include "framework/ioc/EventDispatcher.h"
#include "framework/ioc/Services.h"
#include "framework/logging/CustomGUI.h"
#include "framework/pools/ObsoletePool.h"
#include "framework/pools/PoolableObject.h"
#include "framework/scheduler/Scheduler.h"
#include "framework/scheduler/ThreadDispatcher.h"
#include "framework/singletons/SharedBehaviour.h"
#include "framework/state/DataStateService.h"
#include "framework/state/StatisticsManager.h"

namespace yard {

// Types in nested namespaces, the obsolete pools and the queue sample, are registered along with
// the rest.
void RegisterFrameworkTypes(TypeRegistry& registry) {
    registry.Add<DataStateService, RemoteAvailabilityService, Scheduler, StatisticsManager>();
    registry.Add<InitializationQueueConfiguration, RequiredAbDataStorage>();
    registry.Add<AbTestPopupData, ModulesSamplingAbTestData, RemoteAvailabilityAbTestData, SamplingAbTestData>();
    registry.Add<Box2dColliderScaler, CustomGUI, PoolableObject, SharedBehaviour, ThreadDispatcher>();
    registry.Add<Obsolete::ObjectPool, Obsolete::PoolableObjectInfo, Obsolete::PoolManager>();
    registry.Add<QueueSample::ServiceC, QueueSample::TestInitializationQueue>();
}

void StartFramework() {
    // The results of these calls are dropped; they are made so that the objects exist before
    // another thread asks for them.
    Services::Container();
    EventDispatcher::Aggregator();
    ThreadDispatcher::Initialize();
    Scheduler::Instance();
    // The overlay is built from its template when debugging is on and no instance has been found,
    // and is then kept so that loading another scene does not remove it.
    if (CustomDebug::Enable() && !CustomGUI::HasFoundInstance()) {
        Scenes::KeepAcrossLoads(Instantiate(Resources::LoadTemplate(ServicesNames::kCustomGuiTemplate)));
    }
}

} // namespace yard
