/*
 * Makes the splashes and sounds that go with water. SpawnSplash takes a splash from the pool or
 * creates one, then turns and scales it; WaterImpactBehaviour calls it for shots, with a strength
 * drawn from their damage. WaterSoundBehaviour sets a volume from the camera's place in each
 * frame, and UnderwaterExplosionBehaviour moves its particle system to the surface and plays it
 * after a short delay.
 */
#include "bodies/volumes/WaterEffects.h"

#include <cmath>

#include "catalogue/GameContentNames.h"
#include "devices/weapons/Shot.h"
#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "world/World.h"
#include "world/pools/PoolGenerator.h"

namespace yard {

SceneObject& SpawnSplash(SceneObject& original, Vec2 position, Vec2 direction, const SplashShape& shape) {
    SceneObject* made = nullptr;
    if (original.HasTag(GameTags::kPoolable) && PoolGenerator::instance) {
        made = PoolGenerator::instance->RequestTemplate(original, position);
    }
    // Reached for templates that are not poolable, when there is no pool, and when the pool
    // returns nothing.
    if (!made) made = &Instantiate(original, position, 0);
    // Whichever way it came, the water flies up.
    made->GetTransform().SetAngle(AngleOf({direction.x, std::abs(direction.y)}) - 90);
    for (ParticleSystem* particles : made->GetComponentsInChildren<ParticleSystem>()) {
        particles->radius = shape.radius;
        particles->startSize.SetMultiplier(shape.dropSize * Random::Range(1, 1.4f));
        particles->startSpeed.SetMultiplier(shape.speed);
    }
    return *made;
}

void WaterImpactBehaviour::Describe(TypeBuilder<WaterImpactBehaviour>& type) {
    type.Field("splash", &WaterImpactBehaviour::splash);
    type.Field("volumeDenominator", &WaterImpactBehaviour::volumeDenominator);
    type.Field("affectVolume", &WaterImpactBehaviour::affectVolume);
    type.Method(Messages::kShot, &WaterImpactBehaviour::OnShot);
}

void WaterImpactBehaviour::OnShot(const Shot& shot) {
    if (!splash) return;
    // Negative damage counts as 0, which keeps the root valid. Damage of 100 gives a strength of 9
    // and, with the default denominator, a volume of 0.36.
    const float strength = 0.9f * std::sqrt(std::max(shot.damage, 0.0f));
    SceneObject& made = SpawnSplash(*splash, shot.point, shot.normal, {0.01f, 0.15f, strength});
    if (!affectVolume) return;
    if (auto* audio = made.GetComponentInChildren<AudioSource>()) audio->SetVolume(strength / volumeDenominator);
}

void WaterSoundBehaviour::Describe(TypeBuilder<WaterSoundBehaviour>& type) {
    type.Field("audioSource", &WaterSoundBehaviour::audioSource);
    type.Field("audioRect", &WaterSoundBehaviour::audioRect);
    type.Field("softRange", &WaterSoundBehaviour::softRange);
}

void WaterSoundBehaviour::OnFrame() {
    if (!audioSource || !World::main || !World::main->camera) return;
    const Vec2 camera = Vec2(World::main->camera->GetTransform().Position());
    const Vec2 local = GetTransform().InverseTransformPoint(camera);
    // Clamped in local space, where the region is an upright box, then taken back so that the
    // distance is in world units. A camera inside the region is at distance 0.
    const Vec2 nearest = GetTransform().TransformPoint(glm::clamp(local, audioRect.Min(), audioRect.Max()));
    const float distance = Length(nearest - camera);
    const float height = audioRect.Size().y;
    // 0 at the bottom edge and 1 at the top; a region without height stays silent.
    const float depth = height > 0 ? std::abs(audioRect.Min().y - local.y) / height : 0;
    // In the middle of the region, 20 * 0.25 is cut to full volume. At the same height but 19.8
    // units to the side, 0.2 * 0.25 leaves 0.05.
    audioSource->SetVolume(Clamp((softRange - distance) * depth * depth, 0, 1));
}

void UnderwaterExplosionBehaviour::Describe(TypeBuilder<UnderwaterExplosionBehaviour>& type) {
    type.Field("givenTop", &UnderwaterExplosionBehaviour::givenTop);
    type.Field("maxDistanceToSurface", &UnderwaterExplosionBehaviour::maxDistanceToSurface);
    type.Field("doSplash", &UnderwaterExplosionBehaviour::doSplash);
    type.Field("splash", &UnderwaterExplosionBehaviour::splash);
}

void UnderwaterExplosionBehaviour::OnStart() {
    const float depth = std::abs(GetTransform().Position().y - givenTop);
    // A blast too far from the surface leaves the splash where it is, unplayed.
    if (depth > maxDistanceToSurface || !doSplash || !splash) return;
    Transform& shown = splash->GetTransform();
    shown.SetPosition(Vec2(shown.Position().x, givenTop));
    // The deeper the blast, the later the splash: 0.1 seconds at a depth of 10, and no more than
    // 0.25 from 25 on.
    StartRoutine(SplashAfter(std::min(0.01f * depth, 0.25f)));
}

Routine UnderwaterExplosionBehaviour::SplashAfter(float seconds) {
    co_await Wait::Seconds(seconds);
    // Checked again, as the particle system may have been destroyed during the wait.
    if (splash) splash->Play(true);
}

} // namespace yard
