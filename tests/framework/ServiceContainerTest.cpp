/*
 * Checks the service container: registering classes under interfaces, building them through their
 * described constructors, sharing them by lifetime and disposing of them. Small classes play the
 * services, and their constructors are shaped to force a particular choice, an ambiguity, a cycle
 * or a failure. Most tests register into a fresh container and then ask it or a scope made from
 * it; the last few use the global Services front, which also serves prefabs, assets and scene
 * components. The order of disposal is read from one shared list.
 */
#include <latch>
#include <thread>

#include "FrameworkTest.h"
#include "framework/abstraction/IStatisticsManager.h"
#include "framework/helpers/Errors.h"
#include "framework/ioc/EngineFluentDescriptor.h"
#include "framework/ioc/ServiceContainer.h"
#include "framework/ioc/ServiceEntity.h"
#include "framework/ioc/Services.h"
#include "framework/ioc/TypeNameHelper.h"
#include "framework/scheduler/Scheduler.h"
#include "framework/state/StatisticsManager.h"

namespace yard::shop {

using namespace ServiceDescriptorExtensions;
using namespace ServiceFluentDescriptorExtensions;
using namespace ServiceProviderExtension;

// Shared by the containers of a test, so entries add up across them; the fixture empties it before
// a test begins.
std::vector<std::string> disposals;

struct ITool {
    virtual ~ITool() = default;
    virtual std::string Name() const = 0;
};
struct IHeavy {
    virtual ~IHeavy() = default;
    int kilograms = 7;
};
// ITool is a virtual base and not the first one, so an ITool pointer differs from the address of
// the Hammer. The container must convert pointers properly for each binding; reusing the raw
// address would break the calls.
struct Hammer : IHeavy, virtual ITool, IDisposable {
    std::string Name() const override { return "hammer"; }
    void Dispose() override { disposals.push_back(Name()); }
};
struct Saw : ITool, IDisposable {
    std::string Name() const override { return "saw"; }
    void Dispose() override { disposals.push_back(Name()); }
};
// Has neither ITool nor IDisposable, so it serves as the class that cannot be bound to ITool and
// leaves no entry in the disposals.
struct Anvil : IHeavy {};

// The text in made tells which constructor ran and with what: "saw" for the short one, "nothing 7"
// for the long one with no tool and a heavy object. Taking pointers lets a missing service arrive
// as null.
struct Bench {
    std::string made;
    explicit Bench(ITool* tool) : made(tool ? tool->Name() : "nothing") {}
    Bench(ITool* tool, IHeavy* heavy) : Bench(tool) { made += heavy ? " " + std::to_string(heavy->kilograms) : " -"; }
    static void Describe(TypeBuilder<Bench>& type) {
        type.Constructor<ITool*>();
        type.Constructor<ITool*, IHeavy*>();
    }
};
// Two constructors of equal length, so once both services exist neither is the better choice.
struct Shelf {
    explicit Shelf(ITool&) {}
    explicit Shelf(IHeavy&) {}
    static void Describe(TypeBuilder<Shelf>& type) {
        type.Constructor<ITool&>();
        type.Constructor<IHeavy&>();
    }
};
// Asks for the full list of tools and not for the newest one.
struct Rack {
    std::vector<std::shared_ptr<ITool>> tools;
    explicit Rack(std::vector<std::shared_ptr<ITool>> all) : tools(std::move(all)) {}
    static void Describe(TypeBuilder<Rack>& type) { type.Constructor<std::vector<std::shared_ptr<ITool>>>(); }
};
/// Keeps a reference to what it is given.
struct Vice {
    // A plain reference does not keep the tool alive, so the container has to tie the tool's life
    // to that of the Vice.
    ITool& tool;
    explicit Vice(ITool& held) : tool(held) {}
    static void Describe(TypeBuilder<Vice>& type) { type.Constructor<ITool&>(); }
};
// Hen and Egg need each other in their constructors, so neither can be built.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
    static void Describe(TypeBuilder<Hen>& type);
};
struct Egg {
    explicit Egg(Hen&) {}
    static void Describe(TypeBuilder<Egg>& type) { type.Constructor<Hen&>(); }
};
// Defined down here so that Egg is a complete class when the constructor is registered.
void Hen::Describe(TypeBuilder<Hen>& type) {
    type.Constructor<Egg&>();
}
struct Faulty {
    Faulty() {
        try {
            throw std::runtime_error("inner");
        } catch (...) {
            // Wraps one exception in another, to show which of the two messages reaches the
            // caller.
            std::throw_with_nested(std::runtime_error("outer"));
        }
    }
};

