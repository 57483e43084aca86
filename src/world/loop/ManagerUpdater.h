#pragma once

#include <vector>

#include "engine/core/Prefetch.h"
#include "engine/core/Ref.h"
#include "engine/inject/ILoopEntry.h"

namespace yard {

/// Something that a ManagerUpdater drives, in place of frame hooks of its own.
class IManagedBehaviour {
public:
    virtual ~IManagedBehaviour() = default;
    virtual void ManagedUpdate() = 0;
    virtual void ManagedFixedUpdate() = 0;
    virtual void ManagedLateUpdate() = 0;
    virtual bool ShouldUpdate() const = 0;
};

/// A behaviour that, when asked a little before its turn in a walk, asks ahead for the memory of the objects its
/// update reads besides itself.
template <class Behaviour>
concept PrefetchesPartners = requires(const Behaviour& behaviour) {
    behaviour.PrefetchPartners();
};

/// Drives one family of behaviours. Those added during a walk are driven in it; an exception ends the walk. A family
/// whose late update is empty may override LateTick to skip the walk.
template <class Behaviour>
class ManagerUpdater : public ILoopEntry {
public:
    using List = std::vector<Ref<Behaviour>>;

    void Tick() final { Walk<&Behaviour::ManagedUpdate>(); }
    void FixedTick() override { Walk<&Behaviour::ManagedFixedUpdate>(); }
    void LateTick() override { Walk<&Behaviour::ManagedLateUpdate>(); }

protected:
    /// The live list.
    virtual const List& GetList() const = 0;

private:
    template <auto Update>
    void Walk() {
        const List& list = GetList();
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The behaviours lie all over the heap and each walk reads most of each one: ask ahead for the memory.
            if (i + kPrefetchDistance < list.size()) Prefetch(list[i + kPrefetchDistance].Address(), sizeof(Behaviour));
            if constexpr (PrefetchesPartners<Behaviour>) {
                if (i + kPrefetchDistance / 2 < list.size()) {
                    if (const Behaviour* soon = list[i + kPrefetchDistance / 2].Get()) soon->PrefetchPartners();
                }
            }
            Behaviour* behaviour = list[i].Get();
            if (behaviour && behaviour->ShouldUpdate()) (behaviour->*Update)();
        }
    }
};

} // namespace yard
