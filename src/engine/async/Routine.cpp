/*
 * Moves a coroutine frame from its Routine to the engine. A Routine owns an unstarted frame and
 * frees it if dropped; Start or RunInside takes the fiber out and runs it to its first wait. From
 * then on a shared RoutineState, which nested routines take from their parent, decides whether it
 * may go on.
 */
#include "engine/async/Routine.h"

namespace yard {

bool RoutineHandle::IsRunning() const {
    return _state && !_state->IsOver();
}

void RoutineHandle::Stop() const {
    if (_state) _state->stopped = true;
}

Routine Routine::promise_type::get_return_object() {
    handle = std::coroutine_handle<promise_type>::from_promise(*this);
    outcome = std::make_shared<detail::Outcome>();
    Routine created;
    created._fiber = this;
    created._outcome = outcome;
    return created;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(_fiber, other._fiber);
    std::swap(_outcome, other._outcome);
    return *this;
}

Routine::~Routine() {
    if (_fiber) _fiber->Abandon();
}

RoutineHandle Routine::Start(ObjectId host, std::shared_ptr<const bool> hostStopped) && {
    detail::Fiber* fiber = std::exchange(_fiber, nullptr);
    if (!fiber) return {};
    const auto state = std::make_shared<detail::RoutineState>(detail::RoutineState{host, std::move(hostStopped)});
    // Registered before Resume, because the routine may already finish there; IsRunning then turns
    // false without a Stop.
    std::exchange(_outcome, nullptr)->OnFinished([state] { state->stopped = true; });
    fiber->routine = state;
    fiber->Resume();
    return RoutineHandle(state);
}

bool Routine::RunInside(detail::Fiber& parent) {
    detail::Fiber& fiber = *std::exchange(_fiber, nullptr);
    fiber.routine = parent.routine;
    fiber.Resume();
    // A child that finished during Resume must not suspend the parent; await_resume then reads the
    // kept outcome.
    if (_outcome->Status() != TaskStatus::Running) return false;
    detail::ResumeAfter(*_outcome, parent);
    return true;
}

void Routine::await_resume() const {
    if (_outcome) _outcome->ThrowIfUnsuccessful();
}

} // namespace yard
