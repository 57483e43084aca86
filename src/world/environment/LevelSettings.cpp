#include "world/environment/LevelSettings.h"

#include <algorithm>

#include "bodies/volumes/Water.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "world/World.h"
#include "world/environment/Bounds.h"
#include "world/environment/MapLightBehaviour.h"
#include "world/environment/Scenery.h"
#include "world/environment/WeatherLightningBehaviour.h"
#include "world/physical/PhysicalBeh.h"
#include "world/utils/UtilsMath.h"

namespace yard {

namespace {

/// Overlays lie this far behind the scene, in depth.
constexpr float kOverlayDepth = 20;
/// The share of the gap to its target that an overlay closes in a second.
constexpr float kOverlayFadePerSecond = 0.7f;
constexpr float kVisibleAbove = 0.01f;
constexpr float kSettledWithin = 0.005f;
/// Reaches the corners of the map's box from its centre.
constexpr float kAmbientRadiusFactor = 1.41421f;

const PropertyId& Density() {
    static const PropertyId id("_Density");
    return id;
}

const PropertyId& LeafTint() {
    static const PropertyId id("_LeafTint");
    return id;
}

Box MapBox(const Bounds* bounds) {
    return bounds ? bounds->boundingBox : Box{};
}

} // namespace

void WorldSettings::Describe(TypeBuilder<WorldSettings>& type) {
    type.Field("floodlights", &WorldSettings::floodlights);
    type.Field("rain", &WorldSettings::rain);
    type.Field("snow", &WorldSettings::snow);
    type.Field("fog", &WorldSettings::fog);
    type.Field("gravity", &WorldSettings::gravity);
    type.Field("lightningChance", &WorldSettings::lightningChance);
    type.Field("ambientTemperature", &WorldSettings::ambientTemperature);
}

void LevelSettings::AmbientSoundConfig::Describe(TypeBuilder<AmbientSoundConfig>& type) {
    type.Field("volume", &AmbientSoundConfig::volume);
    type.Field("chance", &AmbientSoundConfig::chance);
    type.Field("clips", &AmbientSoundConfig::clips);
}

void LevelSettings::Describe(TypeBuilder<LevelSettings>& type) {
    type.Field("settings", &LevelSettings::settings);
    type.Field("overrideAmbientSounds", &LevelSettings::overrideAmbientSounds);
    type.Field("ambience", &LevelSettings::ambience);
    type.Field("snowTemplate", &LevelSettings::snowTemplate);
    type.Field("rainTemplate", &LevelSettings::rainTemplate);
    type.Field("fogTemplate", &LevelSettings::fogTemplate);
    type.Field("lightningCreatorTemplate", &LevelSettings::lightningCreatorTemplate);
    type.Field("rainLoop", &LevelSettings::rainLoop);
    type.Field("foliageColour", &LevelSettings::foliageColour);
    type.Method("Reinitialise", &LevelSettings::Reinitialise);
}

void LevelSettings::OnCreate() {
    bounds = GetComponent<Bounds>();
}

void LevelSettings::Reinitialise() {
    bounds = GetComponent<Bounds>();
    StopAllRoutines();
    // Called at the start and again by the shell: what an earlier call made goes first, or it would all double.
    RemoveWeather();

    snowInstance = CreateOverlay(snowTemplate);
    rainInstance = CreateOverlay(rainTemplate);
    fogInstance = CreateOverlay(fogTemplate);
    if (SceneObject* rain = rainInstance) {
        if (AudioSource* source = rain->GetComponentInChildren<AudioSource>(true)) source->SetClip(rainLoop);
    }

    CreateLightning();
    TuneAmbientSound();
    // The record in force leaves the floodlights as they are: they switch themselves on as the map starts.
    const WorldSettings current = settings;
    ApplySettings(current);
    instance = this;
}

void LevelSettings::CreateLightning() {
    if (!lightningCreatorTemplate) return;
    const Box box = MapBox(bounds);
    const Vec2 topLeft{box.Min().x, box.Max().y};
    SceneObject& creator = Instantiate(*lightningCreatorTemplate, topLeft, 0, &GetTransform());
    lightningCreatorInstance = creator;
    _lightning = creator.GetComponent<WeatherLightningBehaviour>();
    if (WeatherLightningBehaviour* lightning = _lightning) {
        lightning->width = box.Size().x;
        lightning->chance = settings.lightningChance;
    }
}

void LevelSettings::RemoveWeather() {
    for (const Ref<SceneObject>& made : {snowInstance, rainInstance, fogInstance, lightningCreatorInstance}) {
        if (SceneObject* object = made) Destroy(object);
    }
    snowInstance = rainInstance = fogInstance = lightningCreatorInstance = nullptr;
    _lightning = nullptr;
    _overlayTarget.clear();
}

SceneObject* LevelSettings::CreateOverlay(const SceneObject* overlayTemplate) {
    if (!overlayTemplate) return nullptr;
    const Box box = MapBox(bounds);
    SceneObject& overlay = Instantiate(*overlayTemplate, Vec3(box.center, kOverlayDepth), 0, &GetTransform());
    overlay.GetTransform().SetPosition(Vec3(box.center, kOverlayDepth));
    overlay.GetTransform().SetLocalScale(Vec3(box.Size(), 1));
    overlay.SetActive(false);
    OverlayState& state = _overlayTarget.emplace_back();
    state.sceneObject = overlay;
    if (const Renderer* renderer = overlay.GetComponentInChildren<Renderer>(true)) state.material = renderer->material;
    state.optionalAudioSource = overlay.GetComponentInChildren<AudioSource>(true);
    return &overlay;
}

void LevelSettings::TuneAmbientSound() const {
    const Transform* parent = GetTransform().Parent();
    PlayAudioAtRandom* ambient = parent ? parent->Owner().GetComponent<PlayAudioAtRandom>() : nullptr;
    if (!ambient) return;
    const Box box = MapBox(bounds);
    ambient->positionCenter = box.center;
    ambient->radius = std::max(box.extents.x, box.extents.y) * kAmbientRadiusFactor;
    if (!overrideAmbientSounds) return;
    ambient->chancePerSecond = ambience.chance;
    ambient->clips = ambience.clips;
    if (AudioSource* source = ambient->soundSource) source->SetVolume(ambience.volume);
}

void LevelSettings::ApplySettings(const WorldSettings& newSettings) {
    if (!Owner().ActiveInHierarchy()) return;
    Physics::SetGravity({0, newSettings.gravity});
    if (newSettings.floodlights != settings.floodlights) {
        for (MapLightBehaviour* light : Scenes::FindComponents<MapLightBehaviour>()) {
            if (newSettings.floodlights) {
                light->Activate(MapLightBehaviour::kMapDelayFactor);
            } else {
                light->Deactivate(MapLightBehaviour::kMapDelayFactor);
            }
        }
    }
    SetOverlayTarget(snowInstance, newSettings.snow);
    SetOverlayTarget(rainInstance, newSettings.rain);
    SetOverlayTarget(fogInstance, newSettings.fog);
    if (WeatherLightningBehaviour* lightning = _lightning) lightning->chance = newSettings.lightningChance;
    PhysicalBeh::SetAmbientTemperature(newSettings.ambientTemperature);
    settings = newSettings;
    for (Water* water : Scenes::FindComponents<Water>()) water->UpdateTemperatureState();
    if (const World* world = World::main; world && world->globalFoliageMaterial) {
        world->globalFoliageMaterial->SetColor(LeafTint(), foliageColour);
    }
}

void LevelSettings::SetOverlayTarget(const SceneObject* overlay, bool visible) {
    if (!overlay) return;
    for (OverlayState& state : _overlayTarget) {
        if (state.sceneObject == overlay) state.target = visible;
    }
}

void LevelSettings::OnFrame() {
    const float blend = std::clamp(Utils::GetLerpFactorDeltaTime(kOverlayFadePerSecond, Time::Delta()), 0.0f, 1.0f);
    for (OverlayState& state : _overlayTarget) {
        SceneObject* overlay = state.sceneObject;
        if (!overlay) continue;
        const float target = state.target ? 1.0f : 0.0f;
        state.visiblity += (target - state.visiblity) * blend;
        const bool visible = state.visiblity > kVisibleAbove;
        if (overlay->ActiveSelf() != visible) overlay->SetActive(visible);
        if (std::abs(state.visiblity - target) <= kSettledWithin) continue;
        if (state.material) state.material->SetFloat(Density(), state.visiblity);
        if (AudioSource* source = state.optionalAudioSource) source->SetVolume(state.visiblity);
    }
}

} // namespace yard
