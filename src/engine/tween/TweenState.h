#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/tween/Ease.h"

namespace yard {

/// What a Tween handle points at: one value on its way, or a sequence of parts.
struct TweenState {
    struct Part {
        std::shared_ptr<TweenState> tween;
        float startSeconds = 0;
    };

    /// Sets the value for a progress. Its first call reads the start value. Empty for a sequence.
    std::function<void(float progress, bool snapped)> show;
    std::vector<Part> parts;
    /// The target and the tags.
    std::vector<DelegateKey> keys;
    Event<> completed;

    float roundSeconds = 0;
    float delaySeconds = 0;
    /// Negative for no end.
    int rounds = 1;
    Ease ease = Ease::OutQuad;
    bool snapped = false;
    bool onGameTime = false;

    /// Counts the delay too.
    double clockSeconds = 0;
    int round = 0;
    bool isPart = false;
    /// It reached its end; as a part, in this round of its sequence.
    bool isDone = false;
    bool isKilled = false;

    /// Up to the end of the last round, or of the present one if there is no last.
    double EndSeconds() const;
    /// False once it is done or killed, or anything that it needs is destroyed.
    bool IsRunning() const;
    bool Involves(const void* address) const;
    /// Moves forward to that time on its clock, and completes it if that is its end.
    void AdvanceTo(double seconds);
    void Complete();

private:
    bool HasLostAnObject() const;
    void ShowRoundAt(double seconds);
    void Rewind();
};

/// Advances all tweens once a frame, oldest first.
class TweenRunner final : public Object {
public:
    TweenRunner();

    std::shared_ptr<TweenState> Start();
    void Kill(const void* address);

private:
    void Advance();

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace yard
