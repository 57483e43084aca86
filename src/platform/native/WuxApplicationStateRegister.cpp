/*
 * Turns the activity's visibility event into a background event with the opposite value: visible
 * false becomes background true.
 */
#include "platform/native/WuxApplicationStateRegister.h"

#include "engine/core/PerRun.h"
#include "platform/native/WuxActivity.h"

namespace yard {
namespace {

struct RegisterState {
    void SubscribeOnce() {
        // A second subscription would report each change twice.
        if (isInitialized) return;
        WuxActivity::OnChangeVisibleState() += &WuxApplicationStateRegister::ApplicationChangedState;
        isInitialized = true;
    }

    bool isInitialized = false;
    // The lambda captures `this`, so the state must stay at its address once it is made.
    LockedEvent<bool> onApplicationEnteredBackground{[this] { SubscribeOnce(); }};
};

} // namespace

LockedEvent<bool>& WuxApplicationStateRegister::OnApplicationEnteredBackground() {
    return PerRun<RegisterState>().onApplicationEnteredBackground;
}

void WuxApplicationStateRegister::ApplicationChangedState(bool isVisible) {
    OnApplicationEnteredBackground()(!isVisible);
}

} // namespace yard