class ServiceContainerTest : public FrameworkTest {
protected:
    ServiceContainerTest() { disposals.clear(); }
    ServiceContainer container;
};

// A scope's cache lets go of a scoped service when the scope is disposed, and the root's when the container is.
TEST_F(ServiceContainerTest, WhatAServiceWasHandedLivesAsLongAsIt) {
    AddScopedService<Saw, ITool>(container);
    AddTransientService<Vice, Vice>(container);
    std::shared_ptr<Vice> transient;
    if (const auto scope = container.CreateScope()) {
        // The Saw belongs to the scope, the Vice to the caller. Disposing the scope calls Dispose
        // on the Saw and drops it from the cache, but the object must stay in memory while the
        // Vice refers to it.
        transient = GetService<Vice>(*scope);
        scope->Dispose();
    }
    EXPECT_EQ(transient->tool.Name(), "saw");

    ServiceContainer other;
    AddScopedService<Saw, ITool>(other);
    AddSingletonService<Vice, Vice>(other);
    // The same for a singleton: its Saw sits in the root's cache, which is emptied by disposing
    // the container.
    const std::shared_ptr<Vice> singleton = GetService<Vice>(other);
    other.Dispose();
    EXPECT_EQ(singleton->tool.Name(), "saw");
    // Both tools were disposed exactly once, although they could still be used afterwards.
    EXPECT_THAT(disposals, ElementsAre("saw", "saw"));
}

TEST_F(ServiceContainerTest, AnswersItsOwnInterfacesUntilItIsDisposed) {
    const auto scope = container.CreateScope();
    // Nothing was registered yet; the three entries match the interfaces asked for next.
    EXPECT_EQ(container.Count(), 3);
    // A scope answers with its own container, not with the root it was made from.
    EXPECT_EQ(GetService<IServiceContainer>(*scope).get(), &scope->ServiceContainer());
    EXPECT_EQ(GetService<IServiceProvider>(*scope).get(), &scope->ServiceContainer());
    EXPECT_TRUE(GetRequiredService<IServiceScopeFactory>(container)->CreateScope());
    EXPECT_EQ(ErrorOf([&] { GetRequiredService<ITool>(container); }), "There is no service of type 'shop.ITool'.");

    container.Dispose();
    // Disposing the root also ends its scopes. The message names IServiceContainer here; when the
    // scope itself was disposed, it names IServiceProvider.
    EXPECT_THAT(ErrorOf([&] { GetService<ITool>(*scope); }), HasSubstr("IServiceContainer"));
    EXPECT_THROW(container.CreateScope(), ObjectDisposedError);
    // The extra parentheses are needed because the macro would otherwise split its argument at the
    // comma between the template arguments.
    EXPECT_THROW((AddScopedService<Saw, ITool>(container)), ObjectDisposedError);
}

