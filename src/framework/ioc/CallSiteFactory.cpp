/*
 * Turns a service descriptor into a call site: a ready instance, a factory function or a
 * constructor, the last two wrapped in the descriptor's lifetime. For a constructor the work is
 * recursive: the parameters of each candidate are looked up in the engine, which is asked for
 * their call sites with the same chain. A type stays on that chain while its constructors are
 * being weighed, so meeting it again means a cycle and throws.
 */
#include "framework/ioc/CallSiteFactory.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "framework/helpers/Errors.h"
#include "framework/ioc/ServiceProviderEngine.h"
#include "framework/ioc/TypeNameHelper.h"

namespace yard {
namespace {

using TypeNameHelper::GetTypeDisplayName;

CallSitePtr ApplyLifetime(CallSitePtr callSite, TypeId cacheKey, ServiceLifetime descriptorLifetime) {
    switch (descriptorLifetime) {
        case ServiceLifetime::Singleton: return std::make_shared<SingletonCallSite>(std::move(callSite), cacheKey);
        case ServiceLifetime::Scoped: return std::make_shared<ScopedCallSite>(std::move(callSite), cacheKey);
        case ServiceLifetime::Transient: return std::make_shared<TransientCallSite>(std::move(callSite));
    }
    // Reached when the value matches none of the cases above, which all return.
    throw ArgumentOutOfRangeError("descriptorLifetime", "There is no such lifetime.");
}

/// Whether `best` takes every dependency that `other` takes.
bool Covers(const ConstructorInfo& best, const ConstructorInfo& other) {
    // Types are compared by address, and a list of T differs from a single T. (A, B) covers (B)
    // and (), but not (C). A type repeated in `other` needs to be in `best` only once.
    return std::ranges::all_of(other.parameters, [&](const Parameter& wanted) {
        return std::ranges::any_of(best.parameters, [&](const Parameter& taken) {
            return &taken.type() == &wanted.type() && taken.isList == wanted.isList;
        });
    });
}

std::string Signature(TypeId type, const ConstructorInfo& constructor) {
    std::vector<std::string> parameters;
    for (const Parameter& parameter : constructor.parameters) {
        parameters.push_back(GetTypeDisplayName(&parameter.type()) + (parameter.isList ? "[]" : ""));
    }
    return fmt::format("{}({})", type->name, strings::Join(parameters, ", "));
}

} // namespace

void CallSiteChain::Add(TypeId type) {
    // When A needs B and B needs A, the chain holds A and B as A comes again, and the message
    // shows A -> B -> A. Types that led to the loop are listed as well.
    if (std::ranges::find(_services, type) == _services.end()) {
        _services.push_back(type);
        return;
    }
    std::string path;
    for (const TypeId service : _services) path += GetTypeDisplayName(service) + " ->\n";
    throw InvalidOperationError(fmt::format("A circular dependency was detected for the service of type '{0}'.\n{1}{0}",
                                            GetTypeDisplayName(type), path));
}

CallSitePtr CallSiteFactory::CreateCallSite(const ServiceEntity& entity) {
    const TypeId type = entity.ImplementationType();
    // An instance wins over a factory, and a factory over a constructor. It gets no lifetime
    // wrapper, since each visit returns the same object anyway.
    if (ServiceObject instance = entity.ImplementationInstance(); instance != nullptr) {
        return std::make_shared<ConstantCallSite>(std::move(instance));
    }
    if (ServiceFactory factory = entity.ImplementationFactory()) {
        return ApplyLifetime(std::make_shared<FactoryCallSite>(std::move(factory)), type, entity.Lifetime());
    }
    // Only the constructor path reads through the type, so null is refused just before it.
    if (!type) throw InvalidOperationError("Invalid service descriptor.");
    return ApplyLifetime(CreateConstructorCallSite(type), type, entity.Lifetime());
}

CallSitePtr CallSiteFactory::CreateConstructorCallSite(TypeId type) {
    const std::vector<ConstructorInfo>& constructors = type->constructors;
    if (constructors.empty()) {
        throw InvalidOperationError(
            fmt::format("A suitable constructor for type '{}' could not be located. Ensure the type is concrete and "
                        "services are registered for all parameters of a public constructor.",
                        GetTypeDisplayName(type)));
    }
    // Without parameters there is nothing to look up and no way into a cycle, so the chain is left
    // alone.
    if (constructors.size() == 1 && constructors.front().parameters.empty())
        return std::make_shared<ActivatorCallSite>(type);

    // Must come before the choice, which recurses through the engine and can arrive here again for
    // the same type.
    _chain.Add(type);
    const ConstructorInfo& constructor = ChooseConstructor(type);
    // Takes the type off the path once its dependencies are known. With A(B, C), B(D) and C(D), a
    // D left on the chain by B could pass for a cycle when C asks for it.
    _chain.Remove(type);
    return std::make_shared<ConstructorCallSite>(type, &constructor);
}

const ConstructorInfo& CallSiteFactory::ChooseConstructor(TypeId type) {
    std::vector<const ConstructorInfo*> candidates;
    for (const ConstructorInfo& constructor : type->constructors) candidates.push_back(&constructor);
    // Most parameters first. The sort is stable, so among equally long constructors the one listed
    // first is tried first.
    std::ranges::stable_sort(candidates, std::greater(), [](const ConstructorInfo* c) { return c->parameters.size(); });

    const ConstructorInfo* best = nullptr;
    // Goes on after the best is found, to make sure no other usable constructor takes something
    // the best does not. Usable (A, B) and (A) give (A, B); usable (A, B) and (A, C) throw.
    for (const ConstructorInfo* candidate : candidates) {
        if (!IsUsable(type, *candidate)) continue;
        if (!best) best = candidate;
        if (!Covers(*best, *candidate)) {
            throw InvalidOperationError(
                fmt::format("Unable to activate type '{}'. The following constructors are ambiguous:\n{}\n{}",
                            GetTypeDisplayName(type), Signature(type, *best), Signature(type, *candidate)));
        }
    }
    if (!best) {
        throw InvalidOperationError(
            fmt::format("No constructor for type '{}' can be instantiated using services from the service container "
                        "and default values.",
                        GetTypeDisplayName(type)));
    }
    return *best;
}

bool CallSiteFactory::IsUsable(TypeId type, const ConstructorInfo& constructor) {
    // `&=` does not stop at the first missing parameter, so the later ones are still checked for
    // cycles. This also runs for constructors that lose, so a cycle through one of them is an
    // error too.
    bool allRegistered = true;
    for (const Parameter& parameter : constructor.parameters)
        allRegistered &= CheckCircularDependency(type, parameter, false);
    // With the option on, (A, B) qualifies even if nothing is bound to B, and so beats (A).
    return allRegistered || _engine.Options().allowToInjectDefaults;
}

bool CallSiteFactory::CheckCircularDependency(TypeId clientType, const Parameter& dependency, bool throwIfMissing) {
    const TypeId type = &dependency.type();
    // The last binding is the one the resolver picks, so older ones are not built here. The call
    // site itself is not used: the call is made to have it built, or to throw on a cycle.
    if (const auto exact = _engine.GetServiceEntityCollection(type); !dependency.isList && !exact.Empty()) {
        _engine.GetServiceCallSite(*exact.Last(), _chain);
        return true;
    }
    // A list parameter already names its element type; another type has one only if it is a list
    // type. All elements are built, since the resolver creates each of them, and an empty set
    // counts as missing.
    if (const TypeId elementType = dependency.isList ? type : ServiceList::ElementType(type)) {
        const auto elements = _engine.GetServiceEntityCollection(elementType);
        for (const auto& entity : elements) _engine.GetServiceCallSite(*entity, _chain);
        if (!elements.Empty()) return true;
    }
    if (!throwIfMissing) return false;
    throw InvalidOperationError(
        fmt::format("Unable to resolve service for type '{}' that required to activate another service of type '{}'.",
                    type->fullName, clientType->fullName));
}

} // namespace yard
