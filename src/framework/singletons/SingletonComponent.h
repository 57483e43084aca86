#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/singletons/EngineSingleton.h"

namespace yard {

class ISingletonComponent {
public:
    virtual ~ISingletonComponent() = default;

    /// False for a copy that is not to count as the singleton.
    virtual bool IsSingletonObject() const = 0;
};

/// Base of a component T of which the run has one. A subclass that overrides OnCreate or OnDestroy calls this one's.
template <class T>
class SingletonComponent : public Component, public ISingletonComponent {
public:
    /// Made under "AutoSingletons" when there is none. Null for the rest of the run once the last one was destroyed.
    static T* Instance() { return static_cast<T*>(Slot().GetSingleton(true)); }
    static T* InstanceIfExist() { return static_cast<T*>(Slot().GetSingleton(false)); }
    static bool HasFoundInstance() { return Slot().HasFoundInstance(); }

    bool IsSingletonObject() const override { return true; }

protected:
    void OnCreate() override {
        if (IsSingletonObject()) Slot().Register(*this);
    }
    void OnDestroy() override {
        if (IsSingletonObject()) Slot().Release();
    }

private:
    static EngineSingleton& Slot() { return EngineSingleton::Of(TypeOf<T>()); }
};

} // namespace yard
