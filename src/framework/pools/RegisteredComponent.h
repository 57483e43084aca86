#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace yard {

class IRegisteredComponent {
public:
    virtual ~IRegisteredComponent() = default;

    /// The highest class under which the component is listed.
    virtual const TypeInfo& GetRegisteredComponentBaseClassType() const = 0;
};

/// A component that can be listed by class between its creation and its destruction, also the ones that a pool sends.
/// A subclass declares its base (`type.Base<RegisteredComponent>()`) and calls these hooks from its own.
class RegisteredComponent : public Component, public IRegisteredComponent {
public:
    static void Describe(TypeBuilder<RegisteredComponent>& type);

    const TypeInfo& GetRegisteredComponentBaseClassType() const override { return TypeOf<RegisteredComponent>(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::string UnpairedWarning() const;

    bool _isRegistered = false;
    bool _isUnregistered = false;
};

namespace RegisteredComponentController {

void Register(RegisteredComponent& component);
void Unregister(RegisteredComponent& component);

/// The registered components of a class and its subclasses, oldest first.
std::vector<RegisteredComponent*> GetAllOfType(const TypeInfo& type);

template <class T>
std::vector<T*> GetAllOfType() {
    std::vector<T*> found;
    for (RegisteredComponent* component : GetAllOfType(TypeOf<T>())) found.push_back(static_cast<T*>(component));
    return found;
}

} // namespace RegisteredComponentController

} // namespace yard
