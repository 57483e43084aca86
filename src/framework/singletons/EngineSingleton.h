#pragma once

#include "engine/core/Ref.h"

namespace yard {

class Component;
class Transform;
class TypeInfo;

/// The run's bookkeeping for one class of SingletonComponent. Main thread only.
class EngineSingleton {
public:
    explicit EngineSingleton(const TypeInfo& type) : _type(type) {}

    static EngineSingleton& Of(const TypeInfo& type);
    /// The parent of every singleton that was made on demand. It survives scene loads.
    static Transform& AutocreateRoot();

    /// Scenes are never searched: a placed component counts once it has been created.
    Component* GetSingleton(bool autoCreate);
    bool HasFoundInstance() const { return _instance != nullptr; }

    /// A second component is counted and warned about, but the first stays the instance.
    void Register(Component& component);
    void Release();

private:
    const TypeInfo& _type;
    Ref<Component> _instance;
    int _globalInstanceCount = 0;
    /// Keeps a singleton from coming back while the app shuts down.
    bool _destroySingletonCalled = false;
};

} // namespace yard
