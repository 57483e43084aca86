#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/init_queue/IInitializableService.h"

/// Shows the initialization queue without a configuration asset. Instantiate "Prefabs/Samples/TestInitializationQueue"
/// in a debug build and read the log.
namespace yard::QueueSample {

class IServiceA {
public:
    virtual ~IServiceA() = default;
    virtual void Test() = 0;
};

class IServiceB {
public:
    virtual ~IServiceB() = default;
    virtual void Test() = 0;
};

class IServiceC {
public:
    virtual ~IServiceC() = default;
    virtual std::string ObjectName() = 0;
};

class ServiceA final : public IServiceA, public IInitializableService {
public:
    ServiceA();
    static void Describe(TypeBuilder<ServiceA>& type);
    void InitializeService(IServiceContainer&, CompleteCallback onCompleteCallback, ErrorCallback) override;
    void Test() override;
};

/// Can be added in place of ServiceA.
class ServiceAMock final : public IServiceA, public IInitializableService {
public:
    static void Describe(TypeBuilder<ServiceAMock>& type);
    void InitializeService(IServiceContainer&, CompleteCallback onCompleteCallback, ErrorCallback) override;
    void Test() override;
};

class ServiceB final : public IServiceB, public IInitializableService {
public:
    ServiceB();
    static void Describe(TypeBuilder<ServiceB>& type);
    void InitializeService(IServiceContainer&, CompleteCallback onCompleteCallback, ErrorCallback) override;
    void Test() override;
};

/// A service that is a component, and so comes from a template.
class ServiceC final : public Component, public IServiceC, public IInitializableService {
public:
    static void Describe(TypeBuilder<ServiceC>& type);
    void InitializeService(IServiceContainer&, CompleteCallback onCompleteCallback, ErrorCallback) override;
    std::string ObjectName() override { return Component::ObjectName(); }
};

class TestInitializationQueue final : public Component {
public:
    Ref<SceneObject> serviceCTemplate;

    static void Describe(TypeBuilder<TestInitializationQueue>& type);

private:
    void OnCreate() override;
};

} // namespace yard::QueueSample
