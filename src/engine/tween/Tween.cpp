#include "engine/tween/Tween.h"

#include <stdexcept>

#include "engine/tween/TweenState.h"

namespace yard {

Tween Tween::With(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::OnGameTime() const {
    if (_state) _state->onGameTime = true;
    return *this;
}

Tween Tween::After(float delaySeconds) const {
    if (_state) _state->delaySeconds = delaySeconds;
    return *this;
}

Tween Tween::Repeated(int times) const {
    if (_state) _state->rounds = times;
    return *this;
}

Tween Tween::Snapped(bool snapped) const {
    if (_state) _state->snapped = snapped;
    return *this;
}

Tween Tween::Then(Action completed) const {
    if (_state) _state->completed += std::move(completed);
    return *this;
}

Tween Tween::Tagged(const DelegateKey& tag) const {
    if (_state) _state->keys.push_back(tag);
    return *this;
}

bool Tween::IsRunning() const {
    return _state && _state->IsRunning();
}

void Tween::Kill() const {
    if (_state) _state->isKilled = true;
}

void Tween::Complete() const {
    // The completion may overwrite this handle.
    if (const auto state = _state) state->Complete();
}

TweenSequence TweenSequence::Append(const Tween& part) const {
    return Insert(part, false);
}

TweenSequence TweenSequence::Join(const Tween& part) const {
    return Insert(part, true);
}

TweenSequence TweenSequence::Pause(float seconds) const {
    auto pause = std::make_shared<TweenState>();
    pause->roundSeconds = seconds;
    return Append(Tween(pause));
}

TweenSequence TweenSequence::Call(Action action) const {
    return Append(Tween(std::make_shared<TweenState>()).Then(std::move(action)));
}

TweenSequence TweenSequence::Insert(const Tween& part, bool joined) const {
    if (!_state || !part._state) return *this;
    if (part._state->rounds < 0) throw std::logic_error("An endless tween cannot be part of a sequence");

    const float start = joined && !_state->parts.empty() ? _state->parts.back().startSeconds : _state->roundSeconds;
    part._state->isPart = true;
    _state->parts.push_back({part._state, start});
    _state->roundSeconds = std::max(_state->roundSeconds, start + static_cast<float>(part._state->EndSeconds()));
    return *this;
}

} // namespace yard
