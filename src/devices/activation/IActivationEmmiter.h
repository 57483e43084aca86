#pragma once

#include "engine/core/Delegate.h"

namespace yard {

class UseSignal;

/// What makes an object a device: every use switches it on or off.
class IActivationEmmiter {
public:
    virtual ~IActivationEmmiter() = default;
    /// Raised after each use, with the signal branched through the device.
    virtual Event<const UseSignal&>& OnActivate() = 0;
    virtual void Use(const UseSignal& signal) = 0;
};

} // namespace yard
