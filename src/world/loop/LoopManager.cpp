/*
 * Keeps one list of callbacks per loop type and defers changes to it: switching only fills two
 * queues, which are applied once the walk of that type is over. A callback that throws goes
 * through the same removal queue.
 */
#include "world/loop/LoopManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace yard {

void LoopManager::LoopOn(Action callback, LoopType type) {
    LoopOf(type).actionsToAdd.push_back(std::move(callback));
}

void LoopManager::LoopOff(Action callback, LoopType type) {
    LoopOf(type).actionsToRemove.push_back(std::move(callback));
}

void LoopManager::Loop::AddActions() {
    actions.insert(actions.end(), actionsToAdd.begin(), actionsToAdd.end());
    actionsToAdd.clear();
}

void LoopManager::Loop::RemoveActions() {
    // Each request takes out one entry, the first that matches: a callback switched on twice and
    // off once still runs once.
    for (const Action& removed : actionsToRemove) {
        const auto found = std::find(actions.begin(), actions.end(), removed);
        if (found != actions.end()) actions.erase(found);
    }
    actionsToRemove.clear();
}

void LoopManager::Execute(LoopType type) {
    Loop& loop = LoopOf(type);
    // Switching is queued, so the list stays as it is while it is walked.
    for (const Action& action : loop.actions) {
        try {
            if (action) action();
        } catch (...) {
            Log::Exception(std::current_exception(), "LoopManager");
            LoopOff(action, type);
            break;
        }
    }
    loop.AddActions();
    // Removals come after additions, so a callback switched on and off between two passes never
    // runs.
    loop.RemoveActions();
}

} // namespace yard
