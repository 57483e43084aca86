#include "engine/tween/TweenState.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Engine.h"

namespace yard {
namespace {

constexpr double kPastTheEnd = std::numeric_limits<double>::infinity();

} // namespace

double TweenState::EndSeconds() const {
    return delaySeconds + static_cast<double>(roundSeconds) * (rounds < 0 ? round + 1 : rounds);
}

bool TweenState::IsRunning() const {
    return !isDone && !isKilled && !HasLostAnObject();
}

bool TweenState::Involves(const void* address) const {
    return std::ranges::find(keys, address, &DelegateKey::owner) != keys.end() ||
           std::ranges::any_of(parts, [&](const Part& part) { return part.tween->Involves(address); });
}

void TweenState::AdvanceTo(double seconds) {
    if (!IsRunning()) return;
    clockSeconds = seconds;
    if (seconds < delaySeconds) return;

    const auto inRound = [&] { return seconds - delaySeconds - static_cast<double>(roundSeconds) * round; };
    while (inRound() >= roundSeconds) {
        // Past the end, so that no rounding leaves a part unfinished.
        ShowRoundAt(kPastTheEnd);
        if (!IsRunning()) return;
        const bool isLastRound = roundSeconds <= 0 || (rounds >= 0 && round + 1 >= rounds);
        if (isLastRound) {
            isDone = true;
            return completed();
        }
        ++round;
        for (const Part& part : parts) part.tween->Rewind();
    }
    ShowRoundAt(inRound());
}

void TweenState::Complete() {
    if (rounds < 0) rounds = round + 1;
    AdvanceTo(kPastTheEnd);
}

bool TweenState::HasLostAnObject() const {
    return std::ranges::any_of(keys, [](const DelegateKey& key) { return key.life.IsDead(); }) ||
           std::ranges::any_of(parts, [](const Part& part) { return part.tween->HasLostAnObject(); });
}

void TweenState::ShowRoundAt(double seconds) {
    if (show) show(seconds >= roundSeconds ? 1.0f : Eased(ease, static_cast<float>(seconds / roundSeconds)), snapped);
    // A call in the sequence may kill it, or add to it.
    for (std::size_t i = 0; i < parts.size() && !isKilled; ++i) {
        const Part part = parts[i];
        if (seconds >= part.startSeconds) part.tween->AdvanceTo(seconds - part.startSeconds);
    }
}

void TweenState::Rewind() {
    round = 0;
    isDone = false;
    for (const Part& part : parts) part.tween->Rewind();
}

TweenRunner::TweenRunner() {
    Engine::On(Phase::Animate) += {this, &TweenRunner::Advance};
}

std::shared_ptr<TweenState> TweenRunner::Start() {
    return _tweens.emplace_back(std::make_shared<TweenState>());
}

void TweenRunner::Kill(const void* address) {
    for (const auto& tween : _tweens) {
        if (tween->Involves(address)) tween->isKilled = true;
    }
}

void TweenRunner::Advance() {
    // Those that a completion starts wait for the next frame.
    for (const auto& tween : std::vector(_tweens)) {
        if (tween->isPart) continue;
        const float seconds = tween->onGameTime ? Time::Delta() : Time::UnscaledDelta();
        if (!Guarded([&] { tween->AdvanceTo(tween->clockSeconds + seconds); }, "tween")) tween->isKilled = true;
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->isPart || !tween->IsRunning(); });
}

} // namespace yard
