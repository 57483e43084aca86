/*
 * Lets the sandbox ask whether a tutorial is currently active.
 */
#pragma once

namespace yard {

class ITutorialState {
public:
    virtual ~ITutorialState() = default;

    virtual bool IsTutorialActive() const = 0;
};

} // namespace yard
