#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class AudioClip;
class AudioSource;
class Bounds;
class Material;
class WeatherLightningBehaviour;

struct WorldSettings {
    bool floodlights = true;
    bool rain = false;
    bool snow = false;
    bool fog = false;
    float gravity = -9.81f;
    /// Percent, for each interval of the lightning creator.
    float lightningChance = 0;
    /// °C
    float ambientTemperature = 18;

    static void Describe(TypeBuilder<WorldSettings>& type);
    void CopyTo(WorldSettings& other) const { other = *this; }
};

/// A map's gravity, temperature, weather and lights. Sits beside its Bounds.
class LevelSettings final : public Component {
public:
    struct AmbientSoundConfig {
        float volume = 0;
        float chance = 0;
        std::vector<std::shared_ptr<AudioClip>> clips;

        static void Describe(TypeBuilder<AmbientSoundConfig>& type);
    };

    /// The one that was initialised last.
    static inline Ref<LevelSettings> instance;

    /// Those in force.
    WorldSettings settings;
    bool overrideAmbientSounds = false;
    AmbientSoundConfig ambience;
    /// Overlays of one unit square, which are stretched over the map. Each is optional.
    Ref<SceneObject> snowTemplate, rainTemplate, fogTemplate;
    Ref<SceneObject> lightningCreatorTemplate;
    std::shared_ptr<AudioClip> rainLoop;
    Color foliageColour{0.58f, 0.48f, 0.29f, 1};

    Ref<Bounds> bounds;
    Ref<SceneObject> snowInstance, rainInstance, fogInstance, lightningCreatorInstance;

    static void Describe(TypeBuilder<LevelSettings>& type);

    /// Builds the weather anew and applies `settings`.
    void Reinitialise();
    void ApplySettings(const WorldSettings& newSettings);

private:
    struct OverlayState {
        Ref<SceneObject> sceneObject;
        std::shared_ptr<Material> material;
        Ref<AudioSource> optionalAudioSource;
        bool target = false;
        float visiblity = 0;
    };

    void OnCreate() override;
    void OnStart() override { Reinitialise(); }
    void OnFrame() override;

    void RemoveWeather();
    SceneObject* CreateOverlay(const SceneObject* overlayTemplate);
    void CreateLightning();
    void TuneAmbientSound() const;
    void SetOverlayTarget(const SceneObject* overlay, bool visible);

    Ref<WeatherLightningBehaviour> _lightning;
    std::vector<OverlayState> _overlayTarget;
};

} // namespace yard