TEST_F(ServiceContainerTest, NewestBindingWinsAndListsHoldAllInOrder) {
    // With no binding at all the result is null and not an empty list.
    EXPECT_FALSE(GetServices<ITool>(container));
    // One registration with two bindings: both interfaces must lead to the same Hammer, which is
    // compared further down.
    CreateService<Hammer>(container).BindTo<ITool>().BindTo<IHeavy>().AsSingleton();
    AddTransientService<Saw, ITool>(container);
    AddTransientService<Rack, Rack>(container);

    EXPECT_EQ(GetService<ITool>(container)->Name(), "saw");
    const auto tools = GetRequiredServices<ITool>(container);
    ASSERT_EQ(tools->Count(), 2);
    // The two interfaces are unrelated, so the pointer has to be cast across through the real
    // object before the addresses can be compared.
    EXPECT_EQ((*tools)[0].get(), dynamic_cast<ITool*>(GetService<IHeavy>(container).get()));
    EXPECT_EQ(GetService<Rack>(container)->tools.at(1)->Name(), "saw");
    EXPECT_FALSE(GetService<Hammer>(container)) << "look-ups follow bindings only";

    const auto own = std::make_shared<ReadOnlyList<ITool>>();
    AddSingletonService<ReadOnlyList<ITool>, ReadOnlyList<ITool>>(container, own);
    // A list that was registered itself takes precedence over the one the container would put
    // together.
    EXPECT_EQ(GetServices<ITool>(container), own);
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(TypeIdOf<ReadOnlyList<std::string>>()), "ReadOnlyList<string>");
}

TEST_F(ServiceContainerTest, ARefusedRegistrationLeavesNoTrace) {
    AddSingletonService<Saw, ITool>(container);
    // The Saw instance is registered under the class Rack and is accepted beside the Saw above,
    // which makes two tools.
    CreateService<Rack>(container).SetImplementationInstance(std::make_shared<Saw>()).BindTo<ITool>().AsSingleton();
    AddSingletonService<Anvil, IHeavy>(container, ServiceBindingOptions::Exclusive);

    // ITool would be free, but IHeavy is held exclusively by Anvil. The registration must fail as
    // a whole: a binding to ITool left behind would raise the count below to 3.
    EXPECT_THAT(ErrorOf([&] { CreateService<Hammer>(container).BindTo<ITool>().BindTo<IHeavy>().Apply(); }),
                HasSubstr("marked as exclusive"));
    // The opposite case: Hammer wants ITool for itself, but others are already bound to it.
    EXPECT_THAT(ErrorOf([&] { AddScopedService<Hammer, ITool>(container, ServiceBindingOptions::Exclusive); }),
                HasSubstr("reserved by other services"));
    // Bound to another type than before, but the class Saw is already registered, and that alone
    // is enough to refuse it.
    EXPECT_THAT(ErrorOf([&] { AddScopedService<Saw, Saw>(container); }), HasSubstr("with the same type"));
    EXPECT_EQ(GetServices<ITool>(container)->Count(), 2);
    // Hammer was refused twice above; that it goes in now shows that no record of it remained.
    EXPECT_NO_THROW((AddScopedService<Hammer, ITool>(container)));
}

TEST_F(ServiceContainerTest, RemovesOnlyAnEqualDescriptor) {
    const auto describe = [](ServiceFactory factory, ServiceLifetime lifetime = ServiceLifetime::Scoped) {
        return ServiceDescriptorOf<Saw>(lifetime, {{TypeIdOf<ITool>(), ServiceBindingOptions::Exclusive}}, factory);
    };
    // The plus turns the lambda into a plain function pointer, so the same factory can be handed
    // in several times and recognized as equal.
    const auto makeSaw = +[](IServiceProvider&) { return std::make_shared<Saw>(); };
    container.AddService(describe(makeSaw));

    // Differs in the factory alone, and the next one in the lifetime alone; either is enough for
    // the descriptor not to match.
    EXPECT_FALSE(container.RemoveService(describe([](IServiceProvider&) { return std::make_shared<Hammer>(); })));
    EXPECT_FALSE(container.RemoveService(describe(makeSaw, ServiceLifetime::Transient)));
    EXPECT_TRUE(container.RemoveService(describe(makeSaw)));
    EXPECT_FALSE(GetService<ITool>(container));
    EXPECT_NO_THROW((AddScopedService<Hammer, ITool>(container))) << "the exclusive hold went with it";
}

