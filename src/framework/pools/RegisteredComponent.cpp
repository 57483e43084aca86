/*
 * Keeps a per-run set of the components that are currently created, so that they can be looked up
 * by class. OnCreate adds a component and OnDestroy removes it, whether the engine or a pool sends
 * them. Two flags in each component catch notifications that do not alternate.
 */
#include "framework/pools/RegisteredComponent.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "framework/helpers/HashSetExtensions.h"
#include "framework/logging/CustomDebug.h"

namespace yard {
namespace {

struct Registry {
    HashSet_Flash<Ref<RegisteredComponent>> instances;
};

} // namespace

// Describing the hooks by name is what lets a pool find and call them when it reuses or parks an
// instance.
void RegisteredComponent::Describe(TypeBuilder<RegisteredComponent>& type) {
    type.Method("OnCreate", &RegisteredComponent::OnCreate);
    type.Method("OnDestroy", &RegisteredComponent::OnDestroy);
}

void RegisteredComponent::OnCreate() {
    if (_isRegistered) return CustomDebug::LogWarning(UnpairedWarning(), this);
    RegisteredComponentController::Register(*this);
    // Resetting both flags allows any number of rounds: true/false after OnCreate, false/true
    // after OnDestroy, and true/false again on reuse.
    _isRegistered = true;
    _isUnregistered = false;
}

void RegisteredComponent::OnDestroy() {
    // The logged flags tell the cases apart: false/false means OnCreate never came, false/true
    // means a second OnDestroy.
    if (!_isRegistered || _isUnregistered) {
        CustomDebug::LogWarningFormat("{} isRegistered:{} isUnregistered:{}", UnpairedWarning(),
                                      strings::FormatBool(_isRegistered), strings::FormatBool(_isUnregistered));
        return;
    }
    RegisteredComponentController::Unregister(*this);
    _isRegistered = false;
    _isUnregistered = true;
}

std::string RegisteredComponent::UnpairedWarning() const {
    return fmt::format("The creation and destruction notifications of {} on '{}' did not arrive in pairs.",
                       GetType().name, ObjectName());
}

void RegisteredComponentController::Register(RegisteredComponent& component) {
    if (!PerRun<Registry>().instances.insert(component).second) {
        CustomDebug::LogError("RegisteredComponentController error: Tried to register same instance twice");
    }
}

void RegisteredComponentController::Unregister(RegisteredComponent& component) {
    if (PerRun<Registry>().instances.erase(component) == 0) {
        CustomDebug::LogError("RegisteredComponentController error: Tried to unregister unknown instance");
    }
}

std::vector<RegisteredComponent*> RegisteredComponentController::GetAllOfType(const TypeInfo& type) {
    std::vector<RegisteredComponent*> found;
    for (RegisteredComponent* component : PerRun<Registry>().instances) {
        // The requested class must be the component's declared base class or lie below it. A
        // component that names a subclass as its base is thus not listed when RegisteredComponent
        // itself is asked for. References that have gone empty are skipped.
        if (!component || !type.Is(component->GetRegisteredComponentBaseClassType())) continue;
        if (component->GetType().Is(type)) found.push_back(component);
    }
    // A hash set has no dependable order, so sorting by instance id makes the result repeatable.
    std::ranges::sort(found, {}, &Object::InstanceId);
    return found;
}

} // namespace yard
