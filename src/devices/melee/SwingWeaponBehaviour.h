#pragma once

#include <vector>

#include "devices/activation/IPointTargetable.h"
#include "engine/scene/SceneObject.h"
#include "sound/SoundName.h"

namespace yard {

class Rigidbody;
class SoundManagerWrapper;

/// Makes a club or a blade whoosh when it is swung.
class SwingWeaponBehaviour final : public Component {
public:
    /// The speed that makes a sound.
    float swingThreshHigh = 4;
    /// The next sound needs the speed to fall below this, or `swingDurationReset` seconds to pass.
    float swingThreshLow = 2;
    float swingDurationReset = 1;
    std::vector<SoundName> swingSounds;

    static void Describe(TypeBuilder<SwingWeaponBehaviour>& type);
    void Construct(SoundManagerWrapper& sounds) { _sounds = &sounds; }

private:
    void OnStart() override;
    void OnFrame() override;

    SoundManagerWrapper* _sounds = nullptr;
    Ref<Rigidbody> _body;
    bool _canPlay = true;
    float _lastSwingTime = 0;
};

/// Marks a club.
class BaseballBatBehaviour final : public Component, public IPointTargetable {};

} // namespace yard
