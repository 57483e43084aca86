/*
 * Makes the game respect Android's system-wide rotation switch. At start-up the service creates a
 * persistent object whose component copies the allowed orientations, then applies or withholds
 * them according to the switch. The check is repeated each time focus returns, so a switch flipped
 * in the system settings takes effect when the player comes back.
 */
#include "platform/native/AndroidAutoRotationLock.h"

#include "engine/scene/Scenes.h"
#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "host/runtime/HostRuntime.h"
#include "host/system/HostSystem.h"

namespace yard {

bool AndroidScreenOrientationUtility::AllowAutoRotation() {
    const HostValue contentResolver = Required(HostRuntime::CurrentActivity()).Call("getContentResolver");
    const HostObjectPtr settings = HostRuntime::OpenClass("android.provider.Settings$System");
    // Android stores this setting as an integer, where 1 means that rotation is on.
    return settings->Call("getInt", {contentResolver, "accelerometer_rotation"}).As<int>() == 1;
}

void AndroidAutoRotationLock::UpdateAutoRotation() const {
    const ScreenRotationFlags allowed{_autorotateToPortrait, _autorotateToPortraitUpsideDown,
                                      _autorotateToLandscapeLeft, _autorotateToLandscapeRight};
    const bool mayRotate = AndroidScreenOrientationUtility::AllowAutoRotation();
    // The saved copy is the source for restoring, since the host's own flags are overwritten here.
    HostSystem::Current().autoRotation = mayRotate ? allowed : ScreenRotationFlags();
}

void AndroidAutoRotationLock::OnCreate() {
    Scenes::KeepAcrossLoads(Owner());
    // This is a reference to the live host flags, so all four must be copied before
    // `UpdateAutoRotation` replaces them.
    const ScreenRotationFlags& allowed = HostSystem::Current().autoRotation;
    _autorotateToPortrait = allowed.portrait;
    _autorotateToPortraitUpsideDown = allowed.portraitUpsideDown;
    _autorotateToLandscapeLeft = allowed.landscapeLeft;
    _autorotateToLandscapeRight = allowed.landscapeRight;
    UpdateAutoRotation();
}

void AndroidAutoRotationLock::OnFocus(bool focused) {
    if (focused) UpdateAutoRotation();
}

void AndroidAutoRotationLockService::Describe(TypeBuilder<AndroidAutoRotationLockService>& type) {
    type.Attribute(InitQueueServiceAttribute(5));
}

void AndroidAutoRotationLockService::InitializeService(IServiceContainer&, CompleteCallback onComplete, ErrorCallback) {
    // With one orientation or none allowed there is no rotation to hold back, so no object is
    // created.
    if (HostSystem::Current().autoRotation.AllowedCount() > 1) {
        SceneObject::Create("AndroidAutoRotationLock").AddComponent<AndroidAutoRotationLock>();
    }
    if (onComplete) onComplete();
}

} // namespace yard
