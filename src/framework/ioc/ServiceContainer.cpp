#include "framework/ioc/ServiceContainer.h"

#include "framework/helpers/Errors.h"
#include "framework/ioc/ServiceProviderEngine.h"

namespace yard {

ServiceContainer::ServiceContainer(const ServiceContainerOptions& options) {
    if (options.mode != ServiceContainerMode::RuntimeMultiThread) throw NotSupportedError("Mode");
    _engine = std::make_shared<ServiceProviderEngine>(options);
}

int ServiceContainer::Count() const {
    return _engine->Count();
}

void ServiceContainer::AddService(const IServiceDescriptor& descriptor) {
    _engine->AddService(descriptor);
}

bool ServiceContainer::RemoveService(const IServiceDescriptor& descriptor) {
    return _engine->RemoveService(descriptor);
}

bool ServiceContainer::HasImplementation(TypeId implementationType) const {
    return _engine->HasImplementation(implementationType);
}

ServiceObject ServiceContainer::GetService(TypeId type) {
    return _engine->GetService(type);
}

std::vector<ServiceObject> ServiceContainer::GetServices(TypeId elementType) {
    return _engine->GetServices(elementType);
}

std::shared_ptr<IServiceScope> ServiceContainer::CreateScope() {
    return _engine->CreateScope();
}

void ServiceContainer::Dispose() {
    _engine->Dispose();
}

} // namespace yard
