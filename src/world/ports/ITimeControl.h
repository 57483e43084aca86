#pragma once

namespace yard {

/// Pause and slow motion, which exclude each other.
class ITimeControl {
public:
    virtual ~ITimeControl() = default;

    virtual bool IsSlowMotionEnabled() const = 0;
    virtual bool IsGamePaused() const = 0;
    virtual void ToggleSlowMotion() = 0;
    virtual void TogglePause() = 0;
};

} // namespace yard
