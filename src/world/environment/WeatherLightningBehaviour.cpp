#include "world/environment/WeatherLightningBehaviour.h"

#include "bodies/volumes/Water.h"
#include "devices/explosives/ExplosionEnabler.h"
#include "engine/async/Wait.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "interaction/camera/CameraShakeController.h"
#include "world/GameLayers.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"
#include "world/utils/UtilsMath.h"
#include "world/utils/UtilsObjects.h"

namespace yard {

namespace {

constexpr float kRayLength = 10000;
constexpr float kSeedRange = 10000;
/// How far the bolt strays, as a share of its length.
constexpr float kAmplitudeShare = 0.2f;
constexpr float kNoiseFrequency = 19;
constexpr float kJitter = 0.2f;
constexpr unsigned kFragmentRays = 16;
constexpr float kExplosionRange = 35;
constexpr float kExplosionForce = 12;
constexpr float kStruckCharge = 1500;
constexpr float kShakeIntensity = 150;
constexpr float kShakeDistanceInfluence = 0.1f;
constexpr float kFlashSeconds = 0.032f;
constexpr float kMaxDarkSeconds = 0.3f;
/// The number of flashes is drawn from this integer range, whose upper end is left out, before each flash.
constexpr int kFlashesFrom = 2;
constexpr int kFlashesBelow = 4;

LayerMask StrikeMask() {
    return LayerMask::Of(GameLayers::kObjects) | LayerMask::Of(GameLayers::kBounds);
}

} // namespace

void WeatherLightningBehaviour::Describe(TypeBuilder<WeatherLightningBehaviour>& type) {
    type.Field("width", &WeatherLightningBehaviour::width);
    type.Field("interval", &WeatherLightningBehaviour::interval);
    type.Field("chance", &WeatherLightningBehaviour::chance);
    type.Field("thunder", &WeatherLightningBehaviour::thunder);
    type.Field("audioSource", &WeatherLightningBehaviour::audioSource);
    type.Field("lightSprite", &WeatherLightningBehaviour::lightSprite);
    type.Field("lineRenderer", &WeatherLightningBehaviour::lineRenderer);
}

void WeatherLightningBehaviour::OnFrame() {
    if (chance == 0) return;
    _sinceChance += Time::Delta();
    if (_sinceChance <= interval) return;
    _sinceChance = 0;
    if (Random::Value() < chance / 100) StartRoutine(Strike());
}

Routine WeatherLightningBehaviour::Strike() {
    const Vec3 at = GetTransform().Position();
    const Vec2 origin{at.x + Random::Value() * width, at.y};
    const RayHit hit = Physics::CastRay(origin, {0, -1}, kRayLength, {.layers = StrikeMask(), .triggers = false});
    if (!hit) co_return;

    if (SpriteRenderer* flash = lightSprite) flash->GetTransform().SetPosition(Vec3(origin, at.z));
    if (AudioSource* source = audioSource) source->PlayOneShot(Utils::PickRandom(thunder));
    ShapeBolt(Vec3(origin, at.z), hit);

    ExplosionEnabler::CreateExplosionWithWater(Water::IsPointUnderWater(hit.point),
                                               {.fragmentationRayCount = kFragmentRays,
                                                .position = Vec3(hit.point, 0),
                                                .range = kExplosionRange,
                                                .fragmentForce = kExplosionForce,
                                                .createParticlesAndSound = true,
                                                .largeExplosionParticles = true},
                                               true);
    if (SceneObject* struck = hit.HitObject()) {
        if (PhysicalBeh* physical = World::FindPhysical(&struck->GetTransform())) {
            physical->SetCharge(physical->Charge() + kStruckCharge);
        }
    }
    if (CameraShakeController* shake = CameraShakeController::main) {
        shake->Shake(kShakeIntensity, hit.point, kShakeDistanceInfluence);
    }

    for (int shown = 0; shown < Random::RangeInt(kFlashesFrom, kFlashesBelow); ++shown) {
        ShowBolt(true);
        co_await Wait::Seconds(kFlashSeconds);
        ShowBolt(false);
        co_await Wait::Seconds(Random::Range(kFlashSeconds, kMaxDarkSeconds));
    }
}

void WeatherLightningBehaviour::ShapeBolt(Vec3 origin, const RayHit& hit) {
    LineRenderer* line = lineRenderer;
    if (!line) return;
    const Vec2 start(origin);
    const float seed = kSeedRange * Random::Value();
    const float amplitude = kAmplitudeShare * hit.distance;
    const std::size_t count = line->positions.size();
    vertices.resize(count);
    for (std::size_t j = 0; j < count; ++j) {
        // The last vertex stops one step short of the ground; the bolt comes forward as it falls.
        const float along = static_cast<float>(j) / static_cast<float>(count);
        const float swell = 1 - std::abs(2 * along - 1);
        const Vec2 noise = Utils::GetPerlin2Mapped(seed, amplitude > 0 ? along / amplitude * kNoiseFrequency : 0);
        const Vec2 jitter = Random::InsideUnitCircle();
        const Vec2 point = start + (hit.point - start) * along + amplitude * swell * (noise + kJitter * jitter);
        vertices[j] = Vec3(point, origin.z * (1 - along));
        line->positions[j] = point;
    }
    line->useWorldSpace = true;
}

void WeatherLightningBehaviour::ShowBolt(bool visible) {
    if (LineRenderer* line = lineRenderer) line->SetEnabled(visible);
    if (SpriteRenderer* flash = lightSprite) flash->SetEnabled(visible);
}

} // namespace yard
