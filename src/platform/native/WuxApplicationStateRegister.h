#pragma once

#include "platform/LockedEvent.h"

namespace yard {

/// Tells when the app leaves the screen and when it returns. Losing only the focus is neither.
class WuxApplicationStateRegister {
public:
    /// True as soon as the app is hidden; false on the scheduler's first pass after its return.
    static LockedEvent<bool>& OnApplicationEnteredBackground();
    static void ApplicationChangedState(bool isVisible);
};

} // namespace yard
