/*
 * A source and its tokens share one state, which holds the flag and the callbacks to run once it
 * is set. The flag is atomic but the callback list has no lock, so registering and cancelling
 * belong on one thread.
 */
#include "engine/async/Cancellation.h"

#include <atomic>

namespace yard {

struct CancellationToken::State {
    std::atomic<bool> cancelled = false;
    std::vector<Action> callbacks;
};

bool CancellationToken::IsCancelled() const {
    return _state && _state->cancelled;
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) throw CancelledError();
}

Subscription CancellationToken::OnCancel(Action callback) const {
    if (IsCancelled()) callback();
    if (!_state || IsCancelled()) return {};
    _state->callbacks.push_back(callback);
    // The weak pointer lets a registration outlive the state; ending it then does nothing.
    return Subscription([weak = std::weak_ptr(_state), key = callback.Key()] {
        if (const auto state = weak.lock()) std::erase_if(state->callbacks, [&](auto& c) { return c.Key() == key; });
    });
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<CancellationToken::State>();
}

void CancellationSource::Cancel() const {
    // This copy keeps the state alive even if a callback destroys the source.
    const auto state = _token._state;
    if (state->cancelled.exchange(true)) return;
    // One at a time, since a callback may end the registration of another.
    while (!state->callbacks.empty()) {
        const Action callback = std::move(state->callbacks.front());
        state->callbacks.erase(state->callbacks.begin());
        Guarded(callback);
    }
}

} // namespace yard