TEST_F(ServiceContainerTest, LifetimesDecideSharingAndDisposal) {
    AddScopedService<Hammer, Hammer>(container);
    AddTransientService<Saw, Saw>(container);
    AddSingletonService<Anvil, Anvil>(container);
    const auto scope = container.CreateScope();

    EXPECT_EQ(GetService<Anvil>(*scope), GetService<Anvil>(container));
    EXPECT_EQ(GetService<Hammer>(*scope), GetService<Hammer>(*scope));
    EXPECT_NE(GetService<Hammer>(*scope), GetService<Hammer>(container));
    EXPECT_NE(GetService<Saw>(*scope), GetService<Saw>(*scope));
    scope->Dispose();
    scope->Dispose();
    // One entry: the scope's Hammer. The second Dispose adds nothing, the root's Hammer lives on,
    // and transient Saws are not tracked by default.
    EXPECT_THAT(disposals, ElementsAre("hammer"));
    EXPECT_THAT(ErrorOf([&] { GetService<Saw>(*scope); }), HasSubstr("IServiceProvider"));

    // With this option the container also remembers the transient services it made. The two are
    // disposed in the order they were created, after the "hammer" left from the scope above.
    ServiceContainer capturing({.captureDisposableTransientServices = true});
    AddSingletonService<Hammer, Hammer>(capturing);
    AddTransientService<Saw, Saw>(capturing);
    GetService<Hammer>(capturing);
    GetService<Saw>(capturing);
    capturing.Dispose();
    EXPECT_THAT(disposals, ElementsAre("hammer", "saw", "hammer"));
}

TEST_F(ServiceContainerTest, ChoosesTheLongestUsableConstructorOnce) {
    AddTransientService<Bench, Bench>(container);
    // This failure is not remembered, so a later request may still find a constructor.
    EXPECT_THAT(ErrorOf([&] { GetService<Bench>(container); }), HasSubstr("No constructor for type 'shop.Bench'"));
    AddSingletonService<Saw, ITool>(container);
    // Just ITool is known, so the one-argument constructor is picked, and that choice is kept.
    // With IHeavy available later the result is "hammer" and not "hammer 7".
    EXPECT_EQ(GetService<Bench>(container)->made, "saw");
    CreateService<Hammer>(container).BindTo<ITool>().BindTo<IHeavy>().AsSingleton();
    EXPECT_EQ(GetService<Bench>(container)->made, "hammer") << "new services, but the same constructor";

    AddTransientService<Shelf, Shelf>(container);
    EXPECT_THAT(ErrorOf([&] { GetService<Shelf>(container); }),
                HasSubstr("ambiguous:\nShelf(shop.ITool)\nShelf(shop.IHeavy)"));

    ServiceContainer lenient({.allowToInjectDefaults = true});
    AddTransientService<Bench, Bench>(lenient);
    AddSingletonService<Hammer, IHeavy>(lenient);
    EXPECT_EQ(GetService<Bench>(lenient)->made, "nothing 7");
}

TEST_F(ServiceContainerTest, ReportsWhatCannotBeBuilt) {
    AddSingletonService<ITool, ITool>(container);
    AddSingletonService<Faulty, Faulty>(container);
    EXPECT_THAT(ErrorOf([&] { GetService<ITool>(container); }), HasSubstr("A suitable constructor"));
    // The innermost exception is reported, not the one wrapped around it.
    EXPECT_EQ(ErrorOf([&] { GetService<Faulty>(container); }), "inner");

    // Gives the message of the failed check, or an empty string when the descriptor is accepted.
    const auto validate = [](const ServiceDescriptor& descriptor) {
        return ErrorOf([&] { ServiceEntity(descriptor).Validate(); });
    };
    const std::vector<ServiceBinding> asTool{{TypeIdOf<ITool>()}};
    EXPECT_EQ(validate({std::make_shared<Saw>(), asTool}), "");
    EXPECT_EQ(validate({std::make_shared<Saw>(), {}}), "Bindings is null or empty.");
    // The instance is checked against its bindings: an Anvil is no ITool. For a class without an
    // instance, the lines below check that it can be created.
    EXPECT_THAT(validate({std::make_shared<Anvil>(), asTool}), HasSubstr("cannot be resolved by type 'shop.ITool'"));
    EXPECT_THAT(validate(ServiceDescriptorOf<ITool>(ServiceLifetime::Scoped, asTool)), HasSubstr("Cannot instantiate"));
    EXPECT_EQ(validate(ServiceDescriptorOf<Saw>(ServiceLifetime::Scoped, asTool)), "");
}

