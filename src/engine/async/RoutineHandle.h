#pragma once

#include <memory>

namespace yard {

class Routine;

namespace detail {
struct RoutineState;
}

/// A routine that has been started. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// It will not resume. Harmless on an empty or finished one, and from inside the routine itself.
    void Stop() const;
    bool operator==(const RoutineHandle&) const = default;

private:
    std::shared_ptr<detail::RoutineState> _state;
};

} // namespace yard
