#pragma once

#include <cstdint>
#include <vector>

namespace yard {

class UiComponent;

/// Keeps the layout from redoing what has not changed. A clock orders the changes to what the layout reads against the
/// moments at which it laid things out, and the parts whose inputs no setter sees are asked before each layout.
class LayoutMarks final {
public:
    static LayoutMarks& Get();

    /// Later than every moment handed out before.
    std::uint64_t Now() { return ++_clock; }

    /// A part is watched while it lives; the same part twice is watched once.
    void Watch(UiComponent& part);
    void Unwatch(UiComponent& part);
    /// Calls BeforeLayout on every watched part.
    void AskWatched();

private:
    std::uint64_t _clock = 0;
    /// Each part knows its place here, and leaves as it is disabled, which every part is before it is destroyed.
    std::vector<UiComponent*> _watched;
};

} // namespace yard
