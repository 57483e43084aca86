#pragma once

#include <algorithm>
#include <mutex>

#include "engine/core/Delegate.h"

namespace yard {

/// Like `Event`, but handlers may be added and removed on any thread. They run on the raising thread, outside the lock.
template <typename... Args>
class LockedEvent {
public:
    using Handler = Delegate<void(Args...)>;

    LockedEvent() = default;
    /// `onFirstHandler` runs, under the lock, whenever a handler is added to an empty list.
    explicit LockedEvent(std::function<void()> onFirstHandler) : _onFirstHandler(std::move(onFirstHandler)) {}

    void operator+=(Handler handler) {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_handlers, [](const Handler& each) { return !each; });
        if (_handlers.empty() && _onFirstHandler) _onFirstHandler();
        _handlers.push_back(std::move(handler));
    }

    void operator-=(const Handler& handler) {
        const std::scoped_lock lock(_mutex);
        const auto last = std::find(_handlers.rbegin(), _handlers.rend(), handler);
        if (last != _handlers.rend()) _handlers.erase(std::prev(last.base()));
    }

    bool Empty() const { return Snapshot().empty(); }

    /// A handler that throws is logged, and the rest still run.
    void operator()(Args... args) const {
        for (const Handler& handler : Snapshot()) Guarded([&] { handler(args...); });
    }

    /// The first handler that throws ends the round, and its error reaches the caller.
    void RaiseUnguarded(Args... args) const {
        for (const Handler& handler : Snapshot()) handler(args...);
    }

private:
    std::vector<Handler> Snapshot() const {
        const std::scoped_lock lock(_mutex);
        return _handlers;
    }

    mutable std::mutex _mutex;
    std::vector<Handler> _handlers;
    std::function<void()> _onFirstHandler;
};

} // namespace yard
