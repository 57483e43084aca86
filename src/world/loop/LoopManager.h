#pragma once

#include <array>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/inject/ILoopEntry.h"

namespace yard {

enum class LoopType { Tick, FixedTick, LateTick };

/// Runs plain callbacks each frame, each physics step or after each frame: `loop.LoopOn({this, &Panel::Tick})`.
/// Switching takes effect at the end of the next pass. A callback that throws is logged, removed and ends its pass.
class LoopManager final : public ILoopEntry {
public:
    /// A callback that is switched on twice runs twice.
    void LoopOn(Action callback, LoopType type = LoopType::Tick);
    void LoopOff(Action callback, LoopType type = LoopType::Tick);

    void Tick() override { Execute(LoopType::Tick); }
    void FixedTick() override { Execute(LoopType::FixedTick); }
    void LateTick() override { Execute(LoopType::LateTick); }

private:
    struct Loop {
        std::vector<Action> actions;
        std::vector<Action> actionsToAdd;
        std::vector<Action> actionsToRemove;

        void AddActions();
        void RemoveActions();
    };

    Loop& LoopOf(LoopType type) { return _loops.at(static_cast<std::size_t>(type)); }
    void Execute(LoopType type);

    std::array<Loop, 3> _loops;
};

} // namespace yard
