#include "framework/init_queue/QueueSample.h"

#include "engine/scene/SceneObject.h"
#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "framework/init_queue/InitializationQueue.h"
#include "framework/ioc/Services.h"
#include "framework/logging/CustomDebug.h"

namespace yard::QueueSample {
namespace {

void UseServices() {
    Services::GetRequiredService<IServiceA>()->Test();
    Services::GetRequiredService<IServiceB>()->Test();
    CustomDebug::Log(Services::GetRequiredService<IServiceC>()->ObjectName());
}

void ReportFailure(const ServiceObject&, InitializationStatus) {
    CustomDebug::LogError("Initialization queue failed!");
}

} // namespace

ServiceA::ServiceA() {
    CustomDebug::Log("ServiceA::ctor");
}

void ServiceA::Describe(TypeBuilder<ServiceA>& type) {
    type.Attribute(InitQueueServiceAttribute(10, TypeIdOf<IServiceA>()));
}

void ServiceA::InitializeService(IServiceContainer&, CompleteCallback onCompleteCallback, ErrorCallback) {
    CustomDebug::Log("ServiceA:: register");
    onCompleteCallback();
}

void ServiceA::Test() {
    CustomDebug::Log("ServiceA::Test");
}

void ServiceAMock::Describe(TypeBuilder<ServiceAMock>& type) {
    type.Attribute(InitQueueServiceAttribute(10, TypeIdOf<IServiceA>()));
}

void ServiceAMock::InitializeService(IServiceContainer&, CompleteCallback onCompleteCallback, ErrorCallback) {
    onCompleteCallback();
}

void ServiceAMock::Test() {
    CustomDebug::Log("ServiceAMock::Test");
}

ServiceB::ServiceB() {
    CustomDebug::Log("ServiceB::ctor");
}

void ServiceB::Describe(TypeBuilder<ServiceB>& type) {
    type.Attribute(InitQueueServiceAttribute(1, TypeIdOf<IServiceB>()));
}

void ServiceB::InitializeService(IServiceContainer&, CompleteCallback onCompleteCallback, ErrorCallback) {
    CustomDebug::Log("ServiceB:: register");
    onCompleteCallback();
}

void ServiceB::Test() {
    CustomDebug::Log("ServiceB::Test");
}

void ServiceC::Describe(TypeBuilder<ServiceC>& type) {
    type.Attribute(InitQueueServiceAttribute(-1, TypeIdOf<IServiceC>()));
}

void ServiceC::InitializeService(IServiceContainer&, CompleteCallback onCompleteCallback, ErrorCallback) {
    CustomDebug::Log("ServiceC::registered");
    onCompleteCallback();
}

void TestInitializationQueue::Describe(TypeBuilder<TestInitializationQueue>& type) {
    type.Field("serviceCTemplate", &TestInitializationQueue::serviceCTemplate);
}

void TestInitializationQueue::OnCreate() {
    InitializationQueue::Instance()
        .AddService<ServiceA>()
        .AddService<ServiceB>()
        .AddService<ServiceC>(serviceCTemplate)
        .SetOnComplete(&UseServices)
        .SetOnError(&ReportFailure)
        .Apply();
}

} // namespace yard::QueueSample
