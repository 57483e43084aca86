#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Binding.h"

namespace yard {

class AudioClip;
class AudioSource;

/// A floodlight. The lights of a map switch one after another, in their `order`.
class MapLightBehaviour final : public Component {
public:
    /// The delay factor with which a map switches its lights.
    static constexpr int kMapDelayFactor = 4;

    static inline bool startEnabled = false;

    float timeIntervalInSeconds = 0.7f;
    float order = 0;
    std::vector<std::shared_ptr<AudioClip>> switches;
    /// Shown while it is on, and while it is off. The second is optional.
    Ref<SceneObject> onGroup, offGroup;
    Ref<AudioSource> audioSource;
    bool activated = false;
    Bindings onActivate, onDeactivate;
    float flickerIntensity = 0;

    static void Describe(TypeBuilder<MapLightBehaviour>& type);

    /// After about `order + delayFactor` intervals, with a click.
    void Activate(int delayFactor);
    void Deactivate(int delayFactor);
    void ActivateInstantly() { SwitchInstantly(true); }
    void DeactivateInstantly() { SwitchInstantly(false); }

private:
    void OnStart() override;

    Routine SwitchAfter(float seconds, bool on);
    void SwitchInstantly(bool on);
    void ShowState();
};

} // namespace yard
