#pragma once

namespace yard {

/// A component that the ActivationEmmiter of its object switches on and off.
class IActivatable {
public:
    virtual ~IActivatable() = default;
    virtual void UpdateActivated(bool isActivated) = 0;
};

} // namespace yard