TEST_F(ServiceContainerTest, ACycleIsNamedAlsoWhenTwoThreadsEnterItFromBothEnds) {
    AddTransientService<Hen, Hen>(container);
    AddTransientService<Egg, Egg>(container);
    // Makes both threads start together. It is declared before the thread, which is joined when it
    // goes out of scope, so the latch outlives it even if an ASSERT leaves early.
    std::latch together(2);
    std::jthread other([&] {
        together.arrive_and_wait();
        for (int i = 0; i < 200; ++i) EXPECT_THROW(GetService<Egg>(container), InvalidOperationError);
    });
    together.arrive_and_wait();
    for (int i = 0; i < 200; ++i) {
        // The path must hold just this thread's own steps, starting at Hen. Steps mixed in from
        // the other thread, which enters at Egg, would change the text, and threads waiting for
        // one another would hang here.
        ASSERT_EQ(ErrorOf([&] { GetService<Hen>(container); }),
                  "A circular dependency was detected for the service of type 'shop.Hen'.\nshop.Hen ->\nshop.Egg "
                  "->\nshop.Hen");
    }
}

TEST_F(ServiceContainerTest, TypedGettersKeepTheirFirstAnswer) {
    // An empty answer is not kept: the same getter finds the service once it is registered.
    EXPECT_FALSE(Services::StatisticsManager());
    // The instance is a Saw but the class named is Hammer, so ITool stays without a service.
    Services::CreateServiceSingleton<ITool, Hammer>(std::make_shared<Saw>());
    EXPECT_FALSE(Services::GetService<ITool>()) << "the instance was not of the class";

    const auto statistics = std::make_shared<StatisticsManager>();
    // The descriptor is kept because removing the service further down needs an equal one.
    auto registration = *Services::CreateService<IStatisticsManager, StatisticsManager>(statistics);
    registration.AsSingleton();
    EXPECT_EQ(Services::StatisticsManager(), statistics);
    ASSERT_TRUE(Services::Container().RemoveService(registration));
    // The getter still holds its first answer although the container no longer knows the service;
    // Restart clears it.
    EXPECT_EQ(Services::StatisticsManager(), statistics);
    Restart();
    EXPECT_FALSE(Services::StatisticsManager());
}

TEST_F(ServiceContainerTest, ContentCanBeAService) {
    Services::CreateEngineService<Scheduler>()
        .SetPathToResource("Prefabs/Services/Scheduler")
        .BindTo<IScheduler>()
        .AsTransient();
    // Transient, so a request makes a new copy of the prefab, already active; the next request
    // gives a different one.
    const auto first = std::dynamic_pointer_cast<Scheduler>(Services::GetService<IScheduler>());
    EXPECT_TRUE(first->IsActiveAndEnabled());
    EXPECT_NE(first, Services::GetService<IScheduler>());

    Services::CreateEngineService<TextAsset>()
        .SetPathToResource("Note")
        .SetInstantiateOnDemand(false)
        .BindTo<TextAsset>()
        .AsSingleton();
    // Written after the registration, which shows that the path is first read when the service is
    // asked for.
    WriteAsset("Note.txt", "hello");
    EXPECT_EQ(Services::GetService<TextAsset>(), Resources::Load<TextAsset>("Note"));
}

TEST_F(ServiceContainerTest, ADestroyedComponentIsNoLongerFound) {
    auto& scheduler = SceneObject::Create("Timer").AddComponent<Scheduler>();
    // The scene object owns the component; the shared pointer just refers to it and does not
    // delete it.
    Services::CreateEngineService<IScheduler>(Unowned(&scheduler)).AsSingleton();
    EXPECT_EQ(Services::GetService<IScheduler>().get(), &scheduler);
    Destroy(scheduler.Owner());
    RunFrames();
    // Even a singleton is checked for being alive, so the caller gets null and not a dangling
    // component.
    EXPECT_FALSE(Services::GetService<IScheduler>());
}

} // namespace yard::shop
