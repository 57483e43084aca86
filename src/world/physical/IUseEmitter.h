#pragma once

#include "engine/core/Delegate.h"

namespace yard {

class UseSignal;

/// Something that the player can use, once or for as long as a finger is held.
class IUseEmitter {
public:
    using UseEvent = Event<const UseSignal&>;

    virtual ~IUseEmitter() = default;
    virtual UseEvent& OnSingleUse() = 0;
    virtual UseEvent& OnContinuousUse() = 0;
};

} // namespace yard
