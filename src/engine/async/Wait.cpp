/*
 * Parks suspended fibers in one queue per phase of the frame and resumes those that are due. A
 * factory fills in deadlines or a condition, co_await enqueues the fiber with a pointer to its
 * wait, and ResumeDue later asks IsDue and goes on with the coroutine.
 */
#include "engine/async/Wait.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace yard {

struct Wait::Sleepers {
    /// The wait lives in its fiber's frame, so it is good for as long as the fiber is.
    struct Sleeper {
        Ref<detail::Fiber> fiber;
        const Wait* wait;
    };
    std::array<std::vector<Sleeper>, 3> queues;

    static std::vector<Sleeper>& Of(Queue queue) { return PerRun<Sleepers>().queues[static_cast<std::size_t>(queue)]; }
};

Wait::Wait(Queue queue, CancellationToken token)
    : _queue(queue), _token(std::move(token)), _frame(Time::FrameCount()) {}

Wait Wait::NextFrame(CancellationToken token) {
    return {Queue::Frame, std::move(token)};
}

Wait Wait::NextStep(CancellationToken token) {
    return {Queue::Step, std::move(token)};
}

Wait Wait::EndOfFrame(CancellationToken token) {
    return {Queue::EndOfFrame, std::move(token)};
}

Wait Wait::Seconds(float scaledSeconds, CancellationToken token) {
    Wait wait = NextFrame(std::move(token));
    wait._scaledDeadline = Time::Precise() + scaledSeconds;
    return wait;
}

Wait Wait::RealSeconds(float seconds, CancellationToken token) {
    Wait wait = NextFrame(std::move(token));
    wait._realDeadline = Time::PreciseUnscaled() + seconds;
    return wait;
}

Wait Wait::Until(Delegate<bool()> condition, CancellationToken token) {
    Wait wait = NextFrame(std::move(token));
    wait._condition = std::move(condition);
    return wait;
}

void Wait::Enqueue(detail::Fiber& fiber) const {
    fiber.isWaiting = true;
    Sleepers::Of(_queue).push_back({&fiber, this});
}

bool Wait::IsDue() const {
    if (_queue != Queue::Frame || _token.IsCancelled()) return true;
    // Unused deadlines stay 0 and hold nothing back. Seconds(0.5f) begun at time 10 is refused at
    // 10.49 and passes at 10.5, but not in the frame that created it.
    if (_frame == Time::FrameCount() || Time::Precise() < _scaledDeadline || Time::PreciseUnscaled() < _realDeadline) {
        return false;
    }
    // Stays true if the condition throws inside Guarded, so the wait ends instead of failing again
    // every frame.
    bool holds = true;
    if (_condition) Guarded([&] { holds = _condition(); }, "a wait's condition");
    return holds;
}

void Wait::ResumeDue(Queue queue) {
    // A condition must not be asked on behalf of an owner that is gone.
    if (queue == Queue::Frame) detail::Fiber::Sweep();

    auto& sleepers = Sleepers::Of(queue);
    // Fibers that wait again during this pass are appended behind `count` and stay for the next
    // one.
    const std::size_t count = sleepers.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, since Resume may append to the queue and move its elements.
        const auto [fiber, wait] = sleepers[i];
        if (!fiber || !wait->IsDue()) continue;
        // Cleared before Resume, so that erase_if drops this entry and not the new one the fiber
        // may add.
        sleepers[i].fiber = nullptr;
        fiber->Resume();
    }
    std::erase_if(sleepers, [](const Sleepers::Sleeper& sleeper) { return !sleeper.fiber; });
}

} // namespace yard
