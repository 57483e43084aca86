/*
 * Checks how containers build, share and dispose services, how a scene's scope feeds its
 * components, and how the message bus delivers. Services and components append to one global log,
 * and the tests compare its exact order. Each type's Describe tells the container which
 * constructor and injection method to use.
 */
#include <gmock/gmock.h>

#include "engine/inject/Container.h"
#include "engine/inject/LifetimeScope.h"
#include "engine/inject/MessageBus.h"
#include "support/EngineTest.h"

namespace yard {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Outlives each test, so a test clears it before the part it measures.
std::vector<std::string> calls;

template <char Letter>
struct Service : IDisposable {
    Service() { calls.push_back({'+', Letter}); }
    void Dispose() override { calls.push_back({'-', Letter}); }
};
using A = Service<'a'>;
using B = Service<'b'>;

struct Ticker : ILoopEntry {
    // B is asked for before A, so B is built first and, as disposal runs backwards, disposed last.
    Ticker(B&, A&) {}
    void Start() override { calls.push_back("start"); }
    void Tick() override { calls.push_back("tick"); }
    static void Describe(TypeBuilder<Ticker>& type) { type.Constructor<B&, A&>(); }
};

/// Keeps references to what it is given.
struct Workbench {
    // Neither this reference nor the pointer below owns its service; something else has to keep
    // both alive.
    B& built;
    A* injected = nullptr;
    explicit Workbench(B& b) : built(b) {}
    void Construct(A& a) { injected = &a; }
    static void Describe(TypeBuilder<Workbench>& type) {
        type.Constructor<B&>();
        type.Inject(&Workbench::Construct);
    }
};

struct Selfish {
    // Needs itself in order to be built, a cycle that the container has to report.
    explicit Selfish(std::shared_ptr<Selfish>) {}
    static void Describe(TypeBuilder<Selfish>& type) { type.Constructor<std::shared_ptr<Selfish>>(); }
};

struct TestScope final : LifetimeScope {
    static void Describe(TypeBuilder<TestScope>& type) { type.Base<LifetimeScope>(); }
    void Configure(ContainerBuilder& builder) override {
        builder.Register<A>();
        builder.Register<B>();
        builder.RegisterLoopEntry<Ticker>();
    }
};

struct Customer final : Component {
    static void Describe(TypeBuilder<Customer>& type) { type.Inject(&Customer::Construct); }
    void Construct(A&) { calls.push_back("injected"); }
    void OnCreate() override { calls.push_back("created"); }
    void OnDestroy() override { calls.push_back("destroyed"); }
};

using ContainerTest = EngineTest;

TEST_F(ContainerTest, ASceneScopeIsBuiltFirstAndDisposedLast) {
    calls.clear();
    // Scene files name components by type, so both must be registered before the scene loads.
    TypeRegistry::Global().Add<TestScope, Customer>();
    WriteAsset("Scenes/Shop.json",
               R"({"children": [{"components": {"Customer": {}}}, {"components": {"TestScope": {}}}]})");
    // Customer comes before the scope in the file, yet the scope must be built first, or there
    // would be no A to inject.
    Scenes::Load("Shop");
    RunFrames();
    Restart();
    EXPECT_THAT(calls, ElementsAre("+b", "+a", "injected", "created", "start", "tick", "destroyed", "-a", "-b"));
}

TEST_F(ContainerTest, ChildrenShareSingletonsButNotScopedServices) {
    ContainerBuilder builder;
    builder.Register<A>();
    builder.Register<B>(Lifetime::Scoped);
    builder.Register<Selfish>();
    Container parent(std::move(builder));
    // Registers nothing itself, so each service it resolves is found through the parent.
    Container child({}, &parent);
    EXPECT_EQ(&child.Resolve<A>(), &parent.Resolve<A>());
    EXPECT_NE(&child.Resolve<B>(), &parent.Resolve<B>());
    EXPECT_THAT([&] { child.Resolve<Selfish>(); }, ThrowsMessage<std::logic_error>(HasSubstr("Selfish -> Selfish")));
    // Ticker was not registered in this test.
    EXPECT_THROW(child.Resolve<Ticker>(), std::logic_error);
}

TEST_F(ContainerTest, WhatAServiceWasHandedLivesAsLongAsIt) {
    std::shared_ptr<Workbench> held;
    {
        ContainerBuilder builder;
        builder.Register<A>(Lifetime::Scoped);
        builder.Register<B>(Lifetime::Scoped);
        builder.Register<Workbench>();
        Container parent(std::move(builder));
        Container child({}, &parent);
        held = child.ResolveShared<Workbench>();
    }
    // Drops whatever the containers logged while being destroyed, leaving just the calls made
    // below.
    calls.clear();
    // Both containers are gone by now, so held alone must keep the two services alive.
    held->built.Dispose();
    held->injected->Dispose();
    EXPECT_THAT(calls, ElementsAre("-b", "-a"));
}

TEST_F(ContainerTest, SubscriptionsMayChangeDuringADelivery) {
    MessageBus bus;
    std::string heard;
    // Declared before first, whose handler captures them by reference.
    Subscription second, third;
    const Subscription first = bus.Subscribe<int>([&](int) {
        heard += '1';
        second.Dispose();
        if (!third) third = bus.Subscribe<int>([&](int) { heard += '3'; });
    });
    second = bus.Subscribe<int>([&](int) { heard += '2'; });
    const Subscription keyed = bus.Subscribe<int>(7, [&](int) { heard += 'k'; });
    bus.Publish(0);
    bus.Publish(0);
    bus.Publish(7, 0);
    // The first delivery gives only "1": second is disposed before its turn, and third, added
    // midway, waits for the next message. The second gives "13". The keyed message reaches only
    // the keyed handler.
    EXPECT_EQ(heard, "113k");
}

} // namespace
} // namespace yard
