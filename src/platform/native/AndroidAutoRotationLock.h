#pragma once

#include "engine/scene/Component.h"
#include "framework/init_queue/IInitializableService.h"

namespace yard {

class AndroidScreenOrientationUtility {
public:
    /// Whether the player has automatic rotation switched on in the system settings.
    static bool AllowAutoRotation();
};

/// Holds the screen still while the system's rotation switch is off. It looks at the switch whenever the app gains
/// focus, and restores the orientations that were allowed when it was created.
class AndroidAutoRotationLock final : public Component {
public:
    void UpdateAutoRotation() const;

private:
    void OnCreate() override;
    void OnFocus(bool focused) override;

    bool _autorotateToPortrait = false;
    bool _autorotateToPortraitUpsideDown = false;
    bool _autorotateToLandscapeLeft = false;
    bool _autorotateToLandscapeRight = false;
};

/// Creates the lock at start-up, if the game allows more than one orientation.
class AndroidAutoRotationLockService final : public IInitializableService {
public:
    static void Describe(TypeBuilder<AndroidAutoRotationLockService>& type);

    void InitializeService(IServiceContainer& container, CompleteCallback onComplete, ErrorCallback onError) override;
};

} // namespace yard
