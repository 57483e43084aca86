#pragma once

#include <memory>

#include "engine/core/Delegate.h"
#include "engine/tween/Ease.h"

namespace yard {

struct TweenState;

/// A handle to a value that changes over time; Tweens.h makes them. Dropping the handle does not stop it, and an empty
/// or finished handle ignores every call.
///
/// A tween runs on unscaled time, eases out, and reads its start value when it first advances, which is late in the
/// frame. It ends silently with its target. Tweens of the same value do not cancel one another: the newest writes last.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween With(Ease ease) const;
    /// Follows pause and slow motion.
    Tween OnGameTime() const;
    Tween After(float delaySeconds) const;
    /// Plays that many times in all, each from the start value.
    Tween Repeated(int times = kForever) const;
    /// Rounds the values to whole numbers.
    Tween Snapped(bool snapped = true) const;
    /// Adds a call for when it reaches its end. A killed tween makes none.
    Tween Then(Action completed) const;
    /// Lets `tweens::Kill(tag)` find it. If the tag is an Object, the tween also ends with it.
    template <class T>
    Tween Tagged(const T* tag) const {
        return Tagged(DelegateKey{DelegateKey::Address(tag), IdentityOf(tag), {}});
    }

    bool IsRunning() const;
    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end and makes the `Then` calls, at once. An endless tween ends with its present round.
    void Complete() const;

protected:
    friend class TweenSequence;

    Tween Tagged(const DelegateKey& tag) const;

    std::shared_ptr<TweenState> _state;
};

/// Tweens and calls on one timeline; `tweens::Sequence()` starts one. Its clock replaces those of its parts.
class TweenSequence final : public Tween {
public:
    using Tween::Tween;

    /// Starts when everything before it has ended. The part must be new, and not endless.
    TweenSequence Append(const Tween& part) const;
    /// Starts together with the part added last.
    TweenSequence Join(const Tween& part) const;
    TweenSequence Pause(float seconds) const;
    TweenSequence Call(Action action) const;

private:
    TweenSequence Insert(const Tween& part, bool joined) const;
};

} // namespace yard
