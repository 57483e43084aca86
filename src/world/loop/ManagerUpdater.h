#pragma once

#include <concepts>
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

/// A behaviour whose update and step read nothing of it beyond a point near its start, but on rare paths: those walks
/// ask ahead for its memory up to there only.
template <class Behaviour>
concept BoundsReads = requires(const Behaviour& behaviour) {
    { behaviour.ReadsEnd() } -> std::convertible_to<const void*>;
};

/// The same for the late update.
template <class Behaviour>
concept BoundsLateReads = requires(const Behaviour& behaviour) {
    { behaviour.LateReadsEnd() } -> std::convertible_to<const void*>;
};

/// A behaviour whose frame update reads less of it and of its partners than its fixed update: the frame walk asks
/// ahead for its memory up to FrameReadsEnd() only, and for its partners through PrefetchFramePartners().
template <class Behaviour>
concept BoundsFrameReads = PrefetchesPartners<Behaviour> && requires(const Behaviour& behaviour) {
    { behaviour.FrameReadsEnd() } -> std::convertible_to<const void*>;
    behaviour.PrefetchFramePartners();
};

/// Drives one family of behaviours. Those added during a walk are driven in it; an exception ends the walk. A family
/// whose late update is empty may override LateTick to skip the walk.
template <class Behaviour>
class ManagerUpdater : public ILoopEntry {
public:
    using List = std::vector<Ref<Behaviour>>;

    void Tick() final { Walk<&Behaviour::ManagedUpdate, &AskForFrameReads, &AskForFramePartners>(); }
    void FixedTick() override { Walk<&Behaviour::ManagedFixedUpdate, &AskForReads, &AskForPartners>(); }
    void LateTick() override { Walk<&Behaviour::ManagedLateUpdate, &AskForLateReads, &AskForPartners>(); }

protected:
    /// The live list.
    virtual const List& GetList() const = 0;

private:
    static void AskForWhole(const Ref<Behaviour>& behaviour) { Prefetch(behaviour.Address(), sizeof(Behaviour)); }
    static void AskUpTo(const Behaviour& soon, const void* end) {
        const char* start = reinterpret_cast<const char*>(&soon);
        Prefetch(start, static_cast<std::size_t>(static_cast<const char*>(end) - start));
    }
    static void AskForReads(const Ref<Behaviour>& behaviour) {
        if constexpr (BoundsReads<Behaviour>) {
            if (const Behaviour* soon = behaviour.Get()) AskUpTo(*soon, soon->ReadsEnd());
        } else {
            AskForWhole(behaviour);
        }
    }
    static void AskForFrameReads(const Ref<Behaviour>& behaviour) {
        if constexpr (BoundsFrameReads<Behaviour>) {
            if (const Behaviour* soon = behaviour.Get()) AskUpTo(*soon, soon->FrameReadsEnd());
        } else {
            AskForReads(behaviour);
        }
    }
    static void AskForLateReads(const Ref<Behaviour>& behaviour) {
        if constexpr (BoundsLateReads<Behaviour>) {
            if (const Behaviour* soon = behaviour.Get()) AskUpTo(*soon, soon->LateReadsEnd());
        } else {
            AskForWhole(behaviour);
        }
    }
    static void AskForPartners(const Behaviour& soon) {
        if constexpr (PrefetchesPartners<Behaviour>) soon.PrefetchPartners();
    }
    static void AskForFramePartners(const Behaviour& soon) {
        if constexpr (BoundsFrameReads<Behaviour>) {
            soon.PrefetchFramePartners();
        } else {
            AskForPartners(soon);
        }
    }

    template <auto Update, auto AskAhead, auto AskForItsPartners>
    void Walk() {
        const List& list = GetList();
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The behaviours lie all over the heap: ask ahead for the memory that the walk will read of each.
            if (i + kPrefetchDistance < list.size()) AskAhead(list[i + kPrefetchDistance]);
            if constexpr (PrefetchesPartners<Behaviour>) {
                if (i + kPrefetchDistance / 2 < list.size()) {
                    if (const Behaviour* soon = list[i + kPrefetchDistance / 2].Get()) AskForItsPartners(*soon);
                }
            }
            Behaviour* behaviour = list[i].Get();
            if (behaviour && behaviour->ShouldUpdate()) (behaviour->*Update)();
        }
    }
};

} // namespace yard
