#include "world/environment/MapLightBehaviour.h"

#include "engine/async/Wait.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "world/utils/UtilsObjects.h"

namespace yard {

namespace {

/// Lights that come on do not all click at once.
constexpr float kMaxOnJitter = 1.1f;

const PropertyId& GlowIntensity() {
    static const PropertyId id("_GlowIntensity");
    return id;
}

} // namespace

void MapLightBehaviour::Describe(TypeBuilder<MapLightBehaviour>& type) {
    type.Field("timeIntervalInSeconds", &MapLightBehaviour::timeIntervalInSeconds);
    type.Field("order", &MapLightBehaviour::order);
    type.Field("switches", &MapLightBehaviour::switches);
    type.Field("onGroup", &MapLightBehaviour::onGroup);
    type.Field("offGroup", &MapLightBehaviour::offGroup);
    type.Field("audioSource", &MapLightBehaviour::audioSource);
    type.Field("activated", &MapLightBehaviour::activated);
    type.Field("onActivate", &MapLightBehaviour::onActivate);
    type.Field("onDeactivate", &MapLightBehaviour::onDeactivate);
    type.Field("flickerIntensity", &MapLightBehaviour::flickerIntensity);
    type.StaticField("startEnabled", &MapLightBehaviour::startEnabled);
}

void MapLightBehaviour::OnStart() {
    activated = startEnabled;
    ShowState();
    Activate(kMapDelayFactor);
}

void MapLightBehaviour::Activate(int delayFactor) {
    StopAllRoutines();
    const float jitter = Random::Range(1, kMaxOnJitter);
    StartRoutine(SwitchAfter(timeIntervalInSeconds * jitter * (order + static_cast<float>(delayFactor)), true));
}

void MapLightBehaviour::Deactivate(int delayFactor) {
    StopAllRoutines();
    StartRoutine(SwitchAfter(timeIntervalInSeconds * (order + static_cast<float>(delayFactor)), false));
}

Routine MapLightBehaviour::SwitchAfter(float seconds, bool on) {
    co_await Wait::Seconds(seconds);
    activated = on;
    // Either way it clicks.
    if (AudioSource* source = audioSource) source->PlayOneShot(Utils::PickRandom(switches));
    ShowState();
}

void MapLightBehaviour::SwitchInstantly(bool on) {
    StopAllRoutines();
    activated = on;
    ShowState();
}

void MapLightBehaviour::ShowState() {
    CallBindings(activated ? onActivate : onDeactivate, *this);
    if (SceneObject* lit = onGroup) lit->SetActive(activated);
    if (SceneObject* dark = offGroup) dark->SetActive(!activated);
    if (SpriteRenderer* renderer = GetComponent<SpriteRenderer>()) {
        renderer->properties.SetFloat(GlowIntensity(), activated ? 1.0f : 0.0f);
    }
}

} // namespace yard
