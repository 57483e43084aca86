/*
 * Tracks live coroutines and passes their results to whoever waits. Each Fiber enters itself in a
 * shared list; when it completes, its Outcome stores the result and runs the continuations. Sweep
 * abandons waiting fibers that are orphaned and closes the gaps in the list.
 */
#include "engine/async/Coroutine.h"

#include "engine/async/Cancellation.h"

namespace yard::detail {

namespace {

/// All live fibers; a finished one leaves a gap until the next sweep.
std::vector<Fiber*>& Fibers() {
    static std::vector<Fiber*> fibers;
    return fibers;
}

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CancelledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

// While set, Finish drops continuations instead of running them, so no waiter resumes during
// AbandonAll.
bool abandoningAll = false;

} // namespace

Outcome::~Outcome() {
    if (_status == TaskStatus::Failed && !_errorSeen) Log::Exception(_error, "a task");
}

const std::exception_ptr& Outcome::Error() const {
    // Asking for a stored error counts as handling it, which keeps the destructor from logging it.
    _errorSeen = _errorSeen || _error;
    return _error;
}

bool Outcome::Finish(TaskStatus status, std::exception_ptr error) {
    if (_status != TaskStatus::Running) return false;
    _status = status;
    _error = std::move(error);
    // The status is set by now, so a continuation that calls OnFinished on this outcome has its
    // callback run at once instead of queued.
    for (const Action& continuation : std::exchange(_continuations, {})) {
        if (!abandoningAll) Guarded(continuation);
    }
    return true;
}

bool Outcome::FinishWith(std::exception_ptr error) {
    if (!error) return Finish(TaskStatus::Succeeded);
    return IsCancellation(error) ? Finish(TaskStatus::Cancelled, error) : Finish(TaskStatus::Failed, error);
}

void Outcome::OnFinished(Action continuation) {
    if (_status == TaskStatus::Running) {
        _continuations.push_back(std::move(continuation));
    } else {
        continuation();
    }
}

void Outcome::ThrowIfUnsuccessful() const {
    if (_error) std::rethrow_exception(Error());
    if (_status == TaskStatus::Cancelled) throw CancelledError();
    if (_status == TaskStatus::Running) throw std::logic_error("The task has not finished");
}

Fiber::Fiber() : _slot(Fibers().size()) {
    Fibers().push_back(this);
}

Fiber::~Fiber() {
    Retire();
    // Leaves a gap instead of erasing, since the other fibers' slots are indexes into this list.
    Fibers()[_slot] = nullptr;
    if (outcome) outcome->Finish(TaskStatus::Cancelled);
}

void Fiber::Resume() {
    if (IsOrphaned()) return Abandon();
    isWaiting = false;
    handle.resume();
}

void Fiber::Complete() noexcept {
    // The frame goes first, so that its locals are gone by the time the waiters run.
    const auto finished = std::move(outcome);
    auto failure = std::move(error);
    handle.destroy();
    finished->FinishWith(std::move(failure));
}

void Fiber::Sweep() {
    auto& fibers = Fibers();
    for (std::size_t i = 0; i < fibers.size(); ++i) {
        if (fibers[i] && fibers[i]->isWaiting && fibers[i]->IsOrphaned()) fibers[i]->Abandon();
    }
    std::erase(fibers, nullptr);
    // With a gap at 1, the fiber from slot 2 now sits at 1 and must know it.
    for (std::size_t i = 0; i < fibers.size(); ++i) fibers[i]->_slot = i;
}

void Fiber::AbandonAll() {
    abandoningAll = true;
    auto& fibers = Fibers();
    for (std::size_t i = 0; i < fibers.size(); ++i) {
        if (fibers[i]) fibers[i]->Abandon();
    }
    fibers.clear();
    abandoningAll = false;
}

void ResumeAfter(Outcome& outcome, Fiber& fiber) {
    // Must come before OnFinished, which calls Resume at once if the outcome has finished. Set
    // afterwards, the flag would mark a fiber that has already moved on as waiting, and Sweep
    // could abandon it.
    fiber.isWaiting = true;
    outcome.OnFinished({&fiber, &Fiber::Resume});
}

} // namespace yard::detail
