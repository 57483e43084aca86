#pragma once

namespace yard {

/// A service that its container drives from the engine's loop. Entries run in the order they were registered,
/// those of a parent scope first.
class ILoopEntry {
public:
    virtual ~ILoopEntry() = default;

    /// Right after the container's build callbacks.
    virtual void Initialize() {}
    /// Once, before its first tick and before the pending OnStart of components.
    virtual void Start() {}
    /// Each physics step, before the components.
    virtual void FixedTick() {}
    /// Each frame, before the components' OnFrame.
    virtual void Tick() {}
    /// Each frame, after the components' OnFrame.
    virtual void PostTick() {}
    /// Each frame, before the components' OnLateFrame.
    virtual void LateTick() {}
    /// Each frame, after the components' OnLateFrame.
    virtual void PostLateTick() {}
};

} // namespace yard
