#pragma once

namespace yard {

/// The state of the game. While it starts up it is neither playing nor paused.
class IPlayState {
public:
    virtual ~IPlayState() = default;

    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;
};

} // namespace yard
